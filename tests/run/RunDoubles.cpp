/*
 * Plugs the recording doubles into the run's seams and implements the fake components that need
 * more than a one-line body. The constructor hands each seam the address of a member, and the
 * destructor empties the seams again. FakeWeaponStore keeps its balance behind the weapon store
 * seam and mirrors it in PlayerPrefsFile, so a test can watch both sides.
 */
#include "tests/run/RunDoubles.h"

#include "platform/core/GameObject.h"
#include "platform/core/TypeBuilder.h"
#include "platform/core/TypeRegistry.h"
#include "run/PlayerPrefsFile.h"

namespace dh::test {

RunDoubles::RunDoubles() {
    RunSeams::weaponStore.Fill(&store);
    RunSeams::player.Fill(&player);
    RunSeams::decorations.Fill(&decorations);
    RunSeams::highscores.Fill(&highscores);
    RunSeams::menus.Fill(&menus);
    RunSeams::barricade.Fill(&barricade);
    RunSeams::spawners.Fill(&spawners);
}

// The body runs before the members are destroyed, so no seam is left pointing at a dead double.
RunDoubles::~RunDoubles() {
    RunSeams::weaponStore.Fill(nullptr);
    RunSeams::player.Fill(nullptr);
    RunSeams::decorations.Fill(nullptr);
    RunSeams::highscores.Fill(nullptr);
    RunSeams::menus.Fill(nullptr);
    RunSeams::barricade.Fill(nullptr);
    RunSeams::spawners.Fill(nullptr);
}

// Assigns fresh values in place. The doubles keep their addresses, so the seams stay filled and
// need no second Fill.
void RunDoubles::Clear() {
    store = {};
    player = {};
    decorations = {};
    highscores = {};
    menus = {};
    barricade = {};
    spawners = {};
}

// Turning addSwitchers off makes this return null, which lets a test run the caller without a
// switcher.
IScreenSwitcher* MenusDouble::AddScreenSwitcher(GameObject& screen) {
    return addSwitchers ? screen.AddComponent<FakeScreenSwitcher>() : nullptr;
}

void FakeScreenSwitcher::Show() {
    ++shows;
    GetGameObject().SetActive(true);
}

void FakeScreenSwitcher::Close() {
    ++closes;
    GetGameObject().SetActive(false);
}

// Counted in closes as well, so a test cannot tell the two kinds of closing apart by the counters.
void FakeScreenSwitcher::CloseBack() { Close(); }

void FakeWeaponStore::Reflect(TypeBuilder<FakeWeaponStore>& t) {
    t.Field("buttonShow", &FakeWeaponStore::buttonShow)
        .Field("buttonClose", &FakeWeaponStore::buttonClose)
        .Field("selectedMain", &FakeWeaponStore::selectedMain)
        .Field("selectedBackup", &FakeWeaponStore::selectedBackup)
        .Field("idStore", &FakeWeaponStore::idStore);
}

void FakeWeaponStore::Load() {
    // Every call is counted, but only the first can read the saved balance: loads goes from 0 to 1
    // and passes, then later calls return here. A balance set in between is therefore not
    // overwritten.
    if (loads++ > 0 || !RunSeams::weaponStore.IsFilled()) return;
    RunSeams::weaponStore.Get()->SetBalance(PlayerPrefsFile::GetInt(idStore + "money", 0));
}

void FakeWeaponStore::SetMoney(int value) {
    // The seam may be empty; the saved value is written either way.
    if (IRunWeaponStore* store = RunSeams::weaponStore.Get()) store->SetBalance(value);
    PlayerPrefsFile::SetInt(idStore + "money", value);
}

std::string FakeWeaponStore::GetMoney() {
    // Makes sure the saved balance has been read before the text is built. A balance of 250 gives
    // "$250", and an empty seam gives "$0".
    Load();
    std::string text = "$";
    const IRunWeaponStore* store = RunSeams::weaponStore.Get();
    text += std::to_string(store ? store->Balance() : 0);
    return text;
}

void FakeWeaponStore::ShowWeaponIcon(const std::string& id, Image& image) {
    // Stores the object's name rather than a pointer, so the record can still be read after the
    // image is gone.
    iconsShown.emplace_back(id, image.GetGameObject().Name());
}

void RegisterRunDoubles() {
    TypeRegistry& registry = TypeRegistry::Instance();
    registry.Register<FakeScreenSwitcher, Behaviour>("FakeScreenSwitcher");
    registry.Register<FakeWeaponStore, Behaviour>("FakeWeaponStore");
}

}  // namespace dh::test
