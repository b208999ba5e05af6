// Recorded input as the --input option reads it.
#include <cstdint>
#include <string_view>

#include "platform/core/Log.h"
#include "platform/input/InputReplay.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static dh::LogCapture quiet;
    quiet.Clear();
    dh::InputReplay replay;
    replay.Parse(std::string_view(reinterpret_cast<const char*>(data), size), "fuzz.jsonl");
    // Every event read lies at a frame it can be asked for.
    int count = 0;
    for (int frame = 0; frame <= replay.LastFrame() && frame < 1000; ++frame)
        count += static_cast<int>(replay.EventsAt(frame).size());
    if (replay.LastFrame() < 1000 && count != replay.EventCount()) __builtin_trap();
    return 0;
}
