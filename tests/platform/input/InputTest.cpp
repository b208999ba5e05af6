/*
 * Checks how Input turns events into the pointers, keys, axes and device that game code reads each
 * frame. Events come from Enqueue or from a replay, a text of JSON lines parsed into events by
 * frame number and attached as a source. Each Step plays one frame, and the first is frame 1, so a
 * test's assertions follow its Steps in the order of the frame numbers in its replay. Input has to
 * be installed on the world before the first Step.
 */
#include <fstream>

#include <gtest/gtest.h>

#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/core/TypeRegistry.h"
#include "platform/input/Input.h"
#include "platform/input/InputReplay.h"
#include "platform/input/InputTypes.h"
#include "tests/support/WorldFixture.h"

namespace dh::test {
namespace {

class InputTest : public WorldFixture {
protected:
    // Install needs the world, which the base SetUp makes, so it comes last.
    void SetUp() override {
        RegisterInputTypes();
        WorldFixture::SetUp();
        Input::Install(*world);
    }
};

TEST_F(InputTest, ReplayParsesEveryKindAndSkipsMalformedLinesWithTheirNumber) {
    InputReplay replay;
    replay.Parse(R"({"frame": 2, "kind": "press", "x": 10, "y": 20}
{"frame": 2, "kind": "drag", "x": 12.5, "y": 21, "id": 0}

not json
{"frame": 3, "kind": "release", "x": 12, "y": 21}
{"frame": 3, "kind": "tap", "x": 1, "y": 1}
{"frame": 4, "kind": "key", "key": "Escape"}
{"frame": "5", "kind": "key", "key": "Escape"}
{"frame": 6, "kind": "press", "x": 1}
{"frame": 7, "kind": "press", "x": 1, "y": 2, "id": 3, "pressure": 1}
{"frame": 8, "kind": "press", "x": 5, "y": 6, "id": 2})",
                 "moves.jsonl");
    EXPECT_EQ(replay.EventCount(), 5);
    EXPECT_EQ(replay.LastFrame(), 8);
    const auto at2 = replay.EventsAt(2);
    ASSERT_EQ(at2.size(), 2u);
    // Events of one frame keep their order in the text. The press has no "id" and gets 0, the same
    // pointer that the drag names outright.
    EXPECT_EQ(at2[0], (InputEvent{InputEventKind::Press, 0, {10, 20}, ""}));
    EXPECT_EQ(at2[1], (InputEvent{InputEventKind::Drag, 0, {12.5f, 21}, ""}));
    EXPECT_EQ(replay.EventsAt(4).at(0), (InputEvent{InputEventKind::Key, 0, {}, "Escape"}));
    EXPECT_EQ(replay.EventsAt(8).at(0).id, 2);
    for (const char* expected :
         {"moves.jsonl:4: not valid JSON", "moves.jsonl:6: unknown kind 'tap'", "moves.jsonl:8: \"frame\" must be",
          "moves.jsonl:9: a pointer event needs", "moves.jsonl:10: unknown key 'pressure'"})
        EXPECT_TRUE(log->Contains(LogLevel::Error, expected)) << expected;
    // One message for each of the five bad lines, and none for the empty one.
    EXPECT_EQ(log->Messages().size(), 5u);
}

TEST_F(InputTest, PadSticksReplayAsAxesAndTellWhichDeviceIsInUse) {
    InputReplay replay;
    replay.Parse(R"({"frame": 1, "kind": "axis", "key": "Pad LeftX", "x": 0.75}
{"frame": 2, "kind": "axis", "x": 0.5}
{"frame": 2, "kind": "axis", "key": "Pad LeftY", "x": 1.5}
{"frame": 2, "kind": "axis", "key": "Pad LeftY"}
{"frame": 3, "kind": "press", "x": 5, "y": 6, "id": 1}
{"frame": 4, "kind": "key", "key": "Pad A"}
{"frame": 5, "kind": "key", "key": "Tab"})",
                 "pad.jsonl");
    EXPECT_EQ(replay.EventCount(), 4);
    for (const char* expected :
         {"pad.jsonl:2: an axis event needs \"key\"", "pad.jsonl:3: an axis event needs a number",
          "pad.jsonl:4: an axis event needs a number"})
        EXPECT_TRUE(log->Contains(LogLevel::Error, expected)) << expected;
    replay.Attach();
    // The stick gives Pad in frame 1; frame 2 has no valid event and keeps it. The press then
    // gives Touch, "Pad A" gives Pad again and "Tab" gives Desktop.
    const std::vector<InputDevice> devices = {InputDevice::Pad, InputDevice::Pad, InputDevice::Touch, InputDevice::Pad,
                                              InputDevice::Desktop};
    for (const InputDevice device : devices) {
        Step();
        EXPECT_EQ(Input::Device(), device) << "frame " << Time::frameCount;
        EXPECT_FLOAT_EQ(Input::GetAxis("Pad LeftX"), 0.75f) << "a stick keeps its value until it moves";
    }
    // A stick that never reported a value reads as zero.
    EXPECT_EQ(Input::GetAxis("Pad RightX"), 0.0f);
}

TEST_F(InputTest, ReplayNumbersBeyondAnIntAreRefusedNotWrapped) {
    InputReplay replay;
    // Cut to 32 bits, 4294967296 would become frame 0 and the id 4294967297 would become 1. The
    // second number is 2^64, too big even for 64 bits, and 1e300 fits a double but not a float.
    // The largest int, 2147483647, is still accepted and is the one event left.
    replay.Parse(R"({"frame": 4294967296, "kind": "key", "key": "Escape"}
{"frame": 18446744073709551616, "kind": "key", "key": "Escape"}
{"frame": -1, "kind": "key", "key": "Escape"}
{"frame": 1, "kind": "press", "x": 1, "y": 2, "id": 4294967297}
{"frame": 2147483647, "kind": "key", "key": "Escape"}
{"frame": 1, "kind": "press", "x": 1e300, "y": 2})",
                 "big.jsonl");
    EXPECT_EQ(replay.EventCount(), 1);
    EXPECT_EQ(replay.LastFrame(), 2147483647);
    EXPECT_TRUE(replay.EventsAt(0).empty()) << "2^32 must not play at frame 0";
    // Both lines for frame 1 are refused, one for its id and one for its x.
    EXPECT_TRUE(replay.EventsAt(1).empty());
    for (const char* expected :
         {"big.jsonl:1: \"frame\" must be", "big.jsonl:2: \"frame\" must be", "big.jsonl:3: \"frame\" must be",
          "big.jsonl:4: \"id\" must be", "big.jsonl:6: a pointer event needs numbers"})
        EXPECT_TRUE(log->Contains(LogLevel::Error, expected)) << expected;
}

TEST_F(InputTest, MissingReplayFileIsReported) {
    InputReplay replay;
    EXPECT_FALSE(replay.Load((dataDir / "none.jsonl").string()));
    EXPECT_TRUE(log->Contains(LogLevel::Error, "none.jsonl"));
}

TEST_F(InputTest, ReplayFileFeedsItsEventsAtTheirFrames) {
    const auto file = dataDir / "input.jsonl";
    // The stream is a temporary that closes at the end of this statement, so the text is on disk
    // before Load reads it.
    std::ofstream(file) << R"({"frame": 2, "kind": "press", "x": 100, "y": 50}
{"frame": 3, "kind": "drag", "x": 110, "y": 55}
{"frame": 4, "kind": "release", "x": 110, "y": 55}
{"frame": 4, "kind": "key", "key": "Escape"}
)";
    InputReplay replay;
    ASSERT_TRUE(replay.Load(file.string()));
    replay.Attach();
    // Frame 1 has no events in the file, so nothing may be pressed yet.
    Step();
    EXPECT_TRUE(Input::FrameEvents().empty());
    EXPECT_FALSE(Input::GetMouseButton());
    // Frame 2 holds the press. It has no id and so becomes pointer 0, and the mouse functions
    // report it too.
    Step();
    EXPECT_TRUE(Input::GetMouseButtonDown());
    EXPECT_TRUE(Input::PointerPressedThisFrame(0));
    EXPECT_EQ(Input::MousePosition(), Vector2(100, 50));
    Step();
    // "Down" lasts for the frame of the press alone, while the held state goes on. The drag moves
    // position and leaves pressPosition at the starting point.
    EXPECT_FALSE(Input::GetMouseButtonDown());
    EXPECT_TRUE(Input::GetMouseButton());
    ASSERT_NE(Input::FindPointer(0), nullptr);
    EXPECT_EQ(Input::FindPointer(0)->position, Vector2(110, 55));
    EXPECT_EQ(Input::FindPointer(0)->pressPosition, Vector2(100, 50));
    EXPECT_FALSE(Input::BackPressed());
    Step();
    // In the frame of the release, "up" is already true and "held" already false. The Escape key
    // of the same frame counts as back.
    EXPECT_TRUE(Input::GetMouseButtonUp());
    EXPECT_FALSE(Input::GetMouseButton());
    EXPECT_TRUE(Input::BackPressed());
    Step();
    EXPECT_FALSE(Input::BackPressed()) << "a key counts for its own frame only";
}

TEST_F(InputTest, ReplayEventsOfFrameZeroPlayInTheFirstFrameAheadOfItsOwn) {
    const auto file = dataDir / "early.jsonl";
    // The event for frame 1 stands first in the file, so playing in file order would give a
    // different result from playing by frame.
    std::ofstream(file) << R"({"frame": 1, "kind": "key", "key": "Escape"}
{"frame": 0, "kind": "press", "x": 30, "y": 40}
{"frame": 0, "kind": "key", "key": "Space"}
{"frame": 2, "kind": "release", "x": 30, "y": 40}
)";
    InputReplay replay;
    ASSERT_TRUE(replay.Load(file.string()));
    EXPECT_EQ(replay.EventCount(), 4) << "no event is dropped";
    replay.Attach();
    Step();
    // The two events of frame 0 come first, in file order, and the Escape of frame 1 follows them.
    const std::vector<InputEvent> expected = {InputEvent{InputEventKind::Press, 0, {30, 40}, ""},
                                              InputEvent{InputEventKind::Key, 0, {}, "Space"},
                                              InputEvent{InputEventKind::Key, 0, {}, "Escape"}};
    EXPECT_EQ(Input::FrameEvents(), expected);
    EXPECT_TRUE(Input::GetMouseButtonDown());
    EXPECT_EQ(Input::MousePosition(), Vector2(30, 40));
    // The release of frame 2 ends the press from frame 0, which shows that the early press became
    // a normal held pointer.
    Step();
    EXPECT_TRUE(Input::GetMouseButtonUp());
}

// Reads the input in Update, as game components do.
class PointerProbe : public Behaviour {
public:
    int presses = 0;
    int touchesSeen = 0;
    // Presses add up over all frames, while touchesSeen keeps the highest number of pointers down
    // at once, so a later release does not lower it.
    void Update() override {
        for (const InputEvent& e : Input::FrameEvents()) presses += e.kind == InputEventKind::Press ? 1 : 0;
        touchesSeen = std::max(touchesSeen, static_cast<int>(Input::Pointers().size()));
    }
};

TEST_F(InputTest, ComponentsSeeTheFramesEventsAndEveryTouch) {
    TypeRegistry::Instance().Register<PointerProbe, Behaviour>("PointerProbe");
    auto* probe = GameObject::Create("Probe")->AddComponent<PointerProbe>();
    // Neither touch has id 0: the one that went down first acts as the mouse, whatever its id.
    Input::Enqueue({InputEventKind::Press, 1, {10, 10}, ""});
    Input::Enqueue({InputEventKind::Press, 2, {300, 10}, ""});
    Step();
    EXPECT_EQ(probe->presses, 2);
    EXPECT_EQ(probe->touchesSeen, 2);
    EXPECT_TRUE(Input::GetMouseButton()) << "the first touch stands in for the mouse";
    EXPECT_EQ(Input::MousePosition(), Vector2(10, 10));
    Input::Enqueue({InputEventKind::Release, 1, {10, 10}, ""});
    Step();
    // A released pointer has left the list in the very frame of its release, so its end has to be
    // asked for by id.
    ASSERT_EQ(Input::Pointers().size(), 1u);
    EXPECT_EQ(Input::Pointers()[0].id, 2);
    EXPECT_TRUE(Input::PointerReleasedThisFrame(1));
}

TEST_F(InputTest, KeysStayHeldUntilReleasedAndTheMouseIsSeenWithoutAButton) {
    InputReplay replay;
    // The last line has no key and is refused, which leaves four events. Nothing but the keyup in
    // frame 3 ends the D pressed in frame 1.
    replay.Parse(R"({"frame": 1, "kind": "key", "key": "D"}
{"frame": 1, "kind": "move", "x": 40, "y": 30}
{"frame": 2, "kind": "wheel", "x": 0, "y": -1}
{"frame": 3, "kind": "keyup", "key": "D"}
{"frame": 3, "kind": "keyup"})",
                 "desktop.jsonl");
    EXPECT_EQ(replay.EventCount(), 4) << "a keyup needs its key";
    const int source = replay.Attach();
    EXPECT_FALSE(Input::MouseCursor().has_value()) << "unknown before the mouse moves";
    Step();
    EXPECT_TRUE(Input::GetKeyDown("D"));
    EXPECT_TRUE(Input::GetKey("D"));
    // A move sets the cursor without creating a press, so hovering and dragging stay apart.
    EXPECT_EQ(Input::MouseCursor(), std::optional<Vector2>(Vector2(40, 30)));
    EXPECT_FALSE(Input::GetMouseButton()) << "hovering presses nothing";
    Step();
    EXPECT_FALSE(Input::GetKeyDown("D"));
    EXPECT_TRUE(Input::GetKey("D"));
    // The wheel value is taken from the event's y; in the next frame, without a wheel event, it is
    // back at zero.
    EXPECT_FLOAT_EQ(Input::WheelDelta(), -1.0f);
    Step();
    EXPECT_TRUE(Input::GetKeyUp("D"));
    EXPECT_FALSE(Input::GetKey("D"));
    EXPECT_FLOAT_EQ(Input::WheelDelta(), 0.0f);
    Input::RemoveSource(source);
}

TEST_F(InputTest, InstallingTwiceOnOneWorldPollsOnce) {
    // SetUp has already installed Input on this world, so this is the second call. The key queued
    // next must still be seen after one Step.
    Input::Install(*world);
    Input::Enqueue({InputEventKind::Key, 0, {}, "Escape"});
    Step();
    EXPECT_TRUE(Input::BackPressed());
}

}  // namespace
}  // namespace dh::test
