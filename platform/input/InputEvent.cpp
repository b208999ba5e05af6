/*
 * Gives each event kind the word that stands for it in recordings; InputRecorder writes these
 * words and InputReplay matches against them, so changing one makes existing recordings
 * unreadable.
 */
#include "platform/input/InputEvent.h"

namespace dh {

const char* InputEventKindName(InputEventKind kind) {
    switch (kind) {
    case InputEventKind::Press: return "press";
    case InputEventKind::Release: return "release";
    case InputEventKind::Drag: return "drag";
    case InputEventKind::Key: return "key";
    case InputEventKind::KeyUp: return "keyup";
    case InputEventKind::Hover: return "move";
    case InputEventKind::Wheel: return "wheel";
    case InputEventKind::Axis: return "axis";
    }
    return "?";
}

}  // namespace dh
