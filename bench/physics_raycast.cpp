// Ray casts through a crowd of ragdoll-like bodies: the physics layer's RaycastAll (all
// contacts, sorted, colliders around the origin included) against Box2D's own ray cast
// with a callback that does nothing, over the same Box2D world.
#include <string>

#include <benchmark/benchmark.h>

#include "bench/RatioReporter.h"

#include "platform/core/Application.h"
#include "platform/core/GameObject.h"
#include "platform/core/TypeRegistry.h"
#include "platform/core/World.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/physics/Physics2D.h"
#include "platform/physics/PhysicsTypes.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody2D.h"

namespace {

using namespace dh;

constexpr int bodyCount = 60;
constexpr int collidersPerBody = 12;
constexpr float rayLength = 70.0f;
const Vector2 rayOrigins[] = {{-2, 0.05f}, {-2, 0.45f}, {-2, -0.35f}, {-2, 0.8f}};

// One world for the whole run: 60 bodies, each a column of 12 boxes and circles on child
// objects, standing 1 apart along x.
World& Scene() {
    static World* world = [] {
        RegisterPhysicsTypes();
        TypeRegistry::Instance().ResetStatics();
        Application::SetHeadless(true);
        auto* w = new World();
        for (int i = 0; i < bodyCount; ++i) {
            GameObject* body = GameObject::Create("Body" + std::to_string(i));
            body->GetTransform().SetPosition({static_cast<float>(i), 0});
            for (int k = 0; k < collidersPerBody; ++k) {
                GameObject* part = GameObject::Create("Part" + std::to_string(k), &body->GetTransform());
                part->GetTransform().SetLocalPosition(
                    {0.1f * static_cast<float>(k % 3), -1.1f + 0.2f * static_cast<float>(k)});
                if (k % 2 == 0) part->AddComponent<BoxCollider2D>()->SetSize({0.4f, 0.25f});
                else part->AddComponent<CircleCollider2D>()->SetRadius(0.15f);
            }
            body->AddComponent<Rigidbody2D>()->SetGravityScale(0.0f);
        }
        w->Frame(0.02f);
        return w;
    }();
    return *world;
}

void RaycastAll(benchmark::State& state) {
    Scene();
    std::vector<RaycastHit2D> hits;
    std::size_t contacts = 0;
    int ray = 0;
    for (auto _ : state) {
        contacts += static_cast<std::size_t>(
            Physics2D::RaycastAll(rayOrigins[ray++ & 3], {1, 0}, rayLength, Physics2D::AllLayers, hits));
        benchmark::DoNotOptimize(hits.data());
    }
    state.counters["contacts"] = benchmark::Counter(static_cast<double>(contacts), benchmark::Counter::kAvgIterations);
}
BENCHMARK(RaycastAll);

// The same with every transform read again first, as after game code moved things.
void RaycastAllAfterSyncTransforms(benchmark::State& state) {
    Scene();
    std::vector<RaycastHit2D> hits;
    int ray = 0;
    for (auto _ : state) {
        Physics2D::SyncTransforms();
        Physics2D::RaycastAll(rayOrigins[ray++ & 3], {1, 0}, rayLength, Physics2D::AllLayers, hits);
        benchmark::DoNotOptimize(hits.data());
    }
}
BENCHMARK(RaycastAllAfterSyncTransforms);

struct EmptyCallback : b2RayCastCallback {
    float ReportFixture(b2Fixture*, const b2Vec2&, const b2Vec2&, float) override { return 1.0f; }
};

void Box2DRayCast(benchmark::State& state) {
    Scene();
    b2World& box2d = PhysicsWorld::Get().Box2D();
    EmptyCallback callback;
    int ray = 0;
    for (auto _ : state) {
        const Vector2 from = rayOrigins[ray++ & 3];
        box2d.RayCast(&callback, ToB2(from), ToB2(from + Vector2{rayLength, 0}));
        benchmark::ClobberMemory();
    }
}
BENCHMARK(Box2DRayCast);

}  // namespace

int main(int argc, char** argv) {
    dh::bench::RatioReporter::Initialize(&argc, argv);
    dh::bench::RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    if (const double ratio = reporter.Ratio("RaycastAll", "Box2DRayCast"); ratio > 0)
        std::printf("RaycastAll / b2World::RayCast: %.2fx (target at most 2x)\n", ratio);
    benchmark::Shutdown();
    return 0;
}
