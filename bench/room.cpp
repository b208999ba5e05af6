// A room of the room mode drawn offscreen at full load: 20 living zombies, 6 corpses and
// the gore of the shots into them. It reports the frame time against the same room with no
// zombies (measured first, in the same run), the draw calls per frame and the sprites per
// draw call; and the load of the room with its damage sprites prepared by the loading
// screen against loading the room alone.
#include <benchmark/benchmark.h>

#include <chrono>
#include <string>
#include <vector>

#include "app/Modules.h"
#include "characters/ZombieInHome.h"
#include "modes/ManagerZombies.h"
#include "modes/SettingsStartGame.h"
#include "platform/core/Application.h"
#include "platform/core/AssetStore.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/core/TypeRegistry.h"
#include "platform/core/World.h"
#include "platform/render/Display.h"
#include "platform/render/RenderStats.h"
#include "platform/ui/UiSystem.h"
#include "player/Player.h"

namespace {

using namespace dh;

constexpr float frameTime = 1.0f / 60.0f;
constexpr const char* roomScene = "room_1";

struct Game {
    LogCapture quiet;
    World world;
    Display display;

    Game() {
        setenv("SDL_AUDIODRIVER", "dummy", 0);
        Application::SetHeadless(true);
        RegisterAllTypes();
        TypeRegistry::Instance().ResetStatics();
        Random::InitState(11);
        if (!display.Open(true, 1280, 720)) return;
        UiSystem::Install(world);
    }

    void Frames(int n) {
        for (int i = 0; i < n; ++i) world.Frame(frameTime);
    }

    // Seconds per frame over `n` frames.
    double TimeFrames(int n) {
        const auto start = std::chrono::steady_clock::now();
        Frames(n);
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() / n;
    }

    // The room with its own spawners silenced, the player unhurt.
    bool LoadQuietRoom() {
        SettingsStartGame::gameMode = SettingsStartGame::NONE;
        if (!world.LoadScene(roomScene)) return false;
        for (ManagerZombies* spawner : FindObjectsOfType<ManagerZombies>(true)) spawner->SetEnabled(false);
        Player::godMode = true;
        Frames(120);  // the title and the fade are over
        return true;
    }

    // `living` zombies walking in and `corpses` dead ones, shot at until their gore is out.
    void Populate(int living, int corpses) {
        const char* kinds[] = {"templates/zombies/walker", "templates/zombies/runner", "templates/zombies/brute"};
        std::vector<ZombieInHome*> made;
        for (int i = 0; i < living + corpses; ++i) {
            const auto* original = AssetStore::Load<GameObject>(kinds[i % 3]);
            if (!original) continue;
            const float x = 0.5f + 0.35f * static_cast<float>(i);
            GameObject* copy = Instantiate(*original, Vector3{x, -2.9f, 0.0f}, 0.0f);
            if (auto* zombie = copy->GetComponent<ZombieInHome>()) made.push_back(zombie);
        }
        Frames(30);
        for (int i = 0; i < corpses && i < static_cast<int>(made.size()); ++i) made[static_cast<size_t>(i)]->Death();
        Frames(240);  // bodies fall, blood flies and settles
    }
};

void BM_RoomFrame(benchmark::State& state) {
    Game game;
    if (!game.display.IsOpen() || !game.LoadQuietRoom()) {
        state.SkipWithError("the room cannot be opened offscreen");
        return;
    }
    const double empty = game.TimeFrames(120);
    game.Populate(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    double seconds = 0.0;
    int frames = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        game.world.Frame(frameTime);
        seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        ++frames;
    }
    const RenderStats& stats = RenderStats::LastFrame();
    state.counters["living"] = static_cast<double>(ZombieInHome::entities.size());
    state.counters["ratioToEmptyRoom"] = frames ? seconds / frames / empty : 0.0;
    state.counters["drawCalls"] = stats.drawCalls;
    state.counters["sprites"] = stats.sprites;
    state.counters["spritesPerDrawCall"] = stats.drawCalls ? static_cast<double>(stats.sprites) / stats.drawCalls : 0.0;
}
BENCHMARK(BM_RoomFrame)->Args({20, 6})->Unit(benchmark::kMillisecond);

// From the start of the loading screen to the room in place, every damage sprite prepared.
void BM_LoadRoomPrepared(benchmark::State& state) {
    Game game;
    if (!game.display.IsOpen()) {
        state.SkipWithError("no offscreen display");
        return;
    }
    double alone = 0.0;
    {
        const auto start = std::chrono::steady_clock::now();
        game.world.LoadScene(roomScene);
        game.world.Frame(frameTime);
        alone = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }
    int frames = 0;
    for (auto _ : state) {
        state.PauseTiming();
        TypeRegistry::Instance().ResetStatics();  // an empty damage cache, as at a fresh start
        SettingsStartGame::gameMode = SettingsStartGame::NONE;
        state.ResumeTiming();
        game.world.LoadScene("room_level");
        frames = 0;
        while (game.world.ActiveScene().Name() != roomScene && frames < 20000) {
            game.world.Frame(frameTime);
            ++frames;
        }
        game.world.Frame(frameTime);
    }
    state.counters["loadingFrames"] = frames;
    state.counters["roomAloneMs"] = alone * 1000.0;
}
BENCHMARK(BM_LoadRoomPrepared)->Iterations(3)->Unit(benchmark::kMillisecond);

// The same room loaded with no preparation: bodies make their damaged copies when first hit.
void BM_LoadRoomUnprepared(benchmark::State& state) {
    Game game;
    if (!game.display.IsOpen()) {
        state.SkipWithError("no offscreen display");
        return;
    }
    for (auto _ : state) {
        state.PauseTiming();
        TypeRegistry::Instance().ResetStatics();
        state.ResumeTiming();
        game.world.LoadScene(roomScene);
        game.world.Frame(frameTime);
    }
}
BENCHMARK(BM_LoadRoomUnprepared)->Iterations(3)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
