/*
 * Checks the event queue: Fire stores an event, and the next framework update hands it to the
 * handlers subscribed to its class. The tests fire small events, step the world and look at what
 * the handlers recorded. Several of them change things during delivery or between firing and
 * delivery, such as subscriptions, further events or the life of the sender. Event records come
 * from a shared pool and go back to it after delivery, so a handler must copy what it wants to
 * keep.
 */
#include "platform/framework/EventPool.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "FrameworkFixture.h"
#include "platform/core/GameObject.h"
#include "platform/framework/Framework.h"

namespace dh::test {
namespace {

// Passing its own class to the base template gives it an id apart from other event classes.
class PingEventArgs : public GameEventArgsOf<PingEventArgs> {
public:
    std::string text;
    bool flag = false;
    // Has to reset every field, because the record is handed out again and old values would show
    // up in the next event.
    void Clear() override {
        text.clear();
        flag = false;
    }
};

class PongEventArgs : public GameEventArgsOf<PongEventArgs> {
public:
    void Clear() override {}
};

// Sets both fields to values other than their defaults, so a missing reset would be noticed.
Pooled<PingEventArgs> Ping(std::string text) {
    auto e = ReferencePool::Acquire<PingEventArgs>();
    e->text = std::move(text);
    e->flag = true;
    return e;
}

using EventPoolTest = FrameworkFixture;

TEST_F(EventPoolTest, EveryEventClassHasItsOwnStableId) {
    EXPECT_NE(PingEventArgs::EventId(), PongEventArgs::EventId());
    EXPECT_EQ(PingEventArgs::EventId(), PingEventArgs::EventId());
    EXPECT_EQ(Ping("x")->Id(), PingEventArgs::EventId());
}

TEST_F(EventPoolTest, FiredEventsArriveInTheNextFrameworkUpdateNotInsideFire) {
    EventPool& events = Framework::Event();
    std::vector<std::string> seen;
    events.Subscribe<PingEventArgs>([&](Object*, const PingEventArgs& e) { seen.push_back(e.text); });
    events.Fire(nullptr, Ping("a"));
    events.Fire(nullptr, Ping("b"));
    EXPECT_TRUE(seen.empty());
    // Both events wait in the queue, and they are delivered in the order they were fired.
    EXPECT_EQ(events.QueuedCount(), 2u);
    Step();
    EXPECT_EQ(seen, (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(events.QueuedCount(), 0u);
    Step();
    EXPECT_EQ(seen.size(), 2u) << "each event is delivered once";
}

TEST_F(EventPoolTest, HandlersOnlyHearTheirOwnEventId) {
    EventPool& events = Framework::Event();
    int pings = 0, pongs = 0;
    events.Subscribe<PingEventArgs>([&](Object*, const PingEventArgs&) { ++pings; });
    events.Subscribe<PongEventArgs>([&](Object*, const PongEventArgs&) { ++pongs; });
    events.Fire(nullptr, Ping("a"));
    Step();
    EXPECT_EQ(pings, 1);
    EXPECT_EQ(pongs, 0);
}

TEST_F(EventPoolTest, AnEventFiredWhileDeliveringWaitsForTheNextUpdate) {
    EventPool& events = Framework::Event();
    std::vector<std::string> seen;
    events.Subscribe<PingEventArgs>([&](Object*, const PingEventArgs& e) {
        seen.push_back(e.text);
        // The new event has to wait even though the queue is being worked on; otherwise a handler
        // that answers an event with another could keep one update going forever.
        if (e.text == "first") events.Fire(nullptr, Ping("second"));
    });
    events.Fire(nullptr, Ping("first"));
    Step();
    EXPECT_EQ(seen, (std::vector<std::string>{"first"}));
    Step();
    EXPECT_EQ(seen, (std::vector<std::string>{"first", "second"}));
}

TEST_F(EventPoolTest, DeliveredRecordsGoBackToThePoolClearedAndAreReused) {
    EventPool& events = Framework::Event();
    const PingEventArgs* delivered = nullptr;
    // Keeps the address for comparison only; the record is no longer this event's once it has been
    // delivered.
    events.Subscribe<PingEventArgs>([&](Object*, const PingEventArgs& e) { delivered = &e; });
    const std::size_t unusedBefore = ReferencePool::UnusedCount<PingEventArgs>();
    events.Fire(nullptr, Ping("payload"));
    // Between Fire and delivery the queue holds the record, so it counts as in use.
    EXPECT_EQ(ReferencePool::UsingCount<PingEventArgs>(), 1u);
    Step();
    EXPECT_EQ(ReferencePool::UsingCount<PingEventArgs>(), 0u);
    EXPECT_EQ(ReferencePool::UnusedCount<PingEventArgs>(), unusedBefore + 1);
    Pooled<PingEventArgs> again = ReferencePool::Acquire<PingEventArgs>();
    // Comparing addresses shows that the same record came back; the two checks below show that it
    // was cleared on the way.
    EXPECT_EQ(again.get(), delivered) << "the returned record is handed out again";
    EXPECT_EQ(again->text, "");
    EXPECT_FALSE(again->flag);
}

TEST_F(EventPoolTest, UnsubscribedHandlersAreNotCalledEvenWithinTheSameDelivery) {
    EventPool& events = Framework::Event();
    int second = 0;
    int secondSubscription = 0;
    // This handler is subscribed first and so runs first. It captures the id by reference, since
    // the second subscription does not exist yet at this point.
    events.Subscribe<PingEventArgs>([&](Object*, const PingEventArgs&) { events.Unsubscribe(secondSubscription); });
    secondSubscription = events.Subscribe<PingEventArgs>([&](Object*, const PingEventArgs&) { ++second; });
    EXPECT_EQ(events.Count(PingEventArgs::EventId()), 2);
    events.Fire(nullptr, Ping("a"));
    Step();
    // The second handler was still subscribed when the event was fired and is dropped in the
    // middle of the delivery.
    EXPECT_EQ(second, 0);
    EXPECT_EQ(events.Count(PingEventArgs::EventId()), 1);
    events.Unsubscribe(12345);  // unknown: ignored
    EXPECT_EQ(events.Count(PingEventArgs::EventId()), 1);
}

TEST_F(EventPoolTest, ASenderDestroyedBeforeDeliveryArrivesAsNull) {
    EventPool& events = Framework::Event();
    GameObject* live = GameObject::Create("live");
    GameObject* doomed = GameObject::Create("doomed");
    std::vector<Object*> senders;
    events.Subscribe<PingEventArgs>([&](Object* sender, const PingEventArgs&) { senders.push_back(sender); });
    events.Fire(live, Ping("a"));
    events.Fire(doomed, Ping("b"));
    // Destroyed at once, so the sender is gone before the step that delivers its event.
    world->DestroyImmediate(doomed);
    Step();
    ASSERT_EQ(senders.size(), 2u);
    EXPECT_EQ(senders[0], live);
    // The event itself is not lost; its handler must be ready for a null sender.
    EXPECT_EQ(senders[1], nullptr);
}

TEST_F(EventPoolTest, StartingTheFrameworkTwiceDeliversOnce) {
    // The fixture has already started the framework, so this is the second start.
    Framework::Start();
    EventPool& events = Framework::Event();
    int calls = 0;
    events.Subscribe<PingEventArgs>([&](Object*, const PingEventArgs&) { ++calls; });
    events.Fire(nullptr, Ping("a"));
    events.Fire(nullptr, Ping("b"));
    Step();
    // Two events and one handler make two calls.
    EXPECT_EQ(calls, 2);
    EXPECT_TRUE(Framework::IsStarted());
}

}  // namespace
}  // namespace dh::test
