/*
 * Exercises how listeners are identified, how long they live and what happens when they change
 * while an event is under way. A listener is known by its event type together with a key of owner
 * and name, and it can also be tied to the life of an object. Handlers append to a local list or
 * counter, so the order and number of calls can be compared after each dispatch.
 */
#include "runtime/Container.h"

#include "TestShapes.h"

#include <gtest/gtest.h>

using namespace runtime;
using testing_shapes::container;

TEST(Listeners, SameKeyAddsNothingAndRemovalTakesExactlyOne)
{
    auto o = container("o");
    int owner = 0;
    std::vector<std::string> calls;
    auto add = [&](const std::string& name) {
        // The name is captured by value because the parameter may refer to a temporary string that
        // ends with the call to add.
        return o->addListener("ping", HandlerKey{&owner, name}, [&calls, name](Event&) { calls.push_back(name); });
    };
    EXPECT_TRUE(add("a"));
    EXPECT_FALSE(add("a")) << "the same handler again adds nothing";
    EXPECT_TRUE(add("b"));
    EXPECT_TRUE(o->addListener("pong", HandlerKey{&owner, "a"}, [](Event&) {})) << "another event type is another listener";
    o->dispatchEvent("ping");
    EXPECT_EQ(calls, (std::vector<std::string>{"a", "b"}));

    EXPECT_TRUE(o->removeListener("ping", HandlerKey{&owner, "a"}));
    EXPECT_FALSE(o->removeListener("ping", HandlerKey{&owner, "a"}));
    EXPECT_FALSE(o->removeListener("ping", HandlerKey{nullptr, "b"})) << "the owner is part of the key";
    EXPECT_TRUE(o->hasListener("pong", HandlerKey{&owner, "a"}));
    calls.clear();
    o->dispatchEvent("ping");
    EXPECT_EQ(calls, (std::vector<std::string>{"b"}));
}

TEST(Listeners, AListenerWithALifeGoesWithItsOwner)
{
    auto o = container("o");
    int calls = 0;
    auto owner = container("owner");
    EXPECT_TRUE(o->addListener("ping", *owner, "count", [&](Event&) { ++calls; }));
    auto token = std::make_shared<int>(0);
    EXPECT_TRUE(o->addListener("ping", HandlerKey{token.get(), "count"}, [&](Event&) { ++calls; }, token));
    o->dispatchEvent("ping");
    EXPECT_EQ(calls, 2);
    owner.reset();
    token.reset();
    // Nobody removed these listeners by hand: the end of the container and of the token is enough
    // to make them disappear.
    EXPECT_FALSE(o->hasListeners("ping"));
    o->dispatchEvent("ping");
    EXPECT_EQ(calls, 2);
    // The temporary shared pointer dies at the end of this statement, so the weak pointer has
    // already expired when it is passed on.
    std::weak_ptr<const void> gone = std::make_shared<int>(1);
    EXPECT_FALSE(o->addListener("ping", HandlerKey{nullptr, "late"}, [&](Event&) { ++calls; }, gone))
        << "an owner already gone adds nothing";
}

TEST(Listeners, ChangesDuringADispatch)
{
    auto parent = container("parent");
    auto child = container("child");
    parent->addChild(child);
    std::vector<std::string> calls;
    Event bubbling("ping", true);
    // This handler removes one listener later on the same object and one on an ancestor still to
    // be visited, which covers both places where a dispatch could go on using an outdated list.
    child->addListener("ping", HandlerKey{nullptr, "first"}, [&](Event&) {
        calls.push_back("first");
        child->removeListener("ping", HandlerKey{nullptr, "second"});
        parent->removeListener("ping", HandlerKey{nullptr, "up"});
        child->addListener("ping", HandlerKey{nullptr, "added"}, [&](Event&) { calls.push_back("added"); });
    });
    child->addListener("ping", HandlerKey{nullptr, "second"}, [&](Event&) { calls.push_back("second"); });
    parent->addListener("ping", HandlerKey{nullptr, "up"}, [&](Event&) { calls.push_back("up"); });
    parent->addListener("ping", HandlerKey{nullptr, "up2"}, [&](Event&) { calls.push_back("up2"); });
    child->dispatchEvent(bubbling);
    // Removed listeners do not run afterwards; one added meanwhile waits for the next event.
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "up2"}));
    calls.clear();
    Event again("ping", true);
    child->dispatchEvent(again);
    // The first handler runs again and adds the same key again, which changes nothing, so "added"
    // is called once.
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "added", "up2"}));
}
