#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/input/Input.h"
#include "tests/app/GameFixture.h"

namespace dh::test {
namespace {

// The help texts of the shipped scenes name the controls of the device last used.
using DeviceWordingTest = GameFixture;

struct Hands {
    const char* device;
    InputEvent event;    // the player's last act with that device
    const char* page;    // a piece of the first help page's text
    const char* editor;  // a piece of the layout editor's controls line
};

TEST_F(DeviceWordingTest, HelpAndTheLayoutEditorFollowTheDeviceInUse) {
    const std::vector<Hands> hands = {
        {"desktop, before any input", {}, "A и D", "Пробел — удар"},
        {"touch", {InputEventKind::Press, 1, {3, 3}, ""}, "Держите стрелки", "для сенсорного экрана"},
        {"pad", {InputEventKind::Key, 0, {}, "Pad LB"}, "Левый стик", "[RT] огонь"},
        {"keys again", {InputEventKind::Key, 0, {}, "Left Shift"}, "A и D", "Пробел — удар"},
    };
    for (const char* scene : {"help", "controls_editor"}) {
        ASSERT_TRUE(world->LoadScene(scene));
        Step(2);
        for (const Hands& h : hands) {
            SCOPED_TRACE(std::string(scene) + ", " + h.device);
            if (!h.event.key.empty() || h.event.id != 0) {
                Input::Enqueue(h.event);
                Step(2);
                if (h.event.kind == InputEventKind::Press) {
                    Input::Enqueue({InputEventKind::Release, h.event.id, h.event.position, ""});
                    Step(1);
                }
            }
            const std::string shown = std::string(scene) == "help" ? TextOf("Canvas/Help/Как играть/Frame/Page 1")
                                                                   : TextOf("Canvas/Editor/Bar/Device");
            EXPECT_NE(shown.find(std::string(scene) == "help" ? h.page : h.editor), std::string::npos) << shown;
        }
    }
}

}  // namespace
}  // namespace dh::test
