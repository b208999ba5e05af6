// Lays out and draws one long wrapped text, as a server's answer would reach a label:
// the time should grow no faster than the text, and stop growing once the lines fill
// the largest text texture.
#include <benchmark/benchmark.h>

#include <string>

#include "platform/core/Time.h"
#include "platform/render/Fonts.h"

namespace {

using namespace dh;

void BM_RenderLongText(benchmark::State& state) {
    std::string text;
    while (text.size() < static_cast<std::size_t>(state.range(0))) text += "zombie horde at the gate ";
    text.resize(static_cast<std::size_t>(state.range(0)));
    for (auto _ : state) {
        // A text not in the cache yet; the frame moves on so old texts are dropped.
        ++Time::frameCount;
        const std::string stamp = std::to_string(Time::frameCount);
        text.replace(0, stamp.size(), stamp);
        benchmark::DoNotOptimize(Fonts::RenderText(text, 14, 300));
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * state.range(0));
}
BENCHMARK(BM_RenderLongText)
    ->Arg(1 << 10)
    ->Arg(4 << 10)
    ->Arg(16 << 10)
    ->Arg(64 << 10)
    ->Arg(1 << 20)
    ->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
