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
    RunState::gameMode = "room";
    RunState::numLives = run.lives;
    RunState::currentCorridor = run.corridor;
    RunState::scores = run.scores;
    RunState::scoresBest = run.best;
    RunState::kills = run.kills;
    RunState::allMoney = run.money;
    RunState::markStartTime = run.markStartTime;
}

}  // namespace dh::test
