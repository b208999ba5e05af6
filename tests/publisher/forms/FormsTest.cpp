/*
 * Opens the publisher's forms through the UI framework, with the real build records and data
 * tables, and drives them by clicks and by frames of simulated time. A test passes user data to
 * Open, steps the world until the form exists, then acts on the form object and looks at its
 * fields, the open form list, the settings or the time scale. Forms that end a start-up stage
 * receive a procedure as user data and report back through its EnterNext, which the tests count.
 * The framework is global state, so the fixture resets it around every test.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/AssetStore.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/framework/BuiltinResources.h"
#include "platform/framework/DataTableManager.h"
#include "platform/framework/Framework.h"
#include "platform/framework/LocalizationManager.h"
#include "platform/framework/ProcedureManager.h"
#include "platform/framework/SettingsStore.h"
#include "platform/framework/UIFormManager.h"
#include "platform/render/RenderTypes.h"
#include "platform/tween/Tweener.h"
#include "publisher/forms/DialogForm.h"
#include "publisher/forms/GamePause.h"
#include "publisher/forms/HealthForm.h"
#include "publisher/forms/IFormProcedure.h"
#include "publisher/forms/NetworkTipsForm.h"
#include "publisher/forms/PrivacyForm.h"
#include "publisher/forms/PublisherFormsTypes.h"
#include "publisher/forms/SplashForm.h"
#include "publisher/shell/AssetUtility.h"
#include "publisher/shell/BuiltinDataComponent.h"
#include "publisher/shell/GameEntry.h"
#include "publisher/shell/TextAsset.h"
#include "publisher/shell/UIExtension.h"
#include "tests/support/WorldFixture.h"

namespace KorvelGame::test {
namespace {

// A procedure that counts how often a form hands control back.
class Waiting final : public dh::Object, public IFormProcedure {
public:
    void EnterNext() override { ++entered; }
    int entered = 0;
};

class FormsTest : public dh::test::WorldFixture {
protected:
    // The order matters: types are registered and the resource root is set before the framework
    // starts, and build data and tables are loaded before any form opens, as forms are found by
    // their table id and read the build records.
    void SetUp() override {
        WorldFixture::SetUp();
        dh::Framework::Reset();
        dh::RegisterRenderTypes();
        RegisterPublisherFormsTypes();
        dh::Framework::Resource().SetRoot("publisher");
        dh::Framework::Start();
        // The shipped build records, on a root of their own.
        root = dh::GameObject::Create("App Kernel");
        // The root is inactive while its components are added and the asset is assigned, so
        // nothing on it starts with the build info still missing.
        root->SetActive(false);
        root->AddComponent<GameEntry>();
        auto* data = root->AddComponent<BuiltinDataComponent>();
        data->m_BuildInfoTextAsset = dh::AssetStore::Load<TextAsset>("publisher/BuildInfo");
        root->SetActive(true);
        data->InitBuildInfo();
        for (const char* table : {"UIForm", "UISound"})
            dh::Framework::DataTable().LoadDataTable(AssetUtility::GetDataRowClass(table),
                                                     AssetUtility::GetDataTableAsset(table));
        Step();
    }
    // Runs in the reverse order of SetUp: the world goes first, while the framework its forms use
    // is still there.
    void TearDown() override {
        WorldFixture::TearDown();
        dh::Framework::Reset();
    }
    template <class F>
    F* Open(UIFormId id, dh::UserData userData = {}) {
        // OpenUIForm gives no serial when it fails. Open then returns null, as it also does when
        // the opened form is of another type, so callers check the result before using it.
        std::optional<int> serial = UIExtension::OpenUIForm(id, std::move(userData));
        // The form is looked up only after a frame, which gives the framework time to create it.
        Step();
        return serial ? dynamic_cast<F*>(dh::Framework::UI().GetUIForm(*serial)) : nullptr;
    }
    // Seconds of frames of 1/60 s.
    void Wait(float seconds) { Step(static_cast<int>(seconds * 60.0f + 0.5f), 1.0f / 60.0f); }

    dh::GameObject* root = nullptr;
    Waiting procedure;
};

TEST_F(FormsTest, TheSplashBrandFollowsTheDeveloperCompanyInTableOrder) {
    EXPECT_EQ(SplashForm::LogoResource("Tarvo Selka"), "Logos/logo_tv_min");
    // The name begins with the word that gives the om logo when it stands alone, yet the sk logo
    // is chosen. The order of the table decides, not the position in the name.
    EXPECT_EQ(SplashForm::LogoResource("Omri and Selka"), "Logos/logo_sk_min");
    EXPECT_EQ(SplashForm::LogoResource("Omri"), "Logos/logo_om_min");
    EXPECT_EQ(SplashForm::LogoResource("Korvel"), "Logos/logo_kv_min");
}

TEST_F(FormsTest, TheSplashHandsBackOnceWhenItsLogoSequenceEnds) {
    // The cast picks the dh::Object base of the procedure, because user data keeps the static type
    // it is given.
    auto* splash = Open<SplashForm>(UIFormId::SplashForm, static_cast<dh::Object*>(&procedure));
    ASSERT_NE(splash, nullptr);
    ASSERT_NE(splash->LogoSequence(), nullptr);
    // The steps add up to 3.2 seconds, so the form is still playing after 3.0 and done after 3.4.
    EXPECT_NEAR(splash->LogoSequence()->Duration(), 0.4f + 0.1f + 0.6f + 0.4f + 0.2f + 1.5f, 1e-4f);
    Wait(3.0f);
    EXPECT_EQ(procedure.entered, 0);
    Wait(0.4f);
    EXPECT_EQ(procedure.entered, 1);
    EXPECT_FALSE(dh::Framework::UI().HasUIForm("UI/UIForms/SplashForm"));
    // One more second passes to show that the finished sequence does not call the procedure again.
    Wait(1.0f);
    EXPECT_EQ(procedure.entered, 1);
}

// A form opened without user data has nobody to hand control back to, so no sequence is built.
TEST_F(FormsTest, WithoutItsProcedureTheSplashPlaysNothing) {
    auto* splash = Open<SplashForm>(UIFormId::SplashForm);
    ASSERT_NE(splash, nullptr);
    EXPECT_EQ(splash->LogoSequence(), nullptr);
}

TEST_F(FormsTest, TheHealthNoticeStaysForTheHealthTimeAndShowsTheRecords) {
    auto* health = Open<HealthForm>(UIFormId::HealthForm, static_cast<dh::Object*>(&procedure));
    ASSERT_NE(health, nullptr);
    EXPECT_NE(health->_CopyrightInfoText->text.find("著作权人：Korvel Games"), std::string::npos);
    EXPECT_NE(health->m_AgeImage->sprite.Get(), nullptr) << "the 16+ badge";
    // The duration is read from the build records, so changing the shipped value does not break
    // this test. The two waits check 0.1 seconds before and 0.1 seconds after it.
    const float healthTime = GameEntry::Build()->HealthTime;
    Wait(healthTime - 0.1f);
    EXPECT_EQ(procedure.entered, 0);
    Wait(0.2f);
    EXPECT_EQ(procedure.entered, 1);
}

TEST_F(FormsTest, ThePrivacyTextReadOnlyShowsOnlyOkWhichFadesOutWithoutConsent) {
    // The absence of a procedure selects the read-only mode; with one, the same form asks for
    // consent.
    auto* privacy = Open<PrivacyForm>(UIFormId::PrivacyForm);
    ASSERT_NE(privacy, nullptr);
    EXPECT_FALSE(privacy->IsConsentMode());
    EXPECT_TRUE(privacy->_BtnOk->ActiveSelf());
    EXPECT_FALSE(privacy->_BtnAgree->ActiveSelf());
    EXPECT_FALSE(privacy->_BtnQuit->ActiveSelf());
    EXPECT_EQ(privacy->_ContentText->text.find("科维尔游戏"), std::string::npos) << "the company name is the build's";
    EXPECT_NE(privacy->_ContentText->text.find("Korvel"), std::string::npos);
    privacy->OnBtnOkClick();
    Step();
    EXPECT_TRUE(dh::Framework::UI().HasUIForm("UI/UIForms/PrivacyForm")) << "it fades first";
    Wait(0.3f);
    EXPECT_FALSE(dh::Framework::UI().HasUIForm("UI/UIForms/PrivacyForm"));
    // Reading the text is not agreeing, so the key must not exist at all, not even as false.
    EXPECT_FALSE(dh::Framework::Setting().HasSetting("Setting.PrivacyAgree"));
}

TEST_F(FormsTest, AgreeingStoresConsentAndHandsBack) {
    auto* privacy = Open<PrivacyForm>(UIFormId::PrivacyForm, static_cast<dh::Object*>(&procedure));
    ASSERT_NE(privacy, nullptr);
    EXPECT_TRUE(privacy->_BtnAgree->ActiveSelf());
    EXPECT_FALSE(privacy->_BtnOk->ActiveSelf());
    privacy->OnBtnAgreeClick();
    EXPECT_EQ(procedure.entered, 1);
    // Unlike OK, agreeing closes the form at once, with no frame stepped in between.
    EXPECT_FALSE(dh::Framework::UI().HasUIForm("UI/UIForms/PrivacyForm"));
    // Loading the settings again shows that the consent was saved and not merely set in memory.
    dh::Framework::Setting().Load();
    EXPECT_TRUE(dh::Framework::Setting().GetBool("Setting.PrivacyAgree"));
}

TEST_F(FormsTest, ADialogShowsItsModeAndDefaultButtonTextsAndPausesTheGameWhileOpen) {
    // Only the cancel text is put in the dictionary, because params leaves that one empty and the
    // dialog must look up its default.
    dh::Framework::Localization().ParseDictionary(R"({"Dialog.CancelButton": "取消"})");
    std::string confirmedWith;
    DialogParams params;
    // Mode counts from 1 and the mode objects from 0, so mode 2 shows the object at index 1.
    params.Mode = 2;
    params.Title = "提示";
    params.Message = "继续？";
    params.PauseGame = true;
    params.ConfirmText = "确定";
    params.UserData = "data";
    params.OnClickConfirm = [&](const std::string& userData) { confirmedWith = userData; };
    auto* dialog = Open<DialogForm>(UIFormId::DialogForm, params);
    ASSERT_NE(dialog, nullptr);
    EXPECT_FALSE(dialog->m_ModeObjects[0]->ActiveSelf());
    EXPECT_TRUE(dialog->m_ModeObjects[1]->ActiveSelf());
    EXPECT_FALSE(dialog->m_ModeObjects[2]->ActiveSelf());
    EXPECT_EQ(dialog->m_ConfirmTexts[1]->text, "确定");
    EXPECT_EQ(dialog->m_CancelTexts[0]->text, "取消");
    EXPECT_EQ(dh::Time::timeScale, 0.0f);
    // One click does three things before the next frame: it passes UserData to the callback,
    // restores the time scale and closes the dialog.
    dialog->OnConfirmButtonClick();
    EXPECT_EQ(confirmedWith, "data");
    EXPECT_EQ(dh::Time::timeScale, 1.0f);
    EXPECT_FALSE(dh::Framework::UI().HasUIForm("UI/UIForms/DialogForm"));
}

TEST_F(FormsTest, TheTipsFormCountsDotsOncePerSecondWhileConnecting) {
    auto* tips = Open<NetworkTipsForm>(UIFormId::NetworkTipsForm);
    ASSERT_NE(tips, nullptr);
    EXPECT_FALSE(tips->IsConnecting());
    EXPECT_FALSE(tips->m_ButtonTry->interactable) << "until the panel has scaled in";
    Wait(0.5f);
    EXPECT_TRUE(tips->m_ButtonTry->interactable);
    tips->OnBtnTryClick();
    EXPECT_TRUE(tips->IsConnecting());
    EXPECT_FALSE(tips->m_ButtonTry->interactable);
    // The checks then fall near 0.05, 1.05, 2.05, 3.05 and 4.05 seconds after the click, so a
    // frame more or less cannot change the number of dots.
    Wait(0.05f);  // off the second marks
    std::vector<std::string> shown = {tips->TipsText->text};
    for (int i = 0; i < 4; ++i) {
        Wait(1.0f);
        shown.push_back(tips->TipsText->text);
    }
    // The dots run from none to three and start over, which makes the cycle four seconds long.
    EXPECT_EQ(shown, (std::vector<std::string>{"连接中", "连接中.", "连接中..", "连接中...", "连接中"}));
}

}  // namespace
}  // namespace KorvelGame::test
