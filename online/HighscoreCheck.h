#pragma once

#include <optional>
#include <string>

namespace dh {

// The check values of a submission. The score's addend is a secret shared with the
// service, read from the setting file "online/score-addend.txt" of the assets.
class HighscoreCheck {
public:
    static constexpr const char* AddendFile = "online/score-addend.txt";

    // Four decimal digits on the file's first line; nullopt (logged once) when missing or wrong.
    static std::optional<int> Addend();
    static std::string ScoreHash(const std::string& game, const std::string& version, long long timeGame,
                                 long long scores);
    static std::string DataHash(const std::string& game, const std::string& version, const std::string& data);

    static void Reset();
};

}  // namespace dh
