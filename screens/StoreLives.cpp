/*
 * Runs a screen of buttons that sell lives. Awake binds opening and closing, Start opens or shuts
 * each button by the run's life count and binds its purchase, and Buy takes the money through
 * StoreWeapons before it adds the life. One refused purchase shuts all the buttons.
 */
#include "screens/StoreLives.h"

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/TypeBuilder.h"
#include "platform/ui/Button.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Text.h"
#include "run/RunState.h"
#include "screens/StoreWeapons.h"
#include "screens/menus/ScreenMenu.h"

namespace dh {

void StoreLives::Reflect(TypeBuilder<StoreLives>& t) {
    t.Field("cost", &StoreLives::cost)
        .Field("buttonShow", &StoreLives::buttonShow)
        .Field("buttonClose", &StoreLives::buttonClose)
        .Field("storeWeapons", &StoreLives::storeWeapons)
        .Field("textMoney", &StoreLives::textMoney)
        .Field("colorBuyingMark", &StoreLives::colorBuyingMark)
        .Field("buttons", &StoreLives::buttons)
        .Field("screen", &StoreLives::screen)
        .Method("Show", &StoreLives::Show)
        .Method("Close", &StoreLives::Close);
}

// Falls back to this component's own object when no separate screen is set.
GameObject& StoreLives::Screen() const { return screen ? *screen : GetGameObject(); }

void StoreLives::Awake() {
    // The switcher goes on the screen it shows, so the seller may sit on an object that stays up.
    switcher = ScreenMenu::Of(Screen());
    const Ref<StoreLives> self(this);
    if (buttonClose)
        buttonClose->onClick.AddListener([self] {
            if (self) self->Close();
        });
    if (buttonShow)
        buttonShow->onClick.AddListener([self] {
            if (self) self->Show();
        });
    // Without a store the screen still opens, but its money text is not filled and every purchase
    // is refused.
    if (!storeWeapons) Log::Error("StoreLives: storeWeapons == NULL");
}

void StoreLives::Start() {
    const Ref<StoreLives> self(this);
    for (size_t k = 0; k < buttons.size(); ++k) {
        Button* button = buttons[k].Get();
        if (!button) continue;
        // With 3 lives, buttons 0 and 1 are shut (3 < 2 and 3 < 3 are false) and button 2 is open
        // (3 < 4).
        button->interactable = RunState::NumLives() < static_cast<int>(k) + 2;
        const Ref<Button> pressed(button);
        button->onClick.AddListener([self, pressed] {
            if (self && pressed) self->Buy(*pressed);
        });
    }
}

void StoreLives::Show() {
    if (switcher) switcher->Show();
    else Screen().SetActive(true);
    if (textMoney && storeWeapons) textMoney->text = storeWeapons->GetMoney();
}

void StoreLives::Close() {
    if (switcher) switcher->CloseBack();
    else Screen().SetActive(false);
}

void StoreLives::Buy(Button& button) {
    textCost = button.GetGameObject().GetComponentInChildren<Text>();
    StoreWeapons* store = storeWeapons.Get();
    // The store checks and takes the money in one call, so a life is added only once it is paid
    // for. The sum blinks on the store's own display; textMoney belongs to this screen and is set
    // separately below.
    if (store && store->Buy(cost, store->moneyDisplay.Get())) {
        RunState::AddLive();
        button.SetEnabled(false);
        if (Graphic* mark = button.targetGraphic.Get()) mark->color = colorBuyingMark;
        if (textCost) textCost->GetGameObject().SetActive(false);
        if (textMoney) textMoney->text = store->GetMoney();
        return;
    }
    // All buttons share one cost, so a balance too small for one is too small for the others.
    for (const Ref<Button>& other : buttons)
        if (other) other->interactable = false;
}

}  // namespace dh
