#pragma once

#include <string>
#include <vector>

#include "tests/support/WorldFixture.h"

namespace dh {
class GameObject;
}

namespace dh::test {

// The game as a player starts it: every module registered, seed 5, a 1280x720 screen with
// input and UI, and the names of the scenes in the order they loaded.
class GameFixture : public WorldFixture {
protected:
    void SetUp() override;

    // The object at `path`, inactive ones included; throws, failing the test, when none.
    static GameObject& Object(const std::string& path);
    static std::string TextOf(const std::string& path);
    // Presses the button at `path` as a click does.
    static void Press(const std::string& path);

    std::vector<std::string> scenes;
};

}  // namespace dh::test
