#include "app/GameApp.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/Modules.h"
#include "platform/core/Application.h"
#include "platform/core/FrameLoop.h"
#include "platform/core/FramePacer.h"
#include "platform/core/FrameStats.h"
#include "platform/core/JsonFile.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/TypeRegistry.h"
#include "platform/core/World.h"
#include "platform/host/DesktopHost.h"
#include "platform/input/Gamepads.h"
#include "platform/input/InputRecorder.h"
#include "platform/input/InputReplay.h"
#include "platform/render/Display.h"
#include "platform/ui/UiSystem.h"

namespace dh {
namespace {

JsonFile AppSettings() { return JsonFile::Read(Application::AssetsPath() + "/settings/app.json"); }

// The scene a plain start opens, from assets/settings/app.json.
std::string StartScene() {
    JsonFile settings = AppSettings();
    if (settings.Missing()) return "sandbox";
    if (std::optional<std::string> scene = settings.Text("/startScene")) return *scene;
    Log::Error(settings.Error() + "; starting the sandbox");
    return "sandbox";
}

// The scenes a player may start: app.json's "unlistedScenes" (blank scenes that only the
// tests load) stay out of the list, though they can still be started by name.
std::vector<std::string> ListedScenes() {
    std::vector<std::string> unlisted;
    JsonFile settings = AppSettings();
    if (settings.Has("/unlistedScenes")) {
        if (auto names = settings.Texts("/unlistedScenes")) unlisted = std::move(*names);
        else Log::Error(settings.Error() + "; listing every scene");
    }
    std::vector<std::string> names = World::SceneNames();
    std::erase_if(names,
                  [&](const std::string& name) { return std::count(unlisted.begin(), unlisted.end(), name) > 0; });
    return names;
}

// Ends what the game built for the process (shared assets, registries of live objects,
// run state) once the world is gone and while the display's context still exists, so
// nothing is left for the undefined order in which function-local statics die.
struct ProcessStateTeardown {
    ~ProcessStateTeardown() { TypeRegistry::Instance().ResetStatics(); }
};

// What the frames run on; members end in the reverse order.
struct Stage {
    Display display;
    ProcessStateTeardown teardown;
    World world;
};

// Everything the frame loop uses lives here, on the heap: in the browser the loop goes on
// after Run has left.
struct Session {
    InputReplay replay;
    InputRecorder recorder;
    FrameStats stats;  // the world measures into it while the frames run
    std::unique_ptr<Stage> stage;
};

}  // namespace

int GameApp::Run() {
    RegisterAllTypes();
    if (options.listScenes) {
        for (const auto& name : ListedScenes()) std::printf("%s\n", name.c_str());
        return 0;
    }
    Application::SetHeadless(options.headless);
    if (options.headless) setenv("SDL_AUDIODRIVER", "dummy", 0);  // no sound device either
    if (!options.dataDir.empty()) Application::SetPersistentDataPath(options.dataDir);
    auto session = std::make_shared<Session>();
    InputReplay& replay = session->replay;
    if (!options.input.empty() && !replay.Load(options.input)) {
        std::fprintf(stderr, "deadhall: cannot read the input file '%s'\n", options.input.c_str());
        return 2;
    }
    // A recorded run replays with the seed it was played with unless another is asked for.
    const auto now = static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
    const std::uint64_t seed = options.seedGiven ? options.seed : replay.Seed().value_or(now);
    Random::InitState(seed);
    InputRecorder& recorder = session->recorder;
    if (!options.record.empty() && !recorder.Open(options.record, seed)) {
        std::fprintf(stderr, "deadhall: cannot write the input file '%s'\n", options.record.c_str());
        return 2;
    }

    session->stage = std::make_unique<Stage>();
    Display& display = session->stage->display;
    World& world = session->stage->world;
    if (!options.headless) display.KeepPlacementIn(Application::PersistentDataPath() + "/window.json");
    if (!display.Open(options.headless)) return 1;
    // Headless runs take their input from files only, so a pad on the desk cannot change a replay.
    if (!options.headless) Gamepads::Install();
    UiSystem::Install(world);
    // On the desktop the Android host is simulated; its profile says how it answers.
    DesktopHost::InstallProfile();
    if (!options.input.empty()) replay.Attach();
    if (!options.record.empty()) recorder.Attach(world);

    FrameStats& stats = session->stats;
    if (options.stats) world.MeasureFrames(&stats);
    const std::string scene = options.scene.empty() ? StartScene() : options.scene;
    if (!world.LoadScene(scene)) return 1;

    const float fixedDt = options.fixedDt.value_or(1.0f / 60.0f);
    // A recorded run keeps a fixed frame time too, so that its replay is the same frame
    // for frame.
    const bool realTime = !options.headless && !options.fixedDt && options.record.empty();
    // A headless run without a frame count still ends, after ten seconds of game.
    const int frames = options.frames >= 0 ? options.frames : options.headless ? 600 : -1;
    FrameLoop::Run([session, frames, fixedDt, realTime, frame = 0, last = std::chrono::steady_clock::now(),
                    pacer = FramePacer()]() mutable {
        Stage& stage = *session->stage;
        if ((frames >= 0 && frame >= frames) || stage.display.ShouldQuit()) return false;
        ++frame;
        float dt = fixedDt;
        if (realTime) {
            const auto t = std::chrono::steady_clock::now();
            dt = std::min(std::chrono::duration<float>(t - last).count(), 0.1f);
            last = t;
        }
        stage.world.Frame(dt);
        if (realTime) pacer.Wait();
        return true;
    });
    world.MeasureFrames(nullptr);
    if (options.stats) std::printf("%s", stats.Report().c_str());
    if (!options.screenshot.empty() && !display.Capture(options.screenshot)) return 1;
    return 0;
}

}  // namespace dh
