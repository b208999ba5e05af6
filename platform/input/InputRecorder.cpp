/*
 * Writes a seed line and then one JSON line per input event, tagged with the current frame count.
 * Open comes before Attach, whose hook copies Input's frame events after Poll has filled them.
 */
#include "platform/input/InputRecorder.h"

#include <nlohmann/json.hpp>

#include "platform/core/Time.h"
#include "platform/core/World.h"
#include "platform/input/Input.h"

namespace dh {

bool InputRecorder::Open(const std::string& file, std::uint64_t seed) {
    out.open(file, std::ios::trunc);
    if (!out) return false;
    // Flushed at once, so the seed is in the file even if no frame completes.
    out << nlohmann::json{{"seed", seed}}.dump() << "\n";
    out.flush();
    return true;
}

void InputRecorder::Attach(World& world) {
    // The hook keeps a pointer to this recorder, which must therefore outlive it.
    world.AddPhaseHook(FramePhase::Input, [this] {
        for (const InputEvent& event : Input::FrameEvents()) {
            nlohmann::json line = {{"frame", Time::frameCount}, {"kind", InputEventKindName(event.kind)}};
            if (event.kind == InputEventKind::Key || event.kind == InputEventKind::KeyUp) {
                line["key"] = event.key;
            } else if (event.kind == InputEventKind::Axis) {
                line["key"] = event.key;
                line["x"] = event.position.x;
            } else {
                line["x"] = event.position.x;
                line["y"] = event.position.y;
                // Left out for pointer 0, since the reader's default id is 0.
                if (event.id != 0) line["id"] = event.id;
            }
            out << line.dump() << "\n";
            ++events;
        }
        // A run that ends in a crash keeps what was played up to it.
        out.flush();
    });
}

}  // namespace dh
