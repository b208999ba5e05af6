/*
 * Prepares the run types for each test and gives direct access to the bytes of the save file, past
 * the table that PlayerPrefsFile holds in memory.
 */
#include "tests/run/RunFixture.h"

#include <fstream>
#include <iterator>
#include <sstream>

#include "run/PlayerPrefsFile.h"

namespace dh::test {

void RunFixture::SetUp() {
    // The types are registered before the base class sets up its world.
    RegisterRunTypes();
    WorldFixture::SetUp();
}

std::filesystem::path RunFixture::SavePath() const { return dataDir / "cache.vp"; }

void RunFixture::WriteSaveFile(const std::string& bytes) const {
    // Binary mode keeps the bytes exact, and truncation leaves nothing of a longer earlier file.
    std::ofstream out(SavePath(), std::ios::binary | std::ios::trunc);
    out << bytes;
}

std::string RunFixture::ReadSaveFile() const {
    std::ifstream in(SavePath(), std::ios::binary);
    // A file that cannot be opened yields an empty string, not a failure.
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

std::vector<std::string> RunFixture::SavedLines() const {
    std::vector<std::string> lines;
    std::istringstream in(ReadSaveFile());
    // getline strips the newline before decoding, and a newline at the end of the file adds no
    // extra empty line.
    for (std::string line; std::getline(in, line);) lines.push_back(PlayerPrefsFile::DeCrypt(line));
    return lines;
}

std::string RunFixture::NumberedKey(const std::string& prefix, int i) {
    std::string key = prefix;
    key += std::to_string(i);
    return key;
}

void RunFixture::Restart() const { PlayerPrefsFile::Reset(); }

}  // namespace dh::test
