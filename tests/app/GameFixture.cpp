/*
 * Brings up the game's modules, screen, input and UI on the world made by WorldFixture, and gives
 * derived tests access to scene objects by path. TextOf and Press go through Object, so a wrong
 * path ends in an exception that names it.
 */
#include "tests/app/GameFixture.h"

#include <stdexcept>

#include "app/Modules.h"
#include "platform/core/Application.h"
#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/core/World.h"
#include "platform/input/Input.h"
#include "platform/render/Screen.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiSystem.h"

namespace dh::test {

void GameFixture::SetUp() {
    WorldFixture::SetUp();
    RegisterAllTypes();
    Application::SetVersion("1.4");
    Application::SetSystemLanguage("English");
    Random::InitState(5);
    Screen::SetSize(1280, 720);
    Input::Install(*world);
    UiSystem::Install(*world);
    // The listener belongs to this world: a test that replaces the world gets no further entries
    // in scenes.
    world->AddSceneLoadedListener([this](const std::string& name) { scenes.push_back(name); });
}

GameObject& GameFixture::Object(const std::string& path) {
    GameObject* found = FindByPath(path);
    if (!found) throw std::runtime_error("no object " + path);
    return *found;
}

std::string GameFixture::TextOf(const std::string& path) { return Object(path).GetComponent<Text>()->text; }

void GameFixture::Press(const std::string& path) { Object(path).GetComponent<Button>()->Press(); }

}  // namespace dh::test
