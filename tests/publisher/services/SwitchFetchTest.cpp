/*
 * These tests follow the switch configuration from its fetch to its effects: the login event, the
 * area limit, the ad settings and the region report. Fetch starts the service with a configuration
 * and calls Launch, which builds the root, subscribes to the login event and calls Init. The
 * configuration is descrambled with the key setting, a region request follows if the mode needs
 * one, and a report is sent after a usable result. Tests wait for the first login event, and call
 * Settle as well where later requests or surplus events matter. Results come from the components,
 * the log and the service's own records.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "platform/framework/EventPool.h"
#include "platform/framework/Framework.h"
#include "platform/framework/WebRequestService.h"
#include "publisher/services/AdComponent.h"
#include "publisher/services/DefaultSwitchHelper.h"
#include "publisher/services/SwitchComponent.h"
#include "publisher/services/XORUtil.h"
#include "publisher/shell/BuildInfo.h"
#include "publisher/shell/BuiltinDataComponent.h"
#include "publisher/shell/GameEntry.h"
#include "publisher/shell/LoginCompleteEventArgs.h"
#include "publisher/shell/MiniGameInfo.h"
#include "tests/publisher/services/PublisherFixture.h"

namespace KorvelGame::test {
namespace {

using nlohmann::json;

// A complete configuration that needs the region request and ends unrestricted: the service places
// the user in 中国, 广东省, 深圳市, while the listed area is 北京. The l_ entries are paths into the region
// answer, with "|" between levels, so "data|region|city" reads data, then region, then city. Tests
// change single keys of it to reach other outcomes.
json RegionModeConfig() {
    return {{"ok", 1},
            {"ivc", 1},
            {"ps", 1},
            {"tmSw", 2},
            {"countries", {"中国"}},
            {"areas", {"北京"}},
            {"url", "${SERVICE}region"},
            {"l_country", "data|country"},
            {"l_pro", "data|region|province"},
            {"l_city", "data|region|city"},
            {"l_area", "data|area"},
            {"l_ip", "data|ip"},
            {"lpItv", 60},
            {"lpRtn", 50},
            {"lpRti", 30},
            {"lpRtr", 20},
            {"crtmt", {30, 50}},
            {"crtmo", {1}},
            {"dvids", {"dev-1"}}};
}

class SwitchFetchTest : public PublisherFixture {
protected:
    // The service starts first because ServiceBuildInfo needs its port. The same key text is used
    // by the service and by the default setup, so a different switchKey makes the two disagree.
    void Fetch(const json& config, GamePlatform platform = GamePlatform::ByteDanceMiniGame,
               const std::string& switchKey = Key) {
        StartService(config);
        Root setup;
        setup.buildInfo = ServiceBuildInfo();
        setup.miniGameInfo = {{"GameId", "4711"}, {"GameVersion", "1.2.0"}};
        setup.platform = platform;
        setup.switchKey = switchKey;
        Launch(setup);
    }

    // The subscription comes before Init, so that even an early login event is recorded.
    void Launch(const Root& setup) {
        MakeRoot(setup);
        GameEntry::Event().Subscribe<LoginCompleteEventArgs>(
            [this](dh::Object*, const LoginCompleteEventArgs& e) { logins.push_back(e.Success); });
        switches->Init(*GameEntry::BuiltinData()->GetMiniGameInfo());
    }

    // Returns at the first login event, so a second one shows up only after Settle.
    bool WaitForLogin() {
        return StepUntil([this] { return !logins.empty(); });
    }

    // Settles what is still in flight (the report) and leaves a frame for stray events.
    void Settle() {
        StepUntil([] { return dh::Framework::WebRequest().PendingCount() == 0; });
        Step(3);
    }

    const DefaultSwitchHelper& Helper() const {
        return *dynamic_cast<const DefaultSwitchHelper*>(switches->Manager().SwitchHelper());
    }

    // Counts occurrences of the text anywhere in the service's log, so "GET /region" also matches
    // longer paths that start that way. The search resumes one character after each hit.
    int Requests(const std::string& line) const {
        std::ifstream in(dataDir / "service.log");
        std::stringstream text;
        text << in.rdbuf();
        int count = 0;
        for (std::size_t at = text.str().find(line); at != std::string::npos; at = text.str().find(line, at + 1))
            ++count;
        return count;
    }

    // Success flags of the login events in arrival order; comparing the whole vector also proves
    // that there was just one.
    std::vector<bool> logins;
};

TEST_F(SwitchFetchTest, ScrambledConfigurationIsFetchedAppliedAndReported) {
    Fetch(RegionModeConfig());
    ASSERT_TRUE(WaitForLogin());
    Settle();
    EXPECT_EQ(logins, std::vector<bool>{true});  // from the host's login, started after the report
    EXPECT_TRUE(Helper().InitSucc());
    EXPECT_FALSE(Helper().IsAreaLimit());
    EXPECT_TRUE(switches->Manager().SwitchEnable());
    EXPECT_EQ(ads->AdLoopInterval(), 60);
    EXPECT_EQ(ads->GetLoopRatioByType(AdLoopType::Native), 50);
    // The ratios are cumulative: lpRtn gives 50, lpRti adds 30 to make 80, and lpRtr adds 20 to
    // make 100.
    EXPECT_EQ(ads->GetLoopRatioByType(AdLoopType::Interstitial), 80);
    EXPECT_EQ(ads->GetLoopRatioByType(AdLoopType::All), 100);
    EXPECT_EQ(ads->ClickRateList(), (std::vector<int>{30, 50}));  // ByteDance's list
    EXPECT_EQ(switches->DeviceIdses(), std::vector<std::string>{"dev-1"});
    // The url entry of the configuration becomes the verification address, with "${SERVICE}"
    // already replaced by the service.
    EXPECT_EQ(GameEntry::BuiltinData()->GetBuildInfo()->HeartbeatVerifyURL, ServiceBase() + "region");
    EXPECT_EQ(Reports(), std::vector<std::string>{"4711|1.2.0|127.0.0.1|中国|广东省|深圳市|南山区"});
    EXPECT_TRUE(log->Contains("开关配置: vc: 0, ivc: 1, swa: 0, ps: 1, ok: 1"));
    EXPECT_TRUE(log->Contains("用户地区: 中国,广东省,深圳市,南山区,127.0.0.1 (不受限)"));
}

TEST_F(SwitchFetchTest, MissingLoopKeysReadAsZeroAndAreApplied) {
    json config = RegionModeConfig();
    // Without lpItv the interval becomes 0 and not the built-in default, since the configuration
    // as a whole is still applied.
    config.erase("lpItv");
    config.erase("crtmt");
    Fetch(config);
    ASSERT_TRUE(WaitForLogin());
    EXPECT_EQ(ads->AdLoopInterval(), 0);
    EXPECT_TRUE(ads->ClickRateList().empty());
}

TEST_F(SwitchFetchTest, NoRegionRequestWhenTheConfigurationDoesNotNeedOne) {
    Fetch({{"ok", 1}, {"ivc", 1}, {"swa", 1}, {"tmSw", 1}, {"url", "${SERVICE}region"}}, GamePlatform::Android);
    ASSERT_TRUE(WaitForLogin());
    Settle();
    EXPECT_EQ(logins, std::vector<bool>{true});
    EXPECT_TRUE(switches->Manager().SwitchEnable());
    EXPECT_EQ(Requests("GET /region"), 0);
    // The report is still sent, with the ip and the four place fields empty because no region was
    // asked for.
    EXPECT_EQ(Reports(), std::vector<std::string>{"4711|1.2.0|||||"});
    EXPECT_TRUE(ads->ClickRateList().empty());  // not a mini-game platform
}

TEST_F(SwitchFetchTest, UnusableConfigurationLeavesTheSwitchesOff) {
    // ok must be 1: with 2 the configuration is rejected although ivc and swa would allow the
    // switches.
    Fetch({{"ok", 2}, {"ivc", 1}, {"swa", 1}});
    ASSERT_TRUE(WaitForLogin());
    Settle();
    EXPECT_EQ(logins, std::vector<bool>{false});
    EXPECT_FALSE(switches->Manager().SwitchEnable());
    EXPECT_TRUE(Reports().empty());
    EXPECT_TRUE(log->Contains("DefaultSwitchHelper: 开关配置不可用: ok = 2"));
    // A rejected configuration isn't applied, so the ad interval keeps its default, unlike a
    // missing lpItv in an accepted one.
    EXPECT_EQ(ads->AdLoopInterval(), AdComponent::DefaultAdLoopInterval);
}

TEST_F(SwitchFetchTest, WrongKeyCannotDescrambleTheConfiguration) {
    // This key has fifteen characters, as many as Key, so the case is about a wrong key and not a
    // wrong length.
    Fetch(RegionModeConfig(), GamePlatform::ByteDanceMiniGame, "another-key-123");
    ASSERT_TRUE(WaitForLogin());
    EXPECT_EQ(logins, std::vector<bool>{false});
    EXPECT_FALSE(switches->Manager().SwitchEnable());
    EXPECT_TRUE(log->Contains("DefaultSwitchHelper: 开关配置无法读取"));
}

TEST_F(SwitchFetchTest, WithoutKeySettingTheConfigurationStaysScrambled) {
    // The empty key makes MakeRoot leave the key asset unset. Init still runs to a failed login,
    // so the game isn't left waiting.
    Fetch(RegionModeConfig(), GamePlatform::ByteDanceMiniGame, "");
    ASSERT_TRUE(WaitForLogin());
    EXPECT_EQ(logins, std::vector<bool>{false});
    EXPECT_TRUE(log->Contains("SwitchComponent: 没有开关密钥设置"));
    EXPECT_TRUE(log->Contains("DefaultSwitchHelper: 开关配置无法读取"));
}

TEST_F(SwitchFetchTest, KeySettingOfTheWrongLengthIsRefused) {
    // Five characters are too few. The setting is reported as an error, and the login event still
    // arrives with false.
    Fetch(RegionModeConfig(), GamePlatform::ByteDanceMiniGame, "short");
    ASSERT_TRUE(WaitForLogin());
    EXPECT_EQ(logins, std::vector<bool>{false});
    EXPECT_TRUE(log->Contains(dh::LogLevel::Error, "SwitchComponent: 开关密钥设置无效"));
}

TEST_F(SwitchFetchTest, TypeMismatchInTheConfigurationIsAFailure) {
    json config = RegionModeConfig();
    // The text "1" isn't converted to the number 1; the mismatch fails the whole configuration.
    config["ok"] = "1";
    Fetch(config);
    ASSERT_TRUE(WaitForLogin());
    EXPECT_EQ(logins, std::vector<bool>{false});
    EXPECT_TRUE(log->Contains("key 'ok' should be a whole number"));
}

// One failing request: the name becomes part of the test name, route and mode go to ArmFault.
struct Fault {
    const char* name;
    const char* route;
    const char* mode;
    bool limited;  // the region request was the one that failed
};

class SwitchFaultTest : public SwitchFetchTest, public ::testing::WithParamInterface<Fault> {};

TEST_P(SwitchFaultTest, EndsInOneFailedLoginWithTheSwitchesOff) {
    const Fault& fault = GetParam();
    // Half a second is well below the 2000 ms delay armed below, so the delayed cases end by
    // timeout.
    dh::Framework::WebRequest().SetTimeout(0.5f);
    StartService(RegionModeConfig());
    // Armed before Launch, because Init starts the fetch. The count of 1 means a single failed
    // request is enough to end in a failed login.
    ArmFault(fault.route, fault.mode, 1, 2000);
    Root setup;
    setup.buildInfo = ServiceBuildInfo();
    setup.miniGameInfo = {{"GameId", "4711"}, {"GameVersion", "1.2.0"}};
    Launch(setup);
    ASSERT_TRUE(WaitForLogin());
    Settle();
    EXPECT_EQ(logins, std::vector<bool>{false});
    EXPECT_FALSE(switches->Manager().SwitchEnable());
    EXPECT_EQ(Helper().IsAreaLimit(), fault.limited);
    EXPECT_TRUE(Reports().empty());
    EXPECT_TRUE(log->Contains(dh::LogLevel::Warning, "DefaultSwitchHelper: "));
}

// A failing configuration request ends the run before the region is judged, so the area limit
// stays false. Once the region request itself fails, the user counts as limited.
INSTANTIATE_TEST_SUITE_P(Faults, SwitchFaultTest,
                         ::testing::Values(Fault{"ConfigurationHttp500", "config", "fail", false},
                                           Fault{"ConfigurationGarbled", "config", "garble", false},
                                           Fault{"ConfigurationTimesOut", "config", "delay", false},
                                           Fault{"RegionHttp500", "region", "fail", true},
                                           Fault{"RegionGarbled", "region", "garble", true},
                                           Fault{"RegionTimesOut", "region", "delay", true}),
                         [](const ::testing::TestParamInfo<Fault>& param) { return std::string(param.param.name); });

TEST_F(SwitchFetchTest, ConnectionRefusedEndsInAFailedLogin) {
    Root setup;
    // No service is started here; port 1 refuses the connection. The expected log line shows how
    // the address is made: SwUrl, then "dfs/id=" and the GameId.
    setup.buildInfo = {{"SwUrl", "http://127.0.0.1:1/"}, {"UseRemoteServer", true}};
    setup.miniGameInfo = {{"GameId", "4711"}};
    Launch(setup);
    ASSERT_TRUE(WaitForLogin());
    EXPECT_EQ(logins, std::vector<bool>{false});
    EXPECT_FALSE(switches->Manager().SwitchEnable());
    EXPECT_TRUE(log->Contains("DefaultSwitchHelper: 请求失败: http://127.0.0.1:1/dfs/id=4711"));
}

TEST_F(SwitchFetchTest, RegionAnswerWithoutTheCityPathCountsAsLimited) {
    // The answer has a region object with a province but no city, so the path "data|region|city"
    // breaks at its last level. The empty area is present and isn't what fails.
    StartService(RegionModeConfig(),
                 {{"data", {{"country", "中国"}, {"ip", "1"}, {"area", ""}, {"region", {{"province", "广东省"}}}}}});
    Root setup;
    setup.buildInfo = ServiceBuildInfo();
    setup.miniGameInfo = {{"GameId", "4711"}, {"GameVersion", "1.2.0"}};
    Launch(setup);
    ASSERT_TRUE(WaitForLogin());
    EXPECT_EQ(logins, std::vector<bool>{false});
    EXPECT_TRUE(Helper().IsAreaLimit());
    EXPECT_FALSE(Helper().InitSucc());
    EXPECT_TRUE(log->Contains("the region answer has no 'data|region|city'"));
}

TEST_F(SwitchFetchTest, LocalBuildsFetchFromTheTestServerButReportToTheRealOne) {
    StartService({{"ok", 1}, {"ivc", 1}, {"swa", 1}, {"tmSw", 1}, {"url", "${SERVICE}region"}});
    Root setup;
    // With UseRemoteServer false the configuration comes from SwUrlTestLocal, while the report
    // still goes to SwUrl. Giving the two different addresses shows which one each request used.
    setup.buildInfo = {{"SwUrl", "http://127.0.0.1:1/"}, {"UseRemoteServer", false}};
    setup.miniGameInfo = {{"GameId", "4711"}, {"GameVersion", "1.2.0"}, {"SwUrlTestLocal", ServiceBase()}};
    Launch(setup);
    ASSERT_TRUE(WaitForLogin());
    Settle();
    EXPECT_EQ(logins, std::vector<bool>{true});
    EXPECT_TRUE(switches->Manager().SwitchEnable());
    EXPECT_EQ(Requests("GET /dfs/id=4711"), 1);
    // The failed report doesn't change the login result, which stays true.
    EXPECT_TRUE(Reports().empty());  // went to SwUrl, which refuses
    EXPECT_TRUE(log->Contains("http://127.0.0.1:1/gameOpNormal"));
}

TEST_F(SwitchFetchTest, TestDeviceSwitchesOnOnlyWhenTheMiniGameAllowsTestDevices) {
    Fetch(RegionModeConfig());
    ASSERT_TRUE(WaitForLogin());
    switches->CheckTestDevice("dev-1");
    EXPECT_FALSE(switches->IsTestDevice());  // IsUseTestDev was false
    MiniGameInfo info;
    info.IsUseTestDev = true;
    info.GameId = "4711";
    // Without this, WaitForLogin would return at once on the event of the first Init, before the
    // second fetch is done.
    logins.clear();
    switches->Init(info);
    ASSERT_TRUE(WaitForLogin());
    switches->CheckTestDevice("dev-1");
    EXPECT_TRUE(switches->IsTestDevice());
    // Each check decides anew: dev-2 isn't in dvids, so the flag set for dev-1 goes back to false.
    switches->CheckTestDevice("dev-2");
    EXPECT_FALSE(switches->IsTestDevice());
}

// The config entries are laid over RegionModeConfig; limited is the expected verdict.
struct TableCase {
    const char* name;
    json config;
    bool limited;
};

class SwitchAreaTableTest : public SwitchFetchTest, public ::testing::WithParamInterface<TableCase> {};

TEST_P(SwitchAreaTableTest, ServiceConfigurationDecidesTheLimit) {
    json config = RegionModeConfig();
    // update replaces whole top-level values, so a new areas list takes the place of the old one
    // instead of being added to it.
    config.update(GetParam().config);
    Fetch(config);
    ASSERT_TRUE(WaitForLogin());
    Settle();
    // A limited user still gets a successful login and one report; only the switches stay off.
    EXPECT_EQ(logins, std::vector<bool>{true});
    EXPECT_EQ(Helper().IsAreaLimit(), GetParam().limited);
    EXPECT_EQ(switches->Manager().SwitchEnable(), !GetParam().limited);
    EXPECT_EQ(Reports().size(), 1u);
}

// Place names match without their suffix: 广东 hits 广东省 and 深圳 hits 深圳市. CountryNotListed empties
// areas so that the country alone decides. VersionUnderReview and ReviewPassed differ only in ps,
// with cvn equal to the GameVersion that Fetch sets, so ps decides between limited and free.
INSTANTIATE_TEST_SUITE_P(
    Table, SwitchAreaTableTest,
    ::testing::Values(TableCase{"RegionModeElsewhere", json::object(), false},
                      TableCase{"InvalidForThisGame", {{"ivc", 0}, {"swa", 1}}, true},
                      TableCase{"DefaultBlockOnTheProvince", {{"tmSw", 1}, {"baDef", "广东"}}, true},
                      TableCase{"RemoteAreaOnTheCity", {{"areas", {"深圳"}}}, true},
                      TableCase{"CountryNotListed", {{"countries", {"美国"}}, {"areas", json::array()}}, true},
                      TableCase{
                          "VersionUnderReview", {{"tmSw", 1}, {"ps", 0}, {"cvn", "1.2.0"}, {"blkCpLc", true}}, true},
                      TableCase{"ReviewPassed", {{"tmSw", 1}, {"ps", 1}, {"cvn", "1.2.0"}, {"blkCpLc", true}}, false},
                      TableCase{"TimeSlotOff", {{"tmSw", 0}, {"blkCpLc", true}}, true}),
    [](const ::testing::TestParamInfo<TableCase>& param) { return std::string(param.param.name); });

}  // namespace
}  // namespace KorvelGame::test
