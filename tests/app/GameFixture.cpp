#include "tests/app/GameFixture.h"

#include "app/Modules.h"
#include "platform/core/Application.h"
#include "platform/core/Random.h"
#include "platform/core/World.h"
#include "platform/input/Input.h"
#include "platform/render/Screen.h"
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
    world->AddSceneLoadedListener([this](const std::string& name) { scenes.push_back(name); });
}

}  // namespace dh::test
