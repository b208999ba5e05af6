// The save store's file: whatever it holds loads, and what loaded survives a save and
// a reload unchanged.
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/Application.h"
#include "platform/core/Log.h"
#include "run/ParametrFile.h"
#include "run/PlayerPrefsFile.h"

namespace {

std::vector<std::pair<std::string, std::string>> Entries() {
    dh::PlayerPrefsFile::LoadFile();
    std::vector<std::pair<std::string, std::string>> entries;
    for (const dh::ParametrFile& slot : dh::ParametrFile::variables)
        if (!slot.IsEmpty()) entries.emplace_back(slot.name, slot.value);
    return entries;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // A private data folder, removed when the process ends.
    static const struct DataFolder {
        std::filesystem::path path;
        DataFolder() {
            // Every save syncs the file; in memory that costs nothing, on a disk it rules the run.
            std::error_code error;
            const std::filesystem::path base = std::filesystem::is_directory("/dev/shm", error)
                                                   ? "/dev/shm"
                                                   : std::filesystem::temp_directory_path();
            path = base / ("deadhall-fuzz-save-" + std::to_string(getpid()));
            std::filesystem::create_directories(path);
            dh::Application::SetPersistentDataPath(path.string());
        }
        ~DataFolder() {
            std::error_code error;
            std::filesystem::remove_all(path, error);
        }
    } folder;
    const std::filesystem::path& dir = folder.path;
    static dh::LogCapture quiet;
    quiet.Clear();
    {
        std::ofstream out(dir / dh::PlayerPrefsFile::fileName, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    }
    dh::PlayerPrefsFile::Reset();
    const auto loaded = Entries();
    dh::PlayerPrefsFile::GetFullTextFile("\n");
    if (dh::PlayerPrefsFile::Save()) {
        dh::PlayerPrefsFile::Reset();
        if (Entries() != loaded) __builtin_trap();
    }
    dh::PlayerPrefsFile::Reset();
    return 0;
}
