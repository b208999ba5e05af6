/*
 * Checks how forms and dialogs are opened. UIExtension looks a form up by its id in the UIForm
 * data table, so the table must be loaded before anything opens, and the row's form is then
 * requested from the UI manager. ProcedureBase::OpenDialog asks the current procedure whether
 * native dialogs are in use, and either opens the dialog form or runs the confirm action at once.
 * No test steps the world after opening, so the forms are still loading when they are checked.
 */
#include <gtest/gtest.h>

#include "ShellFixture.h"
#include "platform/framework/DataTableManager.h"
#include "platform/framework/ProcedureManager.h"
#include "platform/framework/UIFormManager.h"
#include "publisher/shell/AssetUtility.h"
#include "publisher/shell/DRUIForm.h"
#include "publisher/shell/ProcedureBase.h"
#include "publisher/shell/UIExtension.h"

namespace KorvelGame::test {
namespace {

// The answer is a template parameter, so the two variants are separate types and can each be
// started by type.
template <bool Native>
class DialogProcedure : public ProcedureBase {
public:
    bool UseNativeDialog() const override { return Native; }
};

class UIFormsTest : public ShellFixture {
protected:
    void LoadFormTable() {
        dh::Framework::DataTable().LoadDataTable(AssetUtility::GetDataRowClass("UIForm"),
                                                 AssetUtility::GetDataTableAsset("UIForm"));
        // The table is there only after a framework update. A failed assertion below leaves just
        // this helper, not the test that called it.
        Step();
        ASSERT_NE(dh::Framework::DataTable().GetDataTable<DRUIForm>(), nullptr);
    }
    template <bool Native>
    void EnterProcedure() {
        std::vector<std::unique_ptr<dh::Procedure>> list;
        list.push_back(std::make_unique<DialogProcedure<Native>>());
        // The manager takes ownership of the procedures, and Initialize has to come before Start,
        // which picks the procedure by its type.
        ASSERT_TRUE(dh::Framework::Procedure().Initialize(std::move(list)));
        dh::Framework::Procedure().Start<DialogProcedure<Native>>();
    }
};

TEST_F(UIFormsTest, TheNetworkTipsFormOpensOnceUntilItIsClosed) {
    LoadFormTable();
    std::optional<int> first = UIExtension::OpenUIForm(UIFormId::NetworkTipsForm);
    ASSERT_TRUE(first.has_value());
    EXPECT_TRUE(dh::Framework::UI().IsLoadingUIForm("UI/UIForms/NetworkTipsForm"));
    EXPECT_TRUE(UIExtension::HasUIForm(UIFormId::NetworkTipsForm));
    // The form is still loading at this point, which already counts as open. Closing it by its
    // serial id, even before it has loaded, makes room for a new one.
    EXPECT_EQ(UIExtension::OpenUIForm(UIFormId::NetworkTipsForm), std::nullopt);
    dh::Framework::UI().CloseUIForm(*first);
    EXPECT_TRUE(UIExtension::OpenUIForm(UIFormId::NetworkTipsForm).has_value());
}

TEST_F(UIFormsTest, DialogsMayOpenMoreThanOnce) {
    LoadFormTable();
    EXPECT_TRUE(UIExtension::OpenUIForm(UIFormId::DialogForm).has_value());
    EXPECT_TRUE(UIExtension::OpenUIForm(UIFormId::DialogForm).has_value());
}

TEST_F(UIFormsTest, WithoutTheTableNothingOpens) {
    EXPECT_EQ(UIExtension::OpenUIForm(UIFormId::NetworkTipsForm), std::nullopt);
    // 103 is the id of the network tips form, and the warning names it because without the table
    // there is no asset name to report.
    EXPECT_TRUE(log->Contains(dh::LogLevel::Warning, "Can not load UI form '103' from data table."));
    EXPECT_EQ(dh::Framework::UI().Count(), 0);
}

TEST_F(UIFormsTest, UnderANativeDialogProcedureTheConfirmActionRunsAtOnce) {
    LoadFormTable();
    EnterProcedure<true>();
    std::string confirmedWith;
    DialogParams params;
    params.UserData = "reward";
    // The lambda captures a local by reference, which is fine here because OpenDialog runs it
    // before returning.
    params.OnClickConfirm = [&](const std::string& userData) { confirmedWith = userData; };
    ProcedureBase::OpenDialog(params);
    EXPECT_EQ(confirmedWith, "reward");
    EXPECT_EQ(dh::Framework::UI().Count(), 0);
}

TEST_F(UIFormsTest, OtherwiseTheDialogFormOpensWithTheParameters) {
    LoadFormTable();
    EnterProcedure<false>();
    bool confirmed = false;
    DialogParams params;
    params.Title = "t";
    params.OnClickConfirm = [&](const std::string&) { confirmed = true; };
    ProcedureBase::OpenDialog(params);
    // The confirm action now waits for the player, so opening the form must not run it.
    EXPECT_FALSE(confirmed);
    EXPECT_TRUE(dh::Framework::UI().IsLoadingUIForm("UI/UIForms/DialogForm"));
}

}  // namespace
}  // namespace KorvelGame::test
