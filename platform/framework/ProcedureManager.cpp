/*
 * Runs a state machine over a fixed list of procedures, looked up by their dynamic class.
 * Initialize must come before Start, and Start before ChangeProcedure or Update have any effect.
 * Hooks receive the manager and may call back into it, so state is updated before each hook that
 * may do so.
 */
#include "platform/framework/ProcedureManager.h"

#include <set>

#include "platform/core/Log.h"
#include "platform/core/TypeRegistry.h"

namespace dh {

namespace {

std::string NameOf(std::type_index type) {
    const TypeInfo* info = TypeRegistry::Instance().Find(type);
    return info ? info->Name() : std::string(type.name());
}

}  // namespace

ProcedureManager::~ProcedureManager() = default;

bool ProcedureManager::Initialize(std::vector<std::unique_ptr<Procedure>> list) {
    if (IsInitialized()) {
        Log::Error("ProcedureManager: already initialised");
        return false;
    }
    std::set<std::type_index> seen;
    for (const auto& p : list) {
        if (!p) {
            Log::Error("ProcedureManager: null procedure");
            return false;
        }
        // typeid of the dereferenced pointer gives the real class, which is also what Find
        // compares; a second one of the same class could never be found.
        if (!seen.insert(typeid(*p)).second) {
            Log::Error("ProcedureManager: procedure " + NameOf(typeid(*p)) + " given twice");
            return false;
        }
    }
    if (list.empty()) {
        Log::Error("ProcedureManager: no procedures");
        return false;
    }
    // Stored before the OnInit calls, so a procedure can already look up the others from its
    // OnInit.
    procedures = std::move(list);
    for (auto& p : procedures) p->OnInit(*this);
    return true;
}

Procedure* ProcedureManager::Find(std::type_index type) const {
    for (const auto& p : procedures)
        if (std::type_index(typeid(*p)) == type) return p.get();
    return nullptr;
}

bool ProcedureManager::Start(std::type_index type) {
    if (current) {
        Log::Error("ProcedureManager: already started");
        return false;
    }
    Procedure* entrance = Find(type);
    if (!entrance) {
        Log::Error("ProcedureManager: cannot start unknown procedure " + NameOf(type));
        return false;
    }
    current = entrance;
    currentTime = 0.0f;
    current->OnEnter(*this);
    return true;
}

bool ProcedureManager::ChangeProcedure(std::type_index type) {
    Procedure* next = Find(type);
    if (!current || !next || leaving) {
        Log::Error("ProcedureManager: cannot change to " + NameOf(type) +
                   (!current ? " before the machine starts"
                    : !next  ? ": unknown procedure"
                             : " while leaving"));
        return false;
    }
    // Set only around OnLeave, so a nested change is refused there but allowed in OnEnter.
    leaving = true;
    current->OnLeave(*this, false);
    leaving = false;
    // Switched before OnEnter, so a change made inside it leaves this new procedure, not the old
    // one.
    current = next;
    currentTime = 0.0f;
    current->OnEnter(*this);
    return true;
}

void ProcedureManager::Update(float elapseSeconds, float realElapseSeconds) {
    if (!current) return;
    // Added before the hook: with steps of 0.5, the first OnUpdate sees a time of 0.5.
    currentTime += elapseSeconds;
    current->OnUpdate(*this, elapseSeconds, realElapseSeconds);
}

void ProcedureManager::Shutdown() {
    if (current) {
        leaving = true;
        current->OnLeave(*this, true);
        leaving = false;
        // With no current procedure, a change asked for from OnDestroy is refused as well.
        current = nullptr;
    }
    for (auto& p : procedures) p->OnDestroy(*this);
    procedures.clear();
    // Cleared last, so OnDestroy can still read the shared values. The manager can then be
    // initialised again.
    data.clear();
}

}  // namespace dh
