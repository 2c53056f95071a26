/*
 * Checks the order, removal, failure and re-entrancy rules of the event bus by comparing the names
 * that listeners append to one shared list. Most tests call the fixture's own EventModule
 * directly, with no host involved. The last one goes through the handle instead, so it needs a
 * host and shows what happens before and after that host has a bus.
 */
#include "client/event_module.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "client/client.h"
#include "client/client_event.h"
#include "client/client_test_support.h"

namespace GameClient {
namespace {

std::vector<std::string> heard;

// Appends "a" without arguments and "a:x" with the argument "x". The any_cast needs an exact
// std::string, so a bare literal in the arguments would throw std::bad_any_cast.
struct Listener {
  std::string name;
  void On(const ClientEvent&, const ClientEvent::Args& args) {
    heard.push_back(name + (args.empty() ? "" : ":" + std::any_cast<std::string>(args[0])));
  }
};

class EventBus : public ::testing::Test {
 protected:
  // The list is global to the tests here, so it is emptied before each one.
  EventBus() { heard.clear(); }
  Testing::ClientWorld w;
  EventModule bus;
  ClientEvent evt;
  Listener a{"a"}, b{"b"};
};

TEST_F(EventBus, ListenersRunInRegistrationOrderWithTheEventAndItsArguments) {
  int seenId = 0;
  bus.Register(evt, {&a, &Listener::On});
  bus.Register(evt, [&](const ClientEvent& e, const ClientEvent::Args&) { seenId = e.ID; });
  bus.Register(evt, {&b, &Listener::On});
  bus.Trigger(evt, {std::string("x")});
  EXPECT_EQ(heard, (std::vector<std::string>{"a:x", "b:x"}));
  EXPECT_EQ(seenId, evt.ID);
}

TEST_F(EventBus, TwiceRegisteredRunsTwiceAndOneRemoveLeavesOne) {
  bus.Register(evt, {&a, &Listener::On});
  bus.Register(evt, {&b, &Listener::On});
  bus.Register(evt, {&a, &Listener::On});
  bus.Trigger(evt, {});
  EXPECT_EQ(heard, (std::vector<std::string>{"a", "b", "a"}));

  heard.clear();
  // The temporary listener matches because it names the same object and method as the registered
  // one.
  bus.Remove(evt, {&a, &Listener::On});  // the last registration goes
  bus.Trigger(evt, {});
  EXPECT_EQ(heard, (std::vector<std::string>{"a", "b"}));

  heard.clear();
  bus.Remove(evt, {&a, &Listener::On});
  bus.Remove(evt, {&b, &Listener::On});
  // No registration of b is left by now; the surplus removal must pass quietly.
  bus.Remove(evt, {&b, &Listener::On});
  bus.Trigger(evt, {});  // the emptied entry calls nothing
  ClientEvent never;
  bus.Remove(never, {&a, &Listener::On});
  bus.Trigger(never, {});
  EXPECT_TRUE(heard.empty());
}

TEST_F(EventBus, RemoveAllThenRegisterStartsAFreshList) {
  bus.Register(evt, {&a, &Listener::On});
  bus.Register(evt, {&a, &Listener::On});
  bus.RemoveAll(evt);
  bus.Register(evt, {&b, &Listener::On});
  bus.Trigger(evt, {});
  EXPECT_EQ(heard, (std::vector<std::string>{"b"}));
}

TEST_F(EventBus, AThrowingListenerIsLoggedAndEndsThatDispatchOnly) {
  bus.Register(evt, {&a, &Listener::On});
  bus.Register(evt, [](const ClientEvent&, const ClientEvent::Args&) { throw std::runtime_error("listener broke"); });
  bus.Register(evt, {&b, &Listener::On});
  EXPECT_NO_THROW(bus.Trigger(evt, {}));
  EXPECT_EQ(heard, (std::vector<std::string>{"a"}));
  EXPECT_TRUE(w.world.log().Contains(Engine::LogLevel::Exception, "listener broke"));
  // The failed dispatch changed no registrations: the second one runs a again and stops at the
  // same listener, so b is still not heard.
  EXPECT_NO_THROW(bus.Trigger(evt, {}));
  EXPECT_EQ(heard, (std::vector<std::string>{"a", "a"}));
}

TEST_F(EventBus, ChangesDuringADispatchTakeEffectFromTheNextOne) {
  // `self` needs a value before the real lambda can capture it by reference; the lambda then
  // removes itself through that variable.
  ClientEvent::Listener self = [](const ClientEvent&, const ClientEvent::Args&) {};
  self = [&](const ClientEvent& e, const ClientEvent::Args&) {
    heard.push_back("self");
    bus.Remove(e, self);
    bus.Register(e, {&b, &Listener::On});
  };
  bus.Register(evt, self);
  bus.Register(evt, {&a, &Listener::On});
  // This dispatch works on the snapshot [self, a] while the list becomes [a, b], which the second
  // Trigger then uses.
  bus.Trigger(evt, {});
  EXPECT_EQ(heard, (std::vector<std::string>{"self", "a"}));
  heard.clear();
  bus.Trigger(evt, {});
  EXPECT_EQ(heard, (std::vector<std::string>{"a", "b"}));
}

TEST_F(EventBus, HandlesReachTheHostsBusAndDoNothingWithoutOne) {
  EXPECT_NO_THROW(evt.Register({&a, &Listener::On}));
  evt.Trigger({});
  EXPECT_TRUE(heard.empty());

  Client* host = Client::Create();
  evt.Register({&a, &Listener::On});  // no bus before Init adds the modules
  host->Init(nullptr);
  evt.Register({&a, &Listener::On});
  evt.Register({&b, &Listener::On});
  evt.Trigger({});
  EXPECT_EQ(heard, (std::vector<std::string>{"a", "b"}));
  evt.Remove({&b, &Listener::On});
  // Clears the remaining registration of a too, so only the b registered afterwards is heard.
  evt.RemoveAll();
  evt.Register({&b, &Listener::On});
  heard.clear();
  evt.Trigger({});
  EXPECT_EQ(heard, (std::vector<std::string>{"b"}));

  ClientEvent next;
  // Holds only as long as nothing made during this test, host modules included, creates another
  // ClientEvent.
  EXPECT_EQ(next.ID, evt.ID + 1);
}

}  // namespace
}  // namespace GameClient
