#pragma once

#include <string>

namespace dh {

// How many mines of one kind the player owns in one game mode, kept in the save store
// under "MODE.mine.ID" as integer text. Setters do not save by themselves.
class MineStock {
public:
    static std::string Key(const std::string& gameMode, const std::string& mineId);
    // 0 when the entry is missing or damaged; a negative count reads as none.
    static int Get(const std::string& gameMode, const std::string& mineId);
    static void Set(const std::string& gameMode, const std::string& mineId, int count);
};

}  // namespace dh
