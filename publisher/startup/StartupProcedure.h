#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/framework/EventPool.h"
#include "platform/framework/ProcedureManager.h"
#include "publisher/shell/GameEntry.h"
#include "publisher/shell/ProcedureBase.h"

namespace KorvelGame {

// A procedure of the start-up chain: it says so in the log when entered, keeps its state
// machine only while it is current, and drops the event subscriptions it took on leaving.
class StartupProcedure : public ProcedureBase {
public:
    void OnEnter(dh::ProcedureManager& owner) override;
    void OnLeave(dh::ProcedureManager& owner, bool isShutdown) override;

protected:
    // The machine while this procedure is current; null otherwise.
    dh::ProcedureManager* Owner() const { return owner; }
    template <class E>
    void Listen(std::function<void(const E& e)> handler) {
        subscriptions.push_back(
            GameEntry::Event().Subscribe<E>([handler = std::move(handler)](dh::Object*, const E& e) { handler(e); }));
    }
    // Leaves for procedure T, when this one is still current.
    template <class T>
    void ChangeTo() {
        if (owner) owner->ChangeProcedure<T>();
    }

private:
    dh::ProcedureManager* owner = nullptr;
    std::vector<int> subscriptions;
};

}  // namespace KorvelGame
