#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "platform/core/Application.h"
#include "run/ParametrFile.h"
#include "run/PlayerPrefsFile.h"

namespace {

// Save() of a full table of realistic entries, including the sync and the rename.
void SaveFullTable(benchmark::State& state) {
    const auto dir = std::filesystem::temp_directory_path() / "deadhall-bench-save";
    std::filesystem::create_directories(dir);
    dh::Application::SetPersistentDataPath(dir.string());
    dh::PlayerPrefsFile::Reset();
    for (int i = 0; i < dh::ParametrFile::capacity; ++i) {
        std::string key = "room_mode_key_";
        key += std::to_string(i);
        dh::PlayerPrefsFile::SetString(key, "Комната " + std::to_string(i * 37) + "_1.5_-2");
    }
    int counter = 0;
    for (auto _ : state) {
        dh::PlayerPrefsFile::SetInt("room_mode_key_0", ++counter);  // a change, so Save() writes
        benchmark::DoNotOptimize(dh::PlayerPrefsFile::Save());
    }
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(std::filesystem::file_size(dir / "cache.vp")));
    std::filesystem::remove_all(dir);
}
BENCHMARK(SaveFullTable)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
