/*
 * Runs a button that sells one life. Start numbers the button through a shared counter and decides
 * whether it opens, a click spends the store's balance and then adds a life to the run, and
 * OnDestroy gives the number back. The counter lives in WorldState, so separate buttons see the
 * same value.
 */
#include "screens/BuyingLives.h"

#include "platform/core/GameObject.h"
#include "platform/core/TypeBuilder.h"
#include "platform/core/World.h"
#include "platform/ui/Button.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Text.h"
#include "run/RunState.h"
#include "screens/StoreWeapons.h"

namespace dh {

namespace {

// How many buy-a-life buttons are on screen.
struct LifeButtons {
    int numButtons = 0;
};

}  // namespace

int& BuyingLives::NumButtons() { return WorldState<LifeButtons>().numButtons; }

void BuyingLives::Reflect(TypeBuilder<BuyingLives>& t) {
    t.Field("storeWeapons", &BuyingLives::storeWeapons)
        .Field("cost", &BuyingLives::cost)
        .Field("numBuyedLives", &BuyingLives::numBuyedLives)
        .Field("colorBuyingMark", &BuyingLives::colorBuyingMark)
        .Method("Buy", &BuyingLives::Buy);
}

void BuyingLives::Start() {
    button = GetComponent<Button>();
    textCost = GetGameObject().GetComponentInChildren<Text>();
    if (Button* own = button.Get()) {
        const Ref<BuyingLives> self(this);
        own->onClick.AddListener([self] {
            if (self) self->Buy();
        });
        // The count is read before this button adds itself, so it is the button's own number: with
        // 1 life, button 1 stays open (1 > 1 is false) and button 2 is shut.
        if (NumButtons() > RunState::NumLives()) own->interactable = false;
    }
    ++NumButtons();
    counted = true;
}

void BuyingLives::OnDestroy() {
    // A button destroyed before its Start was never counted, so it must not take one off.
    if (counted && NumButtons() > 0) --NumButtons();
    counted = false;
}

void BuyingLives::Buy() {
    Button* own = button.Get();
    // Testing the balance first shuts the button without the store's low-balance toast and
    // blinking text.
    if (StoreWeapons::Money() < cost) {
        if (own) own->interactable = false;
        return;
    }
    if (!storeWeapons || !storeWeapons->Buy(cost)) return;
    RunState::AddLive();
    if (own) {
        own->SetEnabled(false);
        if (Graphic* mark = own->targetGraphic.Get()) mark->color = colorBuyingMark;
    }
    if (textCost) textCost->GetGameObject().SetActive(false);
}

}  // namespace dh
