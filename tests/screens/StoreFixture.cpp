/*
 * Sets up the store scene for the tests and gives them short ways to reach and press its objects.
 * SetUp registers the screen types and connects the run's seam to runStore. LoadStore then parses
 * the scene file, lets the test edit the store's data and finds the StoreWeapons that Choose works
 * on, so it must come before Choose.
 */
#include "tests/screens/StoreFixture.h"

#include <fstream>
#include <stdexcept>

#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "run/RunSeams.h"
#include "screens/ScreensTypes.h"
#include "screens/StoreWeapons.h"
#include "screens/WeaponOfStore.h"

namespace dh::test {

namespace {
const char* const fixtureFile = "tests/screens/store_screen.json";
}

void StoreFixture::SetUp() {
    WorldFixture::SetUp();
    RegisterScreensTypes();
    RunSeams::weaponStore.Fill(&runStore);
}

void StoreFixture::TearDown() {
    // The seam holds a pointer to a member of this fixture, so it is emptied before the fixture
    // goes away.
    RunSeams::weaponStore.Fill(nullptr);
    WorldFixture::TearDown();
}

void StoreFixture::LoadStore(const std::function<void(nlohmann::json&)>& edit) {
    std::ifstream in(fixtureFile);
    nlohmann::json data = nlohmann::json::parse(in);
    nlohmann::json& canvas = data["objects"][0];
    for (nlohmann::json& child : canvas["children"])
        if (child["name"] == "Store" && edit) edit(child["components"][1]);
    // A failed assertion leaves only this function; the calling test runs on.
    ASSERT_TRUE(world->LoadSceneFromJson("store_screen", data, fixtureFile));
    store = FindObjectOfType<StoreWeapons>(true);
    ASSERT_NE(store, nullptr);
}

GameObject& StoreFixture::Object(const std::string& path) {
    // The canvas stays active; below it, inactive objects are found by their path.
    const std::string rootName = path.substr(0, path.find('/'));
    GameObject* root = GameObject::Find(rootName);
    if (root && path == rootName) return *root;
    // The search starts below the root, so Canvas/Store/Money is looked up as Store/Money.
    if (root)
        if (Transform* t = root->GetTransform().Find(path.substr(rootName.size() + 1))) return t->GetGameObject();
    // Throwing ends the test with the path named, where a null reference would crash it.
    throw std::runtime_error("no object " + path);
}

WeaponOfStore& StoreFixture::Cell(const std::string& name) {
    return *Object("Canvas/Store/View/Grid/" + name).GetComponent<WeaponOfStore>();
}

std::string StoreFixture::Text(const std::string& path) { return Object(path).GetComponent<dh::Text>()->text; }

void StoreFixture::Press(const std::string& path) { Object(path).GetComponent<Button>()->Press(); }

void StoreFixture::Choose(const std::string& cellName, bool asMain) const {
    store->OnClickWeapon(Cell(cellName));
    if (asMain) store->SelectWeaponMain();
    else store->SelectWeaponBackup();
}

}  // namespace dh::test
