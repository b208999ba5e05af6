#include <array>
#include <memory>
#include <string>
#include <utility>

#include <gtest/gtest.h>

#include "platform/core/Delegate.h"

namespace dh::test {
namespace {

// A counting callable whose captures are `Padding` doubles beyond a shared token, so that
// one size stays inside the delegate and the other goes to the heap. The token's use
// count tells how many copies of the callable are alive.
template <int Padding>
struct Counter {
    std::shared_ptr<int> token = std::make_shared<int>(0);
    std::array<double, Padding> padding{};
    int calls = 0;
    int operator()(int step) { return calls += step; }
};

template <class T>
class DelegateStorageTest : public ::testing::Test {};

using Sizes = ::testing::Types<Counter<0>, Counter<8>>;
TYPED_TEST_SUITE(DelegateStorageTest, Sizes);

TYPED_TEST(DelegateStorageTest, CopiesCallTheirOwnStateAndEveryCopyIsDestroyed) {
    TypeParam counter;
    const std::weak_ptr<int> token = counter.token;
    {
        Delegate<int(int)> first = counter;
        EXPECT_EQ(token.use_count(), 2);
        EXPECT_EQ(first(2), 2);
        Delegate<int(int)> second = first;
        EXPECT_EQ(token.use_count(), 3);
        EXPECT_EQ(second(5), 7);  // went on from the state the copy was made with
        EXPECT_EQ(first(1), 3);   // and left the original's own
        first = second;
        EXPECT_EQ(first(1), 8);
        first = first;  // NOLINT: a self copy keeps the callable
        EXPECT_EQ(first(1), 9);
        EXPECT_EQ(token.use_count(), 3);
    }
    EXPECT_EQ(token.use_count(), 1);
}

TYPED_TEST(DelegateStorageTest, MovingHandsTheCallableOverAndEmptiesTheSource) {
    TypeParam counter;
    const std::weak_ptr<int> token = counter.token;
    Delegate<int(int)> source = std::move(counter);
    EXPECT_EQ(source(4), 4);
    Delegate<int(int)> target = std::move(source);
    EXPECT_FALSE(source);  // NOLINT: a moved-from delegate is empty by contract
    ASSERT_TRUE(target);
    EXPECT_EQ(target(1), 5);
    EXPECT_EQ(token.use_count(), 1);

    Delegate<int(int)> other = [](int step) { return -step; };
    other = std::move(target);
    EXPECT_EQ(other(1), 6);
    other = nullptr;
    EXPECT_FALSE(other);
    EXPECT_EQ(token.use_count(), 0);
}

TEST(DelegateTest, EmptyUntilGivenACallable) {
    const Delegate<void()> made;
    const Delegate<void()> fromNull = nullptr;
    EXPECT_FALSE(made);
    EXPECT_FALSE(fromNull);
    EXPECT_TRUE(Delegate<void()>([] {}));
}

TEST(DelegateTest, ArgumentsPassAsDeclaredAndResultsConvert) {
    const Delegate<void(std::string&, const std::string&)> append = [](std::string& out, const std::string& part) {
        out += part;
    };
    std::string text = "dead";
    append(text, "hall");
    EXPECT_EQ(text, "deadhall");

    // A move-only argument arrives whole; a void delegate drops a callable's result.
    const Delegate<int(std::unique_ptr<int>)> take = [](std::unique_ptr<int> p) { return *p; };
    EXPECT_EQ(take(std::make_unique<int>(42)), 42);
    int hits = 0;
    const Delegate<void()> dropResult = [&hits] { return ++hits; };
    dropResult();
    EXPECT_EQ(hits, 1);
    const Delegate<double(int)> widen = [](int v) { return v / 2; };
    EXPECT_EQ(widen(7), 3.0);
}

}  // namespace
}  // namespace dh::test
