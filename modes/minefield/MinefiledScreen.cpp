/*
 * Shows how many mines of each kind are owned and opens a store window to buy more. Start closes
 * the window, fills the counts and connects the buttons, which lead to SelectMine and BuyMine. The
 * counts come from MineStock and are copied into numAmount by UpdateTextMine, so that method has
 * to run after a change of stock for the texts and SelectMine to see it.
 */
#include "modes/minefield/MinefiledScreen.h"

#include <algorithm>

#include "modes/minefield/MineStock.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/TypeBuilder.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "screens/StoreWeapons.h"

namespace dh {

void MinefiledScreen::Reflect(TypeBuilder<MinefiledScreen>& t) {
    t.Field("gameMode", &MinefiledScreen::gameMode)
        .Field("containerButtons", &MinefiledScreen::containerButtons)
        .Field("storeWeapon", &MinefiledScreen::storeWeapon)
        .Field("windowStore", &MinefiledScreen::windowStore)
        .Field("moneyStore", &MinefiledScreen::moneyStore)
        .Field("closeStore", &MinefiledScreen::closeStore)
        .Field("mines", &MinefiledScreen::mines)
        .Field("minesStore", &MinefiledScreen::minesStore)
        .Method("ShowStore", &MinefiledScreen::ShowStore)
        .Method("CloseStore", &MinefiledScreen::CloseStore)
        .Method("UpdateTextMine", &MinefiledScreen::UpdateTextMine);
}

void MinefiledScreen::Start() {
    CloseStore();
    UpdateTextMine();
    const Ref<MinefiledScreen> self(this);
    if (closeStore)
        closeStore->onClick.AddListener([self] {
            if (self) self->CloseStore();
        });
    // Buttons are connected by position up to the shorter list: with 4 in the row and 3 in the
    // store, the fourth row button gets no listener here.
    const std::size_t paired = std::min(mines.size(), minesStore.size());
    for (std::size_t j = 0; j < paired; ++j) {
        // Each listener keeps its own copy of the id, so it does not depend on the lists later.
        if (Button* select = mines[j].buttonSelect.Get())
            select->onClick.AddListener([self, id = mines[j].id] {
                if (self) self->SelectMine(id);
            });
        if (Button* buy = minesStore[j].buttonBuy.Get())
            buy->onClick.AddListener([self, id = minesStore[j].id] {
                if (self) self->BuyMine(id);
            });
    }
}

void MinefiledScreen::UpdateTextMine() {
    for (MineOnScreen& mine : mines) {
        mine.numAmount = MineStock::Get(gameMode, mine.id);
        if (Text* text = mine.textAmount.Get()) text->text = std::to_string(mine.numAmount);
    }
    for (MineOfStore& mine : minesStore) {
        mine.numAmount = MineStock::Get(gameMode, mine.id);
        if (Text* text = mine.textAmount.Get()) text->text = std::to_string(mine.numAmount);
    }
}

void MinefiledScreen::SelectMine(const std::string& id) {
    const auto mine = std::find_if(mines.begin(), mines.end(), [&id](const MineOnScreen& m) { return m.id == id; });
    // A kind still in stock opens no window, and an unknown id is ignored.
    if (mine != mines.end() && mine->numAmount <= 0) ShowStore();
}

void MinefiledScreen::ShowStore() {
    if (GameObject* window = windowStore.Get()) window->SetActive(true);
    // Read anew on each opening, as the money may have changed while the window was closed.
    if (moneyStore && storeWeapon) moneyStore->text = storeWeapon->GetMoney();
}

void MinefiledScreen::CloseStore() {
    if (GameObject* window = windowStore.Get()) window->SetActive(false);
}

void MinefiledScreen::BuyMine(const std::string& id) {
    if (minesStore.empty()) return;
    auto mine = std::find_if(minesStore.begin(), minesStore.end(), [&id](const MineOfStore& m) { return m.id == id; });
    // An id missing from the store falls back to its first entry, which exists because an empty
    // list has already returned.
    if (mine == minesStore.end()) mine = minesStore.begin();
    StoreWeapons* store = storeWeapon.Get();
    if (!store || !store->Buy(mine->cost, moneyStore.Get())) return;
    // Stock grows only after Buy has returned true. The count is read afresh instead of from
    // numAmount, so 2 in the stock becomes 3 even if the shown number is old.
    mine->numAmount = MineStock::Get(gameMode, mine->id) + 1;
    MineStock::Set(gameMode, mine->id, mine->numAmount);
    UpdateTextMine();
}

int MinefiledScreen::GetMineByID(int instanceID) const {
    for (std::size_t j = 0; j < mines.size(); ++j) {
        const Button* select = mines[j].buttonSelect.Get();
        if (select && select->InstanceId() == instanceID) return static_cast<int>(j);
    }
    Log::Warning(std::string(mineNotFound) + std::to_string(instanceID));
    // A failed search is logged and gives 0, the same index as the first mine's.
    return 0;
}

}  // namespace dh
