/*
 * Reads recorded input and feeds it back at the frames it was recorded in. Load passes the file's
 * text to Parse, which checks it line by line through ReadLine and groups the events by frame
 * number. Attach then registers a source with Input that adds the events whose frame equals
 * Time::frameCount. Parsing must be finished before Attach, because the source works on its own
 * copy of the events.
 */
#include "platform/input/InputReplay.h"

#include <cmath>
#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "platform/core/JsonNumber.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/input/Input.h"

namespace dh {
namespace {

// Reads one line into `out`; the reason when it is malformed.
std::string ReadLine(const nlohmann::json& j, int& frame, InputEvent& out) {
    // The checks run before any typed read, because get would throw on a value of the wrong type.
    if (!j.is_object()) return "expected a JSON object";
    if (!j.contains("frame") || !IsWholeNumberIn(j["frame"], 0, std::numeric_limits<int>::max()))
        return "\"frame\" must be a whole number from 0 to " + std::to_string(std::numeric_limits<int>::max());
    frame = j["frame"].get<int>();
    if (!j.contains("kind") || !j["kind"].is_string())
        return "\"kind\" must be press, release, drag, move, wheel, key, keyup or axis";
    const std::string kind = j["kind"].get<std::string>();
    bool known = false;
    // Compares with the names the recorder writes, so both sides share one list of words.
    for (InputEventKind k : {InputEventKind::Press, InputEventKind::Release, InputEventKind::Drag, InputEventKind::Key,
                             InputEventKind::KeyUp, InputEventKind::Hover, InputEventKind::Wheel, InputEventKind::Axis})
        if (kind == InputEventKindName(k)) {
            out.kind = k;
            known = true;
        }
    if (!known) return "unknown kind '" + kind + "'";
    // An unknown key rejects the line, so a misspelt optional field such as "id" is reported
    // instead of silently falling back to its default.
    for (const auto& [key, value] : j.items())
        if (key != "frame" && key != "kind" && key != "x" && key != "y" && key != "id" && key != "key")
            return "unknown key '" + key + "'";
    if (out.kind == InputEventKind::Key || out.kind == InputEventKind::KeyUp) {
        if (!j.contains("key") || !j["key"].is_string() || j["key"].get<std::string>().empty())
            return "a key event needs \"key\"";
        out.key = j["key"].get<std::string>();
        return {};
    }
    if (out.kind == InputEventKind::Axis) {
        if (!j.contains("key") || !j["key"].is_string() || j["key"].get<std::string>().empty())
            return "an axis event needs \"key\"";
        // Compared as a double, so a value just beyond 1 is refused before rounding to float could
        // bring it back to 1.
        if (!j.contains("x") || !IsFloatNumber(j["x"]) || std::fabs(j["x"].get<double>()) > 1.0)
            return "an axis event needs a number \"x\" from -1 to 1";
        out.key = j["key"].get<std::string>();
        out.position = {j["x"].get<float>(), 0.0f};
        return {};
    }
    if (!j.contains("x") || !IsFloatNumber(j["x"]) || !j.contains("y") || !IsFloatNumber(j["y"]))
        return "a pointer event needs numbers \"x\" and \"y\"";
    out.position = {j["x"].get<float>(), j["y"].get<float>()};
    // Without an id the event keeps 0, the mouse.
    if (j.contains("id")) {
        if (!IsWholeNumberOf<int>(j["id"])) return "\"id\" must be a whole number that fits an int";
        out.id = j["id"].get<int>();
    }
    return {};
}

}  // namespace

bool InputReplay::Load(const std::string& file) {
    std::ifstream in(file);
    if (!in) {
        Log::Error("Input replay: cannot read '" + file + "'");
        return false;
    }
    std::stringstream text;
    text << in.rdbuf();
    // Malformed lines are logged but do not make Load fail; true means that the file could be
    // opened.
    Parse(text.str(), file);
    return true;
}

void InputReplay::Parse(std::string_view text, const std::string& source) {
    int lineNumber = 0;
    std::size_t start = 0;
    while (start <= text.size()) {
        // The last line may lack a newline, in which case find returns npos and the text's size
        // ends the line. For "a\n" the first line ends at 1 and the next start is 2, equal to the
        // size, so one more empty line is read and skipped.
        const std::size_t end = std::min(text.find('\n', start), text.size());
        std::string_view line = text.substr(start, end - start);
        start = end + 1;
        ++lineNumber;
        if (line.find_first_not_of(" \t\r") == std::string_view::npos) {
            if (end == text.size()) break;
            continue;
        }
        // With exceptions turned off, bad JSON comes back as a discarded value, which is reported
        // below with its line number.
        const auto j = nlohmann::json::parse(line, nullptr, false);
        // Only an object with nothing but "seed" is a seed line; with more keys it is checked as
        // an event. A later valid seed replaces an earlier one, and an invalid one leaves it
        // unchanged.
        if (j.is_object() && j.size() == 1 && j.contains("seed")) {
            if (IsWholeNumberOf<std::uint64_t>(j["seed"])) seed = j["seed"].get<std::uint64_t>();
            else
                Log::Error(source + ":" + std::to_string(lineNumber) +
                           ": \"seed\" must be a whole number; line skipped");
            if (end == text.size()) break;
            continue;
        }
        int frame = 0;
        InputEvent event;
        const std::string error = j.is_discarded() ? "not valid JSON" : ReadLine(j, frame, event);
        if (!error.empty()) {
            Log::Error(source + ":" + std::to_string(lineNumber) + ": " + error + "; line skipped");
        } else {
            // Lines need not be sorted by frame, but within a frame the file's order is the order
            // of play.
            byFrame[frame].push_back(std::move(event));
        }
        if (end == text.size()) break;
    }
    PlayFrameZeroFirst();
}

void InputReplay::PlayFrameZeroFirst() {
    // No frame has the number 0 (the counter is 1 by the first input poll), so what a file
    // gives for "before anything" plays in the first frame, ahead of that frame's own events.
    const auto zero = byFrame.find(0);
    if (zero == byFrame.end()) return;
    // Moved out before the erase destroys the entry. With A and B in frame 0 and C in frame 1,
    // frame 1 ends up as A, B, C.
    std::vector<InputEvent> early = std::move(zero->second);
    byFrame.erase(zero);
    std::vector<InputEvent>& first = byFrame[1];
    first.insert(first.begin(), std::make_move_iterator(early.begin()), std::make_move_iterator(early.end()));
}

std::vector<InputEvent> InputReplay::EventsAt(int frame) const {
    const auto it = byFrame.find(frame);
    return it != byFrame.end() ? it->second : std::vector<InputEvent>{};
}

int InputReplay::EventCount() const {
    int n = 0;
    for (const auto& [frame, events] : byFrame) n += static_cast<int>(events.size());
    return n;
}

// The map is sorted by frame, so its last key is the highest frame with events.
int InputReplay::LastFrame() const { return byFrame.empty() ? 0 : byFrame.rbegin()->first; }

int InputReplay::Attach() const {
    // The copy lets the source outlive this replay. Frames are matched exactly, so events for a
    // frame count at which Input is not polled are not played later.
    return Input::AddSource([events = byFrame](std::vector<InputEvent>& out) {
        if (const auto it = events.find(Time::frameCount); it != events.end())
            out.insert(out.end(), it->second.begin(), it->second.end());
    });
}

}  // namespace dh
