#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/CallbackList.h"
#include "platform/core/TypeBuilderFwd.h"

namespace dh {

// Fires the scene event of the primary variant (or of the English one) when created.
class EventSimpleLocalisation : public Behaviour {
public:
    Callback russian;
    Callback english;
    bool invoke = true;

    static void Reflect(TypeBuilder<EventSimpleLocalisation>& t);

    using Behaviour::Invoke;
    void Invoke();

protected:
    void Start() override;
};

}  // namespace dh
