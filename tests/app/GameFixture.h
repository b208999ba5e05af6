#pragma once

#include <string>
#include <vector>

#include "tests/support/WorldFixture.h"

namespace dh::test {

// The game as a player starts it: every module registered, seed 5, a 1280x720 screen with
// input and UI, and the names of the scenes in the order they loaded.
class GameFixture : public WorldFixture {
protected:
    void SetUp() override;

    std::vector<std::string> scenes;
};

}  // namespace dh::test
