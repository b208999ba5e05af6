// Draws a crowd of sprites headless and reports sprites per draw call next to the time
// of copying the same vertex data once, as a baseline measured in the same run.
#include <benchmark/benchmark.h>

#include <cstring>
#include <memory>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "platform/render/Camera.h"
#include "platform/render/Display.h"
#include "platform/render/DrawList.h"
#include "platform/render/RenderStats.h"
#include "platform/render/RenderTypes.h"
#include "platform/render/SpriteRenderer.h"

namespace {

using namespace dh;

struct Crowd {
    World world;
    Display display;
    std::vector<std::unique_ptr<Texture2D>> textures;
    std::vector<std::unique_ptr<Sprite>> sprites;

    // `textureCount` body-part textures; sprites of one texture share a sorting order, as
    // the parts of many zombies of one kind do.
    Crowd(int count, int textureCount) {
        RegisterRenderTypes();
        if (!display.Open(true, 1280, 720)) return;
        GameObject* cam = GameObject::Create("Main Camera");
        cam->SetTag("MainCamera");
        cam->AddComponent<Camera>();
        for (int t = 0; t < textureCount; ++t) {
            auto tex = std::make_unique<Texture2D>(64, 64);
            for (int y = 0; y < 64; ++y)
                for (int x = 0; x < 64; ++x)
                    tex->SetPixel(x, y, {0.2f + 0.1f * static_cast<float>(t % 8), 0.3f, 0.3f, 1});
            sprites.push_back(std::make_unique<Sprite>(tex.get(), Vector2{0.5f, 0.5f}, 100.0f));
            textures.push_back(std::move(tex));
        }
        for (int i = 0; i < count; ++i) {
            GameObject* o = GameObject::Create("Part");
            o->GetTransform().SetPosition(
                {static_cast<float>(i % 40) * 0.4f - 8.0f, static_cast<float>(i / 40 % 25) * 0.4f - 5.0f, 0});
            auto* r = o->AddComponent<SpriteRenderer>();
            const int t = i % textureCount;
            r->SetSprite(sprites[static_cast<std::size_t>(t)].get());
            r->sortingOrder = t;
        }
    }
};

void BM_DrawCrowd(benchmark::State& state) {
    LogCapture quiet;
    Crowd crowd(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    if (!crowd.display.IsOpen()) {
        state.SkipWithError("no offscreen display");
        return;
    }
    for (auto _ : state) crowd.world.Frame(0.02f);
    const RenderStats& stats = RenderStats::LastFrame();
    state.counters["sprites"] = stats.sprites;
    state.counters["drawCalls"] = stats.drawCalls;
    state.counters["spritesPerDrawCall"] = stats.drawCalls ? static_cast<double>(stats.sprites) / stats.drawCalls : 0.0;
    state.counters["spritesPerSecond"] = benchmark::Counter(
        static_cast<double>(stats.sprites) * static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_DrawCrowd)->Args({1000, 8})->Args({1000, 64})->Unit(benchmark::kMillisecond);

// Baseline: copying the vertex data of the same number of quads once.
void BM_CopyVertices(benchmark::State& state) {
    const auto bytes = static_cast<std::size_t>(state.range(0)) * 4 * sizeof(DrawVertex);
    std::vector<char> from(bytes, 1), to(bytes);
    for (auto _ : state) {
        std::memcpy(to.data(), from.data(), bytes);
        benchmark::DoNotOptimize(to.data());
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_CopyVertices)->Arg(1000);

}  // namespace

BENCHMARK_MAIN();
