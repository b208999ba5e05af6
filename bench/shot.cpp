// One shot of the shipped 8-pellet shotgun into a crowd of 10 bodies, end to end (trigger,
// rays, ordering, hit records, holes, area hit tests, blood, sounds queued), against raw
// Box2D ray casts of the same pellets over the same world, measured in the same run.
#include <cmath>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "characters/Entity.h"
#include "characters/HitBullet.h"
#include "characters/IWeaponCartridgeEntity.h"
#include "characters/WeaponCartridge.h"
#include "gore/areas/AreaDamage.h"
#include "gore/sprites/SpriteHoles.h"
#include "platform/core/Application.h"
#include "platform/core/AssetStore.h"
#include "platform/core/GameObject.h"
#include "platform/core/Layers.h"
#include "platform/core/TypeRegistry.h"
#include "platform/core/World.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/render/Material.h"
#include "platform/render/Shader.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/Texture2D.h"
#include "weapons/WeaponHands.h"
#include "weapons/WeaponsTypes.h"

namespace {

using namespace dh;

constexpr int crowd = 10;
constexpr int partsPerBody = 10;

// A shootable body of ten parts: each hit costs it health, a hole in the part's material
// and a test against the part's damage area, as a zombie's does.
class CrowdBody : public Entity, public IWeaponCartridgeEntity {
public:
    const Material* holes = nullptr;
    Transform& EntityTransform() const override { return GetTransform(); }
    GameObject& EntityObject() const override { return GetGameObject(); }
    void OnSwitchTriggers(bool) override {}
    bool IsHighPriorityBullet() const override { return Entity::IsHighPriorityBullet(); }
    bool CompareTag(std::string_view tag) const override { return GetGameObject().CompareTag(tag); }
    void OnHitBullet(const HitBullet& hit) override {
        HealthDamage(hit.damage);
        HitTestArea(hit.raycastHit.point, hit.damage);
        if (const Collider2D* c = hit.collider.Get())
            if (auto* r = c->GetGameObject().GetComponent<SpriteRenderer>()) SpriteHoles::AddHole(*r, hit.raycastHit.point, holes);
    }
};

struct Crowd {
    World world;
    WeaponHands* shotgun = nullptr;
    std::unique_ptr<Texture2D> skin;
    std::unique_ptr<Sprite> sprite;
    Material holes{Shader::holesName};
};

Crowd& Scene() {
    static Crowd* scene = [] {
        RegisterWeaponsTypes();
        TypeRegistry::Instance().Register<CrowdBody, Entity>("CrowdBody");
        TypeRegistry::Instance().ResetStatics();
        Application::SetHeadless(true);
        auto* s = new Crowd();
        s->skin = std::make_unique<Texture2D>(32, 32);
        s->sprite = std::make_unique<Sprite>(s->skin.get(), Vector2{0.5f, 0.5f}, 100.0f);
        auto* flesh = AssetStore::Load<PhysicsMaterial2D>("physics/flesh");
        const int layer = Layers::NameToLayer("BodyTriggers");
        for (int i = 0; i < crowd; ++i) {
            GameObject* o = GameObject::Create("Zombie" + std::to_string(i));
            o->SetActive(false);
            auto* body = o->AddComponent<CrowdBody>();
            body->health = 1e9f;
            body->holes = &s->holes;
            o->GetTransform().SetPosition({3.0f + 0.55f * static_cast<float>(i), 0.0f});
            for (int k = 0; k < partsPerBody; ++k) {
                GameObject* part = GameObject::Create("Part" + std::to_string(k), &o->GetTransform());
                part->SetLayer(layer);
                part->GetTransform().SetLocalPosition({0.05f * static_cast<float>(k % 3), -0.9f + 0.2f * static_cast<float>(k)});
                auto* box = part->AddComponent<BoxCollider2D>();
                box->SetSize({0.35f, 0.22f});
                box->SetTrigger(true);
                box->SetSharedMaterial(flesh);
                part->AddComponent<SpriteRenderer>()->SetSprite(s->sprite.get());
                part->AddComponent<AreaDamage>()->health = 1e9f;
            }
            o->SetActive(true);
            WeaponCartridge::AddEntityTriggers(*body);
        }
        GameObject* gun = Instantiate(*AssetStore::Load<GameObject>("templates/weapon_shotgun"));
        gun->GetTransform().SetPosition({0.0f, 0.1f, 0.0f});
        s->shotgun = gun->GetComponent<WeaponHands>();
        s->world.Frame(0.02f);
        return s;
    }();
    return *scene;
}

// The trigger's shot, as the player fires it: sound, shells, flash, pellets and their hits.
// A frame runs between shots, untimed, as it does in the game (the physics step settles
// the colliders the shot switched on and off).
void ShotgunShotIntoCrowd(benchmark::State& state) {
    Crowd& scene = Scene();
    WeaponHands& gun = *scene.shotgun;
    for (auto _ : state) {
        gun.SetMagazine(gun.magazineMax);
        gun.Shot(12.0f);
        benchmark::ClobberMemory();
        state.PauseTiming();
        scene.world.Frame(0.02f);
        state.ResumeTiming();
    }
}
BENCHMARK(ShotgunShotIntoCrowd);

// The same with the body triggers held on, which leaves out the cost of switching them.
void ShotgunShotTriggersHeld(benchmark::State& state) {
    Crowd& scene = Scene();
    WeaponHands& gun = *scene.shotgun;
    WeaponCartridge::ActivateTriggers(7);
    for (auto _ : state) {
        gun.SetMagazine(gun.magazineMax);
        gun.Shot(12.0f);
        benchmark::ClobberMemory();
        state.PauseTiming();
        scene.world.Frame(0.02f);
        state.ResumeTiming();
    }
    WeaponCartridge::DeactivateTriggers(7);
}
BENCHMARK(ShotgunShotTriggersHeld);

struct EmptyCallback : b2RayCastCallback {
    float ReportFixture(b2Fixture*, const b2Vec2&, const b2Vec2&, float) override { return 1.0f; }
};

// The same eight pellets as bare Box2D ray casts, the body triggers left on.
void Box2DPellets(benchmark::State& state) {
    WeaponHands& gun = *Scene().shotgun;
    const WeaponSourceBullets& source = gun.cartridge->sourceBullets;
    WeaponCartridge::ActivateTriggers(1);
    b2World& box2d = PhysicsWorld::Get().Box2D();
    EmptyCallback callback;
    const Vector2 from = gun.GetPositionBolt();
    for (auto _ : state) {
        for (int k = 0; k < source.bullets; ++k) {
            const float a = WeaponCartridge::GetAngle(gun.GetAngleBolt(), source.angleScatter, source.evenlySpread, k, source.bullets);
            const Vector2 to = from + Vector2{std::cos(a), std::sin(a)} * source.distance;
            box2d.RayCast(&callback, ToB2(from), ToB2(to));
        }
        benchmark::ClobberMemory();
    }
    WeaponCartridge::DeactivateTriggers(1);
}
BENCHMARK(Box2DPellets);

class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& r : runs)
            if (r.iterations > 0) perIteration[r.benchmark_name()] = r.GetAdjustedRealTime();
    }
    std::map<std::string, double> perIteration;
};

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    const auto ours = reporter.perIteration.find("ShotgunShotIntoCrowd");
    const auto raw = reporter.perIteration.find("Box2DPellets");
    if (ours != reporter.perIteration.end() && raw != reporter.perIteration.end() && raw->second > 0)
        std::printf("shotgun shot / raw Box2D pellets: %.2fx (target at most 3x)\n", ours->second / raw->second);
    const auto held = reporter.perIteration.find("ShotgunShotTriggersHeld");
    if (held != reporter.perIteration.end() && raw != reporter.perIteration.end() && raw->second > 0)
        std::printf("with the triggers held on: %.2fx\n", held->second / raw->second);
    benchmark::Shutdown();
    return 0;
}
