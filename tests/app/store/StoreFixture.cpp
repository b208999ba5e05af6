/*
 * Loads shipped scenes for the store tests, optionally changed in memory first, and gives short
 * ways to reach and press their objects. LoadShipped reads the scene file, lets the caller edit
 * the document and builds the world from it; LoadStore narrows that edit to the StoreWeapons data.
 * Lookups by path throw on a missing object, so a wrong path fails the test with its name.
 */
#include "tests/app/store/StoreFixture.h"

#include <stdexcept>

#include "app/Modules.h"
#include "platform/core/Application.h"
#include "platform/core/GameObject.h"
#include "platform/core/JsonFile.h"
#include "platform/core/World.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "run/RunSeams.h"
#include "screens/StoreWeapons.h"
#include "screens/WeaponOfStore.h"

namespace dh::test {

namespace {

// Searches depth first, an object's own components before its children. The contains checks keep
// operator[] from adding empty keys to the document. The result points into the document, or is
// null when nothing matches.
nlohmann::json* FindComponent(nlohmann::json& object, const std::string& type) {
    if (object.contains("components"))
        for (nlohmann::json& component : object["components"])
            if (component.value("type", "") == type) return &component;
    if (object.contains("children"))
        for (nlohmann::json& child : object["children"])
            if (nlohmann::json* found = FindComponent(child, type)) return found;
    return nullptr;
}

}  // namespace

void StoreFixture::SetUp() {
    WorldFixture::SetUp();
    RegisterAllTypes();
    RunSeams::weaponStore.Fill(&runStore);
}

void StoreFixture::TearDown() {
    // The seam points at this fixture's `runStore`, so it is emptied before the fixture is
    // destroyed.
    RunSeams::weaponStore.Fill(nullptr);
    WorldFixture::TearDown();
}

void StoreFixture::LoadShipped(const std::string& name, const std::function<void(nlohmann::json&)>& edit) {
    const std::string path = Application::AssetsPath() + "/scenes/" + name + ".json";
    const JsonFile file = JsonFile::Read(path);
    ASSERT_TRUE(file.Ok()) << path;
    // A copy of the parsed file, so an edit changes this load and not the file on disk.
    nlohmann::json data = file.Root();
    if (edit) edit(data);
    ASSERT_TRUE(world->LoadSceneFromJson(name, data, path));
    // Null for a scene without a StoreWeapons; LoadStore insists on one, other callers check for
    // themselves.
    store = FindObjectOfType<StoreWeapons>(true);
}

void StoreFixture::LoadStore(const std::function<void(nlohmann::json&)>& edit) {
    LoadShipped("room_start", [&edit](nlohmann::json& scene) {
        if (edit) edit(ComponentOf(scene, "StoreWeapons"));
    });
    ASSERT_NE(store, nullptr);
}

// Takes the first match in root order, so a second component of the same type is not reached.
nlohmann::json& StoreFixture::ComponentOf(nlohmann::json& scene, const std::string& type) {
    for (nlohmann::json& root : scene["objects"])
        if (nlohmann::json* found = FindComponent(root, type)) return *found;
    throw std::runtime_error("no component " + type);
}

GameObject& StoreFixture::Object(const std::string& path) {
    GameObject* found = FindByPath(path);
    if (!found) throw std::runtime_error("no object " + path);
    return *found;
}

WeaponOfStore& StoreFixture::Cell(const std::string& name) {
    return *Object("Canvas/Weapon Store/View/Grid/" + name).GetComponent<WeaponOfStore>();
}

// The class is written dh::Text because this method's own name hides it here.
std::string StoreFixture::Text(const std::string& path) { return Object(path).GetComponent<dh::Text>()->text; }

void StoreFixture::Press(const std::string& path) { Object(path).GetComponent<Button>()->Press(); }

// The click opens the weapon that the select call then acts on, so the order matters. `store` must
// have been set by a load.
void StoreFixture::Choose(const std::string& cellName, bool asMain) const {
    store->OnClickWeapon(Cell(cellName));
    if (asMain) store->SelectWeaponMain();
    else store->SelectWeaponBackup();
}

}  // namespace dh::test
