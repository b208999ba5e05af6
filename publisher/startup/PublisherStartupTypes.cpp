/*
 * Fills two registries the rest of the program looks things up in: the type registry, where each
 * start-up procedure gets a name and a base type, and the data table manager, which learns the row
 * type of four tables. A static flag makes the work happen on the first call only. The names given
 * here also matter for logging, since StartupProcedure::OnEnter looks up the running procedure's
 * entry to name it. A new procedure of the chain needs a line of its own in this list.
 */
#include "publisher/startup/PublisherStartupTypes.h"

#include "platform/core/TypeRegistry.h"
#include "platform/framework/DataTableManager.h"
#include "publisher/forms/PublisherFormsTypes.h"
#include "publisher/shell/AssetUtility.h"
#include "publisher/startup/DesktopMiniGameRuntime.h"
#include "publisher/startup/PreloadRows.h"
#include "publisher/startup/ProcedureChangeScene.h"
#include "publisher/startup/ProcedureFreeGame.h"
#include "publisher/startup/ProcedureHealth.h"
#include "publisher/startup/ProcedureInitResources.h"
#include "publisher/startup/ProcedureLaunch.h"
#include "publisher/startup/ProcedureLogin.h"
#include "publisher/startup/ProcedureMain.h"
#include "publisher/startup/ProcedureMenu.h"
#include "publisher/startup/ProcedurePreload.h"
#include "publisher/startup/ProcedurePreloadLaunchRes.h"
#include "publisher/startup/ProcedurePrivacy.h"
#include "publisher/startup/ProcedureSplash.h"
#include "publisher/startup/ProcedureSplashAd.h"

namespace KorvelGame {

void RegisterPublisherStartupTypes() {
    // Raised before the work begins, so a repeated call, even one made from inside the calls
    // below, returns at once and registers nothing twice.
    static bool registered = false;
    if (registered) return;
    registered = true;
    RegisterPublisherFormsTypes();
    dh::TypeRegistry& registry = dh::TypeRegistry::Instance();
    // The common base goes in ahead of the procedures that name it as their base type.
    registry.Register<StartupProcedure, ProcedureBase>("KorvelGame.StartupProcedure");
    registry.Register<ProcedureLaunch, StartupProcedure>("KorvelGame.ProcedureLaunch");
    registry.Register<ProcedureInitResources, StartupProcedure>("KorvelGame.ProcedureInitResources");
    registry.Register<ProcedurePreloadLaunchRes, StartupProcedure>("KorvelGame.ProcedurePreloadLaunchRes");
    registry.Register<ProcedurePrivacy, StartupProcedure>("KorvelGame.ProcedurePrivacy");
    registry.Register<ProcedureSplashAd, StartupProcedure>("KorvelGame.ProcedureSplashAd");
    registry.Register<ProcedureLogin, StartupProcedure>("KorvelGame.ProcedureLogin");
    registry.Register<ProcedureSplash, StartupProcedure>("KorvelGame.ProcedureSplash");
    registry.Register<ProcedureHealth, StartupProcedure>("KorvelGame.ProcedureHealth");
    registry.Register<ProcedurePreload, StartupProcedure>("KorvelGame.ProcedurePreload");
    registry.Register<ProcedureChangeScene, StartupProcedure>("KorvelGame.ProcedureChangeScene");
    registry.Register<ProcedureFreeGame, StartupProcedure>("KorvelGame.ProcedureFreeGame");
    registry.Register<ProcedureMenu, StartupProcedure>("KorvelGame.ProcedureMenu");
    registry.Register<ProcedureMain, StartupProcedure>("KorvelGame.ProcedureMain");
    registry.Register<DesktopMiniGameRuntime, dh::Behaviour>("KorvelGame.DesktopMiniGameRuntime");
    // The key is built by AssetUtility from the table's short name, so code that looks up the row
    // type has to build it the same way.
    dh::DataTableManager::RegisterRowType<DREntity>(AssetUtility::GetDataRowClass("Entity"));
    dh::DataTableManager::RegisterRowType<DRMusic>(AssetUtility::GetDataRowClass("Music"));
    dh::DataTableManager::RegisterRowType<DRScene>(AssetUtility::GetDataRowClass("Scene"));
    dh::DataTableManager::RegisterRowType<DRSound>(AssetUtility::GetDataRowClass("Sound"));
}

}  // namespace KorvelGame
