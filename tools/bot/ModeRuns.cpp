/*
 * Plays runs of one mode by alternating world frames with checks of its own. A scene load reaches
 * OnSceneLoaded, which closes the level in progress and then opens a record for the next one, sets
 * a countdown or ends the session. Tick, called after each frame, works off the countdowns,
 * samples the player and enforces the time limit. Play leaves its loop once done is set, by the
 * run limit or by a start screen without a button.
 */
#include "tools/bot/ModeRuns.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <utility>

#include "modes/SettingsStartGame.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/core/World.h"
#include "platform/input/Input.h"
#include "platform/ui/Button.h"
#include "player/Player.h"
#include "screens/StoreWeapons.h"
#include "screens/WeaponOfStore.h"

namespace dh {
namespace {

constexpr float frameTime = 1.0f / 60.0f;
// Frames a screen is left to settle before the bot presses on.
constexpr int settleFrames = 30;

}  // namespace

// The parameter has been moved from by the time log and bot are built, so both read this->mode;
// that needs mode to be declared before them.
ModeRuns::ModeRuns(std::string mode, Limits limits)
    : mode(std::move(mode)), limits(limits), log(this->mode), bot(this->mode != "room") {}

BalanceLog ModeRuns::Play(World& world) {
    const int source = Input::AddSource([this](std::vector<InputEvent>& out) { bot.Frame(out); });
    world.AddSceneLoadedListener([this](const std::string& name) { OnSceneLoaded(name); });
    world.RequestSceneLoad(mode + "_start");
    while (!done) {
        world.Frame(frameTime);
        Tick();
    }
    Input::RemoveSource(source);
    return log;
}

// For mode "room", "room_2" is a level and "room_start" is not, as a digit must follow the prefix.
// The size check keeps that index inside the name.
bool ModeRuns::IsLevel(const std::string& name) const {
    const std::string prefix = mode + "_";
    return name.size() > prefix.size() && name.compare(0, prefix.size(), prefix) == 0 &&
           std::isdigit(static_cast<unsigned char>(name[prefix.size()]));
}

void ModeRuns::OnSceneLoaded(const std::string& name) {
    // Comes first, because the code below overwrites current and levelStart.
    if (inLevel) CloseLevel();
    if (IsLevel(name)) {
        inLevel = true;
        // Past the last room the mode plays its last scene again, ever harder: each such
        // corridor is a level of its own in the table.
        const int level = SettingsStartGame::CurrentCorridor() + 1;
        // For "room_2" at corridor index 1, level is 2 and the name stays; at index 4, level 5
        // exceeds 2 and the record is named "room_2@5".
        const bool repeated = level > std::atoi(name.substr(mode.size() + 1).c_str());
        current = LevelRecord{run, repeated ? name + "@" + std::to_string(level) : name};
        levelStart = Time::time;
        moneySeen = 0.0f;
        return;
    }
    if (name == mode + "_start") {
        ReadPrices();
        // If a game mode is still set, the run goes on and the next press does not count a new
        // one.
        if (runActive && SettingsStartGame::GameMode() == SettingsStartGame::NONE) runActive = false;
        if (!runActive && run >= limits.runs) {
            done = true;
            return;
        }
        startInFrames = settleFrames;
        return;
    }
    // Any other screen after a fight (the result, the main menu): the run is over.
    if (runActive && SettingsStartGame::GameMode() == SettingsStartGame::NONE) {
        runActive = false;
        if (StoreWeapons::Money() == 0) log.SetBalanceResetsWithRun();
        if (run >= limits.runs) done = true;
        else reopenInFrames = settleFrames;
    }
}

void ModeRuns::CloseLevel() {
    inLevel = false;
    current.money = static_cast<int>(std::ceil(moneySeen));
    current.seconds = Time::time - levelStart;
    log.Add(current);
    std::fprintf(stderr, "  run %d %-12s $%-5d %s %.1f s\n", current.run, current.level.c_str(), current.money,
                 current.died ? "died" : (current.timedOut ? "timeout" : "won "), current.seconds);
}

void ModeRuns::Tick() {
    // Minus one means idle. A countdown set to 30 fires on the 31st Tick and is left at -1, so it
    // fires once.
    if (startInFrames >= 0 && startInFrames-- == 0) PressStart();
    if (reopenInFrames >= 0 && reopenInFrames-- == 0) World::Current().RequestSceneLoad(mode + "_start");
    if (!inLevel) return;
    if (const Player* player = Player::OnStage().Get()) {
        moneySeen = std::max(moneySeen, player->moneyHits());
        if (player->isDead) current.died = true;
    }
    // The flag keeps this from repeating on later frames: inLevel stays true until the requested
    // load closes the level.
    if (!current.timedOut && Time::time - levelStart > limits.levelSeconds) {
        // A stuck level: counted, then the run goes on from the start screen.
        current.timedOut = true;
        SettingsStartGame::GameOver(false);
        World::Current().RequestSceneLoad(mode + "_start");
    }
}

void ModeRuns::PressStart() {
    for (SettingsStartGame* start : FindObjectsOfType<SettingsStartGame>()) {
        Button* button = start->buttonStartGame.Get();
        if (!button) continue;
        if (!runActive) {
            runActive = true;
            ++run;
        }
        button->Press();
        return;
    }
    // Without a button nothing would load another scene, so the loop is ended here.
    std::fprintf(stderr, "bot: no start button on %s_start\n", mode.c_str());
    done = true;
}

void ModeRuns::ReadPrices() {
    std::map<std::string, int> prices;
    for (const WeaponOfStore* weapon : FindObjectsOfType<WeaponOfStore>(true)) prices[weapon->id] = weapon->cost;
    if (!prices.empty()) log.SetPrices(std::move(prices));
}

}  // namespace dh
