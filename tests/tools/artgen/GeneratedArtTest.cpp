/*
 * Runs the art generator as a separate program and checks the files it leaves on disk. One output
 * directory is generated for the whole suite and read by the fixture's tests; the repeatability
 * test makes a second one to compare with it. ReadAlpha reduces a picture to its size and alpha
 * counts, and the tables of expected names decide which pictures are opened and which alpha
 * pattern they must show. The command-line test stands apart and looks only at exit statuses.
 */
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "tests/support/GeneratorRun.h"

namespace {

namespace fs = std::filesystem;
using dh::test::ReadBytes;

fs::path Generate(const std::string& dirName) { return dh::test::RunGenerator(DEADHALL_ARTGEN_BINARY, dirName); }

struct Alpha {
    int width = 0, height = 0;
    // An opaque pixel also counts as dense, so dense is never below opaque.
    int clear = 0, opaque = 0, dense = 0;  // pixels with alpha 0, 255, and above a half
};

// A picture that can't be loaded or converted gives all zeros instead of an error, so callers
// notice a missing file through their size or count checks.
Alpha ReadAlpha(const fs::path& png) {
    Alpha out;
    SDL_Surface* loaded = IMG_Load(png.string().c_str());
    if (!loaded) return out;
    // RGBA32 fixes the byte order in memory as red, green, blue, alpha on every platform, which is
    // why alpha is read at offset 3 below.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    if (!rgba) return out;
    out.width = rgba->w;
    out.height = rgba->h;
    for (int y = 0; y < rgba->h; ++y) {
        // Rows are pitch bytes apart, which can be more than width * 4 because of padding.
        const auto* row = static_cast<const unsigned char*>(rgba->pixels) + y * rgba->pitch;
        for (int x = 0; x < rgba->w; ++x) {
            const unsigned char a = row[x * 4 + 3];
            out.clear += a == 0;
            out.opaque += a == 255;
            out.dense += a > 128;
        }
    }
    SDL_FreeSurface(rgba);
    return out;
}

class GeneratedArtTest : public ::testing::Test {
protected:
    // Generated once for the suite rather than per test. The tests share this directory, so they
    // must only read from it.
    static void SetUpTestSuite() { first = new fs::path(Generate("deadhall-artgen-a")); }
    static void TearDownTestSuite() {
        fs::remove_all(*first);
        delete first;
    }
    static fs::path* first;
};

fs::path* GeneratedArtTest::first = nullptr;

// The loop finds files that are missing or different in the second run, and the count finds extra
// ones: with 3 files in the first and 4 in the second, compared is 3 and the distance 4. The last
// check keeps two empty directories from passing as equal.
TEST_F(GeneratedArtTest, SecondRunWritesTheSameBytes) {
    const fs::path second = Generate("deadhall-artgen-b");
    int compared = 0;
    for (const auto& entry : fs::directory_iterator(*first)) {
        const fs::path other = second / entry.path().filename();
        ASSERT_TRUE(fs::exists(other)) << other;
        EXPECT_EQ(ReadBytes(entry.path()), ReadBytes(other)) << entry.path().filename();
        ++compared;
    }
    EXPECT_EQ(compared, std::distance(fs::directory_iterator(second), fs::directory_iterator()));
    EXPECT_GT(compared, 0);
    fs::remove_all(second);
}

// The ragdoll sets: a name for the overlays, the skin prefixes, the pieces.
struct RagdollKind {
    std::string name;
    std::vector<std::string> skins;
    std::vector<std::string> parts;
};

std::vector<RagdollKind> RagdollKinds() {
    const std::vector<std::string> legs = {"head", "torso", "pelvis", "upperarm", "forearm", "thigh", "shin"};
    // The same list without the shin; only the crawler uses it.
    const std::vector<std::string> stumps = {"head", "torso", "pelvis", "upperarm", "forearm", "thigh"};
    // Skins give the names of the body pictures and the kind gives the names of the meat overlays.
    // For the person and the corpses both are the same word.
    return {{"walker", {"walker1", "walker2", "walker3"}, legs},
            {"runner", {"runner1", "runner2", "runner3"}, legs},
            {"brute", {"brute1", "brute2", "brute3"}, legs},
            {"crawler", {"crawler1", "crawler2", "crawler3"}, stumps},
            {"person", {"person"}, legs},
            {"corpse1", {"corpse1"}, legs},
            {"corpse2", {"corpse2"}, legs}};
}

// What the scenes and the first gameplay draw, and what their alpha must look like.
// Overlays darken what is under them and are never fully opaque.
enum class Coverage { Opaque, Cutout, Overlay };

struct Expected {
    std::string name;
    Coverage coverage;
};

// Lists file names without their extension. A kind with three skins adds five entries per part:
// the walker's head gives walker1_head, walker2_head, walker3_head, walker_head_meat1 and
// walker_head_meat2.
std::vector<Expected> ExpectedSprites() {
    std::vector<Expected> expected = {{"room_background", Coverage::Opaque},
                                      {"room_door", Coverage::Opaque},
                                      {"room_window", Coverage::Opaque},
                                      {"room_vignette", Coverage::Overlay}};
    for (const char* name : {"prop_crate",
                             "prop_barrel",
                             "prop_table",
                             "player_body",
                             "player_arm",
                             "weapon_pistol",
                             "weapon_shotgun",
                             "player_aim_pistol",
                             "player_aim_shotgun",
                             "gore_hole",
                             "gore_hole_blood",
                             "decal_bullet_hole",
                             "decal_blood_1",
                             "decal_blood_2",
                             "decal_blood_3",
                             "particle_blood_drop",
                             "particle_meat_1",
                             "particle_meat_2",
                             "ui_button",
                             "ui_panel",
                             "ui_slider_track",
                             "ui_slider_fill",
                             "ui_slider_handle",
                             "ui_heart",
                             "ui_coin",
                             "logo"})
        expected.push_back({name, Coverage::Cutout});
    // Only two frames of each animation are listed, such as walk_1 and walk_8; the frames between
    // them are not checked here.
    for (const char* skin : {"zombie1", "zombie2"})
        for (const char* part : {"head", "torso", "upperarm", "forearm", "thigh", "shin", "walk_1", "walk_8",
                                 "attack_1", "attack_6", "damage_1", "damage_4"})
            expected.push_back({std::string(skin) + "_" + part, Coverage::Cutout});
    for (const RagdollKind& kind : RagdollKinds())
        for (const std::string& part : kind.parts) {
            for (const std::string& skin : kind.skins) expected.push_back({skin + "_" + part, Coverage::Cutout});
            for (const char* meat : {"_meat1", "_meat2"})
                expected.push_back({kind.name + "_" + part + meat, Coverage::Cutout});
        }
    for (const char* name : {"dummy_head", "dummy_torso", "dummy_upperarm", "dummy_forearm", "dummy_stand",
                             "damage_blood_1", "damage_blood_4", "damage_cut_blood"})
        expected.push_back({name, Coverage::Cutout});
    // These decals hold their shape in the red channel, not in alpha, so the whole picture must be
    // opaque.
    for (const char* name : {"damage_hole_1", "damage_hole_2", "damage_hole_3", "damage_cut_hole"})
        expected.push_back({name, Coverage::Opaque});
    return expected;
}

// Damage lists stamp one set of decal positions into every skin of a kind, so the skins
// must share each part's picture size and pivot.
TEST_F(GeneratedArtTest, SkinsOfAKindShareEveryPartsLayout) {
    for (const RagdollKind& kind : RagdollKinds())
        for (const std::string& part : kind.parts) {
            SCOPED_TRACE(kind.name + "_" + part);
            // The first skin is the reference for the part, and the loop compares it with itself
            // too, which is harmless.
            const Alpha base = ReadAlpha(*first / (kind.skins.front() + "_" + part + ".png"));
            // The settings are compared as raw text, so any difference in the file fails the test,
            // not just a different pivot.
            const std::string pivot = ReadBytes(*first / (kind.skins.front() + "_" + part + ".json"));
            for (const std::string& skin : kind.skins) {
                const Alpha other = ReadAlpha(*first / (skin + "_" + part + ".png"));
                EXPECT_EQ(other.width, base.width) << skin;
                EXPECT_EQ(other.height, base.height) << skin;
                EXPECT_EQ(ReadBytes(*first / (skin + "_" + part + ".json")), pivot) << skin;
                // One meat picture serves all skins of the kind, so it must have the size they
                // share.
                const Alpha meat = ReadAlpha(*first / (kind.name + "_" + part + "_meat1.png"));
                EXPECT_EQ(meat.width, base.width);
                EXPECT_EQ(meat.height, base.height);
            }
        }
}

// The stamp keeps a pixel's alpha in proportion to the hole decal's red.
TEST_F(GeneratedArtTest, HoleDecalsAreBlackInTheMiddleAndWhiteAtTheCorners) {
    for (const char* name : {"damage_hole_1", "damage_hole_2", "damage_hole_3", "damage_cut_hole"}) {
        SCOPED_TRACE(name);
        SDL_Surface* loaded = IMG_Load((*first / (std::string(name) + ".png")).string().c_str());
        ASSERT_NE(loaded, nullptr);
        SDL_Surface* hole = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
        SDL_FreeSurface(loaded);
        ASSERT_EQ(hole->w, hole->h);  // a square decal keeps its random turn
        // Red is the first byte of an RGBA32 pixel, so no channel offset is added.
        const auto redAt = [&](int x, int y) {
            return static_cast<const unsigned char*>(hole->pixels)[y * hole->pitch + x * 4];
        };
        // Red 0 takes the alpha away completely in the middle, and 255 at the corners leaves it as
        // it was.
        EXPECT_EQ(redAt(hole->w / 2, hole->h / 2), 0);
        EXPECT_EQ(redAt(0, 0), 255);
        EXPECT_EQ(redAt(hole->w - 1, hole->h - 1), 255);
        SDL_FreeSurface(hole);
    }
}

TEST_F(GeneratedArtTest, EverySpriteTheGameUsesIsThereWithSettingsAndAlpha) {
    for (const Expected& e : ExpectedSprites()) {
        SCOPED_TRACE(e.name);
        const Alpha alpha = ReadAlpha(*first / (e.name + ".png"));
        // A missing picture reads as 0 by 0 and stops the test here, before the alpha checks.
        ASSERT_GE(alpha.width, 8);
        ASSERT_GE(alpha.height, 8);
        const int pixels = alpha.width * alpha.height;
        if (e.coverage == Coverage::Opaque) {
            EXPECT_EQ(alpha.opaque, pixels);
        } else if (e.coverage == Coverage::Overlay) {
            // An overlay needs some fully clear pixels and some above 128 but none at 255, so its
            // strongest alpha lies between 129 and 254.
            EXPECT_GT(alpha.clear, 0);
            EXPECT_EQ(alpha.opaque, 0);
            EXPECT_GT(alpha.dense, 0);
        } else {
            EXPECT_GT(alpha.clear, 0);
            EXPECT_GT(alpha.opaque, 0);
        }
        // With exceptions switched off, bad JSON comes back as a discarded value, which is_object
        // turns into a plain test failure.
        const auto settings = nlohmann::json::parse(ReadBytes(*first / (e.name + ".json")), nullptr, false);
        ASSERT_TRUE(settings.is_object());
        ASSERT_TRUE(settings["pivot"].is_array());
        // The pivot is a fraction of the picture's size, so both coordinates must stay within 0 to
        // 1.
        EXPECT_GE(settings["pivot"][0].get<float>(), 0.0f);
        EXPECT_LE(settings["pivot"][0].get<float>(), 1.0f);
        EXPECT_GE(settings["pivot"][1].get<float>(), 0.0f);
        EXPECT_LE(settings["pivot"][1].get<float>(), 1.0f);
        EXPECT_GT(settings["pixelsPerUnit"].get<float>(), 0.0f);
    }
}

// This mask works the other way round from the damage_hole decals: it marks the hole with full
// alpha in the middle and is clear at the corner.
TEST_F(GeneratedArtTest, HoleCutsOutItsMiddleAndTheBloodRimLeavesItsCornersAlone) {
    SDL_Surface* loaded = IMG_Load((*first / "gore_hole.png").string().c_str());
    ASSERT_NE(loaded, nullptr);
    SDL_Surface* hole = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    const auto alphaAt = [](SDL_Surface* s, int x, int y) {
        return static_cast<const unsigned char*>(s->pixels)[y * s->pitch + x * 4 + 3];
    };
    EXPECT_EQ(alphaAt(hole, hole->w / 2, hole->h / 2), 255);
    EXPECT_EQ(alphaAt(hole, 0, 0), 0);
    SDL_FreeSurface(hole);
    const Alpha rim = ReadAlpha(*first / "gore_hole_blood.png");
    // More than a tenth of the rim must be clear; a 64 by 64 picture would need at least 410 of
    // its 4096 pixels. An unreadable picture compares 0 with 0 and fails as well.
    EXPECT_GT(rim.clear, rim.width * rim.height / 10);
}

TEST_F(GeneratedArtTest, NineSlicePiecesCarryTheirBorder) {
    for (const char* name : {"ui_button", "ui_panel", "ui_slider_track"}) {
        const auto settings = nlohmann::json::parse(ReadBytes(*first / (std::string(name) + ".json")), nullptr, false);
        ASSERT_TRUE(settings.contains("border")) << name;
        // Nine-slice drawing needs one border width for each of the four sides; the values
        // themselves are not checked.
        EXPECT_EQ(settings["border"].size(), 4u) << name;
    }
}

// Covers a call without an argument and one whose target can't be created, because its parent is a
// regular file. Error output is dropped to keep the test log quiet.
TEST(ArtGeneratorCommandLine, RefusesAMissingOrUnusableDirectory) {
    EXPECT_NE(std::system((std::string(DEADHALL_ARTGEN_BINARY) + " 2> /dev/null").c_str()), 0);
    // The process id keeps test runs going on at the same time from sharing this file.
    const fs::path file = fs::temp_directory_path() / ("deadhall-artgen-not-a-dir-" + std::to_string(getpid()));
    // The temporary stream closes at the end of the statement, so the file is on disk before the
    // generator starts.
    std::ofstream(file) << "x";
    EXPECT_NE(std::system(
                  (std::string(DEADHALL_ARTGEN_BINARY) + " " + (file / "textures").string() + " 2> /dev/null").c_str()),
              0);
    fs::remove(file);
}

}  // namespace
