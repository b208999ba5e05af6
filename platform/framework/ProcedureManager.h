#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>
#include <variant>
#include <vector>

#include "platform/framework/Procedure.h"

namespace dh {

// The procedure state machine: a fixed set of procedures, exactly one current once
// started, and named values the procedures share.
class ProcedureManager {
public:
    using Value = std::variant<bool, int, float, std::string>;

    ProcedureManager() = default;
    ~ProcedureManager();
    ProcedureManager(const ProcedureManager&) = delete;
    ProcedureManager& operator=(const ProcedureManager&) = delete;

    // Takes the procedures (one per class) and runs their OnInit; false, with the
    // reason logged, when already initialised, empty or holding a class twice.
    bool Initialize(std::vector<std::unique_ptr<Procedure>> procedures);
    bool IsInitialized() const { return !procedures.empty(); }

    template <class T>
    bool Start() {
        return Start(std::type_index(typeid(T)));
    }
    bool Start(std::type_index type);

    // Leaves the current procedure, then enters the new one. A procedure may change
    // again inside its OnEnter; a change from inside OnLeave is refused.
    template <class T>
    bool ChangeProcedure() {
        return ChangeProcedure(std::type_index(typeid(T)));
    }
    bool ChangeProcedure(std::type_index type);

    template <class T>
    T* GetProcedure() const {
        return static_cast<T*>(Find(typeid(T)));
    }
    template <class T>
    bool HasProcedure() const {
        return Find(typeid(T)) != nullptr;
    }
    Procedure* CurrentProcedure() const { return current; }
    // Seconds of game time spent in the current procedure.
    float CurrentProcedureTime() const { return currentTime; }

    void Update(float elapseSeconds, float realElapseSeconds);
    // Leaves the current procedure (isShutdown true) and destroys them all.
    void Shutdown();

    void SetData(const std::string& name, Value value) { data[name] = std::move(value); }
    bool HasData(const std::string& name) const { return data.count(name) > 0; }
    bool RemoveData(const std::string& name) { return data.erase(name) > 0; }
    template <class T>
    std::optional<T> GetData(const std::string& name) const {
        auto found = data.find(name);
        if (found == data.end()) return std::nullopt;
        if (const T* value = std::get_if<T>(&found->second)) return *value;
        return std::nullopt;
    }

private:
    Procedure* Find(std::type_index type) const;

    std::vector<std::unique_ptr<Procedure>> procedures;
    Procedure* current = nullptr;
    float currentTime = 0.0f;
    bool leaving = false;
    std::map<std::string, Value> data;
};

}  // namespace dh
