// Frame overhead of the core and cost of cloning a template hierarchy.
#include <benchmark/benchmark.h>

#include "platform/core/Behaviour.h"
#include "platform/core/CoreTypes.h"
#include "platform/core/GameObject.h"
#include "platform/core/TypeRegistry.h"
#include "platform/core/World.h"

namespace {

// Its Update is empty, so the frame benchmark times the world's own work.
class Idle : public dh::Behaviour {
protected:
    void Update() override {}
};

// Holds one reference to an object and one to a component, so that a clone has both kinds to deal
// with.
class Linked : public dh::Behaviour {
public:
    dh::Ref<dh::GameObject> target;
    dh::Ref<Linked> next;
    float weight = 1;
    static void Reflect(dh::TypeBuilder<Linked>& t) {
        t.Field("target", &Linked::target).Field("next", &Linked::next).Field("weight", &Linked::weight);
    }
};

void Register() {
    dh::RegisterCoreTypes();
    dh::TypeRegistry::Instance().Register<Idle, dh::Behaviour>("Idle");
    dh::TypeRegistry::Instance().Register<Linked, dh::Behaviour>("Linked");
}

// One frame with 10,000 live behaviours that do nothing; reports ns per behaviour.
void BM_FrameOverhead(benchmark::State& state) {
    Register();
    dh::World world;
    const int count = static_cast<int>(state.range(0));
    // Spreads the behaviours ten to an object: 10,000 make 1,000 objects. The count should be a
    // multiple of ten, since the counter below divides by it.
    for (int i = 0; i < count / 10; ++i) {
        dh::GameObject* o = dh::GameObject::Create("o");
        for (int k = 0; k < 10; ++k) o->AddComponent<Idle>();
    }
    // One untimed frame keeps first-frame work out of the measurement.
    world.Frame(0.02f);
    for (auto _ : state) world.Frame(0.02f);
    // The inverted rate is time per behaviour: a frame of 1 ms over 10,000 gives 100 ns.
    state.counters["ns_per_behaviour"] = benchmark::Counter(static_cast<double>(state.iterations()) * count,
                                                            benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_FrameOverhead)->Arg(10000);

// A 40-object template whose components point at each other, cloned and destroyed.
void BM_CloneTemplate(benchmark::State& state) {
    Register();
    dh::World world;
    dh::GameObject* root = dh::GameObject::Create("root");
    root->SetActive(false);
    std::vector<dh::GameObject*> parts{root};
    // Part i hangs under part i / 3: 1 and 2 under the root, 3 to 5 under part 1, and 39 under 13.
    for (int i = 1; i < 40; ++i)
        parts.push_back(dh::GameObject::Create("part", &parts[static_cast<std::size_t>(i / 3)]->GetTransform()));
    Linked* previous = nullptr;
    for (std::size_t i = 0; i < parts.size(); ++i) {
        auto* link = parts[i]->AddComponent<Linked>();
        // Wraps round, so each target lies inside the template: part 35 points at part 2.
        link->target = parts[(i + 7) % parts.size()];
        if (previous) previous->next = link;
        previous = link;
    }
    for (auto _ : state) {
        dh::GameObject* copy = world.Instantiate(*root);
        benchmark::DoNotOptimize(copy);
        // Removing the copy is left out of the time but done every round, so that the world does
        // not grow.
        state.PauseTiming();
        world.DestroyImmediate(copy);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_CloneTemplate)->Unit(benchmark::kMicrosecond);

}  // namespace

// Supplies the main function that runs both benchmarks.
BENCHMARK_MAIN();
