#include "app/GameApp.h"

#include <chrono>
#include <cstdio>
#include <fstream>

#include <nlohmann/json.hpp>

#include "app/Modules.h"
#include "platform/core/Application.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/World.h"

namespace dh {
namespace {

// The scene a plain start opens, from assets/settings/app.json.
std::string StartScene() {
    std::ifstream in(Application::AssetsPath() + "/settings/app.json");
    const auto data = nlohmann::json::parse(in, nullptr, false);
    if (!data.is_discarded() && data.contains("startScene") && data["startScene"].is_string())
        return data["startScene"].get<std::string>();
    return "sandbox";
}

}  // namespace

int GameApp::Run() {
    RegisterAllTypes();
    if (options.listScenes) {
        for (const auto& name : World::SceneNames()) std::printf("%s\n", name.c_str());
        return 0;
    }
    Application::SetHeadless(options.headless);
    if (!options.dataDir.empty()) Application::SetPersistentDataPath(options.dataDir);
    const auto now = static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
    Random::InitState(options.seedGiven ? options.seed : now);

    World world;
    const std::string scene = options.scene.empty() ? StartScene() : options.scene;
    if (!world.LoadScene(scene)) return 1;

    const float fixedDt = options.fixedDt.value_or(1.0f / 60.0f);
    const bool realTime = !options.headless && !options.fixedDt;
    auto last = std::chrono::steady_clock::now();
    for (int frame = 0; options.frames < 0 || frame < options.frames; ++frame) {
        if (Application::QuitRequested()) break;
        float dt = fixedDt;
        if (realTime) {
            const auto t = std::chrono::steady_clock::now();
            dt = std::min(std::chrono::duration<float>(t - last).count(), 0.1f);
            last = t;
        }
        world.Frame(dt);
        if (options.headless && options.frames < 0 && frame + 1 >= 600) break;  // a headless run always ends
    }
    if (!options.screenshot.empty()) {
        Log::Error("No screenshot: this build has no drawing layer yet");
        return 1;
    }
    return 0;
}

}  // namespace dh
