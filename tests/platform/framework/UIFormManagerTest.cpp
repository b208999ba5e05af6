/*
 * Drives the form manager through opening, loading, closing and scene changes. OpenUIForm returns
 * a serial id at once, but the form object and its callbacks appear in the following Step, so the
 * tests check the state on both sides of that Step. Forms are built from JSON resources that SetUp
 * writes, and their component is found through the type name registered there. TipsForm records
 * its callbacks in a journal shared by the whole file, which SetUp empties before each test.
 */
#include "platform/framework/UIFormManager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "FrameworkFixture.h"
#include "platform/core/GameObject.h"
#include "platform/core/TypeRegistry.h"
#include "platform/framework/Framework.h"
#include "platform/framework/UIFormLogic.h"

namespace dh::test {
namespace {

// Global because the manager creates the form instances itself, which leaves a test no chance to
// pass them a journal of its own.
std::vector<std::string> formJournal;

class TipsForm : public UIFormLogic {
protected:
    void OnInit(const UserData&) override { formJournal.push_back("init"); }
    void OnOpen(const UserData& userData) override {
        // The pointer form of any_cast gives null instead of throwing when the user data is empty
        // or holds another type. A form opened without user data is therefore recorded as "open
        // -".
        const std::string* text = std::any_cast<std::string>(&userData);
        formJournal.push_back("open " + (text ? *text : std::string("-")));
    }
    void OnClose(bool, const UserData&) override { formJournal.push_back("close"); }
};

class UIFormManagerTest : public FrameworkFixture {
protected:
    void SetUp() override {
        FrameworkFixture::SetUp();
        formJournal.clear();
        // The name must match the "type" in the JSON below, which is how the loader gets from the
        // resource to this class.
        TypeRegistry::Instance().Register<TipsForm, UIFormLogic>("Test.TipsForm");
        WriteResource(
            "UI/UIForms/TipsForm",
            R"({"name": "TipsForm", "components": [{"type": "Test.TipsForm"}], "children": [{"name": "Panel"}]})");
        // A prefab with no components, so it loads as an object but has no form logic on its root.
        // That gives a second way to fail besides a missing resource.
        WriteResource("UI/UIForms/Plain", R"({"name": "Plain"})");
    }
    UIFormManager& ui() { return Framework::UI(); }
};

TEST_F(UIFormManagerTest, AFormOpensInTheNextUpdateWithItsUserDataUnderItsGroup) {
    std::optional<int> id = ui().OpenUIForm("UI/UIForms/TipsForm", "Default", false, true, std::string("hello"));
    ASSERT_TRUE(id.has_value());
    EXPECT_TRUE(ui().IsLoadingUIForm(*id));
    EXPECT_FALSE(ui().HasUIForm(*id));
    EXPECT_TRUE(formJournal.empty());
    Step();
    EXPECT_TRUE(ui().HasUIForm(*id));
    EXPECT_EQ(formJournal, (std::vector<std::string>{"init", "open hello"}));
    UIFormLogic* form = ui().GetUIForm(*id);
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->SerialId(), *id);
    EXPECT_EQ(form->GetGameObject().Path(), "UI Form Instances/Default/TipsForm");
}

TEST_F(UIFormManagerTest, ASingleInstanceFormIsRefusedWhileLoadingAndWhileOpen) {
    std::optional<int> first = ui().OpenUIForm("UI/UIForms/TipsForm", "Default", false, false);
    ASSERT_TRUE(first.has_value());
    // The first form exists only as a pending load here, so the refusal has to take loading forms
    // into account as well as open ones.
    EXPECT_EQ(ui().OpenUIForm("UI/UIForms/TipsForm", "Default", false, false), std::nullopt) << "loading";
    Step();
    EXPECT_EQ(ui().OpenUIForm("UI/UIForms/TipsForm", "Default", false, false), std::nullopt) << "open";
    Step();
    EXPECT_EQ(ui().Count(), 1);
    // One init and one open prove that neither refused call left a queued load behind.
    EXPECT_EQ(formJournal, (std::vector<std::string>{"init", "open -"}));
    ASSERT_TRUE(ui().CloseUIForm(*first));
    Step();
    std::optional<int> again = ui().OpenUIForm("UI/UIForms/TipsForm", "Default", false, false);
    ASSERT_TRUE(again.has_value());
    EXPECT_GT(*again, *first) << "serial ids are never reused";
}

TEST_F(UIFormManagerTest, AMultiInstanceFormOpensAsOftenAsAsked) {
    std::optional<int> a = ui().OpenUIForm("UI/UIForms/TipsForm", "Default", true, false);
    std::optional<int> b = ui().OpenUIForm("UI/UIForms/TipsForm", "Default", true, false);
    ASSERT_TRUE(a && b);
    EXPECT_NE(*a, *b);
    Step();
    EXPECT_TRUE(ui().HasUIForm(*a));
    EXPECT_TRUE(ui().HasUIForm(*b));
}

TEST_F(UIFormManagerTest, ClosingCallsOnCloseAndRemovesTheObject) {
    std::optional<int> id = ui().OpenUIForm("UI/UIForms/TipsForm", "Default", false, false);
    Step();
    // Ref is a checked reference that turns false once its object is destroyed. It must be taken
    // while the form is open, because GetUIForm can no longer supply the object afterwards.
    Ref<GameObject> object(&ui().GetUIForm(*id)->GetGameObject());
    ui().GetUIForm(*id)->Close();
    // OnClose runs inside Close and the id is forgotten immediately, while the game object is
    // checked for destruction only after the next Step.
    EXPECT_EQ(formJournal.back(), "close");
    EXPECT_FALSE(ui().HasUIForm(*id));
    EXPECT_FALSE(ui().CloseUIForm(*id)) << "already closed";
    Step();
    EXPECT_FALSE(object);
}

TEST_F(UIFormManagerTest, ClosingALoadingFormCancelsIt) {
    std::optional<int> id = ui().OpenUIForm("UI/UIForms/TipsForm", "Default", false, false);
    ASSERT_TRUE(ui().CloseUIForm(*id));
    Step();
    // Since the load was cancelled before its Step, not even OnInit may run.
    EXPECT_TRUE(formJournal.empty());
    EXPECT_EQ(ui().Count(), 0);
}

TEST_F(UIFormManagerTest, AFormThatCannotBeLoadedIsReportedAndForgotten) {
    std::optional<int> missing = ui().OpenUIForm("UI/UIForms/Nowhere", "Default", false, false);
    std::optional<int> plain = ui().OpenUIForm("UI/UIForms/Plain", "Default", false, false);
    Step();
    EXPECT_FALSE(ui().HasUIForm(*missing));
    EXPECT_FALSE(ui().HasUIForm(*plain));
    EXPECT_TRUE(log->Contains(LogLevel::Error, "UI form UI/UIForms/Nowhere cannot be opened"));
    EXPECT_TRUE(log->Contains(LogLevel::Error,
                              "UI form UI/UIForms/Plain cannot be opened: its root object has no form component"));
    // An id is handed out again for the same single-instance asset, which would be refused if the
    // failed load were still listed as loading.
    EXPECT_TRUE(ui().OpenUIForm("UI/UIForms/Nowhere", "Default", false, false).has_value()) << "nothing left behind";
}

TEST_F(UIFormManagerTest, FormsSurviveSceneLoads) {
    std::optional<int> id = ui().OpenUIForm("UI/UIForms/TipsForm", "Default", false, false);
    Step();
    // The new scene has an empty object list, so the form can still be there only if it is kept
    // apart from the scene's own objects.
    ASSERT_TRUE(world->LoadSceneFromJson("next", nlohmann::json{{"objects", nlohmann::json::array()}}, "next.json"));
    Step();
    EXPECT_TRUE(ui().HasUIForm(*id));
}

}  // namespace
}  // namespace dh::test
