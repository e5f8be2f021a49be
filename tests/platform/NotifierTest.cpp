/*
 * Checks how listeners are kept per owner and what happens when the list changes during a
 * notification. Owners are told apart by address, so plain ints serve, and each callback writes to
 * a shared list that shows who was called and in which order.
 */
#include "platform/Notifier.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

TEST(Notifier, AnOwnerListensOnceAndIsRemovedAlone)
{
    platform::Notifier<int> notifier;
    std::vector<std::string> heard;
    int a = 0, b = 0;
    notifier.add(&a, [&](int v) { heard.push_back("a" + std::to_string(v)); });
    // A second add for the same owner is ignored and the first callback stays, hence "a1" and no
    // "again1" below.
    notifier.add(&a, [&](int v) { heard.push_back("again" + std::to_string(v)); });
    notifier.add(&b, [&](int v) { heard.push_back("b" + std::to_string(v)); });
    notifier.notify(1);
    notifier.remove(&a);
    notifier.notify(2);
    EXPECT_EQ(heard, (std::vector<std::string>{"a1", "b1", "b2"}));
    EXPECT_FALSE(notifier.listens(&a));
    EXPECT_TRUE(notifier.listens(&b));
}

TEST(Notifier, ListenersChangedDuringANotification)
{
    platform::Notifier<> notifier;
    std::vector<std::string> heard;
    int first = 0, second = 0, late = 0;
    // The first listener removes itself and the second, and adds a third.
    notifier.add(&first, [&] {
        heard.push_back("first");
        // The callback goes on using its captures after removing itself, so the notifier must keep
        // the running callable alive until it returns.
        notifier.remove(&first);
        notifier.remove(&second);
        notifier.add(&late, [&] { heard.push_back("late"); });
    });
    notifier.add(&second, [&] { heard.push_back("second"); });
    notifier.notify();
    EXPECT_EQ(heard, (std::vector<std::string>{"first"}));
    notifier.notify();
    EXPECT_EQ(heard, (std::vector<std::string>{"first", "late"}));
}

} // namespace
