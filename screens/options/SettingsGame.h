#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/core/TypeBuilderFwd.h"

namespace dh {

class Button;
class Dropdown;
class Slider;
class Toggle;
class WeaponEffectsHits;

// The options screen: six settings that trade detail and gore against speed, and the
// language and the music and effects volumes, which apply as soon as they change and are
// saved once the pointer that changed them is up. The controls' states in the scene are the defaults; the stored
// options are applied each time the screen's scene loads, and again on every save. It belongs on an object that is
// active as the scene loads, not on the screen, which opens later if ever.
class SettingsGame : public Behaviour {
public:
    Ref<Dropdown> maxRagdollsDropdown;
    Ref<Toggle> shellWeaponToggle;
    Ref<Toggle> damageToggle;
    Ref<Toggle> effectsHitBulletToggle;
    Ref<Toggle> playSound;
    Ref<Toggle> renderDetail;
    // The weapon hit-effect list whose first material is limited by the ragdoll count.
    Ref<WeaponEffectsHits> bloodEffectsHits;
    int bloodRagdoll = 5;
    Ref<Button> buttonSave;
    Ref<Dropdown> languageDropdown;  // its option index is the language
    Ref<Slider> musicVolume;
    Ref<Slider> effectsVolume;

    static void Reflect(TypeBuilder<SettingsGame>& t);

    // Stores and applies every option, then saves the store.
    void Save();

    // The selected option's text as a number; 0 when it is not one.
    int RagdollCount() const;

protected:
    void Start() override;
    void LateUpdate() override;

private:
    bool instantUnsaved = false;

    void LoadInstantOptions();
    void ListenToInstantOptions();
    // Stores and applies the language and the volumes, without saving.
    void StoreInstantOptions();
};

}  // namespace dh
