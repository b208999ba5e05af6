#include "tests/run/RunDoubles.h"

#include "platform/core/GameObject.h"
#include "platform/core/TypeBuilder.h"
#include "platform/core/TypeRegistry.h"
#include "run/PlayerPrefsFile.h"

namespace dh::test {

RunDoubles::RunDoubles() {
    RunSeams::weaponStore = &store;
    RunSeams::player = &player;
    RunSeams::statistics = &statistics;
    RunSeams::decorations = &decorations;
    RunSeams::highscores = &highscores;
    RunSeams::menus = &menus;
    RunSeams::barricade = &barricade;
    RunSeams::spawners = &spawners;
}

RunDoubles::~RunDoubles() {
    RunSeams::weaponStore = nullptr;
    RunSeams::player = nullptr;
    RunSeams::statistics = nullptr;
    RunSeams::decorations = nullptr;
    RunSeams::highscores = nullptr;
    RunSeams::menus = nullptr;
    RunSeams::barricade = nullptr;
    RunSeams::spawners = nullptr;
}

void RunDoubles::Clear() {
    store = {};
    player = {};
    statistics = {};
    decorations = {};
    highscores = {};
    menus = {};
    barricade = {};
    spawners = {};
}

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

void FakeWeaponStore::Reflect(TypeBuilder<FakeWeaponStore>& t) {
    t.Field("buttonShow", &FakeWeaponStore::buttonShow)
        .Field("buttonClose", &FakeWeaponStore::buttonClose)
        .Field("selectedMain", &FakeWeaponStore::selectedMain)
        .Field("selectedBackup", &FakeWeaponStore::selectedBackup)
        .Field("idStore", &FakeWeaponStore::idStore);
}

void FakeWeaponStore::Load() {
    if (loads++ > 0 || !RunSeams::weaponStore) return;
    RunSeams::weaponStore->SetBalance(PlayerPrefsFile::GetInt(idStore + "money", 0));
}

void FakeWeaponStore::SetMoney(int value) {
    if (RunSeams::weaponStore) RunSeams::weaponStore->SetBalance(value);
    PlayerPrefsFile::SetInt(idStore + "money", value);
}

std::string FakeWeaponStore::GetMoney() {
    Load();
    std::string text = "$";
    text += std::to_string(RunSeams::weaponStore ? RunSeams::weaponStore->Balance() : 0);
    return text;
}

void FakeWeaponStore::ShowWeaponIcon(const std::string& id, Image& image) {
    iconsShown.emplace_back(id, image.GetGameObject().Name());
}

void RegisterRunDoubles() {
    TypeRegistry& registry = TypeRegistry::Instance();
    registry.Register<FakeScreenSwitcher, Behaviour>("FakeScreenSwitcher");
    registry.Register<FakeWeaponStore, Behaviour>("FakeWeaponStore");
}

}  // namespace dh::test
