/*
 * These tests cover absurd animation speeds from two sides: numbers read from the asset files and
 * a pace set while the game runs. The first suite edits one number in a copy of the assets,
 * expects the scene load to fail with a telling error line, then restores the file and expects the
 * load to succeed. The second suite leaves the files alone and drives the shipped walk through an
 * animator parameter, counting event calls frame by frame. The JSON helpers return references or
 * pointers into the parsed document, so an assignment through them edits the document itself.
 */
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "platform/anim/Animator.h"
#include "platform/anim/AnimatorController.h"
#include "platform/core/AssetStore.h"
#include "platform/core/GameObject.h"
#include "platform/core/TypeBuilder.h"
#include "platform/core/TypeRegistry.h"
#include "platform/core/World.h"
#include "tests/app/GameFixture.h"
#include "tests/support/ShippedAssetsCopy.h"

namespace dh::test {
namespace {

using Json = nlohmann::json;

// Counts the calls of the walker's walking events.
class WalkEvents : public Behaviour {
public:
    // The names bound here must match the event names in the shipped walk, or the counters stay at
    // zero and the lower bound at the end of the pace test fails.
    static void Reflect(TypeBuilder<WalkEvents>& t) {
        t.Method("StartMove", &WalkEvents::StartMove).Method("PlaySoundRage", &WalkEvents::PlaySoundRage);
    }
    void StartMove(float) { ++starts; }
    void PlaySoundRage() { ++rages; }
    int starts = 0;
    int rages = 0;
};

// Returns a reference into `controller`, so the caller's assignment changes the document. Throwing
// on an unknown name keeps a renamed state from turning a case into a test of an unchanged file. A
// missing "states" key ends at the throw too, since looping over a null value makes no passes.
Json& StateOf(Json& controller, const std::string& name) {
    for (Json& state : controller["states"])
        if (state["name"] == name) return state;
    throw std::runtime_error("no state " + name);
}

// The first component of `type` among `objects` and their children.
Json* FindComponent(Json& objects, const std::string& type) {
    for (Json& object : objects) {
        // `contains` comes first because `[]` on a non-const object inserts a null for a missing
        // key, which would add stray entries to the document being edited.
        if (object.contains("components"))
            for (Json& component : object["components"])
                if (component["type"] == type) return &component;
        // The search goes depth first: an object's own components, then its children, then its
        // next sibling. A null from one branch lets the loop go on.
        if (object.contains("children"))
            if (Json* found = FindComponent(object["children"], type)) return found;
    }
    return nullptr;
}

Json& ManagerOf(Json& scene) {
    Json* manager = FindComponent(scene["objects"], "ManagerZombies");
    if (!manager) throw std::runtime_error("no ManagerZombies");
    return *manager;
}

// The cases fill this by position, so the order of the fields matters.
struct AbsurdNumber {
    const char* what;
    const char* file;  // under the assets
    std::function<void(Json&)> change;
    // All of these must occur in one and the same error line.
    std::vector<const char*> message;  // parts of the refusal
};

// GoogleTest finds this through the namespace of `AbsurdNumber` and shows the case by its
// description; without it the report would print the raw bytes of the struct.
void PrintTo(const AbsurdNumber& c, std::ostream* os) { *os << c.what; }

const char* walkerMachine = "data/zombies/controller_walker.json";

class AbsurdNumberTest : public GameFixture, public ::testing::WithParamInterface<AbsurdNumber> {};

// crowd_1 with one number of its own or of the walker's machine made absurd does not
// start: the game names the file, the place and the number instead of hanging.
TEST_P(AbsurdNumberTest, RefusesCrowdLevelNamingTheFileAndThePlace) {
    const AbsurdNumber& c = GetParam();
    const ShippedAssetsCopy assets(dataDir / "assets");
    // The edit has to precede the load, which would otherwise read the shipped number.
    assets.Change(c.file, c.change);

    EXPECT_FALSE(world->LoadScene("crowd_1"));
    bool named = false;
    for (const LogMessage& m : log->Messages()) {
        // Starts true for an error line alone, and a single absent part makes it false. Parts
        // spread over several lines therefore do not add up to a match.
        bool all = m.level == LogLevel::Error;
        for (const char* part : c.message) all = all && m.text.find(part) != std::string::npos;
        named = named || all;
    }
    EXPECT_TRUE(named) << "no error line holds every part of the reason";

    // Loading again after the restore shows that the changed number was the cause of the refusal,
    // not something else in the scene.
    assets.Restore(c.file);
    AssetStore::Clear();  // it remembers the refusal
    EXPECT_TRUE(world->LoadScene("crowd_1")) << "the shipped file loads";
}

// The speeds include finite values such as 1e7 and 3.4e38, which still fits a float, so a check
// for infinity would not be enough to pass. The run speed of -1e7 tries the lower bound of -100.
// For the zero length the expected text is "number 0 outside", because a bare "0" would also match
// the digits of the printed range.
INSTANTIATE_TEST_SUITE_P(
    Shipped, AbsurdNumberTest,
    ::testing::Values(AbsurdNumber{"walk speed 1e30",
                                   walkerMachine,
                                   [](Json& d) { StateOf(d, "Идти")["speed"] = 1e30; },
                                   {"controller_walker.json", "states/Идти", "'speed'", "1e+30 outside [-100, 100]"}},
                      AbsurdNumber{"walk speed 3.4e38",
                                   walkerMachine,
                                   [](Json& d) { StateOf(d, "Идти")["speed"] = 3.4e38; },
                                   {"controller_walker.json", "states/Идти", "'speed'", "3.4e+38"}},
                      AbsurdNumber{"walk speed 1e7",
                                   walkerMachine,
                                   [](Json& d) { StateOf(d, "Идти")["speed"] = 1e7; },
                                   {"controller_walker.json", "states/Идти", "'speed'", "1e+07"}},
                      AbsurdNumber{"run speed -1e7",
                                   walkerMachine,
                                   [](Json& d) { StateOf(d, "Бег")["speed"] = -1e7; },
                                   {"controller_walker.json", "states/Бег", "'speed'", "-1e+07"}},
                      AbsurdNumber{
                          "walk length 1e-30",
                          walkerMachine,
                          [](Json& d) { StateOf(d, "Идти")["length"] = 1e-30; },
                          {"controller_walker.json", "states/Идти", "'length'", "1e-30 outside [0.001, 3600]"}},
                      AbsurdNumber{"walk length 0",
                                   walkerMachine,
                                   [](Json& d) { StateOf(d, "Идти")["length"] = 0; },
                                   {"controller_walker.json", "states/Идти", "'length'", "number 0 outside"}},
                      AbsurdNumber{"crowd pace 1e9",
                                   "scenes/crowd_1.json",
                                   [](Json& d) { ManagerOf(d)["scaleSpeedMove"] = 1e9; },
                                   {"crowd_1.json", "Zombies", "'scaleSpeedMove'", "1e+09 outside [0, 10]"}},
                      AbsurdNumber{"crowd top pace 1e9",
                                   "scenes/crowd_1.json",
                                   [](Json& d) { ManagerOf(d)["scaleSpeedMoveMax"] = 1e9; },
                                   {"crowd_1.json", "Zombies", "'scaleSpeedMoveMax'", "1e+09"}},
                      AbsurdNumber{"walker pace -1",
                                   "templates/zombies/walker.json",
                                   [](Json& d) {
                                       // Nothing is thrown if the component is absent: the file
                                       // then stays as shipped, the level loads and the case fails
                                       // at the expected refusal.
                                       for (Json& component : d["components"])
                                           if (component["type"] == "ZombieInHome") component["scaleSpeedMove"] = -1;
                                   },
                                   {"walker.json", "'scaleSpeedMove'", "-1 outside [0, 10]"}}));

class AbsurdPaceTest : public GameFixture, public ::testing::WithParamInterface<float> {};

// However fast the shipped walker's machine is driven, one frame passes each of its
// walking events at most once and its clock stays a number.
TEST_P(AbsurdPaceTest, AFrameCallsEachEventOfTheShippedWalkAtMostOnce) {
    TypeRegistry::Instance().Register<WalkEvents, Behaviour>("WalkEvents");
    auto* controller = AssetStore::Load<AnimatorController>("data/zombies/controller_walker");
    ASSERT_NE(controller, nullptr);
    GameObject* body = GameObject::Create("Walker");
    auto* events = body->AddComponent<WalkEvents>();
    auto* animator = body->AddComponent<Animator>();
    // The loop below advances the animator by hand, so one pass is exactly one frame.
    animator->manualUpdate = true;
    animator->SetController(controller);
    ASSERT_TRUE(animator->GetCurrentAnimatorStateInfo().IsName("Идти"));
    // Set at run time, the pace does not go through the limits that the first suite checks at
    // load.
    animator->SetFloat("speedMove", GetParam());

    for (int frame = 1; frame <= 120; ++frame) {
        animator->Update(1.0f / 60.0f);
        // The counters are running totals, so the bound after frame n is n. At a pace of 1e4 a
        // frame of 1/60 s is worth about 167 s of normal time, and calling the events for every
        // loop passed would break the bound at once.
        ASSERT_LE(events->starts, frame) << "frame " << frame;
        ASSERT_LE(events->rages, frame) << "frame " << frame;
    }
    // Without a lower bound, an animator that dropped its events altogether would pass the loop.
    EXPECT_GE(events->starts, 1) << "the walk still calls its events";
    // At 3.4e38 a plain float sum of pace times 1/60 s would exceed the largest float, about
    // 3.4028e38, at frame 61, well within the 120 frames.
    EXPECT_TRUE(std::isfinite(animator->GetCurrentAnimatorStateInfo().normalizedTime));
}

INSTANTIATE_TEST_SUITE_P(Paces, AbsurdPaceTest, ::testing::Values(1e4f, 1e9f, 3.4e38f));

}  // namespace
}  // namespace dh::test
