/*
 * Gives each test its own world, log capture and data folder, and takes them down again
 * afterwards. Tests drive the world by hand through Step and StepUntil, so no frame runs unless
 * one of them asks for it.
 */
#include "tests/support/WorldFixture.h"

#include <chrono>
#include <cstdlib>
#include <random>
#include <thread>

#include "platform/core/Application.h"
#include "platform/core/CoreTypes.h"
#include "platform/core/GameObject.h"
#include "platform/core/TypeRegistry.h"

namespace dh::test {

void WorldFixture::SetUp() {
    // Tests never open a real screen or sound card; a caller may still choose others.
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    RegisterCoreTypes();
    TypeRegistry::Instance().ResetStatics();
    log = std::make_unique<LogCapture>();
    std::random_device rd;
    // The random number keeps the folders of tests running side by side apart.
    dataDir = std::filesystem::temp_directory_path() / ("deadhall-test-" + std::to_string(rd()));
    std::filesystem::create_directories(dataDir);
    Application::SetPersistentDataPath(dataDir.string());
    Application::SetHeadless(true);
    world = std::make_unique<World>();
}

void WorldFixture::TearDown() {
    // The world goes first, so that anything its objects still log or write while being destroyed
    // meets the log capture and the data folder.
    world.reset();
    TypeRegistry::Instance().ResetStatics();
    log.reset();
    std::error_code ignored;
    std::filesystem::remove_all(dataDir, ignored);
}

void WorldFixture::Step(int frames, float dt) {
    for (int i = 0; i < frames; ++i) world->Frame(dt);
}

// The condition is checked before the clock, so one that already holds runs no frame. Each frame
// counts 0.02 s of game time but pauses only 2 ms, so game time can run up to ten times faster
// than wall time.
bool WorldFixture::StepUntil(const std::function<bool()>& done, double seconds) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (!done()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        Step();
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return true;
}

GameObject* WorldFixture::FindByPath(const std::string& path) {
    GameObject* found = nullptr;
    World::Current().ForEachObject(
        [&](GameObject& o) {
            // The walk goes on after a match, so the check on found keeps the first object when
            // several share a path.
            if (!found && o.Path() == path) found = &o;
        },
        true);
    return found;
}

}  // namespace dh::test
