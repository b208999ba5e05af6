/*
 * Checks that the first key pressed on a start screen puts the focus on the button that starts the
 * game. Six scenes are each tried with Enter, Down and Tab, on a fresh load every time. The focus
 * is hidden beforehand, so one key has to bring it up by itself.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "platform/input/Input.h"
#include "platform/ui/FocusNavigation.h"
#include "tests/app/GameFixture.h"

namespace dh::test {
namespace {

// Every mode's start screen as it ships, driven from the keyboard.
class StartScreenKeysTest : public GameFixture {
protected:
    void Key(const char* key) {
        // Down and up get a frame each, so the press and the release are not handled in the same
        // one.
        Input::Enqueue({InputEventKind::Key, 0, {}, key});
        Step(1);
        Input::Enqueue({InputEventKind::KeyUp, 0, {}, key});
        Step(1);
    }
};

TEST_F(StartScreenKeysTest, TheFirstFocusIsThePlayButton) {
    struct Case {
        const char* scene;
        const char* play;
    };
    for (const Case c :
         {Case{"room_start", "Canvas/Start Screen/Start"}, Case{"barricade_start", "Canvas/Start Screen/Start"},
          Case{"crowd_start", "Canvas/Start Screen/Start"}, Case{"rescue_start", "Canvas/Start Screen/Start"},
          Case{"clearing_start", "Canvas/Start Screen/Start"}, Case{"training_start", "Canvas/Setup/Start"}}) {
        for (const char* key : {"Return", "Down", "Tab"}) {
            SCOPED_TRACE(std::string(c.scene) + ", " + key);
            FocusNavigation::HideFocus();
            ASSERT_TRUE(world->LoadScene(c.scene));
            Step(30);
            Key(key);
            ASSERT_TRUE(FocusNavigation::FocusShown());
            const GameObject* focused = FocusNavigation::Focused();
            // Must hold before the comparison, whose failure message calls focused->Path().
            ASSERT_NE(focused, nullptr);
            EXPECT_EQ(focused, &Object(c.play)) << focused->Path();
        }
    }
}

}  // namespace
}  // namespace dh::test
