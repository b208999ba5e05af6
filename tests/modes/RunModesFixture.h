#pragma once

#include "tests/run/RunFixture.h"

namespace dh::test {

// The run fixture with the modes and every part they call registered and reset, and the
// start screen's store double.
class RunModesFixture : public RunFixture {
protected:
    void SetUp() override;
};

}  // namespace dh::test
