/*
 * Finds the named object, takes a snapshot of its components and calls the method on those whose
 * type info has it. A message that reaches nobody is logged and dropped, not kept for later.
 */
#include "platform/host/HostMessenger.h"

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/TypeInfo.h"
#include "platform/core/World.h"

namespace dh {

bool HostMessenger::Send(const std::string& objectName, const std::string& method, const std::string& text) {
    GameObject* receiver = World::Exists() ? GameObject::Find(objectName) : nullptr;
    if (!receiver) {
        Log::Warning("Host message " + method + " dropped: no object " + objectName);
        return false;
    }
    // Copied first: a handler may add or remove components.
    std::vector<Ref<Component>> components;
    for (const auto& c : receiver->Components()) components.emplace_back(c.get());
    bool taken = false;
    for (const Ref<Component>& ref : components) {
        // Looked up again here, since an earlier handler may have destroyed the component; one
        // without type info is passed over as well.
        Component* c = ref.Get();
        if (!c || !c->Type() || !c->Type()->FindMethod(method)) continue;
        c->Type()->Call(*c, method, MethodArg{text});
        taken = true;
    }
    if (!taken) Log::Warning("Host message " + method + " dropped: nothing on " + objectName + " takes it");
    return taken;
}

}  // namespace dh
