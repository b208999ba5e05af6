#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "platform/core/Application.h"
#include "tests/support/GameProcess.h"

// Every scene a player can start is played headless for a few hundred frames with random
// pointer and key input, and must end with exit code 0 and no error in its output. The
// frames run out while the level scenes' zombies fight, so every level is also quit in the
// middle of a fight. The input is seeded by the scene's name (and DEADHALL_SWEEP_SEED when
// set), so a failure replays with the command it prints.

namespace dh::test {
namespace {

namespace fs = std::filesystem;

constexpr int kDefaultFrames = 360;
constexpr int kScreenWidth = 1280;  // the headless surface
constexpr int kScreenHeight = 720;

std::vector<std::string> ListedScenes() {
    std::vector<std::string> names;
    std::istringstream lines(RunGame("--list-scenes").output);
    for (std::string line; std::getline(lines, line);)
        if (!line.empty()) names.push_back(line);
    return names;
}

// DEADHALL_SWEEP_FRAMES plays longer (or shorter) runs than the gate's.
int Frames() {
    const char* frames = std::getenv("DEADHALL_SWEEP_FRAMES");
    const int asked = frames ? std::atoi(frames) : 0;
    return asked > 0 ? asked : kDefaultFrames;
}

std::uint32_t SeedOf(const std::string& scene) {
    std::uint32_t hash = 2166136261u;  // FNV-1a: the same seed for a name on every machine
    for (const unsigned char c : scene) hash = (hash ^ c) * 16777619u;
    if (const char* base = std::getenv("DEADHALL_SWEEP_SEED"))
        hash ^= static_cast<std::uint32_t>(std::strtoul(base, nullptr, 10));
    return hash;
}

// A player who presses, drags and lets go anywhere on the screen, turns the wheel and
// hits the keys the game reads, each held for a while.
class RandomPlayer {
public:
    explicit RandomPlayer(std::uint32_t seed) : random(seed) {}

    std::string Play(int frames) {
        for (int frame = 1; frame <= frames; ++frame) {
            PlayPointer(frame);
            PlayKeys(frame);
        }
        return lines.str();
    }

private:
    static constexpr const char* kKeys[] = {"A", "D", "Left", "Right", "Space", "R", "1", "2", "F", "G", "Escape"};

    bool Chance(int percent) { return static_cast<int>(random() % 100) < percent; }
    int Below(int n) { return static_cast<int>(random() % static_cast<std::uint32_t>(n)); }

    void Pointer(int frame, const char* kind) {
        lines << nlohmann::json{{"frame", frame}, {"kind", kind}, {"x", x}, {"y", y}}.dump() << "\n";
    }
    void Key(int frame, const char* kind, const char* key) {
        lines << nlohmann::json{{"frame", frame}, {"kind", kind}, {"key", key}}.dump() << "\n";
    }

    void PlayPointer(int frame) {
        if (pressed) {
            if (Chance(15)) {
                Pointer(frame, "release");
                pressed = false;
            } else if (Chance(40)) {
                x = std::clamp(x + Below(121) - 60, 0, kScreenWidth - 1);
                y = std::clamp(y + Below(121) - 60, 0, kScreenHeight - 1);
                Pointer(frame, "drag");
            }
            return;
        }
        if (Chance(8)) {
            x = Below(kScreenWidth);
            y = Below(kScreenHeight);
            Pointer(frame, "press");
            pressed = true;
        } else if (Chance(3)) {
            x = Below(kScreenWidth);
            y = Below(kScreenHeight);
            Pointer(frame, "move");
        } else if (Chance(1)) {
            lines << nlohmann::json{{"frame", frame}, {"kind", "wheel"}, {"x", 0}, {"y", Chance(50) ? 1 : -1}}.dump()
                  << "\n";
        }
    }

    void PlayKeys(int frame) {
        std::erase_if(held, [&](const char* key) {
            if (!Chance(10)) return false;
            Key(frame, "keyup", key);
            return true;
        });
        if (!Chance(6)) return;
        const char* key = kKeys[Below(std::size(kKeys))];
        if (std::ranges::find(held, key) != held.end()) return;
        Key(frame, "key", key);
        held.push_back(key);
    }

    std::mt19937 random;
    std::ostringstream lines;
    bool pressed = false;
    int x = 0;
    int y = 0;
    std::vector<const char*> held;
};

// The lines of `output` that report a fault: the game's errors and the sanitizers' findings.
std::vector<std::string> FaultLines(const std::string& output) {
    std::vector<std::string> faults;
    std::istringstream lines(output);
    for (std::string line; std::getline(lines, line);)
        if (line.starts_with("[error]") || line.find("runtime error:") != std::string::npos ||
            line.find("Sanitizer") != std::string::npos)
            faults.push_back(line);
    return faults;
}

class SceneSweepTest : public testing::TestWithParam<std::string> {};

TEST_P(SceneSweepTest, RandomPlayEndsCleanly) {
    const std::string& scene = GetParam();
    const std::uint32_t seed = SeedOf(scene);
    const fs::path dir = fs::temp_directory_path() / ("deadhall-sweep-" + scene + "-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir / "data");
    const fs::path input = dir / "input.jsonl";
    const int frames = Frames();
    std::ofstream(input) << RandomPlayer(seed).Play(frames);

    const std::string args = "--headless --scene " + scene + " --frames " + std::to_string(frames) + " --seed " +
                             std::to_string(seed) + " --input " + input.string() + " --data-dir " +
                             (dir / "data").string();
    const GameRun run = RunGame(args);
    const std::vector<std::string> faults = FaultLines(run.output);
    const bool clean = run.exitCode == 0 && faults.empty();
    EXPECT_EQ(run.Ending(), "exit 0") << "replay: deadhall " << args << "\n" << run.output;
    EXPECT_EQ(faults, std::vector<std::string>{}) << "replay: deadhall " << args;
    // A failed run keeps its input and save for the replay.
    if (clean) fs::remove_all(dir);
}

INSTANTIATE_TEST_SUITE_P(Listed, SceneSweepTest, testing::ValuesIn(ListedScenes()),
                         [](const testing::TestParamInfo<std::string>& scene) { return scene.param; });

// The sweep is only as good as the list: every scene file is in it but the unlisted ones.
TEST(SceneSweepListTest, EveryShippedSceneButTheUnlistedIsSwept) {
    std::ifstream settingsFile(Application::AssetsPath() + "/settings/app.json");
    const auto settings = nlohmann::json::parse(settingsFile);
    const auto unlisted = settings.value("unlistedScenes", std::vector<std::string>{});
    std::vector<std::string> expected;
    for (const auto& entry : fs::directory_iterator(Application::AssetsPath() + "/scenes")) {
        const std::string name = entry.path().stem().string();
        if (entry.path().extension() == ".json" && std::ranges::count(unlisted, name) == 0) expected.push_back(name);
    }
    std::ranges::sort(expected);
    ASSERT_FALSE(expected.empty());
    EXPECT_EQ(ListedScenes(), expected);
}

}  // namespace
}  // namespace dh::test
