/*
 * Builds the MD5 values that go with highscore results and data. ScoreHash mixes in a number read
 * from an asset file on first use and then cached until Reset.
 */
#include "online/HighscoreCheck.h"

#include <filesystem>
#include <fstream>
#include <string_view>

#include "platform/core/Application.h"
#include "platform/core/Log.h"
#include "platform/net/Md5.h"

namespace dh {
namespace {

// Tells "not tried yet" from "tried and failed", since addend is empty in both cases; a failure is
// thus logged once, not at each hash.
bool read = false;
std::optional<int> addend;

std::optional<int> ReadAddend() {
    const std::filesystem::path file = std::filesystem::path(Application::AssetsPath()) / HighscoreCheck::AddendFile;
    std::ifstream in(file, std::ios::binary);
    std::string line;
    if (!in || !std::getline(in, line)) {
        Log::Error("Highscores: cannot read the score check setting " + file.string());
        return std::nullopt;
    }
    // Binary mode keeps the carriage return of a Windows line ending, which would fail the length
    // check.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.size() != 4 || line.find_first_not_of("0123456789") != std::string::npos || line[0] == '0') {
        Log::Error("Highscores: " + file.string() + " must hold a number of four decimal digits");
        return std::nullopt;
    }
    // The checks leave only 1000 to 9999, so stoi can neither throw nor overflow.
    return std::stoi(line);
}

}  // namespace

std::optional<int> HighscoreCheck::Addend() {
    if (!read) {
        addend = ReadAddend();
        read = true;
    }
    return addend;
}

std::string HighscoreCheck::ScoreHash(const std::string& game, const std::string& version, long long timeGame,
                                      long long scores) {
    // Without the setting the value cannot match; the service then refuses the result.
    const long long sum = timeGame + scores + Addend().value_or(0);
    // The parts are joined in this order without separators; a change to either gives a different
    // digest.
    return Md5::Hex(game + version + std::to_string(sum));
}

std::string HighscoreCheck::DataHash(const std::string& game, const std::string& version, const std::string& data) {
    return Md5::Hex(game + version + data);
}

void HighscoreCheck::Reset() {
    read = false;
    addend.reset();
}

}  // namespace dh
