/*
 * Writes small weapon templates as JSON into the test's data folder and loads them through
 * AssetStore, to check that good ones load and that a wrong name refuses the load with a message
 * that helps to find it. The setup points the asset path at that folder and writes the clip and
 * cartridge the templates refer to; Refusal() wraps a set of weapon fields in a full template,
 * loads it and hands back the logged text. The last test goes back to the shipped assets and loads
 * those.
 */
#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "platform/core/Application.h"
#include "platform/core/AssetStore.h"
#include "tests/weapons/WeaponRig.h"

namespace dh::test {
namespace {

// Weapon templates as data: a clip and a template that names ranges, sounds and the
// cartridge; a wrong name refuses the load and says where.
class WeaponDataTest : public WeaponRigFixture {
protected:
    void SetUp() override {
        WeaponRigFixture::SetUp();
        shipped = Application::AssetsPath();
        Application::SetAssetsPath(dataDir.string());
        for (const char* folder : {"templates", "data"}) std::filesystem::create_directories(dataDir / folder);
        Write("data/clip_gun.json", {{"type", "AnimationCurveClip"},
                                     {"layers", {{{"name", "Body"}, {"frames", {{{"frame", 0}}, {{"frame", 20}}}}}}},
                                     {"frameLabels",
                                      {{{"name", "shoot"}, {"startFrame", 0}, {"lastFrame", 5}},
                                       {{"name", "reload"}, {"startFrame", 6}, {"lastFrame", 20}}}}});
        Write("data/cartridge_gun.json", {{"type", "WeaponBulletLine"}});
    }

    std::string shipped;

    // The stream is a temporary that closes at the end of the statement, so the file is written
    // out before a load reads it.
    void Write(const std::string& file, const nlohmann::json& data) { std::ofstream(dataDir / file) << data.dump(); }

    static nlohmann::json Gun(const nlohmann::json& hands) {
        nlohmann::json weaponComponent = {{"type", "WeaponHands"}, {"cartridge", "@data/cartridge_gun"}};
        // Keys in hands replace the defaults, which is how a case swaps the cartridge for a
        // missing one.
        weaponComponent.update(hands);
        return {{"name", "Gun"},
                {"components", {{{"type", "AnimatorCurve"}, {"clip", "@data/clip_gun"}}, weaponComponent}}};
    }

    // Loads the template; returns the log's errors when it was refused.
    std::string Refusal(const nlohmann::json& hands) {
        // The counter gives each call a file of its own, so no result can come from a template
        // loaded earlier.
        static int n = 0;
        const std::string name = "gun" + std::to_string(++n);
        Write("templates/" + name + ".json", Gun(hands));
        log->Clear();
        if (AssetStore::Load<GameObject>("templates/" + name)) return {};
        std::string text;
        for (const auto& m : log->Messages()) text += m.text + "\n";
        // A refusal that logged nothing still returns text, since an empty string stands for a
        // successful load.
        return text.empty() ? "refused" : text;
    }
};

TEST_F(WeaponDataTest, GoodTemplateLoads) {
    EXPECT_EQ(Refusal({{"shotAnimations", {{{"animation", "shoot"}}}}, {"keyframe", {{"addBullet", "reload"}}}}), "");
}

TEST_F(WeaponDataTest, UnknownNamesRefuseTheLoadNamingFileObjectAndName) {
    struct Case {
        nlohmann::json hands;
        std::string name;
    };
    // The quotes around 'shot' and 'bolt' keep field names such as shotAnimations from passing as
    // the reported name.
    const Case cases[] = {
        {{{"shotAnimations", {{{"animation", "shot"}}}}}, "'shot'"},
        {{{"keyframe", {{"bolt", "bolt"}}}}, "'bolt'"},
        {{{"audioShot", "@sounds/no_such_shot"}}, "no_such_shot"},
        {{{"cartridge", "@data/no_such_cartridge"}}, "no_such_cartridge"},
        {{{"soundsAnimation", {{{"frameID", 3}, {"sound", "@sounds/no_click"}}}}}, "no_click"},
    };
    for (const Case& c : cases) {
        const std::string message = Refusal(c.hands);
        EXPECT_NE(message.find(c.name), std::string::npos) << c.hands.dump() << "\n" << message;
        EXPECT_NE(message.find(".json"), std::string::npos) << message;
        // The search minds case, so "Gun" has to come from the object's name; a file such as
        // gun2.json does not satisfy it.
        EXPECT_NE(message.find("Gun"), std::string::npos) << message;
    }
}

TEST_F(WeaponDataTest, ProjectileNamingAMissingSoundIsRefused) {
    Write("templates/rocket_bad.json",
          {{"name", "Rocket"}, {"components", {{{"type", "WeaponRocket"}, {"soundHit", "@sounds/no_blast"}}}}});
    log->Clear();
    EXPECT_EQ(AssetStore::Load<GameObject>("templates/rocket_bad"), nullptr);
    EXPECT_TRUE(log->Contains("no_blast"));
    EXPECT_TRUE(log->Contains("rocket_bad.json"));
}

TEST_F(WeaponDataTest, ShippedWeaponsAndProjectilesLoad) {
    Application::SetAssetsPath(shipped);
    for (const char* name :
         {"weapon_pistol", "weapon_deagle", "weapon_ak12", "weapon_shotgun", "weapon_crossbow", "weapon_rpg",
          "weapon_flamer", "weapon_axe", "projectile_bolt", "projectile_rocket", "projectile_fire"})
        EXPECT_NE(AssetStore::Load<GameObject>(std::string("templates/") + name), nullptr) << name;
    // A template that loads but logs a warning or an error fails here too.
    for (const auto& m : log->Messages()) EXPECT_EQ(m.level, LogLevel::Info) << m.text;
}

}  // namespace
}  // namespace dh::test
