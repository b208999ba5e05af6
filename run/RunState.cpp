/*
 * Gives static access to one RunProgress record held in the world's state. Each accessor returns a
 * reference, so assigning to the result of a call writes the shared record. The methods that
 * change the life count update the record first and then copy it to the mode's key;
 * ApplicationFocus also saves the table, while AddLive leaves that to a later save.
 */
#include "run/RunState.h"

#include "platform/core/Mathf.h"
#include "platform/core/Time.h"
#include "platform/core/World.h"
#include "run/PlayerPrefsFile.h"

namespace dh {

std::string& RunState::GameMode() { return WorldState<RunProgress>().gameMode; }
int& RunState::NumLives() { return WorldState<RunProgress>().numLives; }
std::string& RunState::IdFormHigscores() { return WorldState<RunProgress>().idFormHigscores; }
int& RunState::CurrentCorridor() { return WorldState<RunProgress>().currentCorridor; }
int& RunState::StartLoadedCorridor() { return WorldState<RunProgress>().startLoadedCorridor; }
int& RunState::Scores() { return WorldState<RunProgress>().scores; }
int& RunState::MarkStartTime() { return WorldState<RunProgress>().markStartTime; }
int& RunState::Kills() { return WorldState<RunProgress>().kills; }
int& RunState::AllMoney() { return WorldState<RunProgress>().allMoney; }
int& RunState::ScoresBest() { return WorldState<RunProgress>().scoresBest; }
bool& RunState::PauseGame() { return WorldState<RunProgress>().pauseGame; }

void RunState::AddLive() {
    NumLives() = Mathf::AddClamped(NumLives(), 1);
    PlayerPrefsFile::SetInt(ModeKey("_numOfLives"), NumLives());
}

void RunState::ApplicationFocus(bool hasFocus) {
    if (GameMode() == NONE) return;
    // PauseGame pairs the two branches: a repeated loss of focus takes no second life, and a gain
    // without an earlier loss gives none.
    if (!hasFocus && !PauseGame()) {
        NumLives() = Mathf::AddClamped(NumLives(), -1);
        PlayerPrefsFile::SetInt(ModeKey("_numOfLives"), NumLives());
        PauseGame() = true;
        PlayerPrefsFile::Save();
    } else if (hasFocus && PauseGame()) {
        NumLives() = Mathf::AddClamped(NumLives(), 1);
        PlayerPrefsFile::SetInt(ModeKey("_numOfLives"), NumLives());
        PlayerPrefsFile::Save();
        PauseGame() = false;
    }
}

int RunState::CurrentLevel(const std::string& nameLevel) { return PlayerPrefsFile::GetInt(nameLevel, -1); }

int RunState::TimeLives(const std::string& key) {
    // The first operand is a double, so the sum cannot overflow an int: 120 stored, clock at 300,
    // mark at 250 gives 170.
    const double sum = static_cast<double>(PlayerPrefsFile::GetInt(key, 0)) + static_cast<int>(Time::unscaledTime) -
                       MarkStartTime();
    return Mathf::ClampToInt(sum);
}

}  // namespace dh
