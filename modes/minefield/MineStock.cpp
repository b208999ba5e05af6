/*
 * Reads and writes mine counts in the preferences store, raising negatives to zero both ways, so a
 * count of -2 is stored as 0.
 */
#include "modes/minefield/MineStock.h"

#include <algorithm>

#include "run/PlayerPrefsFile.h"

namespace dh {

std::string MineStock::Key(const std::string& gameMode, const std::string& mineId) {
    return gameMode + ".mine." + mineId;
}

int MineStock::Get(const std::string& gameMode, const std::string& mineId) {
    return std::max(0, PlayerPrefsFile::GetInt(Key(gameMode, mineId), 0));
}

void MineStock::Set(const std::string& gameMode, const std::string& mineId, int count) {
    PlayerPrefsFile::SetInt(Key(gameMode, mineId), std::max(0, count));
}

}  // namespace dh
