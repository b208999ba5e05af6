#pragma once

#include "tests/run/RunFixture.h"

namespace dh::test {

// The run fixture with the modes and every part they call registered and reset, and the
// start screen's store double.
class RunModesFixture : public RunFixture {
protected:
    void SetUp() override;

    // The figures of an active run of mode "room".
    struct RoomRun {
        int lives;
        int corridor;
        int scores;
        int best;
        int kills;
        int money;
        int markStartTime;
    };
    static void StartRoomRun(const RoomRun& run);
};

}  // namespace dh::test
