/*
 * Applies the launch setup to the built-in data and lets the chain go on only if the build and
 * mini-game records are there. OnEnter does the work and OnUpdate moves on while nothing has
 * failed. Fail sets the flag that holds the chain, logs the cause and opens a dialog whose confirm
 * button quits.
 */
#include "publisher/startup/ProcedureLaunch.h"

#include "platform/core/Application.h"
#include "platform/core/Log.h"
#include "platform/framework/DataTableManager.h"
#include "publisher/services/HeartbeatComponent.h"
#include "publisher/services/PublisherComponent.h"
#include "publisher/shell/AssetUtility.h"
#include "publisher/shell/BuildInfo.h"
#include "publisher/shell/BuiltinDataComponent.h"
#include "publisher/shell/LaunchSetup.h"
#include "publisher/shell/UIExtension.h"
#include "publisher/startup/ProcedureInitResources.h"

namespace KorvelGame {

void ProcedureLaunch::OnEnter(dh::ProcedureManager& machine) {
    StartupProcedure::OnEnter(machine);
    // Cleared on each entry, so an earlier failure does not hold back a new attempt.
    failed = false;
    BuiltinDataComponent* data = GameEntry::BuiltinData();
    if (!data) {
        Fail("BuiltinDataComponent");
        return;
    }
    LaunchSetup::Apply(*data);
    // Both checks come before the heartbeat line, which dereferences the build record.
    if (!data->GetBuildInfo()) return Fail("BuildInfo");
    if (!data->GetMiniGameInfo()) return Fail("MiniGameInfo");
    if (HeartbeatComponent* heartbeat = PublisherComponent<HeartbeatComponent>())
        heartbeat->SetHeartbeatTime(static_cast<float>(data->GetBuildInfo()->HeartbeatCdTime));
}

void ProcedureLaunch::OnUpdate(dh::ProcedureManager&, float, float) {
    if (!failed) ChangeTo<ProcedureInitResources>();
}

void ProcedureLaunch::Fail(const std::string& what) {
    failed = true;
    dh::Log::Error("启动失败: " + what + " 缺失或无法读取, 启动流程终止");
    // The dialog needs the form table, which would otherwise load later in the chain.
    GameEntry::DataTable().LoadDataTable(AssetUtility::GetDataRowClass("UIForm"),
                                         AssetUtility::GetDataTableAsset("UIForm"));
    DialogParams params;
    params.Title = "启动失败";
    params.Message = "游戏数据 " + what + " 缺失或已损坏，无法启动。\n请重新安装游戏。";
    params.ConfirmText = "退出";
    // Captures nothing, so the handler does not depend on this procedure still being there when
    // the button is pressed.
    params.OnClickConfirm = [](const std::string&) { dh::Application::Quit(); };
    OpenDialog(params);
}

}  // namespace KorvelGame
