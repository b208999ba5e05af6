/*
 * Turns the command line into a LaunchOptions record and holds the usage text. The parser walks
 * the arguments once from left to right, starting from the record's defaults, so a repeated option
 * keeps its last value. Options with a value take the next argument, and numbers must also pass a
 * strict conversion and a range check. The first mistake ends the parse with one line in `error`
 * and no record; on success `error` is left as it was.
 */
#include "app/LaunchOptions.h"

#include <charconv>
#include <cmath>

namespace dh {
namespace {

// The whole text must be the number: "12" passes, while "12x", " 12", "+12" and an empty string
// fail, as does a value too large for T. After a failure `out` may still have changed ("12x"
// leaves 12), so callers must drop it.
template <class T>
bool ParseNumber(const std::string& text, T& out) {
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, out);
    return ec == std::errc() && ptr == end;
}

}  // namespace

const char* LaunchUsage() {
    return "usage: deadhall [--scene NAME] [--headless] [--frames N] [--fixed-dt S] [--seed N]\n"
           "                [--screenshot FILE] [--data-dir DIR] [--input FILE] [--record FILE]\n"
           "                [--stats] [--list-scenes] [--help]\n"
           "\n"
           "  --scene NAME       start in assets/scenes/NAME.json instead of the launcher\n"
           "  --headless         no window and no sound device (offscreen drawing)\n"
           "  --frames N         run N frames, then exit\n"
           "  --fixed-dt S       every frame lasts S seconds of game time (default 1/60 headless)\n"
           "  --seed N           seed of the random source\n"
           "  --screenshot FILE  write the last frame to FILE (PNG)\n"
           "  --data-dir DIR     where the save file and settings live\n"
           "  --input FILE       replay pointer and key events from FILE (JSON lines)\n"
           "  --record FILE      write the input played, with the seed, to FILE for --input\n"
           "  --stats            at exit, print the frame count and the main thread's CPU time\n"
           "                     per frame (p50, p99, worst) for update, physics and drawing\n"
           "  --list-scenes      print the scenes that can be started and exit\n"
           "  --help             print this text and exit\n";
}

// `args` must not include the program's name, since index 0 is already read as an option. --help
// just sets a flag, so a mistake after it still fails the parse.
std::optional<LaunchOptions> ParseLaunchOptions(const std::vector<std::string>& args, std::string& error) {
    LaunchOptions o;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        // Moves `i` onto the value, so the loop's own ++i then goes past it. A next argument
        // starting with "--" counts as a missing value: "--scene --headless" is an error. A single
        // dash passes, so "--frames -5" gets as far as the number check.
        auto value = [&](const char* what) -> const std::string* {
            if (i + 1 >= args.size() || args[i + 1].rfind("--", 0) == 0) {
                error = "option " + arg + " needs " + what;
                return nullptr;
            }
            return &args[++i];
        };
        if (arg == "--headless") o.headless = true;
        else if (arg == "--list-scenes") o.listScenes = true;
        else if (arg == "--stats") o.stats = true;
        else if (arg == "--help" || arg == "-h") o.help = true;
        else if (arg == "--scene") {
            const auto* v = value("a scene name");
            if (!v) return std::nullopt;
            o.scene = *v;
        } else if (arg == "--frames") {
            const auto* v = value("a number of frames");
            if (!v) return std::nullopt;
            // Negative counts are refused because a value below 0 in the record means no limit was
            // given.
            if (!ParseNumber(*v, o.frames) || o.frames < 0) {
                error = "--frames needs a whole number of 0 or more, not '" + *v + "'";
                return std::nullopt;
            }
        } else if (arg == "--fixed-dt") {
            const auto* v = value("a frame time in seconds");
            if (!v) return std::nullopt;
            float dt = 0;
            // from_chars also reads "inf" and "nan"; NaN would slip through both comparisons,
            // hence the isfinite test.
            if (!ParseNumber(*v, dt) || !std::isfinite(dt) || dt <= 0.0f || dt > 1.0f) {
                error = "--fixed-dt needs seconds above 0 and at most 1, not '" + *v + "'";
                return std::nullopt;
            }
            o.fixedDt = dt;
        } else if (arg == "--seed") {
            const auto* v = value("a number");
            if (!v) return std::nullopt;
            if (!ParseNumber(*v, o.seed)) {
                error = "--seed needs a whole number of 0 or more, not '" + *v + "'";
                return std::nullopt;
            }
            // 0 is a valid seed, so the number alone can't show that one was given.
            o.seedGiven = true;
        } else if (arg == "--screenshot") {
            const auto* v = value("a file name");
            if (!v) return std::nullopt;
            o.screenshot = *v;
        } else if (arg == "--data-dir") {
            const auto* v = value("a directory");
            if (!v) return std::nullopt;
            o.dataDir = *v;
        } else if (arg == "--input") {
            const auto* v = value("a file name");
            if (!v) return std::nullopt;
            o.input = *v;
        } else if (arg == "--record") {
            const auto* v = value("a file name");
            if (!v) return std::nullopt;
            o.record = *v;
        } else {
            error = "unknown option '" + arg + "' (try --help)";
            return std::nullopt;
        }
    }
    return o;
}

}  // namespace dh
