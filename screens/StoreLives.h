#pragma once

#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Color.h"
#include "platform/core/Ref.h"
#include "platform/core/TypeBuilderFwd.h"

namespace dh {

class Button;
class GameObject;
class IScreenSwitcher;
class StoreWeapons;
class Text;

// Sells extra lives for the store's money: button k sells the life that brings the run
// to k + 2 lives, so buttons for lives the run already has stay shut.
class StoreLives final : public Behaviour {
public:
    int cost = 0;
    Ref<Button> buttonShow;
    Ref<Button> buttonClose;
    Ref<StoreWeapons> storeWeapons;
    Ref<Text> textMoney;
    Color colorBuyingMark{0.0f, 1.0f, 0.0f, 1.0f};
    std::vector<Ref<Button>> buttons;
    Ref<GameObject> screen;
    Ref<Text> textCost;

    static void Reflect(TypeBuilder<StoreLives>& t);

    void Show();
    void Close();
    void Buy(Button& button);

protected:
    void Awake() override;
    void Start() override;

private:
    GameObject& Screen() const;

    IScreenSwitcher* switcher = nullptr;
};

}  // namespace dh
