/*
 * Measures what saving a full preference table costs on top of the file operations it has to make.
 * Both benchmarks have the same helper fill the table and point the persistent path at one
 * temporary directory, and both delete that directory at the end, so they must run one after the
 * other. One times the save itself, the other replays the saved bytes through plain system calls.
 * The entry point then prints the ratio of the two.
 */
#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "bench/RatioReporter.h"
#include "platform/core/Application.h"
#include "run/ParametrFile.h"
#include "run/PlayerPrefsFile.h"

namespace {

std::filesystem::path FullTableDirectory() {
    const auto dir = std::filesystem::temp_directory_path() / "deadhall-bench-save";
    std::filesystem::create_directories(dir);
    dh::Application::SetPersistentDataPath(dir.string());
    dh::PlayerPrefsFile::Reset();
    // Fills the table to its capacity. The index in the key keeps entries from overwriting each
    // other: i = 2 gives the key room_mode_key_2 and the value "Комната 74_1.5_-2".
    for (int i = 0; i < dh::ParametrFile::capacity; ++i) {
        std::string key = "room_mode_key_";
        key += std::to_string(i);
        dh::PlayerPrefsFile::SetString(key, "Комната " + std::to_string(i * 37) + "_1.5_-2");
    }
    return dir;
}

// Save() of a full table of realistic entries, including the sync and the rename.
void SaveFullTable(benchmark::State& state) {
    const auto dir = FullTableDirectory();
    int counter = 0;
    for (auto _ : state) {
        dh::PlayerPrefsFile::SetInt("room_mode_key_0", ++counter);  // a change, so Save() writes
        benchmark::DoNotOptimize(dh::PlayerPrefsFile::Save());
    }
    // The size is read after the loop, once a save has made the file, and before the directory is
    // removed. The last file's size stands for every iteration.
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(std::filesystem::file_size(dir / "cache.vp")));
    std::filesystem::remove_all(dir);
}
BENCHMARK(SaveFullTable)->Unit(benchmark::kMillisecond);

// Baseline: the same bytes written, synced, renamed and the directory synced (as Save()
// does, so the rename survives a power cut), with no table or scramble work.
void WriteSyncRenameSameBytes(benchmark::State& state) {
    const auto dir = FullTableDirectory();
    // One untimed save puts cache.vp on disk, so the baseline writes exactly the bytes a real save
    // produces.
    dh::PlayerPrefsFile::Save();
    std::ifstream in(dir / "cache.vp", std::ios::binary);
    // The extra parentheses around the first iterator keep this from being parsed as a function
    // declaration.
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const std::string temporary = (dir / "baseline.tmp").string();
    const std::string target = (dir / "baseline").string();
    const std::string dirName = dir.string();
    for (auto _ : state) {
        // The rename below takes the temporary name away in each round, so O_CREAT has to make the
        // file anew.
        const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        benchmark::DoNotOptimize(::write(fd, bytes.data(), bytes.size()));
        ::fsync(fd);
        ::close(fd);
        std::rename(temporary.c_str(), target.c_str());
        const int dirFd = ::open(dirName.c_str(), O_RDONLY | O_DIRECTORY);
        ::fsync(dirFd);
        ::close(dirFd);
    }
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(bytes.size()));
    std::filesystem::remove_all(dir);
}
BENCHMARK(WriteSyncRenameSameBytes)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    dh::bench::RatioReporter::Initialize(&argc, argv);
    dh::bench::RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    // A ratio that is not positive prints nothing.
    if (const double ratio = reporter.Ratio("SaveFullTable", "WriteSyncRenameSameBytes"); ratio > 0)
        std::printf("save / bare write, sync, rename and directory sync, median CPU: %.2fx\n", ratio);
    benchmark::Shutdown();
    return 0;
}
