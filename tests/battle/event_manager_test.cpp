/*
 * Pins down how the event bus delivers: in which order, to whom, and what happens when listeners
 * change or the bus itself is gone. Components register a handler under an event name through
 * static calls, which reach the bus held in EventManager::instance. A trigger then calls the
 * handlers registered under that name with the sender and two optional texts. BusTest sets up one
 * bus and two listeners, while the later tests build their own engine because they need the bus
 * absent, asleep or loaded from a scene.
 */
#include "battle/event_manager.h"

#include <gtest/gtest.h>

#include "platform/core/engine.h"
#include "platform/core/log.h"

namespace wl {
namespace {

class Listener : public Component {
 public:
  std::vector<std::string> got;
  std::function<void()> onHear;
  void Hear(GameObject* sender, const Text& p, const Text& p2) {
    got.push_back((sender ? sender->name : "-") + "|" + (p ? *p : "<none>") + "|" +
                  (p2 ? *p2 : "<none>"));
    if (onHear) onHear();
  }
  void Other(GameObject*, const Text&, const Text&) { got.push_back("other"); }
};
WL_REGISTER_COMPONENT(Listener);

struct BusTest : ::testing::Test {
  Engine engine;
  EventManager* bus = nullptr;
  Listener* a = nullptr;
  Listener* b = nullptr;
  void SetUp() override {
    bus = engine.world().CreateObject("Bus")->AddComponent<EventManager>();
    a = engine.world().CreateObject("A")->AddComponent<Listener>();
    b = engine.world().CreateObject("B")->AddComponent<Listener>();
  }
};

TEST_F(BusTest, DeliversInRegistrationOrderTwiceWhenAddedTwice) {
  // b registers first although a was created first, so the expected order b, a, a can come only
  // from registration. The repeated entry for a is kept and called twice.
  EventManager::StartListening("WaveStart", b, &Listener::Hear);
  EventManager::StartListening("WaveStart", a, &Listener::Hear);
  EventManager::StartListening("WaveStart", a, &Listener::Hear);
  std::vector<std::string> order;
  a->onHear = [&] { order.push_back("a"); };
  b->onHear = [&] { order.push_back("b"); };
  EventManager::TriggerEvent("WaveStart", a->gameObject(), std::string("3"), std::string(""));
  EXPECT_EQ(order, (std::vector<std::string>{"b", "a", "a"}));
  EXPECT_EQ(a->got[0], "A|3|") << "\"\" is not none";
}

TEST_F(BusTest, ThreeArgumentTriggerSendsNoneAsSecondText) {
  EventManager::StartListening("Captured", a, &Listener::Hear);
  EventManager::TriggerEvent("Captured", nullptr, std::string("x"));
  EventManager::TriggerEvent("Captured", nullptr, std::nullopt);
  EXPECT_EQ(a->got, (std::vector<std::string>{"-|x|<none>", "-|<none>|<none>"}));
}

TEST_F(BusTest, RemovalMatchesByComponentAndHandlerOnly) {
  EventManager::StartListening("E", a, &Listener::Hear);
  EventManager::StartListening("E", a, &Listener::Other);
  EventManager::StartListening("E", b, &Listener::Hear);
  // A freshly made listener value of the same pair removes the registered one.
  EventManager::StopListening("E", EventListener(a, &Listener::Hear));
  // Of the three entries only a's Hear is gone: a's Other shares the component and b's Hear shares
  // the handler, and neither half alone is enough to match.
  EventManager::TriggerEvent("E", nullptr, std::nullopt);
  EXPECT_EQ(a->got, (std::vector<std::string>{"other"}));
  EXPECT_EQ(b->got.size(), 1u);
  EXPECT_EQ(bus->ListenerCount("E"), 2u);
  EventManager::StopListening("E", a, &Listener::Other);
  EventManager::StopListening("E", b, &Listener::Hear);
  EXPECT_EQ(bus->ListenerCount("E"), 0u) << "the entry stays, empty";
}

TEST_F(BusTest, DispatchUsesTheListenersOfItsStart) {
  EventManager::StartListening("E", a, &Listener::Hear);
  EventManager::StartListening("E", b, &Listener::Hear);
  // The first handler to run removes a later listener and adds a new one. Had the dispatch walked
  // the live list, b would be skipped and Other called within this same trigger.
  a->onHear = [&] {
    EventManager::StopListening("E", b, &Listener::Hear);
    EventManager::StartListening("E", a, &Listener::Other);
  };
  EventManager::TriggerEvent("E", nullptr, std::nullopt);
  EXPECT_EQ(b->got.size(), 1u) << "removed by an earlier handler, still called this time";
  EXPECT_EQ(a->got.size(), 1u) << "added during the dispatch, not called this time";
  // Without this the handler would add Other once more during the second trigger. That trigger now
  // runs on the changed list, a's Hear and then a's Other, so a ends with three entries and b
  // stays at one.
  a->onHear = nullptr;
  EventManager::TriggerEvent("E", nullptr, std::nullopt);
  EXPECT_EQ(b->got.size(), 1u);
  EXPECT_EQ(a->got, (std::vector<std::string>{"-|<none>|<none>", "-|<none>|<none>", "other"}));
}

TEST_F(BusTest, NestedTriggersRunToCompletionFirst) {
  std::vector<std::string> order;
  EventManager::StartListening("Outer", a, &Listener::Hear);
  EventManager::StartListening("Outer", b, &Listener::Other);
  EventManager::StartListening("Inner", b, &Listener::Hear);
  // Triggering from inside a handler is synchronous: "inner-b" lands between the two outer marks,
  // and only afterwards does the outer dispatch go on to b's Other.
  a->onHear = [&] {
    order.push_back("outer-a");
    EventManager::TriggerEvent("Inner", nullptr, std::nullopt);
    order.push_back("outer-a-done");
  };
  b->onHear = [&] { order.push_back("inner-b"); };
  EventManager::TriggerEvent("Outer", nullptr, std::nullopt);
  EXPECT_EQ(order, (std::vector<std::string>{"outer-a", "inner-b", "outer-a-done"}));
  EXPECT_EQ(b->got.back(), "other");
}

TEST_F(BusTest, UnknownNameAndNoBusDoNothingAndSayNothing) {
  LogCapture log;
  EventManager::TriggerEvent("Nobody", nullptr, std::string("1"), std::string("2"));
  EventManager::StartListening("E", a, &Listener::Hear);
  // The frame lets the destruction take effect, after which instance reads as empty. Triggering
  // and removing without a bus must then stay silent, unlike registering, which logs an error.
  Destroy(bus->gameObject());
  engine.Frame(0.01f);
  EXPECT_FALSE(EventManager::instance);
  EventManager::TriggerEvent("E", nullptr, std::nullopt);
  EventManager::StopListening("E", a, &Listener::Hear);
  EXPECT_TRUE(a->got.empty());
  EXPECT_TRUE(log.lines().empty());
}

TEST_F(BusTest, SecondBusDoesNotReplaceTheFirst) {
  engine.world().CreateObject("Bus2")->AddComponent<EventManager>();
  EXPECT_EQ(EventManager::instance.get(), bus);
}

TEST(BusWithoutScene, RegisteringWithNoBusLogsEveryTimeAndRegistersNothing) {
  Engine engine;
  Listener* a = engine.world().CreateObject("A")->AddComponent<Listener>();
  LogCapture log;
  EventManager::StartListening("E", a, &Listener::Hear);
  EventManager::StartListening("E", a, &Listener::Hear);
  EXPECT_EQ(log.Count("Have no event manager on scene"), 2);
  // A bus that appears later knows nothing of those calls.
  engine.world().CreateObject("Bus")->AddComponent<EventManager>();
  EventManager::TriggerEvent("E", nullptr, std::nullopt);
  EXPECT_TRUE(a->got.empty());
}

TEST(BusSearch, ListeningFindsABusThatWasNotYetRegistered) {
  Engine engine;
  GameObject* holder = engine.world().CreateObject("Bus");
  // While its object is inactive the bus does not wake, so instance stays empty.
  holder->SetActive(false);
  holder->AddComponent<EventManager>();
  EXPECT_FALSE(EventManager::instance);
  holder->SetActive(true);  // wakes and takes over
  // Clears the reference while the bus lives on in the scene, so that StartListening has to search
  // for it and set instance again.
  EventManager::instance.Reset();
  Listener* a = engine.world().CreateObject("A")->AddComponent<Listener>();
  EventManager::StartListening("E", a, &Listener::Hear);
  EXPECT_TRUE(EventManager::instance);
  EventManager::TriggerEvent("E", nullptr, std::nullopt);
  EXPECT_EQ(a->got.size(), 1u);
}

TEST(BusSceneChange, TheNewScenesBusServesAfterTheOldSceneGoes) {
  EngineConfig config;
  config.contentDir = WARDLINE_SOURCE_DIR "/tests/fixtures";
  Engine engine(config);
  engine.world().LoadSceneNow("BusScene", LoadSceneMode::Single);
  // This reference goes empty when the first scene's bus is destroyed. Checked after the change,
  // it proves that the instance in use belongs to the new scene and is not a survivor of the old
  // one.
  Ref<EventManager> first = EventManager::instance;
  ASSERT_TRUE(first);
  // Unlike LoadSceneNow, this load is carried out by the next frame, hence the Frame call before
  // the checks.
  engine.world().LoadScene("BusScene", LoadSceneMode::Single);
  engine.Frame(0.01f);
  ASSERT_TRUE(EventManager::instance);
  EXPECT_FALSE(first);
  Listener* a = engine.world().CreateObject("A")->AddComponent<Listener>();
  EventManager::StartListening("E", a, &Listener::Hear);
  EventManager::TriggerEvent("E", nullptr, std::nullopt);
  EXPECT_EQ(a->got.size(), 1u);
}

}  // namespace
}  // namespace wl
