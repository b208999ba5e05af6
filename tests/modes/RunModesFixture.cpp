/*
 * Registers the mode types and the store double before the base set-up runs, and fills the shared
 * run state directly, so a test can begin in the middle of a room run.
 */
#include "tests/modes/RunModesFixture.h"

#include "modes/ModesTypes.h"
#include "run/RunState.h"
#include "tests/modes/RunDoubles.h"

namespace dh::test {

void RunModesFixture::SetUp() {
    RegisterModesTypes();
    RegisterRunDoubles();
    RunFixture::SetUp();
}

void RunModesFixture::StartRoomRun(const RoomRun& run) {
    RunState::GameMode() = "room";
    RunState::NumLives() = run.lives;
    RunState::CurrentCorridor() = run.corridor;
    RunState::Scores() = run.scores;
    RunState::ScoresBest() = run.best;
    RunState::Kills() = run.kills;
    RunState::AllMoney() = run.money;
    RunState::MarkStartTime() = run.markStartTime;
}

}  // namespace dh::test
