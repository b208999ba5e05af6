/*
 * Owns the framework services in one lazily created object and ties their update to the current
 * world's frame. Start installs the hook, each hooked frame runs Update, and the accessors hand
 * out references into the shared object. Those references stay valid until Reset destroys it; the
 * next access then builds a new set.
 */
#include "platform/framework/Framework.h"

#include <memory>

#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/core/World.h"
#include "platform/framework/BuiltinResources.h"
#include "platform/framework/ConfigStore.h"
#include "platform/framework/DataTableManager.h"
#include "platform/framework/EventPool.h"
#include "platform/framework/LocalizationManager.h"
#include "platform/framework/ProcedureManager.h"
#include "platform/framework/ReferencePool.h"
#include "platform/framework/SettingsStore.h"
#include "platform/framework/UIFormManager.h"
#include "platform/framework/WebRequestService.h"

namespace dh {

namespace {

// Members are built top to bottom and destroyed in reverse, so resources and events exist before
// the services constructed with them, and outlive them.
struct Services {
    BuiltinResources resources;
    EventPool events;
    ProcedureManager procedures;
    SettingsStore settings;
    DataTableManager tables{events, resources};
    ConfigStore config{events, resources};
    UIFormManager ui{resources};
    WebRequestService web{events};
    LocalizationManager localization;
};

std::unique_ptr<Services> services;
// Used only for comparison with the current world and never dereferenced.
const World* hookedWorld = nullptr;
int hookId = 0;

Services& Get() {
    // Creation on first access lets settings be applied before Start, as FrameworkComponent does.
    if (!services) services = std::make_unique<Services>();
    return *services;
}

}  // namespace

void Framework::Start() {
    if (!World::Exists()) {
        Log::Error("Framework: cannot start without a world");
        return;
    }
    if (hookedWorld == &World::Current()) return;
    // A different world gets its own hook, while the existing services and their state carry over.
    hookId = World::Current().AddPhaseHook(FramePhase::Framework, [] { Framework::Update(); });
    hookedWorld = &World::Current();
}

bool Framework::IsStarted() { return World::Exists() && hookedWorld == &World::Current(); }

void Framework::Update() {
    Services& s = Get();
    // Events go first, so anything fired by the steps below is delivered in the next update, not
    // this one.
    s.events.Update();
    s.web.Update();
    s.ui.Update();
    s.procedures.Update(Time::deltaTime, Time::unscaledDeltaTime);
}

BuiltinResources& Framework::Resource() { return Get().resources; }
EventPool& Framework::Event() { return Get().events; }
ProcedureManager& Framework::Procedure() { return Get().procedures; }
SettingsStore& Framework::Setting() { return Get().settings; }
DataTableManager& Framework::DataTable() { return Get().tables; }
ConfigStore& Framework::Config() { return Get().config; }
LocalizationManager& Framework::Localization() { return Get().localization; }
UIFormManager& Framework::UI() { return Get().ui; }
WebRequestService& Framework::WebRequest() { return Get().web; }

void Framework::Reset() {
    // hookId has meaning only in the world that issued it, so the hook is removed only while that
    // world is current.
    if (World::Exists() && hookedWorld == &World::Current()) World::Current().RemovePhaseHook(hookId);
    hookedWorld = nullptr;
    hookId = 0;
    // The event queue holds pooled records, so the services are destroyed before the pools are
    // cleared.
    services.reset();
    ReferencePool::ClearAll();
}

}  // namespace dh
