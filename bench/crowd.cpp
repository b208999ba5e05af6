// A fight without drawing: 40 living zombies of the shipped kinds walking up to a target
// and striking it, 6 fresh ragdoll corpses and 300 falling blood drops. One frame of it
// (one physics step) against one raw Box2D step of the same world, the heap allocations
// of a steady frame counted through a replaced global operator new, and the peak
// resident memory of the process.
#include <sys/resource.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include <benchmark/benchmark.h>

#include <box2d/box2d.h>
#include <nlohmann/json.hpp>
#include "bench/CountedAllocations.h"
#include "bench/RatioReporter.h"

#include "characters/CharactersTypes.h"
#include "characters/ZombieInHome.h"
#include "gore/blood/Blood.h"
#include "gore/blood/BloodTypes.h"
#include "platform/core/Application.h"
#include "platform/core/AssetStore.h"
#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/core/TypeRegistry.h"
#include "platform/core/World.h"
#include "platform/physics/PhysicsWorld.h"

namespace {

using namespace dh;

constexpr float frameTime = 0.02f;  // one physics step per frame
constexpr int livingZombies = 40;
constexpr int corpses = 6;
constexpr int drops = 300;
constexpr int warmUpFrames = 300;

World& Fight() {
    static World* world = [] {
        setenv("SDL_AUDIODRIVER", "dummy", 0);
        Application::SetHeadless(true);
        RegisterCharactersTypes();
        RegisterBloodTypes();
        TypeRegistry::Instance().ResetStatics();
        Random::InitState(7);
        auto* w = new World();
        const char* kinds[] = {"walker", "runner", "brute", "crawler"};
        nlohmann::json objects = nlohmann::json::array();
        objects.push_back({{"name", "Ragdoll Floor"},
                           {"layer", "Floor"},
                           {"position", {0, -20.5, 0}},
                           {"components", {{{"type", "BoxCollider2D"}, {"size", {400, 1}}}}}});
        objects.push_back({{"name", "Target"}, {"components", {{{"type", "StandInTarget"}}}}});
        // Half of them start in reach and strike at once, the others walk in.
        for (int i = 0; i < livingZombies + corpses; ++i) {
            const float x = i < livingZombies / 2 ? 1.8f + 0.05f * static_cast<float>(i)
                                                  : 6.0f + 0.6f * static_cast<float>(i);
            objects.push_back({{"template", std::string("zombies/") + kinds[i % 4]},
                               {"name", "Zombie " + std::to_string(i)},
                               {"position", {x, -0.1f * static_cast<float>(i % 5), 0}}});
        }
        if (!w->LoadSceneFromJson("crowd", {{"objects", objects}}, "crowd.json")) std::abort();
        w->Frame(frameTime);
        // The corpses keep their ragdolls (no rest check) so that they stay in the physics.
        ZombieInHome::SetMaxRagdolls(corpses);
        for (int i = livingZombies; i < livingZombies + corpses; ++i) {
            ZombieInHome* z = GameObject::Find("Zombie " + std::to_string(i))->GetComponent<ZombieInHome>();
            z->timerBullet = 1e6f;
            z->DamageFromArea(1000);
        }
        // Blood drops falling from high up for the whole run.
        auto* drop = AssetStore::Load<GameObject>("templates/zombies/blood_drop");
        for (int i = 0; i < drops; ++i) {
            GameObject* copy = Instantiate(*drop, {-6.0f + 0.04f * static_cast<float>(i), 400.0f, 0.0f}, 0.0f);
            auto* blood = copy->GetComponent<Blood>();
            blood->OnGetDrops();
            blood->SetFloor(-1e9f);
            blood->SetMove(0.5f, 80.0f + static_cast<float>(i % 20));
        }
        for (int i = 0; i < warmUpFrames; ++i) w->Frame(frameTime);
        return w;
    }();
    return *world;
}

int LivingZombies() {
    int alive = 0;
    for (const Ref<ZombieInHome>& z : ZombieInHome::entities())
        if (z && !z->isDead) ++alive;
    return alive;
}

void FightFrame(benchmark::State& state) {
    World& world = Fight();
    long long allocated = 0;
    for (auto _ : state) {
        const long long before = bench::allocations.load();
        world.Frame(frameTime);
        allocated += bench::allocations.load() - before;
    }
    state.counters["allocations/frame"] = benchmark::Counter(static_cast<double>(allocated),
                                                             benchmark::Counter::kAvgIterations);
    state.counters["living"] = LivingZombies();
}
BENCHMARK(FightFrame);

// The physics layer's own Box2D world, stepped alone with the same iterations.
void Box2DStep(benchmark::State& state) {
    Fight();
    b2World& box2d = PhysicsWorld::Get().Box2D();
    for (auto _ : state) {
        box2d.Step(frameTime, 8, 3);
        benchmark::ClobberMemory();
    }
    state.counters["bodies"] = box2d.GetBodyCount();
    state.counters["joints"] = box2d.GetJointCount();
}
BENCHMARK(Box2DStep);

}  // namespace

int main(int argc, char** argv) {
    dh::bench::RatioReporter::Initialize(&argc, argv);
    dh::bench::RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    if (const double ratio = reporter.Ratio("FightFrame", "Box2DStep"); ratio > 0)
        std::printf("fight frame / raw Box2D step, median CPU: %.2fx (target at most 1.25x)\n", ratio);
    if (reporter.HasCounter("FightFrame/allocations/frame"))
        std::printf("heap allocations per steady frame: %.2f (target 0)\n",
                    reporter.Counter("FightFrame/allocations/frame"));
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    std::printf("peak resident memory: %.1f MB (target at most 150 MB)\n",
                static_cast<double>(usage.ru_maxrss) / 1024.0);
    benchmark::Shutdown();
    return 0;
}
