/*
 * Holds the machine from entry until leaving, so ChangeTo has an effect only in between, and
 * cancels whatever Listen collected.
 */
#include "publisher/startup/StartupProcedure.h"

#include "platform/core/Log.h"
#include "platform/core/TypeRegistry.h"

namespace KorvelGame {

void StartupProcedure::OnEnter(dh::ProcedureManager& machine) {
    owner = &machine;
    const dh::TypeInfo* type = dh::TypeRegistry::Instance().Find(typeid(*this));
    // A type without a registry entry is logged under its raw C++ name.
    dh::Log::Info("进入流程 " + (type ? type->Name() : std::string(typeid(*this).name())));
}

void StartupProcedure::OnLeave(dh::ProcedureManager&, bool) {
    for (int subscription : subscriptions) GameEntry::Event().Unsubscribe(subscription);
    subscriptions.clear();
    owner = nullptr;
}

}  // namespace KorvelGame
