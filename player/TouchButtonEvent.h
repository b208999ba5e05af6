#pragma once

#include <functional>
#include <vector>

#include "platform/core/CallbackList.h"
#include "platform/core/TypeBuilder.h"
#include "platform/ui/PointerEventData.h"

namespace dh {

// An event with the pointer data of the touch, then `baseEvent` without arguments (the one
// scene data can bind).
struct TouchButtonEvent {
    using Listener = std::function<void(const PointerEventData&)>;

    Callback baseEvent;

    void AddListener(Listener listener) { listeners.push_back(std::move(listener)); }
    void Invoke(const PointerEventData& data) const {
        const auto current = listeners;
        for (const Listener& listener : current) listener(data);
        baseEvent.Invoke();
    }

    static void Reflect(RecordFields<TouchButtonEvent>& f) { f.Field("baseEvent", &TouchButtonEvent::baseEvent); }

private:
    std::vector<Listener> listeners;
};

}  // namespace dh
