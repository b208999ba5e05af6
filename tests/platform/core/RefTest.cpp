#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "platform/core/Object.h"
#include "platform/core/Ref.h"

namespace dh::test {
namespace {

struct Thing : Object {};

// The shared cell must outlive the object for as long as any reference holds it, and go
// with the last one; the sanitizer build reports a cell freed early or never.
TEST(RefTest, CopiesOutliveTheirTargetAndReadMissingInAnyOrder) {
    auto thing = std::make_unique<Thing>();
    Ref<Thing> first(thing.get());
    std::vector<Ref<Thing>> copies(4, first);
    Ref<Object> asObject(thing.get());
    Ref<Thing> moved = std::move(copies.back());
    copies.pop_back();
    copies[1] = copies[1];  // NOLINT: a self copy keeps the reference
    EXPECT_EQ(copies[1].Get(), thing.get());
    EXPECT_EQ(moved.Get(), thing.get());
    EXPECT_EQ(asObject.GetObject(), thing.get());

    thing.reset();
    EXPECT_FALSE(first);
    EXPECT_FALSE(moved);
    EXPECT_EQ(asObject.Get(), nullptr);
    for (const Ref<Thing>& copy : copies) EXPECT_EQ(copy.Get(), nullptr);
    copies.erase(copies.begin() + 1);
    first = moved;
    EXPECT_FALSE(first);
}

TEST(RefTest, ResetAndReassignFollowTheNewTarget) {
    Thing a;
    Thing b;
    Ref<Thing> ref(&a);
    Ref<Thing> other(&b);
    ref = other;
    EXPECT_EQ(ref.Get(), &b);
    ref.Reset(&a);
    EXPECT_EQ(ref.Get(), &a);
    EXPECT_EQ(other.Get(), &b);
    ref.Reset();
    EXPECT_FALSE(ref);
    ref = nullptr;
    EXPECT_FALSE(ref);
}

}  // namespace
}  // namespace dh::test
