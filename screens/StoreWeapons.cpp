/*
 * Runs a weapon store: the balance, the weapon cells with their owned state, the category tabs,
 * and the panel that assigns a main and a backup weapon. Balance and choice live in WorldState,
 * shared between store objects; the balance and the owned weapons are also kept in the prefs. Load
 * prepares all this once, so Awake and the text getters call it first. A purchase goes from Buy to
 * UpdateMoney, which checks, subtracts, saves and redraws, and then to the blinking text that
 * SignalMoney drives.
 */
#include "screens/StoreWeapons.h"

#include <algorithm>
#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/TypeBuilder.h"
#include "platform/core/World.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"
#include "publisher/services/AdComponent.h"
#include "publisher/services/AdMoments.h"
#include "publisher/services/PublisherComponent.h"
#include "run/GameLanguage.h"
#include "run/PlayerPrefsFile.h"
#include "screens/DisguisedInt.h"
#include "screens/WeaponChoice.h"
#include "screens/WeaponGrid.h"
#include "screens/WeaponOfStore.h"
#include "screens/WeaponProperties.h"

namespace dh {

// These accessors return references into the shared state, so an assignment through them is seen
// at once by other readers, such as RunWeaponStore for the two weapon slots.
std::string& StoreWeapons::Id() { return WorldState<StoreSelection>().id; }
bool& StoreWeapons::NoStoreLoaded() { return WorldState<StoreSelection>().noStoreLoaded; }
std::string& StoreWeapons::MainWeapon() { return WorldState<StoreSelection>().mainWeapon; }
std::string& StoreWeapons::BackupWeapon() { return WorldState<StoreSelection>().backupWeapon; }
std::vector<std::string>& StoreWeapons::KeysWeapons() { return WorldState<StoreSelection>().keysWeapons; }

namespace {

DisguisedInt& Balance() { return WorldState<StoreSelection>().balance; }

// The toast needs an ad component found from the given one; without it the message goes to the
// log.
void ShowLowBalance(const Component& near) {
    if (KorvelGame::AdComponent* ads = KorvelGame::PublisherComponent<KorvelGame::AdComponent>(&near))
        ads->ShowToast(StoreWeapons::lowBalanceMessage, StoreWeapons::lowBalanceSeconds);
    else Log::Warning(StoreWeapons::lowBalanceMessage);
}

}  // namespace

// The sign comes first: 250 becomes $250 and -5 becomes $-5.
std::string StoreWeapons::MoneyText(int value) {
    std::string text("$");
    return text.append(std::to_string(value));
}

int StoreWeapons::Money() { return Balance().Get(); }
// Changes only the balance in memory; SetMoney and UpdateMoney also write it to the prefs.
void StoreWeapons::Money(int value) { Balance().Set(value); }
void StoreWeapons::AddMoney(int value) { Money(Money() + value); }

// Owned weapons are forgotten by deleting the keys listed in KeysWeapons, so Load or ResetBuyed
// has to fill that list first. The money key is built from the shared Id(), as last set by Load or
// CloseScreenSelect.
void StoreWeapons::Reset() {
    MainWeapon().clear();
    BackupWeapon().clear();
    for (const std::string& key : KeysWeapons()) PlayerPrefsFile::DeleteKey(key);
    Money(0);
    PlayerPrefsFile::DeleteKey(Id() + "money");
}

void StoreWeapons::Reflect(TypeBuilder<StoreWeapons>& t) {
    t.Field("idStore", &StoreWeapons::idStore)
        .Field("moneyDisplay", &StoreWeapons::moneyDisplay)
        .Field("mainDefault", &StoreWeapons::mainDefault)
        .Field("backupDefault", &StoreWeapons::backupDefault)
        .Field("disabledWeapons", &StoreWeapons::disabledWeapons)
        .Field("weaponCategory", &StoreWeapons::weaponCategory)
        .Field("container", &StoreWeapons::container)
        .Field("grid", &StoreWeapons::grid)
        .Field("buttonShow", &StoreWeapons::buttonShow)
        .Field("buttonClose", &StoreWeapons::buttonClose)
        .Field("screenSelect", &StoreWeapons::screenSelect)
        .Field("textNameWpn", &StoreWeapons::textNameWpn)
        .Field("textPropertiesWpn", &StoreWeapons::textPropertiesWpn)
        .Field("iconNewWpn", &StoreWeapons::iconNewWpn)
        .Field("iconMainWeapon", &StoreWeapons::iconMainWeapon)
        .Field("iconBackupWeapon", &StoreWeapons::iconBackupWeapon)
        .Field("buttonMainWpn", &StoreWeapons::buttonMainWpn)
        .Field("buttonBackupWpn", &StoreWeapons::buttonBackupWpn)
        .Field("buttonCloseSelect", &StoreWeapons::buttonCloseSelect)
        .Field("textPriceWpn", &StoreWeapons::textPriceWpn)
        .Field("buttonBuyWpn", &StoreWeapons::buttonBuyWpn)
        .Method("OnShowScreen", &StoreWeapons::OnShowScreen)
        .Method("OnCloseScreen", &StoreWeapons::OnCloseScreen)
        .Method("SelectWeaponMain", &StoreWeapons::SelectWeaponMain)
        .Method("SelectWeaponBackup", &StoreWeapons::SelectWeaponBackup)
        .Method("CloseScreenSelect", &StoreWeapons::CloseScreenSelect)
        .Method("BuySelectedWeapon", &StoreWeapons::BuySelectedWeapon)
        .Method("SignalMoney", &StoreWeapons::SignalMoney);
}

void StoreWeapons::Awake() {
    // Fills cells and balance before a button can ask for them; does nothing if a getter has
    // already loaded the store.
    Load();
    const Ref<StoreWeapons> self(this);
    for (const WeaponCategory& category : weaponCategory) {
        Button* tab = category.tab.Get();
        if (!tab) continue;
        // The listener passes the tab on, as ShowCategory finds the category by comparing buttons.
        const Ref<Button> pressed(tab);
        tab->onClick.AddListener([self, pressed] {
            if (self && pressed) self->ShowCategory(pressed.Get());
        });
    }
    auto bind = [&self](const Ref<Button>& button, void (StoreWeapons::*action)()) {
        if (button)
            button->onClick.AddListener([self, action] {
                if (self) (self.Get()->*action)();
            });
    };
    bind(buttonShow, &StoreWeapons::OnShowScreen);
    bind(buttonClose, &StoreWeapons::OnCloseScreen);
    bind(buttonMainWpn, &StoreWeapons::SelectWeaponMain);
    bind(buttonBackupWpn, &StoreWeapons::SelectWeaponBackup);
    bind(buttonCloseSelect, &StoreWeapons::CloseScreenSelect);
    bind(buttonBuyWpn, &StoreWeapons::BuySelectedWeapon);
}

void StoreWeapons::Start() {
    // The literal 0 picks the int overload: an exact match beats a conversion to a null Button
    // pointer.
    ShowCategory(0);
    GetGameObject().SetActive(false);
}

void StoreWeapons::Load() {
    if (isLoaded) return;
    // Set before the work, so a call that comes back to Load from inside it returns at once.
    isLoaded = true;
    // The first store, or one with another id, clears the shared choice and takes its balance from
    // the prefs, 0 if none is saved. A store with the same id keeps the balance in memory and
    // takes over the shared choice; an empty slot leaves that default as it was.
    if (NoStoreLoaded() || Id() != idStore) {
        MainWeapon().clear();
        BackupWeapon().clear();
        Money(PlayerPrefsFile::GetInt(Key("money"), 0));
        Id() = idStore;
        NoStoreLoaded() = false;
    } else {
        if (!MainWeapon().empty()) mainDefault = MainWeapon();
        if (!BackupWeapon().empty()) backupDefault = BackupWeapon();
    }

    // These pointers serve only for comparison: CollectWeapons may still find cells already passed
    // to Destroy, and those must not get a key or a click handler.
    std::vector<const WeaponOfStore*> removed;
    for (const Ref<WeaponOfStore>& weapon : disabledWeapons) {
        WeaponOfStore* cell = weapon.Get();
        if (!cell) continue;
        removed.push_back(cell);
        cell->GetGameObject().SetActive(false);
        cell->SetEnabled(false);
        Destroy(&cell->GetGameObject());
    }
    disabledWeapons.clear();

    CollectWeapons();
    std::erase_if(weapons, [&removed](const Ref<WeaponOfStore>& w) {
        return std::find(removed.begin(), removed.end(), w.Get()) != removed.end();
    });
    // Sized to the cells, so that key i belongs to cell i.
    KeysWeapons().assign(weapons.size(), "");
    const Ref<StoreWeapons> self(this);
    for (size_t i = 0; i < weapons.size(); ++i) {
        WeaponOfStore& cell = *weapons[i];
        KeysWeapons()[i] = Key(cell.id);
        // A missing key reads as 0, not owned; any other number counts as owned.
        cell.SwitchAsBuyed(PlayerPrefsFile::GetInt(KeysWeapons()[i], 0) != 0);
        cell.onClick = [self](WeaponOfStore& clicked) {
            if (self) self->OnClickWeapon(clicked);
        };
    }
    // Writes the balance back under this store's key and draws it.
    UpdateMoney();
}

// Without a container the list stays empty, and the loops over it do nothing.
void StoreWeapons::CollectWeapons() {
    weapons.clear();
    if (!container) return;
    for (WeaponOfStore* cell : container->GetGameObject().GetComponentsInChildren<WeaponOfStore>(true))
        weapons.emplace_back(cell);
}

// Returns the first live cell with this id, or nullptr if there is none.
WeaponOfStore* StoreWeapons::FindWeapon(const std::string& weaponId) const {
    for (const Ref<WeaponOfStore>& weapon : weapons)
        if (weapon && weapon->id == weaponId) return weapon.Get();
    return nullptr;
}

// Marks every cell as owned without touching the balance, and hides the money display.
void StoreWeapons::BuyAll() {
    Load();
    if (moneyDisplay) moneyDisplay->GetGameObject().SetActive(false);
    for (const Ref<WeaponOfStore>& weapon : weapons)
        if (weapon) weapon->SwitchAsBuyed(true);
}

// Sets and saves the balance but does not redraw moneyDisplay; UpdateMoney does both.
void StoreWeapons::SetMoney(int value) {
    Money(value);
    PlayerPrefsFile::SetInt(Key("money"), value);
}

// Another screen may ask before this object's Awake has run, StoreLives::Show for one, so the
// store is loaded on demand.
std::string StoreWeapons::GetMoney() {
    Load();
    return MoneyText(Money());
}

std::string StoreWeapons::SelectedMain() {
    Load();
    return mainDefault;
}

std::string StoreWeapons::SelectedBackup() {
    Load();
    return backupDefault;
}

void StoreWeapons::ShowWeaponIcon(const std::string& weaponId, Image& image) {
    Load();
    if (const WeaponOfStore* weapon = FindWeapon(weaponId)) WeaponProperties::ShowIcon(&image, weapon->icon.Get());
}

// The text is where the result blinks, and it may be null. A refusal blinks what the text already
// shows; a purchase for 50 blinks -50 until SignalMoney puts the balance back.
bool StoreWeapons::Buy(int cost, Text* text) {
    if (!UpdateMoney(cost)) {
        if (text) RunSignalMoney(text, text->text);
        return false;
    }
    // Has to follow UpdateMoney, which writes the new balance into moneyDisplay and would
    // overwrite the -50.
    if (text) RunSignalMoney(text, std::to_string(-cost));
    return true;
}

bool StoreWeapons::Buy(int cost) { return Buy(cost, moneyDisplay.Get()); }

bool StoreWeapons::Buy(const std::string& name, int cost) { return Buy(name, cost, 1); }

bool StoreWeapons::Buy(const std::string& name, int cost, int num) {
    // The owned check comes first, so buying the same name again fails before any money is taken.
    if (IsBuyed(name) || !Buy(cost)) return false;
    // The number doubles as the owned mark, so it has to be non-zero for IsBuyed to see the
    // purchase.
    PlayerPrefsFile::SetInt(Key(name), num);
    return true;
}

bool StoreWeapons::IsBuyed(const std::string& name) const { return PlayerPrefsFile::GetInt(Key(name), 0) != 0; }

void StoreWeapons::UpdateMoney() {
    PlayerPrefsFile::SetInt(Key("money"), Money());
    if (moneyDisplay) moneyDisplay->text = MoneyText(Money());
}

// Changes nothing when the balance is short. A balance equal to the cost is enough: 100 pays for
// 100 and leaves 0.
bool StoreWeapons::UpdateMoney(int cost) {
    if (Money() < cost) {
        ShowLowBalance(*this);
        return false;
    }
    Money(Money() - cost);
    UpdateMoney();
    return true;
}

void StoreWeapons::ResetBuyed() {
    CollectWeapons();
    // The key list is rebuilt before Reset, which deletes just the weapon keys it finds there.
    // Reset also sets the balance to 0, and UpdateMoney then saves and shows that 0.
    KeysWeapons().clear();
    for (const Ref<WeaponOfStore>& weapon : weapons) {
        KeysWeapons().push_back(Key(weapon->id));
        weapon->SwitchAsBuyed(false);
    }
    Reset();
    UpdateMoney();
}

void StoreWeapons::OnShowScreen() {
    GetGameObject().SetActive(true);
    KorvelGame::AdMoments::StoreOpened();
}

void StoreWeapons::OnCloseScreen() {
    GetGameObject().SetActive(false);
    // Purchases made during the visit are saved on leaving.
    PlayerPrefsFile::Save();
}

// Hides every cell, then switches on the ones in the chosen category. The tab of the open category
// stops being interactable; the Button overload makes the other tabs interactable again.
void StoreWeapons::ShowCategory(int selected) {
    // Comes before the range check, so an open panel shuts and its choice is stored even for an
    // index that matches no category.
    CloseScreenSelect();
    if (selected < 0 || selected >= static_cast<int>(weaponCategory.size())) return;
    const WeaponCategory& category = weaponCategory[static_cast<size_t>(selected)];
    if (category.tab) category.tab->interactable = false;

    for (const Ref<WeaponOfStore>& weapon : weapons)
        if (weapon) weapon->GetGameObject().SetActive(false);
    int shown = 0;
    for (const Ref<WeaponOfStore>& weapon : category.list) {
        if (!weapon) continue;
        weapon->GetGameObject().SetActive(true);
        // Moving each cell to the end in turn puts the cells in the order of the category's list.
        weapon->GetTransform().SetAsLastSibling();
        ++shown;
    }

    RectTransform* content = container.Get();
    if (!content) return;
    // Empty entries take no room: a list of 4 with one dead reference asks for HeightFor(3).
    if (const WeaponGrid* layout = grid.Get())
        content->SetSizeWithCurrentAnchors(RectTransform::Axis::Vertical, layout->HeightFor(shown));
    // A scroll position left by a long category could lie past the end of a shorter one.
    if (ScrollRect* scroll = content->GetGameObject().GetComponentInParent<ScrollRect>()) scroll->ScrollToTop();
    content->anchoredPosition = {};
}

// Finds the index of the pressed tab by comparing pointers and reopens the other tabs, so the
// current one is left as the only shut tab.
void StoreWeapons::ShowCategory(const Button* pressed) {
    for (size_t k = 0; k < weaponCategory.size(); ++k) {
        Button* tab = weaponCategory[k].tab.Get();
        if (!tab) continue;
        if (tab == pressed) ShowCategory(static_cast<int>(k));
        else tab->interactable = true;
    }
}

// Opens the panel on the clicked weapon with its price, next to the icons of the two current
// slots. Nothing is bought or assigned until a panel button is pressed.
void StoreWeapons::OnClickWeapon(WeaponOfStore& weapon) {
    KorvelGame::AdMoments::StoreOpened();
    if (GameObject* panel = screenSelect.Get()) {
        panel->SetActive(true);
        panel->GetTransform().SetAsLastSibling();
    }
    selectedWeapon = &weapon;
    ShowPrice(weapon);
    for (const Ref<WeaponOfStore>& cell : weapons) {
        if (!cell) continue;
        if (cell->id == weapon.id) cell->ShowProperties(iconNewWpn.Get(), textNameWpn.Get(), textPropertiesWpn.Get());
        // With one id in both slots, only the main icon is set.
        if (cell->id == mainDefault) {
            WeaponProperties::ShowIcon(iconMainWeapon.Get(), cell->icon.Get());
        } else if (cell->id == backupDefault) {
            WeaponProperties::ShowIcon(iconBackupWeapon.Get(), cell->icon.Get());
        }
    }
}

// One press both buys and assigns: the cell first tries to buy itself from this store, and the
// weapon takes the slot only if it is owned afterwards.
void StoreWeapons::SelectWeaponMain() {
    WeaponOfStore* weapon = selectedWeapon.Get();
    if (weapon) {
        weapon->Buy(*this);
        if (weapon->isBuyed) WeaponChoice::ChooseMain(mainDefault, backupDefault, weapon->id);
    }
    // Draws the marks and stores the choice from the defaults, so it has to follow the assignment.
    // With nothing selected, closing the panel is all that happens.
    CloseScreenSelect();
    // The selection marks would hide the refusal.
    if (weapon && !weapon->isBuyed) weapon->ShowBlocked();
}

// Goes through the same steps as SelectWeaponMain, with the backup slot as the target.
void StoreWeapons::SelectWeaponBackup() {
    WeaponOfStore* weapon = selectedWeapon.Get();
    if (weapon) {
        weapon->Buy(*this);
        if (weapon->isBuyed) WeaponChoice::ChooseBackup(mainDefault, backupDefault, weapon->id);
    }
    CloseScreenSelect();
    // The selection marks would hide the refusal.
    if (weapon && !weapon->isBuyed) weapon->ShowBlocked();
}

// A weapon with cost 0 counts as owned even if it was never bought, so it shows no price and no
// buy button. One that costs 300 reads Price: $300 in English, with the button visible.
void StoreWeapons::ShowPrice(const WeaponOfStore& weapon) {
    const bool owned = weapon.isBuyed || weapon.cost == 0;
    if (Text* price = textPriceWpn.Get())
        price->text = owned ? GameLanguage::Pick("Куплено", "Owned")
                            : GameLanguage::Pick("Цена: ", "Price: ") + MoneyText(weapon.cost);
    if (Button* buy = buttonBuyWpn.Get()) buy->GetGameObject().SetActive(!owned);
}

void StoreWeapons::BuySelectedWeapon() {
    WeaponOfStore* weapon = selectedWeapon.Get();
    if (!weapon) return;
    weapon->Buy(*this);
    // Redrawn because the purchase may have changed the owned state. The panel stays open and
    // neither slot changes, so the weapon can still be assigned.
    ShowPrice(*weapon);
}

// The panel edits mainDefault and backupDefault; here they are copied to the shared slots that
// RunWeaponStore reads. If the panel is absent or already shut, nothing is copied.
void StoreWeapons::CloseScreenSelect() {
    GameObject* panel = screenSelect.Get();
    if (!panel || !panel->ActiveSelf()) return;
    for (const Ref<WeaponOfStore>& cell : weapons)
        if (cell) cell->SetSelected(cell->id == mainDefault || cell->id == backupDefault);
    MainWeapon() = mainDefault;
    BackupWeapon() = backupDefault;
    // The id is stored with the choice, so a store loaded later with the same id takes that choice
    // over.
    Id() = idStore;
    panel->SetActive(false);
}

// One text blinks at a time. An earlier one may be caught while hidden or while showing a cost, so
// it first gets the balance back and is switched on.
void StoreWeapons::RunSignalMoney(Text* text, const std::string& signal) {
    if (Text* blinking = moneySignal.Get()) {
        blinking->text = GetMoney();
        blinking->SetEnabled(true);
    }
    moneySignal = text;
    text->text = signal;
    // A second repeating call would toggle the text twice per period and use up the ticks too
    // soon.
    CancelInvoke("SignalMoney");
    InvokeRepeating("SignalMoney", blinkPeriod, blinkPeriod);
}

void StoreWeapons::SignalMoney() {
    Text* text = moneySignal.Get();
    // The text went away during the blink, so the timer has nothing left to drive.
    if (!text) {
        CancelInvoke("SignalMoney");
        return;
    }
    text->SetEnabled(!text->IsEnabled());
    ++numInvoke;
    // The blink ends only while the text is visible, so it is never left hidden. If blinkTicks
    // were 5 and the text began visible, tick 5 would hide it and tick 6 would show it and finish.
    if (numInvoke >= blinkTicks && text->IsEnabled()) {
        numInvoke = 0;
        text->text = GetMoney();
        moneySignal = nullptr;
        CancelInvoke("SignalMoney");
    }
}

}  // namespace dh
