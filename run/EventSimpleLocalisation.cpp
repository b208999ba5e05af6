/*
 * Fires one of two scene callbacks, from Start when `invoke` is set or on a direct call of Invoke.
 */
#include "run/EventSimpleLocalisation.h"

#include "platform/core/TypeBuilder.h"
#include "run/SimpleLocalisation.h"

namespace dh {

// The cast picks the Invoke without arguments, as the class also brings in Behaviour's.
void EventSimpleLocalisation::Reflect(TypeBuilder<EventSimpleLocalisation>& t) {
    t.Field("russian", &EventSimpleLocalisation::russian)
        .Field("english", &EventSimpleLocalisation::english)
        .Field("invoke", &EventSimpleLocalisation::invoke)
        .Method("Invoke", static_cast<void (EventSimpleLocalisation::*)()>(&EventSimpleLocalisation::Invoke));
}

void EventSimpleLocalisation::Invoke() {
    // Asked on each call, so nothing is remembered from an earlier one.
    if (SimpleLocalisation::isRussia()) russian.Invoke();
    else english.Invoke();
}

void EventSimpleLocalisation::Start() {
    if (invoke) Invoke();
}

}  // namespace dh
