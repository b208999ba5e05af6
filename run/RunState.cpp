#include "run/RunState.h"

#include "platform/core/Mathf.h"
#include "platform/core/Time.h"
#include "run/PlayerPrefsFile.h"

namespace dh {

std::string RunState::gameMode = RunState::NONE;
int RunState::numLives = 0;
std::string RunState::idFormHigscores;
int RunState::currentCorridor = 0;
int RunState::startLoadedCorridor = 0;
int RunState::scores = 0;
int RunState::markStartTime = 0;
int RunState::kills = 0;
int RunState::allMoney = 0;
int RunState::scoresBest = 0;
bool RunState::pauseGame = false;

void RunState::AddLive() {
    numLives = Mathf::AddClamped(numLives, 1);
    PlayerPrefsFile::SetInt(ModeKey("_numOfLives"), numLives);
}

void RunState::ApplicationFocus(bool hasFocus) {
    if (gameMode == NONE) return;
    if (!hasFocus && !pauseGame) {
        numLives = Mathf::AddClamped(numLives, -1);
        PlayerPrefsFile::SetInt(ModeKey("_numOfLives"), numLives);
        pauseGame = true;
        PlayerPrefsFile::Save();
    } else if (hasFocus && pauseGame) {
        numLives = Mathf::AddClamped(numLives, 1);
        PlayerPrefsFile::SetInt(ModeKey("_numOfLives"), numLives);
        PlayerPrefsFile::Save();
        pauseGame = false;
    }
}

int RunState::CurrentLevel(const std::string& nameLevel) { return PlayerPrefsFile::GetInt(nameLevel, -1); }

void RunState::ResetStatics() {
    gameMode = NONE;
    numLives = 0;
    idFormHigscores.clear();
    currentCorridor = 0;
    startLoadedCorridor = 0;
    scores = 0;
    markStartTime = 0;
    kills = 0;
    allMoney = 0;
    scoresBest = 0;
    pauseGame = false;
}

int RunState::TimeLives(const std::string& key) {
    const double sum = static_cast<double>(PlayerPrefsFile::GetInt(key, 0)) + static_cast<int>(Time::unscaledTime) -
                       markStartTime;
    return Mathf::ClampToInt(sum);
}

}  // namespace dh
