#pragma once

#include <string>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/core/TypeBuilderFwd.h"

namespace dh {

class Button;
class GameObject;
class Image;
class RectTransform;
class Text;
class WeaponElementList;

// The in-level weapon choice: an overlay that stops the level while open and hands the
// chosen main and backup weapons to the player when it closes.
class SelectWeapons final : public Behaviour {
public:
    std::string mainWeapon;
    std::string backupWeapon;
    Ref<Button> showScreen;
    Ref<Button> closeAndSave;
    std::vector<Ref<RectTransform>> sorting;
    Ref<GameObject> screenSelect;
    Ref<Text> textNameWpn;
    Ref<Text> textPropertiesWpn;
    Ref<Image> iconSelectedWeapon;
    Ref<Image> iconMainWeapon;
    Ref<Image> iconBackupWeapon;
    Ref<Button> buttonMainWpn;
    Ref<Button> buttonBackupWpn;
    Ref<Button> buttonCloseSelect;

    float lastTimeScale = 0.0f;
    bool lastStateListener = true;
    Ref<WeaponElementList> selectedWeapon;
    std::vector<Ref<WeaponElementList>> weapons;

    static void Reflect(TypeBuilder<SelectWeapons>& t);

    void Show();
    void Close();
    void OnClickWeapon(WeaponElementList& weapon);
    void SelectWeaponMain();
    void SelectWeaponBackup();
    void CloseScreenSelect();

protected:
    void Start() override;
};

}  // namespace dh
