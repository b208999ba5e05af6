#pragma once

#include <cstddef>
#include <functional>
#include <vector>

#include "platform/core/Object.h"
#include "platform/core/Ref.h"
#include "platform/framework/GameEventArgs.h"
#include "platform/framework/ReferencePool.h"

namespace dh {

// Events by id. Fire only queues: every event is delivered during a later framework
// update, never inside the code that fired it, and its record then goes back to the
// reference pool.
class EventPool {
public:
    using Handler = std::function<void(Object* sender, const GameEventArgs& e)>;

    EventPool() = default;
    ~EventPool();
    EventPool(const EventPool&) = delete;
    EventPool& operator=(const EventPool&) = delete;

    // Returns the subscription, for Unsubscribe.
    int Subscribe(int eventId, Handler handler);
    template <class E>
    int Subscribe(std::function<void(Object* sender, const E& e)> handler) {
        return Subscribe(E::EventId(), [handler = std::move(handler)](Object* sender, const GameEventArgs& e) {
            handler(sender, static_cast<const E&>(e));
        });
    }
    // Unknown or already removed subscriptions are ignored.
    void Unsubscribe(int subscription);

    int Count(int eventId) const;
    bool Check(int eventId) const { return Count(eventId) > 0; }

    // A sender that is destroyed before delivery arrives as null.
    void Fire(Object* sender, Pooled<GameEventArgs> e);
    std::size_t QueuedCount() const { return queue.size(); }

    // Delivers the events queued before this call; events fired meanwhile wait for the
    // next one.
    void Update();

    // Drops queued events and every subscription.
    void Clear();

private:
    struct Subscription {
        int id;
        int eventId;
        Handler handler;
    };
    struct Queued {
        Ref<Object> sender;
        Pooled<GameEventArgs> e;
    };
    std::vector<Subscription> subscriptions;
    std::vector<Queued> queue;
    int nextSubscription = 1;
};

}  // namespace dh
