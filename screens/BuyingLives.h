#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Color.h"
#include "platform/core/Ref.h"
#include "platform/core/TypeBuilderFwd.h"

namespace dh {

class Button;
class StoreWeapons;
class Text;

// A single button that sells one life. Buttons count themselves as they appear, and the
// n-th one (from 0) stays shut while the run has fewer than n lives. A button leaves the
// count when it goes, so each visit of a start screen numbers its buttons from 0 again.
class BuyingLives final : public Behaviour {
public:
    static int& NumButtons();

    Ref<StoreWeapons> storeWeapons;
    int cost = 0;
    int numBuyedLives = 0;
    Ref<Button> button;
    Ref<Text> textCost;
    Color colorBuyingMark{0.0f, 1.0f, 0.0f, 1.0f};

    static void Reflect(TypeBuilder<BuyingLives>& t);

    void Buy();

protected:
    void Start() override;
    void OnDestroy() override;

private:
    bool counted = false;
};

}  // namespace dh
