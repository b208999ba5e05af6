// A room of the room mode drawn offscreen in a steady fight: a shotgun fires into 20 living
// zombies every quarter second, the dead fall as ragdolls (the room keeps its last six) and
// are replaced at the door, so holes, blood and corpses stay on screen however long it runs.
// It reports the main thread's CPU time per frame, the draw calls, the sprites per draw
// call and the heap allocations of the frame's drawing, as medians of repetitions; and the
// load of a room with its damage sprites prepared by the loading screen against loading the
// room alone, for the first room and the last.
#include <benchmark/benchmark.h>
#include <nlohmann/json.hpp>

#include <time.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

#include "app/Modules.h"
#include "bench/CountedAllocations.h"
#include "bench/RatioReporter.h"
#include "characters/ZombieInHome.h"
#include "modes/ManagerZombies.h"
#include "modes/SettingsStartGame.h"
#include "modes/ZombiesInRoom.h"
#include "platform/core/Application.h"
#include "platform/core/AssetStore.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/core/TypeRegistry.h"
#include "platform/core/World.h"
#include "platform/render/Display.h"
#include "platform/render/Material.h"
#include "platform/render/RenderStats.h"
#include "platform/render/Renderer.h"
#include "platform/ui/UiSystem.h"
#include "player/Player.h"
#include "weapons/WeaponHands.h"

namespace {

using namespace dh;

constexpr float frameTime = 1.0f / 60.0f;
constexpr const char* roomScene = "room_1";
constexpr int fightLiving = 20;
constexpr int framesPerShot = 15;

// CPU seconds the calling thread has used: the GL driver's own threads are not counted.
double ThreadCpuSeconds() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

// Renderers drawing at least one bullet hole.
int HoledRenderers() {
    return static_cast<int>(std::count_if(Renderer::All().begin(), Renderer::All().end(), [](const Renderer* r) {
        const Material* m = r->SharedMaterial();
        return m && m->HasProperty("PositionHole1") && m->GetVector("PositionHole1").w >= 0.5f;
    }));
}

int LivingZombies() {
    return static_cast<int>(std::count_if(ZombieInHome::entities().begin(), ZombieInHome::entities().end(),
                                          [](const Ref<ZombieInHome>& z) { return z.Get() && !z.Get()->isDead; }));
}

// Frees the shared assets once the world is gone and while the display still exists, as
// the game does: left to the end of the process, sound clips outlive the mixer's state.
struct AssetsTeardown {
    ~AssetsTeardown() { TypeRegistry::Instance().ResetStatics(); }
};

struct Game {
    LogCapture quiet;
    Display display;
    AssetsTeardown teardown;
    World world;
    Ref<WeaponHands> shotgun;
    std::vector<Ref<ZombiesInRoom>> rooms;
    int spawned = 0;
    int frame = 0;
    long long drawingAllocations = 0;
    long long allocationsBeforeDrawing = 0;
    double drawingCpu = 0.0;
    double cpuBeforeDrawing = 0.0;

    Game() {
        setenv("SDL_AUDIODRIVER", "dummy", 0);
        Application::SetHeadless(true);
        RegisterAllTypes();
        TypeRegistry::Instance().ResetStatics();
        Random::InitState(11);
        if (!display.Open(true, 1280, 720)) return;
        UiSystem::Install(world);
        CountDrawing();
    }

    // The last hooks before and after the display draws: what is allocated and spent
    // between them is the drawing's.
    void CountDrawing() {
        world.AddPhaseHook(FramePhase::Framework, [this] {
            allocationsBeforeDrawing = bench::allocations.load();
            cpuBeforeDrawing = ThreadCpuSeconds();
        });
        world.AddPhaseHook(FramePhase::Draw, [this] {
            drawingCpu += ThreadCpuSeconds() - cpuBeforeDrawing;
            drawingAllocations += bench::allocations.load() - allocationsBeforeDrawing;
        });
    }

    void Frames(int n) {
        for (int i = 0; i < n; ++i) world.Frame(frameTime);
    }

    // The room with its own spawners silenced, the player unhurt, and the room never
    // counted as cleared (its own count of the living stays at zero here).
    bool LoadQuietRoom() {
        SettingsStartGame::GameMode() = SettingsStartGame::NONE;
        if (!world.LoadScene(roomScene)) return false;
        for (ManagerZombies* spawner : FindObjectsOfType<ManagerZombies>(true)) spawner->SetEnabled(false);
        Frames(1);  // the room starts its checks
        for (ZombiesInRoom* room : FindObjectsOfType<ZombiesInRoom>(true)) rooms.emplace_back(room);
        KeepRoom();
        Player::GodMode() = true;
        for (int i = 0; i < 119; ++i) {  // the title and the fade are over
            KeepRoom();
            world.Frame(frameTime);
        }
        return world.ActiveScene().Name() == roomScene;
    }

    // The room's check for a cleared room is started late on a slow machine: it is
    // cancelled again before every frame.
    void KeepRoom() {
        for (const Ref<ZombiesInRoom>& room : rooms)
            if (room) room->CancelInvoke("CheckAlive");
    }

    // A shotgun beside the player, aimed along the floor at the zombies coming in.
    bool PlaceShotgun() {
        const auto* original = AssetStore::Load<GameObject>("templates/weapon_shotgun");
        if (!original) return false;
        shotgun = Ref<WeaponHands>(
            Instantiate(*original, Vector3{3.6f, -1.6f, 0.0f}, 0.0f)->GetComponent<WeaponHands>());
        return shotgun.Get() != nullptr;
    }

    // Zombies walk in from the right until `living` of them are alive.
    void KeepLiving(int living) {
        static const char* const kinds[] = {"templates/zombies/walker", "templates/zombies/runner",
                                            "templates/zombies/brute"};
        for (int missing = living - LivingZombies(); missing > 0; --missing, ++spawned) {
            const auto* original = AssetStore::Load<GameObject>(kinds[spawned % 3]);
            if (!original) return;
            const float x = 6.0f + 0.4f * static_cast<float>(spawned % 16);
            Instantiate(*original, Vector3{x, -2.9f, 0.0f}, 0.0f);
        }
    }

    // One frame of the fight: replacements first, the trigger pulled every few frames with
    // the magazine kept full, then the frame. Returns the frame's own CPU seconds on this thread.
    double FightFrame() {
        KeepRoom();
        KeepLiving(fightLiving);
        const int phase = ++frame % framesPerShot;
        if (WeaponHands* gun = shotgun.Get(); gun && phase == 0) gun->SetMagazine(8);
        if (WeaponHands* gun = shotgun.Get(); gun && phase <= 1) gun->OnKeyShot(phase == 0);
        const double start = ThreadCpuSeconds();
        world.Frame(frameTime);
        return ThreadCpuSeconds() - start;
    }
};

// Main-thread CPU per frame of the room fight, and how the frame was drawn.
void BM_RoomFight(benchmark::State& state) {
    Game game;
    if (!game.display.IsOpen() || !game.LoadQuietRoom() || !game.PlaceShotgun()) {
        state.SkipWithError("the room cannot be opened offscreen");
        return;
    }
    for (int i = 0; i < 600; ++i) game.FightFrame();  // the fight reaches its steady mix of bodies and gore
    if (game.world.ActiveScene().Name() != roomScene) {
        state.SkipWithError("the room was left during the fight");
        return;
    }
    game.drawingAllocations = 0;
    game.drawingCpu = 0.0;
    double cpu = 0.0;
    double drawCalls = 0.0, sprites = 0.0, living = 0.0;
    int frames = 0;
    for (auto _ : state) {
        cpu += game.FightFrame();
        const RenderStats& stats = RenderStats::LastFrame();
        drawCalls += stats.drawCalls;
        sprites += stats.sprites;
        living += LivingZombies();
        ++frames;
    }
    if (!frames) return;
    state.counters["cpuMsPerFrame"] = cpu / frames * 1000.0;
    state.counters["drawingCpuMsPerFrame"] = game.drawingCpu / frames * 1000.0;
    state.counters["drawCalls"] = drawCalls / frames;
    state.counters["sprites"] = sprites / frames;
    state.counters["spritesPerDrawCall"] = drawCalls > 0 ? sprites / drawCalls : 0.0;
    state.counters["living"] = living / frames;
    state.counters["drawingAllocations"] = static_cast<double>(game.drawingAllocations) / frames;
    state.counters["bodies"] = static_cast<double>(ZombieInHome::entities().size());
    state.counters["holed"] = HoledRenderers();
}
BENCHMARK(BM_RoomFight)->Iterations(600)->Unit(benchmark::kMillisecond);

// The room the loading screen opens for corridor `corridor`: the first has walkers only,
// the last every kind of zombie.
std::string RoomOf(int corridor) { return "room_" + std::to_string(corridor + 1); }

// A fresh start as the player makes it: an empty damage cache and no asset loaded, then
// the mode's start screen, from which both the loading screen and the room are opened.
void FreshStartScreen(Game& game) {
    // The scene goes first: its objects still point at the assets the reset frees.
    game.world.LoadSceneFromJson("empty", {{"objects", nlohmann::json::array()}}, "empty.json");
    TypeRegistry::Instance().ResetStatics();
    SettingsStartGame::GameMode() = SettingsStartGame::NONE;
    game.world.LoadScene("room_start");
    game.world.Frame(frameTime);
}

double WallSecondsSince(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// From the start screen through the loading screen to the room in place, every damage
// sprite its zombies show prepared. Wall time is the figure: the frames the screen draws wait on
// the display as well as on this thread.
void BM_LoadRoomPrepared(benchmark::State& state) {
    Game game;
    if (!game.display.IsOpen()) {
        state.SkipWithError("no offscreen display");
        return;
    }
    const int corridor = static_cast<int>(state.range(0));
    const std::string room = RoomOf(corridor);
    int frames = 0;
    double wall = 0.0;
    for (auto _ : state) {
        state.PauseTiming();
        FreshStartScreen(game);
        SettingsStartGame::CurrentCorridor() = corridor;
        state.ResumeTiming();
        const auto start = std::chrono::steady_clock::now();
        game.world.LoadScene("room_level");
        frames = 0;
        while (game.world.ActiveScene().Name() != room && frames < 20000) {
            game.world.Frame(frameTime);
            ++frames;
        }
        game.world.Frame(frameTime);
        wall += WallSecondsSince(start);
    }
    state.counters["loadingFrames"] = frames;
    state.counters["wallMs"] = wall / static_cast<double>(state.iterations()) * 1000.0;
}
BENCHMARK(BM_LoadRoomPrepared)->Arg(0)->Arg(5)->Iterations(3)->Unit(benchmark::kMillisecond);

// The same room opened from the start screen with no preparation: bodies make their
// damaged copies when first hit.
void BM_LoadRoomUnprepared(benchmark::State& state) {
    Game game;
    if (!game.display.IsOpen()) {
        state.SkipWithError("no offscreen display");
        return;
    }
    const std::string room = RoomOf(static_cast<int>(state.range(0)));
    double wall = 0.0;
    for (auto _ : state) {
        state.PauseTiming();
        FreshStartScreen(game);
        state.ResumeTiming();
        const auto start = std::chrono::steady_clock::now();
        game.world.LoadScene(room);
        game.world.Frame(frameTime);
        wall += WallSecondsSince(start);
    }
    state.counters["wallMs"] = wall / static_cast<double>(state.iterations()) * 1000.0;
}
BENCHMARK(BM_LoadRoomUnprepared)->Arg(0)->Arg(5)->Iterations(3)->Unit(benchmark::kMillisecond);

// The prepared load against the unprepared one of the same room, wall and CPU.
void PrintLoadRatio(const dh::bench::RatioReporter& reporter, int corridor) {
    const std::string prepared = "BM_LoadRoomPrepared/" + std::to_string(corridor) + "/iterations:3";
    const std::string unprepared = "BM_LoadRoomUnprepared/" + std::to_string(corridor) + "/iterations:3";
    const double alone = reporter.Counter(unprepared + "/wallMs");
    if (alone <= 0.0) return;
    const double loaded = reporter.Counter(prepared + "/wallMs");
    std::printf(
        "%s load, medians of repetitions: prepared %.1f ms wall in %.0f frames, unprepared %.1f ms: %.2fx "
        "wall (target at most 1.5), %.2fx CPU\n",
        RoomOf(corridor).c_str(), loaded, reporter.Counter(prepared + "/loadingFrames"), alone, loaded / alone,
        reporter.Ratio(prepared, unprepared));
}

}  // namespace

int main(int argc, char** argv) {
    dh::bench::RatioReporter::Initialize(&argc, argv);
    dh::bench::RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    const auto median = [&](const char* counter) {
        return reporter.Counter(std::string("BM_RoomFight/iterations:600/") + counter);
    };
    if (median("sprites") > 0) {
        std::printf("room fight, medians of repetitions: %.3f ms main-thread CPU per frame (target at most 1.2)\n",
                    median("cpuMsPerFrame"));
        std::printf("  of which %.3f ms drawing\n", median("drawingCpuMsPerFrame"));
        std::printf("  %.1f sprites in %.1f draw calls: %.2f sprites per draw call (target at least 50)\n",
                    median("sprites"), median("drawCalls"), median("spritesPerDrawCall"));
        std::printf("  %.2f heap allocations per frame in drawing (target 0)\n", median("drawingAllocations"));
        std::printf("  %.1f living zombies, %.0f renderers with holes\n", median("living"), median("holed"));
    }
    for (const int corridor : {0, 5}) PrintLoadRatio(reporter, corridor);
    benchmark::Shutdown();
    return 0;
}
