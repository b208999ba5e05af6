#pragma once

#include <string>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/core/TypeBuilderFwd.h"
#include "run/IWeaponStore.h"
#include "screens/DisguisedInt.h"
#include "screens/WeaponCategory.h"

namespace dh {

class GameObject;
class Image;
class RectTransform;
class Text;
class WeaponGrid;
class WeaponOfStore;

// The weapon store of a start screen. The balance of the whole game and the chosen main
// and backup weapons are shared by every store; the bought weapons are saved per
// `idStore`, so stores with the same prefix share them.
class StoreWeapons final : public Behaviour, public IWeaponStore {
public:
    static constexpr const char* lowBalanceMessage = "钱包余额告急，先去赚钱吧！";
    static constexpr float lowBalanceSeconds = 2.0f;
    static constexpr float blinkPeriod = 0.15f;
    static constexpr int blinkTicks = 6;

    // --- shared by every store ---------------------------------------------------------
    static std::string& Id();  // idStore of the store last loaded
    // No store has loaded yet; told apart from `id` because "" is a valid store id.
    static bool& NoStoreLoaded();
    static std::string& MainWeapon();
    static std::string& BackupWeapon();
    static std::vector<std::string>& KeysWeapons();

    // "$" and `value`, as every balance text shows it.
    static std::string MoneyText(int value);
    // The balance in memory; saved by the next store write.
    static int Money();
    static void Money(int value);
    static void AddMoney(int value);
    // Forgets the chosen and bought weapons of the last loaded store and the balance.
    static void Reset();

    // --- scene data --------------------------------------------------------------------
    std::string idStore;
    Ref<Text> moneyDisplay;
    std::string mainDefault;
    std::string backupDefault;
    std::vector<Ref<WeaponOfStore>> disabledWeapons;
    std::vector<WeaponCategory> weaponCategory;
    Ref<RectTransform> container;
    Ref<WeaponGrid> grid;
    Ref<Button> buttonShow;
    Ref<Button> buttonClose;
    Ref<GameObject> screenSelect;
    Ref<Text> textNameWpn;
    Ref<Text> textPropertiesWpn;
    Ref<Image> iconNewWpn;
    Ref<Image> iconMainWeapon;
    Ref<Image> iconBackupWeapon;
    Ref<Button> buttonMainWpn;
    Ref<Button> buttonBackupWpn;
    Ref<Button> buttonCloseSelect;
    Ref<Text> textPriceWpn;    // the chosen weapon's price, or that it is owned
    Ref<Button> buttonBuyWpn;  // buys the chosen weapon without taking it in hand

    // --- runtime -----------------------------------------------------------------------
    std::vector<Ref<WeaponOfStore>> weapons;
    Ref<WeaponOfStore> selectedWeapon;
    bool isLoaded = false;
    Ref<Text> moneySignal;
    int numInvoke = 0;

    static void Reflect(TypeBuilder<StoreWeapons>& t);

    // IWeaponStore
    Button* ButtonShow() const override { return buttonShow.Get(); }
    Button* ButtonClose() const override { return buttonClose.Get(); }
    void Load() override;
    void BuyAll() override;
    void SetMoney(int value) override;
    std::string GetMoney() override;
    std::string SelectedMain() override;
    std::string SelectedBackup() override;
    void ShowWeaponIcon(const std::string& weaponId, Image& image) override;

    // Takes `cost` from the balance and blinks `text`; false, with the low-balance toast,
    // when the balance is too small.
    bool Buy(int cost, Text* text);
    bool Buy(int cost);
    // Buys weapon `name` once; false when it is already bought or the balance is too small.
    bool Buy(const std::string& name, int cost);
    bool Buy(const std::string& name, int cost, int num);
    bool IsBuyed(const std::string& name) const;
    // Writes the balance to its key and shows it.
    void UpdateMoney();
    bool UpdateMoney(int cost);
    void ResetBuyed();

    void OnShowScreen();
    void OnCloseScreen();
    void ShowCategory(int selected);
    void ShowCategory(const Button* pressed);
    void OnClickWeapon(WeaponOfStore& weapon);
    void SelectWeaponMain();
    void SelectWeaponBackup();
    // Buys the weapon of the open popup, which stays open to show the outcome.
    void BuySelectedWeapon();
    void CloseScreenSelect();
    void RunSignalMoney(Text* text, const std::string& signal);
    // One tick of the balance blink.
    void SignalMoney();

protected:
    void Awake() override;
    void Start() override;

private:
    std::string Key(const std::string& name) const { return idStore + name; }
    void CollectWeapons();
    WeaponOfStore* FindWeapon(const std::string& weaponId) const;
    void ShowPrice(const WeaponOfStore& weapon);
};

// The store last loaded, its balance and the weapons chosen in it.
struct StoreSelection {
    DisguisedInt balance;
    std::string id;
    bool noStoreLoaded = true;
    std::string mainWeapon;
    std::string backupWeapon;
    std::vector<std::string> keysWeapons;
};

}  // namespace dh
