/*
 * Keeps the fake store's balance equal in the shop's shared money and in the preferences, under
 * the key idStore + "money".
 */
#include "tests/modes/RunDoubles.h"

#include "platform/core/GameObject.h"
#include "platform/core/TypeBuilder.h"
#include "platform/core/TypeRegistry.h"
#include "run/PlayerPrefsFile.h"
#include "screens/StoreWeapons.h"

namespace dh::test {

void FakeWeaponStore::Reflect(TypeBuilder<FakeWeaponStore>& t) {
    // These names are the keys scene data uses; the recording fields are left out and start from
    // their defaults.
    t.Field("buttonShow", &FakeWeaponStore::buttonShow)
        .Field("buttonClose", &FakeWeaponStore::buttonClose)
        .Field("selectedMain", &FakeWeaponStore::selectedMain)
        .Field("selectedBackup", &FakeWeaponStore::selectedBackup)
        .Field("idStore", &FakeWeaponStore::idStore);
}

void FakeWeaponStore::Load() {
    // Later calls are counted but read nothing, so they cannot overwrite a balance changed in the
    // meantime.
    if (loads++ > 0) return;
    StoreWeapons::Money(PlayerPrefsFile::GetInt(idStore + "money", 0));
}

void FakeWeaponStore::SetMoney(int value) {
    StoreWeapons::Money(value);
    PlayerPrefsFile::SetInt(idStore + "money", value);
}

std::string FakeWeaponStore::GetMoney() {
    // Loading first makes the text right even when nobody called Load before.
    Load();
    std::string text = "$";
    text += std::to_string(StoreWeapons::Money());
    return text;
}

void FakeWeaponStore::ShowWeaponIcon(const std::string& id, Image& image) {
    iconsShown.emplace_back(id, image.GetGameObject().Name());
}

void RegisterRunDoubles() {
    TypeRegistry& registry = TypeRegistry::Instance();
    registry.Register<FakeWeaponStore, Behaviour>("FakeWeaponStore");
}

}  // namespace dh::test
