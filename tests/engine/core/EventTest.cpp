// Multicast events: order, removal by owner and method, changes during a raise.

#include "engine/core/Event.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Shared by all listeners, so one list shows the order of calls across different owners.
std::vector<std::string> calls;

// An event owner whose handlers write "name.method", with the value at the end for onA and onB, as
// in "x.a1". The Tracked base is what lets an event drop the handlers of an owner that is gone.
struct Listener : engine::Tracked {
    std::string name;
    // Both this and `other` must be set before a handler that changes the event runs, as those
    // handlers use them without a check.
    engine::Event<int>* event = nullptr;
    explicit Listener(std::string n) : name(std::move(n)) {}
    void onA(int v) { calls.push_back(name + ".a" + std::to_string(v)); }
    void onB(int v) { calls.push_back(name + ".b" + std::to_string(v)); }
    void removeOtherDuringRaise(int) {
        calls.push_back(name + ".remover");
        event->remove(other, &Listener::onA);
    }
    void addDuringRaise(int) {
        calls.push_back(name + ".adder");
        event->add(other, &Listener::onB);
    }
    Listener* other = nullptr;
};

class Events : public ::testing::Test {
protected:
    // The list outlives each test, so it is emptied before the next one.
    void SetUp() override { calls.clear(); }
};

TEST_F(Events, HandlersRunInTheOrderAdded) {
    engine::Event<int> e;
    Listener x("x"), y("y");
    // y is added first although x is made first, so the result can only follow the order of
    // adding.
    e.add(&y, &Listener::onA);
    e.add(&x, &Listener::onA);
    e.add(&x, &Listener::onB);
    e.raise(1);
    EXPECT_EQ(calls, (std::vector<std::string>{"y.a1", "x.a1", "x.b1"}));
}

TEST_F(Events, RemovalMatchesOwnerAndMethod) {
    engine::Event<int> e;
    Listener x("x"), y("y");
    e.add(&x, &Listener::onA);
    e.add(&x, &Listener::onB);
    e.add(&y, &Listener::onA);
    e.remove(&x, &Listener::onA);  // not x.onB, not y.onA
    e.remove(&y, &Listener::onB);  // never added: nothing happens
    e.raise(2);
    EXPECT_EQ(calls, (std::vector<std::string>{"x.b2", "y.a2"}));
}

TEST_F(Events, RemovingDuringARaiseSkipsTheRemovedHandler) {
    engine::Event<int> e;
    Listener remover("r"), victim("v");
    remover.event = &e;
    remover.other = &victim;
    // The remover goes in ahead of the victim, so the removal happens before the victim's turn in
    // the same raise.
    e.add(&remover, &Listener::removeOtherDuringRaise);
    e.add(&victim, &Listener::onA);
    e.raise(3);
    EXPECT_EQ(calls, (std::vector<std::string>{"r.remover"}));
}

TEST_F(Events, AddingDuringARaiseRunsFromTheNextRaise) {
    engine::Event<int> e;
    Listener adder("a"), late("l");
    adder.event = &e;
    adder.other = &late;
    e.add(&adder, &Listener::addDuringRaise);
    // The handler for `late` joins the event while this raise runs, and must wait for the next
    // one.
    e.raise(4);
    EXPECT_EQ(calls, (std::vector<std::string>{"a.adder"}));
    calls.clear();
    // Without this the second raise would run the adder again, which would log "a.adder" and add
    // onB a second time.
    e.remove(&adder, &Listener::addDuringRaise);
    e.raise(5);
    EXPECT_EQ(calls, (std::vector<std::string>{"l.b5"}));
}

TEST_F(Events, HandlersOfDestroyedOwnersAreDropped) {
    engine::Event<int> e;
    {
        Listener gone("g");
        // The owner dies at the end of this block while its handler is still in the event, with no
        // call to remove().
        e.add(&gone, &Listener::onA);
    }
    Listener stays("s");
    e.add(&stays, &Listener::onA);
    e.raise(6);
    EXPECT_EQ(calls, (std::vector<std::string>{"s.a6"}));
    // The dead owner's entry no longer counts after the raise.
    EXPECT_EQ(e.handlerCount(), 1u);
}

TEST_F(Events, RaisingWithoutHandlersDoesNothing) {
    // An event without arguments, raised with an empty list of handlers.
    engine::Event<> e;
    EXPECT_FALSE(e.hasHandlers());
    e.raise();
}

}  // namespace
