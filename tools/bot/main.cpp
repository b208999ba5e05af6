// deadhall-bot: plays seeded runs of each mode with a scripted player and prints, per mode
// and level, the money earned, the deaths and the time, and how many runs each weapon
// takes to afford. With --sound it plays one level in real time into SDL's disk audio
// driver and counts the samples of the mix that sit at full scale.
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "app/Modules.h"
#include "platform/audio/AudioDevice.h"
#include "platform/core/Application.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/TypeRegistry.h"
#include "platform/core/World.h"
#include "platform/host/DesktopHost.h"
#include "platform/input/Input.h"
#include "platform/render/Screen.h"
#include "platform/ui/UiSystem.h"
#include "tools/bot/BalanceLog.h"
#include "tools/bot/ClipMeter.h"
#include "tools/bot/LevelFight.h"
#include "tools/bot/ModeRuns.h"

namespace {

constexpr const char* usage =
    "usage: deadhall-bot [--modes room,barricade,crowd,rescue,clearing] [--runs N] [--seed N]\n"
    "                    [--level-seconds S]\n"
    "       deadhall-bot --sound FILE [--scene NAME] [--seconds S] [--seed N]\n";

// An empty sound selects the balance tables; scene and seconds matter only when sound is set.
struct BotOptions {
    std::vector<std::string> modes{"room", "barricade", "crowd", "rescue", "clearing"};
    dh::ModeRuns::Limits limits;
    std::uint64_t seed = 1;
    std::string sound;
    std::string scene = "room_2";
    float seconds = 20.0f;
};

// Empty parts are dropped: "room,,crowd" gives two modes, and "," gives none, which Parse refuses.
std::vector<std::string> Split(const std::string& list) {
    std::vector<std::string> parts;
    std::stringstream in(list);
    for (std::string part; std::getline(in, part, ',');)
        if (!part.empty()) parts.push_back(part);
    return parts;
}

std::optional<BotOptions> Parse(int argc, char** argv) {
    BotOptions o;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        // Each option takes a value, so an argument left alone at the end is refused whatever it
        // is.
        if (i + 1 >= argc) return std::nullopt;
        const std::string value = argv[++i];
        // The std::sto functions throw on text that is no number and on values out of range; both
        // end in the usage text.
        try {
            if (arg == "--modes") o.modes = Split(value);
            else if (arg == "--runs") o.limits.runs = std::stoi(value);
            else if (arg == "--seed") o.seed = std::stoull(value);
            else if (arg == "--level-seconds") o.limits.levelSeconds = std::stof(value);
            else if (arg == "--sound") o.sound = value;
            else if (arg == "--scene") o.scene = value;
            else if (arg == "--seconds") o.seconds = std::stof(value);
            else return std::nullopt;
        } catch (const std::exception&) {
            return std::nullopt;
        }
    }
    // Checked after the loop, since a later option may replace an earlier one.
    if (o.modes.empty() || o.limits.runs < 1) return std::nullopt;
    return o;
}

// A world as the game starts one headless, on a data folder of its own: a new player.
class BotWorld {
public:
    // The folder is named after the seed and emptied first, so no save of an earlier run leaks in.
    // Two of these with the same seed must not be alive at once, as the second would clear the
    // folder of the first. Statics, data path and random state are set before the world is built,
    // so that it starts from them.
    explicit BotWorld(std::uint64_t seed) {
        dataDir = std::filesystem::temp_directory_path() / ("deadhall-bot-" + std::to_string(seed));
        std::filesystem::remove_all(dataDir);
        std::filesystem::create_directories(dataDir);
        dh::TypeRegistry::Instance().ResetStatics();
        dh::Application::SetPersistentDataPath(dataDir.string());
        dh::Random::InitState(seed);
        dh::Screen::SetSize(1280, 720);
        world = std::make_unique<dh::World>();
        dh::Input::Install(*world);
        dh::UiSystem::Install(*world);
        dh::DesktopHost::InstallProfile();
    }
    // The world goes first, while the statics and the folder it may use are still there. Removal
    // takes an error code because an exception leaving a destructor would end the process.
    ~BotWorld() {
        world.reset();
        dh::TypeRegistry::Instance().ResetStatics();
        std::error_code ignored;
        std::filesystem::remove_all(dataDir, ignored);
    }
    BotWorld(const BotWorld&) = delete;
    BotWorld& operator=(const BotWorld&) = delete;

    dh::World& World() { return *world; }

private:
    std::filesystem::path dataDir;
    std::unique_ptr<dh::World> world;
};

// Progress goes to stderr and the tables to stdout, so the tables can be redirected alone. Each
// mode gets a world of its own that is gone before the next is built, so all of them start from
// the same seed and an empty folder. The flush lets a finished table show while later modes still
// play.
int Balance(const BotOptions& o) {
    for (const std::string& mode : o.modes) {
        std::fprintf(stderr, "%s:\n", mode.c_str());
        BotWorld world(o.seed);
        const dh::BalanceLog log = dh::ModeRuns(mode, o.limits).Play(world.World());
        log.Print(stdout);
        std::fflush(stdout);
    }
    return 0;
}

int Sound(const BotOptions& o) {
    // Overwrites the "dummy" driver that main may have put there, and must come before the audio
    // device is opened.
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", o.sound.c_str(), 1);
    {
        BotWorld world(o.seed);
        dh::LevelFight(o.scene, o.seconds).Play(world.World());
        // Closed before the meter reads the file, so that the recording is complete by then.
        dh::AudioDevice::Close();
    }
    dh::ClipMeter meter;
    if (!meter.Read(o.sound)) {
        std::fprintf(stderr, "deadhall-bot: no sound was written to %s\n", o.sound.c_str());
        return 1;
    }
    std::printf("%s, %.0f s of a fight played by the bot:\n", o.scene.c_str(), o.seconds);
    meter.Print(stdout);
    return 0;
}

}  // namespace

// Exits with 2 on bad arguments, 1 when no sound could be read back and 0 otherwise.
int main(int argc, char** argv) {
    const std::optional<BotOptions> options = Parse(argc, argv);
    if (!options) {
        std::fputs(usage, stderr);
        return 2;
    }
    // The last argument 0 keeps a driver already chosen in the environment.
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    // Both branches build a world, so the types are registered ahead of them.
    dh::RegisterAllTypes();
    dh::Application::SetHeadless(true);
    // The game's chatter would bury the table; errors still show.
    dh::Log::SetPrintLevel(dh::LogLevel::Error);
    return options->sound.empty() ? Balance(*options) : Sound(*options);
}
