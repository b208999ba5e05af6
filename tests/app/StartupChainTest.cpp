#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/Modules.h"
#include "platform/core/Application.h"
#include "platform/core/GameObject.h"
#include "platform/core/TypeRegistry.h"
#include "platform/core/World.h"
#include "platform/framework/Framework.h"
#include "platform/framework/ProcedureManager.h"
#include "platform/framework/SettingsStore.h"
#include "platform/host/DesktopHost.h"
#include "platform/tween/Tweener.h"
#include "platform/ui/Button.h"
#include "publisher/forms/PrivacyForm.h"
#include "tests/support/WorldFixture.h"

namespace dh::test {
namespace {

using Order = std::vector<std::string>;

// The launcher scenes run headless through the whole start-up chain.
class StartupChainTest : public WorldFixture {
protected:
    void SetUp() override {
        WorldFixture::SetUp();
        Framework::Reset();
        RegisterAllTypes();
        DesktopHost::InstallProfile();
    }
    void TearDown() override {
        DesktopHost::Uninstall();
        WorldFixture::TearDown();
        Framework::Reset();
    }

    // Frames until `done` or `frames` have passed.
    bool Run(const std::function<bool()>& done, int frames = 1500) {
        for (int i = 0; i < frames && !done(); ++i) Step(1, 1.0f / 60.0f);
        return done();
    }
    // The procedures the chain entered, in order, as it logged them.
    Order Entered() const {
        const std::string mark = "进入流程 KorvelGame.";
        Order order;
        for (const LogMessage& m : log->Messages())
            if (m.text.rfind(mark, 0) == 0) order.push_back(m.text.substr(mark.size()));
        return order;
    }
    std::string Last() const { return Entered().empty() ? "nothing" : Entered().back(); }
    std::string Scene() const { return World::Current().ActiveScene().Name(); }
    static KorvelGame::PrivacyForm* Privacy() { return FindObjectOfType<KorvelGame::PrivacyForm>(); }
    static void Press(const Ref<GameObject>& button) { button->GetComponent<Button>()->Press(); }

};

const Order miniGamePath = {"ProcedureLaunch", "ProcedureInitResources", "ProcedurePreloadLaunchRes", "ProcedurePrivacy",
                            "ProcedureLogin", "ProcedureSplash", "ProcedureHealth", "ProcedurePreload",
                            "ProcedureChangeScene", "ProcedureFreeGame"};

TEST_F(StartupChainTest, ConsentGivenOnTheMiniGamePathLeadsToTheMainMenuAndIsRemembered) {
    ASSERT_TRUE(world->LoadScene("launcher"));
    ASSERT_TRUE(Run([] { return Privacy() && Privacy()->IsOpen(); }));
    EXPECT_TRUE(Privacy()->IsConsentMode());
    EXPECT_FALSE(Privacy()->_BtnOk->ActiveSelf());
    Step(20);  // the form has faded in
    Press(Privacy()->_BtnAgree);
    ASSERT_TRUE(Run([&] { return Scene() == "main_menu"; })) << "stuck in " << Last();
    EXPECT_EQ(Entered(), miniGamePath);
    Framework::Setting().Load();
    EXPECT_TRUE(Framework::Setting().GetBool("Setting.PrivacyAgree"));
    // The heartbeat starts at the end; without a service the switches stay off.
    EXPECT_TRUE(log->Contains(LogLevel::Warning, "DefaultSwitchHelper"));
}

TEST_F(StartupChainTest, RefusedConsentQuitsWithoutStoringIt) {
    ASSERT_TRUE(world->LoadScene("launcher"));
    ASSERT_TRUE(Run([] { return Privacy() && Privacy()->IsOpen(); }));
    Step(20);
    Press(Privacy()->_BtnQuit);
    EXPECT_TRUE(Application::QuitRequested());
    Step(5);
    EXPECT_EQ(Last(), "ProcedurePrivacy");
    EXPECT_EQ(Scene(), "launcher");
    Framework::Setting().Load();
    EXPECT_FALSE(Framework::Setting().GetBool("Setting.PrivacyAgree"));
}

TEST_F(StartupChainTest, RememberedConsentPassesWithoutTheForm) {
    Framework::Setting().SetBool("Setting.PrivacyAgree", true);
    Framework::Setting().Save();
    ASSERT_TRUE(world->LoadScene("launcher"));
    ASSERT_TRUE(Run([&] { return Scene() == "main_menu"; })) << "stuck in " << Last();
    EXPECT_EQ(Entered(), miniGamePath);
    EXPECT_EQ(Privacy(), nullptr);
}

TEST_F(StartupChainTest, TheAndroidHostAsksForConsentItselfAndLogsIn) {
    ASSERT_TRUE(world->LoadScene("launcher_android"));
    ASSERT_TRUE(Run([&] { return Scene() == "main_menu"; })) << "stuck in " << Last();
    // The desktop host's switches are off: no splash advertisement is asked for.
    EXPECT_EQ(Entered(), (Order{"ProcedureLaunch", "ProcedureInitResources", "ProcedurePreloadLaunchRes", "ProcedurePrivacy",
                            "ProcedureLogin", "ProcedureSplash", "ProcedureHealth", "ProcedurePreload",
                            "ProcedureChangeScene", "ProcedureFreeGame"}));
    Framework::Setting().Load();
    EXPECT_TRUE(Framework::Setting().GetBool("Setting.PrivacyAgree"));
}

}  // namespace
}  // namespace dh::test
