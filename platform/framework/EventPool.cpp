/*
 * Stores subscriptions in order of arrival and queues fired events until Update delivers them.
 * Update takes the whole queue as one batch and calls the handlers of each event's id in
 * subscription order. Subscriptions are tracked by id rather than position, which lets handlers
 * change the list during delivery.
 */
#include "platform/framework/EventPool.h"

#include <algorithm>

#include "platform/core/Log.h"

namespace dh {

EventPool::~EventPool() = default;

int EventPool::Subscribe(int eventId, Handler handler) {
    if (!handler) {
        Log::Warning("EventPool: subscription without a handler ignored");
        return 0;
    }
    // Ids start at 1, so the 0 returned for an empty handler matches no subscription.
    subscriptions.push_back({nextSubscription, eventId, std::move(handler)});
    return nextSubscription++;
}

void EventPool::Unsubscribe(int subscription) {
    std::erase_if(subscriptions, [subscription](const Subscription& s) { return s.id == subscription; });
}

int EventPool::Count(int eventId) const {
    return static_cast<int>(std::count_if(subscriptions.begin(), subscriptions.end(),
                                          [eventId](const Subscription& s) { return s.eventId == eventId; }));
}

void EventPool::Fire(Object* sender, Pooled<GameEventArgs> e) {
    if (!e) {
        Log::Warning("EventPool: null event ignored");
        return;
    }
    queue.push_back({Ref<Object>(sender), std::move(e)});
}

void EventPool::Update() {
    // Taking the batch out first means events fired by handlers go into the emptied queue instead
    // of growing the vector being looped over.
    std::vector<Queued> due = std::move(queue);
    queue.clear();
    for (Queued& q : due) {
        const int eventId = q.e->Id();
        // Handlers may subscribe or unsubscribe while this event is delivered: the ones
        // present now are called unless they are removed before their turn.
        std::vector<int> ids;
        for (const Subscription& s : subscriptions)
            if (s.eventId == eventId) ids.push_back(s.id);
        for (int id : ids) {
            // Searched again for each id because an earlier handler may have removed this
            // subscription, or moved the elements by adding one.
            auto found = std::find_if(subscriptions.begin(), subscriptions.end(),
                                      [id](const Subscription& s) { return s.id == id; });
            if (found == subscriptions.end()) continue;
            Handler handler = found->handler;  // the subscription may go while it runs
            handler(q.sender.GetObject(), *q.e);
        }
    }
}

void EventPool::Clear() {
    queue.clear();
    // When a handler calls this during Update, the rest of the batch finds no subscribers unless
    // new ones are added.
    subscriptions.clear();
}

}  // namespace dh
