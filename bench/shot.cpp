// One shot of the shipped 8-pellet shotgun into a crowd of 10 shipped zombies, end to end
// (trigger, rays, ordering, hit records, the zombies' own hit handling with holes, areas
// and flinches, blood, sounds queued), against raw Box2D ray casts of the same pellets
// over the same world, measured in the same run. A second floor fires the same shot into
// zombies stripped of their gore (damage areas and the components on them, holes and hit
// effects), so the ratio splits into resolving the shot and the gore it makes.
#include <cmath>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>
#include <nlohmann/json.hpp>

#include "bench/RatioReporter.h"
#include "characters/HitBullet.h"
#include "characters/ShotTargetRegistry.h"
#include "characters/WeaponCartridge.h"
#include "characters/ZombieInHome.h"
#include "gore/areas/AreaDamage.h"
#include "gore/areas/ComponentArea.h"
#include "gore/sprites/DamageSetting.h"
#include "platform/core/Application.h"
#include "platform/core/AssetStore.h"
#include "platform/core/GameObject.h"
#include "platform/core/TypeRegistry.h"
#include "platform/core/World.h"
#include "platform/physics/PhysicsWorld.h"
#include "weapons/WeaponHands.h"
#include "weapons/WeaponsTypes.h"

namespace {

using namespace dh;

constexpr int crowd = 10;

struct Crowd {
    World world;
    nlohmann::json data;
    WeaponHands* shotgun = nullptr;
};

// A fresh scene: the crowd standing close together in front of the shotgun, one frame
// run so everything has started. Shots tear limbs off and kill, so each timed shot gets
// a new crowd.
void Reload(Crowd& scene) {
    scene.world.LoadSceneFromJson("crowd", scene.data, "bench/shot.cpp");
    scene.world.Frame(0.02f);
    scene.shotgun = FindObjectOfType<WeaponHands>();
}

// The crowd without gore: the shipped zombies' areas and area components are destroyed
// in the first frame, before they meet a shot.
void ReloadWithoutGore(Crowd& scene) {
    scene.world.LoadSceneFromJson("crowd", scene.data, "bench/shot.cpp");
    for (ZombieInHome* zombie : FindObjectsOfType<ZombieInHome>(true)) {
        for (AreaDamage* area : zombie->GetGameObject().GetComponentsInChildren<AreaDamage>(true)) Destroy(area);
        for (ComponentArea* part : zombie->GetGameObject().GetComponentsInChildren<ComponentArea>(true)) Destroy(part);
    }
    scene.world.Frame(0.02f);
    // Triggers get their Box2D fixtures at the first query that finds them awake. In the
    // gore world that is the start-up query of the random damage sprites; here, with the
    // damage option off, it would fall in the timed shot, so it is made now.
    ShotTargetRegistry::ActivateTriggers(1);
    PhysicsWorld::Get().SyncForQuery();
    ShotTargetRegistry::DeactivateTriggers(1);
    scene.shotgun = FindObjectOfType<WeaponHands>();
}

Crowd& Scene() {
    static Crowd* scene = [] {
        RegisterWeaponsTypes();
        TypeRegistry::Instance().ResetStatics();
        Application::SetHeadless(true);
        auto* s = new Crowd();
        nlohmann::json objects = nlohmann::json::array();
        for (int i = 0; i < crowd; ++i)
            objects.push_back({{"template", "zombies/walker"},
                               {"name", "Walker " + std::to_string(i)},
                               {"position", {3.0f + 0.55f * static_cast<float>(i), -2.9f, 0.0f}}});
        objects.push_back({{"template", "weapon_shotgun"}, {"name", "Shotgun"}, {"position", {0.0f, -1.6f, 0.0f}}});
        s->data = {{"objects", objects}};
        Reload(*s);
        return s;
    }();
    return *scene;
}

// The trigger's shot, as the player fires it: sound, shells, flash, pellets and their hits.
void ShotgunShotIntoCrowd(benchmark::State& state) {
    Crowd& scene = Scene();
    const std::int32_t hitsBefore = HitBullet::numHits;
    for (auto _ : state) {
        scene.shotgun->Shot(12.0f);
        benchmark::ClobberMemory();
        state.PauseTiming();
        Reload(scene);
        state.ResumeTiming();
    }
    state.counters["hits"] = benchmark::Counter(static_cast<double>(HitBullet::numHits - hitsBefore),
                                                benchmark::Counter::kAvgIterations);
}
BENCHMARK(ShotgunShotIntoCrowd);

// The same shot with no gore: the stripped zombies, the damage option (holes) and the hit
// effects (blood) off.
void ShotgunShotWithoutGore(benchmark::State& state) {
    Crowd& scene = Scene();
    DamageSetting::Set(false);
    WeaponCartridge::SetEffectsHitIsEnabled(false);
    ReloadWithoutGore(scene);
    const std::int32_t hitsBefore = HitBullet::numHits;
    for (auto _ : state) {
        scene.shotgun->Shot(12.0f);
        benchmark::ClobberMemory();
        state.PauseTiming();
        ReloadWithoutGore(scene);
        state.ResumeTiming();
    }
    state.counters["hits"] = benchmark::Counter(static_cast<double>(HitBullet::numHits - hitsBefore),
                                                benchmark::Counter::kAvgIterations);
    WeaponCartridge::SetEffectsHitIsEnabled(true);
    DamageSetting::Set(true);
    Reload(scene);
}
BENCHMARK(ShotgunShotWithoutGore);

// The same with the body triggers held on, which leaves out the cost of switching them.
void ShotgunShotTriggersHeld(benchmark::State& state) {
    Crowd& scene = Scene();
    ShotTargetRegistry::ActivateTriggers(7);
    for (auto _ : state) {
        scene.shotgun->Shot(12.0f);
        benchmark::ClobberMemory();
        state.PauseTiming();
        ShotTargetRegistry::DeactivateTriggers(7);
        Reload(scene);
        ShotTargetRegistry::ActivateTriggers(7);
        state.ResumeTiming();
    }
    ShotTargetRegistry::DeactivateTriggers(7);
}
BENCHMARK(ShotgunShotTriggersHeld);

struct EmptyCallback : b2RayCastCallback {
    float ReportFixture(b2Fixture*, const b2Vec2&, const b2Vec2&, float) override { return 1.0f; }
};

// The same eight pellets as bare Box2D ray casts, the body triggers left on.
void Box2DPellets(benchmark::State& state) {
    Crowd& scene = Scene();
    Reload(scene);
    WeaponHands& gun = *scene.shotgun;
    const WeaponSourceBullets& source = gun.cartridge->sourceBullets;
    ShotTargetRegistry::ActivateTriggers(1);
    b2World& box2d = PhysicsWorld::Get().Box2D();
    EmptyCallback callback;
    const Vector2 from = gun.GetPositionBolt();
    for (auto _ : state) {
        for (int k = 0; k < source.bullets; ++k) {
            const float a = WeaponCartridge::GetAngle(gun.GetAngleBolt(), source.angleScatter, source.evenlySpread, k,
                                                      source.bullets);
            const Vector2 to = from + Vector2{std::cos(a), std::sin(a)} * source.distance;
            box2d.RayCast(&callback, ToB2(from), ToB2(to));
        }
        benchmark::ClobberMemory();
    }
    ShotTargetRegistry::DeactivateTriggers(1);
}
BENCHMARK(Box2DPellets);

}  // namespace

int main(int argc, char** argv) {
    dh::bench::RatioReporter::Initialize(&argc, argv);
    dh::bench::RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    if (const double ratio = reporter.Ratio("ShotgunShotIntoCrowd", "Box2DPellets"); ratio > 0)
        std::printf("shotgun shot / raw Box2D pellets, median CPU: %.2fx (target at most 3x)\n", ratio);
    if (const double ratio = reporter.Ratio("ShotgunShotWithoutGore", "Box2DPellets"); ratio > 0)
        std::printf("the same shot without gore / raw Box2D pellets: %.2fx\n", ratio);
    if (const double ratio = reporter.Ratio("ShotgunShotIntoCrowd", "ShotgunShotWithoutGore"); ratio > 0)
        std::printf("shot with gore / shot without: %.2fx\n", ratio);
    if (const double ratio = reporter.Ratio("ShotgunShotTriggersHeld", "Box2DPellets"); ratio > 0)
        std::printf("with the triggers held on: %.2fx\n", ratio);
    benchmark::Shutdown();
    return 0;
}
