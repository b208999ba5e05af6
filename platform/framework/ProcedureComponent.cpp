/*
 * Builds the procedure machine from class names held in scene data. Awake starts the framework,
 * and Start launches a routine that waits for a later frame, creates the listed procedures through
 * the type registry and hands them to the shared ProcedureManager. A bad name or a missing
 * entrance stops the routine before the manager is touched.
 */
#include "platform/framework/ProcedureComponent.h"

#include <memory>
#include <typeindex>

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/core/TypeBuilder.h"
#include "platform/core/TypeRegistry.h"
#include "platform/framework/Framework.h"
#include "platform/framework/ProcedureManager.h"

namespace dh {

void ProcedureComponent::Reflect(TypeBuilder<ProcedureComponent>& t) {
    t.Field("availableProcedureTypeNames", &ProcedureComponent::availableProcedureTypeNames)
        .Field("entranceProcedureTypeName", &ProcedureComponent::entranceProcedureTypeName);
}

void ProcedureComponent::Awake() { Framework::Start(); }

void ProcedureComponent::Start() { StartRoutine(StartAfterFirstFrame()); }

Routine ProcedureComponent::StartAfterFirstFrame() {
    // NextFrame would resume later in this same frame when started from Start.
    co_await WaitUntil([startFrame = Time::frameCount] { return Time::frameCount > startFrame; });
    const std::string where = GetGameObject().Path() + ": ";
    std::vector<std::unique_ptr<Procedure>> procedures;
    const TypeInfo* entranceType = nullptr;
    // One bad name abandons the whole list; the procedures made so far are freed with the vector.
    for (const std::string& name : availableProcedureTypeNames) {
        const TypeInfo* type = TypeRegistry::Instance().Find(name);
        std::unique_ptr<Object> made = type ? type->Create() : nullptr;
        auto* procedure = dynamic_cast<Procedure*>(made.get());
        if (!procedure) {
            Log::Error(where + "'" + name + "' is not a procedure class");
            co_return;
        }
        // Ownership moves from the Object pointer to the Procedure one only after the cast has
        // succeeded; on failure `made` still frees the object.
        made.release();
        procedures.emplace_back(procedure);
        if (name == entranceProcedureTypeName) entranceType = type;
    }
    if (!entranceType) {
        Log::Error(where + "entrance procedure '" + entranceProcedureTypeName + "' is not in the procedure list");
        co_return;
    }
    ProcedureManager& manager = Framework::Procedure();
    // Initialize refuses an empty or repeated list, and then nothing is started.
    if (manager.Initialize(std::move(procedures))) manager.Start(entranceType->Type());
}

}  // namespace dh
