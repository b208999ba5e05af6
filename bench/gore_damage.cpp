// Cost of preparing damaged sprite copies and of stamping decals, each against plain
// copies of the same pixels measured in the same run: for the preparation, copies into as
// many newly allocated buffers as it makes textures; for a stamp, a copy of the decal.
#include <benchmark/benchmark.h>
#include <malloc.h>

#include <chrono>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "gore/sprites/ListDamagesSprites.h"
#include "gore/sprites/SpriteWithDamage.h"
#include "platform/core/Random.h"
#include "platform/render/Sprite.h"
#include "platform/render/Texture2D.h"

namespace {

using Clock = std::chrono::steady_clock;

struct Quiet : dh::ILoadingScreen {
    void SetProgressText(const std::string&) override {}
};

std::unique_ptr<dh::Texture2D> Filled(int w, int h, dh::Color c) {
    auto t = std::make_unique<dh::Texture2D>(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) t->SetPixel(x, y, c);
    return t;
}

// Seconds for a plain copy of `pixels` RGBA pixels, in blocks of one texture.
double CopySeconds(const std::vector<std::uint8_t>& block, std::vector<std::uint8_t>& into, std::size_t blocks) {
    const auto start = Clock::now();
    for (std::size_t i = 0; i < blocks; ++i) {
        std::memcpy(into.data(), block.data(), block.size());
        benchmark::DoNotOptimize(into.data());
        benchmark::ClobberMemory();
    }
    return std::chrono::duration<double>(Clock::now() - start).count();
}

// Seconds to copy each source's pixels into `perSource` new buffers, after freeing the
// buffers of the last round, as the cache frees its copies before it prepares again.
double FreshCopySeconds(const std::vector<const dh::Texture2D*>& sources, std::size_t perSource,
                        std::vector<std::vector<std::uint8_t>>& kept) {
    kept.clear();
    kept.reserve(sources.size() * perSource);
    const auto start = Clock::now();
    for (const dh::Texture2D* source : sources) {
        const auto pixels = source->RawData();
        for (std::size_t i = 0; i < perSource; ++i) {
            kept.emplace_back(pixels.begin(), pixels.end());
            benchmark::DoNotOptimize(kept.back().data());
        }
    }
    benchmark::ClobberMemory();
    return std::chrono::duration<double>(Clock::now() - start).count();
}

// Every combination of 4 damages over a 128x256 sprite and its 3 skins: 15 copies each.
void BM_PrepareDamageCombinations(benchmark::State& state) {
    std::vector<std::unique_ptr<dh::Texture2D>> textures;
    std::vector<std::unique_ptr<dh::Sprite>> sprites;
    const auto sprite = [&](int w, int h, dh::Color c) {
        textures.push_back(Filled(w, h, c));
        sprites.push_back(std::make_unique<dh::Sprite>(textures.back().get(), dh::Vector2{0.5f, 0.5f}, 100.0f));
        return sprites.back().get();
    };
    dh::ListDamagesSprites list;
    list.spriteSource = sprite(128, 256, dh::Color::White());
    for (int i = 0; i < 3; ++i) list.skins.emplace_back(sprite(128, 256, {0.8f, 0.7f, 0.6f, 1}));
    dh::Sprite* hole = sprite(16, 16, dh::Color::Black());
    dh::Sprite* blood = sprite(32, 32, {0.6f, 0, 0, 0.8f});
    const char* const ids[] = {"cut", "shot", "burn", "bite"};
    for (int i = 0; i < 4; ++i) {
        dh::ParametersDamageSprites d;
        d.idDamage = ids[i];
        d.hole = hole;
        d.blood = blood;
        d.positionPixels = {20.0f + 25.0f * static_cast<float>(i), 40.0f + 50.0f * static_cast<float>(i)};
        list.damages.push_back(d);
    }
    const std::size_t combinations = 15;
    const std::size_t copies = combinations * (1 + list.skins.size());
    std::vector<const dh::Texture2D*> sources{list.spriteSource->GetTexture()};
    for (const auto& skin : list.skins) sources.push_back(skin->GetTexture());
    std::vector<std::vector<std::uint8_t>> fresh;
    double prepare = 0, copy = 0;
    Quiet loader;
    for (auto _ : state) {
        dh::SpriteWithDamage::Reset();
        dh::Random::InitState(1);
        const auto start = Clock::now();
        list.OnStartLoad(loader);
        while (!list.OnStepLoad(loader)) {
        }
        const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
        state.SetIterationTime(seconds);
        prepare += seconds;
        copy += FreshCopySeconds(sources, combinations, fresh);
        if (dh::SpriteWithDamage::sprites.size() != copies) state.SkipWithError("wrong number of copies");
    }
    state.counters["ratio_vs_copy"] = copy > 0 ? prepare / copy : 0;
    state.counters["copies"] = static_cast<double>(copies);
    state.counters["floor_ms"] = copy * 1e3 / static_cast<double>(state.iterations());
    dh::SpriteWithDamage::Reset();
}
BENCHMARK(BM_PrepareDamageCombinations)->UseManualTime()->Unit(benchmark::kMillisecond);

// A 64x64 decal stamped at every 15-degree turn; items are decal pixels.
void BM_AddDecal(benchmark::State& state) {
    auto target = Filled(256, 256, dh::Color::White());
    auto decal = Filled(64, 64, {0.5f, 0.1f, 0.1f, 0.7f});
    const std::vector<std::uint8_t> block(64 * 64 * 4, 7);
    std::vector<std::uint8_t> into(block.size());
    double stamp = 0, copy = 0;
    std::int64_t stamps = 0;
    for (auto _ : state) {
        const auto start = Clock::now();
        for (int angle = 0; angle < 360; angle += 15)
            dh::SpriteWithDamage::AddBlood(*target, *decal, 128, 128, static_cast<float>(angle));
        const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
        state.SetIterationTime(seconds);
        stamp += seconds;
        copy += CopySeconds(block, into, 24);
        stamps += 24;
    }
    state.SetItemsProcessed(stamps * 64 * 64);
    state.counters["ratio_vs_copy"] = copy > 0 ? stamp / copy : 0;
}
BENCHMARK(BM_AddDecal)->UseManualTime()->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    // Buffers of a texture's size come fresh from the system for the preparation's copies
    // and for the floor's alike, as on a level's first load. A fixed threshold keeps the
    // allocator from adapting to one side's pattern of frees and not the other's.
    mallopt(M_MMAP_THRESHOLD, 64 * 1024);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
}
