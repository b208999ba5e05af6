#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "platform/core/Log.h"
#include "platform/core/World.h"

namespace dh {
class GameObject;
}

namespace dh::test {

// A fresh world with every registered static reset, the log captured, and a private
// data directory that is removed afterwards.
class WorldFixture : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Runs `frames` frames of `dt` seconds.
    void Step(int frames = 1, float dt = 0.02f);
    // Frames of 0.02 s until `done` holds or `seconds` of wall time have passed (a real
    // server answers in wall time, not in frames).
    bool StepUntil(const std::function<bool()>& done, double seconds = 10.0);

    // The object at `path` ("Canvas/Menu/Back"), inactive ones included; null when none.
    static GameObject* FindByPath(const std::string& path);

    std::unique_ptr<World> world;
    std::unique_ptr<LogCapture> log;
    std::filesystem::path dataDir;
};

}  // namespace dh::test
