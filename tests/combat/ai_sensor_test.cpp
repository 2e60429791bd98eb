// The AI's sensors on real trigger colliders: contacts reach the current state as enter,
// stay and exit triggers, filtered by tag; the alone sensor's counting.

#include <gtest/gtest.h>

#include "combat/ai_behavior.h"
#include "combat/ai_feature.h"
#include "combat/ai_trigger_alone.h"
#include "combat/ai_trigger_collider.h"
#include "combat/unit_test_kit.h"
#include "platform/core/engine.h"
#include "platform/physics/circle_collider_2d.h"

namespace wl {
namespace {

// Writes every contact it gets as "<Trigger>:<sensor object>:<other object>".
class UnitsContactState : public AiState {
 public:
  std::vector<std::string> contacts;
  bool OnTrigger(Trigger trigger, Collider2D* my, Collider2D* other) override {
    // Indexed by the numeric value of the trigger, so the names must stand in the order of the
    // Trigger enum; a trigger with a value above 5 would read past the array.
    static const char* names[] = {"Enter", "Stay", "Exit", "Damage", "Cooldown", "Alone"};
    // A null collider is written as "-". The entry is made before the base class runs, so the
    // contact that causes a switch is logged by the state being left.
    contacts.push_back(std::string(names[static_cast<int>(trigger)]) + ":" +
                       (my ? my->gameObject()->name : "-") + ":" +
                       (other ? other->gameObject()->name : "-"));
    // The base class applies the transactions; without this call the log would still fill, but no
    // contact would switch the state.
    return AiState::OnTrigger(trigger, my, other);
  }
  static void Describe(TypeBuilder<UnitsContactState>& t) { t.Base<AiState>(); }
};
WL_REGISTER_COMPONENT(UnitsContactState);

// Counts the alone notifications its object receives.
class UnitsLoner : public AiFeature {
 public:
  std::vector<std::string> heard;
  void Start_() { heard.push_back("start"); }
  void End_() { heard.push_back("end"); }
  static void Describe(TypeBuilder<UnitsLoner>& t) {
    // The handlers are bound by message name, so these strings must match what the alone sensor
    // sends. Both only log, which makes the order in `heard` the order of arrival.
    t.Message("OnTriggerAloneStart", &UnitsLoner::Start_).Message("OnTriggerAloneEnd", &UnitsLoner::End_);
  }
};
WL_REGISTER_COMPONENT(UnitsLoner);

// An orc with two states of one class that hand over to each other. Each state keeps its own list,
// so a list also tells which state was current when a contact came.
struct SensorTest : ::testing::Test {
  Engine engine;
  GameObject* unit = nullptr;
  AiBehavior* ai = nullptr;
  UnitsContactState* watch = nullptr;
  UnitsContactState* fight = nullptr;
  void SetUp() override {
    // As long as the frame that Step passes in, so that one frame carries one physics step and the
    // tests can count contacts in frames.
    engine.clock().fixedDeltaTime = 0.02f;
    testkit::MakeBus(engine);
    unit = engine.world().CreateObject("Orc");
    unit->tag = "Enemy";
    unit->AddComponent<CircleCollider2D>()->radius = 0.3f;  // its own body
    ai = unit->AddComponent<AiBehavior>();
    watch = unit->AddComponent<UnitsContactState>();
    fight = unit->AddComponent<UnitsContactState>();
    ai->defaultState = watch;
    // An enter leads from watch to fight, and the exit below leads back.
    AiState::AiTransaction toFight;
    toFight.trigger = AiState::Trigger::TriggerEnter;
    toFight.newState = fight;
    watch->specificTransactions.push_back(toFight);
    AiState::AiTransaction back;
    back.trigger = AiState::Trigger::TriggerExit;
    back.newState = watch;
    fight->specificTransactions.push_back(back);
  }
  GameObject* Sensor(const char* name, float radius) {
    GameObject* go = engine.world().CreateObject(name);
    go->transform()->SetParent(unit->transform());
    // The collider goes on before the sensor component that the tests add to the returned object,
    // because that component has already switched it off when AddComponent returns.
    go->AddComponent<CircleCollider2D>()->radius = radius;
    return go;
  }
  GameObject* Body(const char* name, const char* tag, Vector2 at) {
    GameObject* go = engine.world().CreateObject(name);
    go->tag = tag;
    go->transform()->SetPosition({at.x, at.y, 0});
    // With a radius of 0.2, a body touches a sensor of radius 1 up to 1.2 from its centre: 0.5 and
    // 0.8 are inside, 5 is well outside.
    go->AddComponent<CircleCollider2D>()->radius = 0.2f;
    return go;
  }
  void Step(int n = 1) {
    for (int i = 0; i < n; ++i) engine.Frame(0.02f);
  }
};

TEST_F(SensorTest, AcceptedContactsReachTheCurrentStateAsEnterStayExit) {
  auto* sensor = Sensor("MeleeAttack", 1)->AddComponent<AiTriggerCollider>();
  sensor->tags = {"Defender"};
  GameObject* knight = Body("Knight", "Defender", {5, 0});
  // The first frame switches the sensor's collider on while the knight is still out of reach, so
  // the enter comes at a known step.
  Step();
  EXPECT_TRUE(sensor->getCol()->enabled());
  knight->transform()->SetPosition({0.8f, 0, 0});
  Step();
  EXPECT_EQ(watch->contacts, (std::vector<std::string>{"Enter:MeleeAttack:Knight"}));
  EXPECT_EQ(ai->currentState.get(), fight) << "the table switched on the enter";
  Step(2);
  EXPECT_EQ(fight->contacts, (std::vector<std::string>{"Stay:MeleeAttack:Knight", "Stay:MeleeAttack:Knight"}));
  knight->transform()->SetPosition({5, 0, 0});
  Step();
  // Logged by the fight state, which is still current when the exit arrives; the switch back
  // follows from it.
  EXPECT_EQ(fight->contacts.back(), "Exit:MeleeAttack:Knight");
  EXPECT_EQ(ai->currentState.get(), watch);
}

TEST_F(SensorTest, ContactsWithOtherTagsAndTheUnitsOwnBodyAreIgnoredWhenFiltered) {
  // The orc's own body carries the tag "Enemy" like the goblin, and both lie inside the sensor, so
  // the tag list is what keeps them out.
  Sensor("MeleeAttack", 1)->AddComponent<AiTriggerCollider>()->tags = {"Defender"};
  Body("Goblin", "Enemy", {0.5f, 0});
  Step(3);
  EXPECT_TRUE(watch->contacts.empty()) << "neither the goblin nor the orc's own body";
}

TEST_F(SensorTest, AnEmptyTagListAcceptsEverything) {
  auto* sensor = Sensor("RangedAttack", 1)->AddComponent<AiTriggerCollider>();
  EXPECT_TRUE(sensor->IsTagAllowed("Anything"));
  sensor->tags = {"FlyingEnemy"};
  EXPECT_FALSE(sensor->IsTagAllowed("Enemy"));
  EXPECT_FALSE(sensor->IsTagAllowed("flyingenemy")) << "tags compare exactly";
  EXPECT_TRUE(sensor->IsTagAllowed("FlyingEnemy"));
}

TEST_F(SensorTest, NoContactArrivesBeforeTheSensorsFirstFrame) {
  auto* sensor = Sensor("MeleeAttack", 1)->AddComponent<AiTriggerCollider>();
  EXPECT_FALSE(sensor->getCol()->enabled()) << "switched off when created";
}

struct AloneTest : SensorTest {
  AiTriggerAlone* alone = nullptr;
  UnitsLoner* loner = nullptr;
  // The loner sits on the unit and the sensor on a child, so the notice must reach another object
  // through `receivers`. The duration is set before the first frame, while no time has been
  // counted yet.
  void Make(float duration) {
    loner = unit->AddComponent<UnitsLoner>();
    alone = Sensor("Alone", 1)->AddComponent<AiTriggerAlone>();
    alone->aloneDuration = duration;
    alone->receivers = {loner};
  }
};

TEST_F(AloneTest, CountsAloneOneStepAfterItsDurationWithoutCompany) {
  Make(0.1f);
  Step(5);  // the counter runs down 0.1 → 0 over five steps
  EXPECT_TRUE(loner->heard.empty());
  Step();
  EXPECT_EQ(loner->heard, (std::vector<std::string>{"start"}));
  EXPECT_TRUE(alone->triggered);
  Step(5);
  EXPECT_EQ(loner->heard.size(), 1u) << "sent once";
}

TEST_F(AloneTest, CompanyEndsItAndRestartsTheCount) {
  Make(0.1f);
  GameObject* friendOrc = Body("Friend", "Enemy", {5, 0});
  Step(8);
  ASSERT_EQ(loner->heard, (std::vector<std::string>{"start"}));
  friendOrc->transform()->SetPosition({0.5f, 0, 0});
  Step();
  EXPECT_EQ(loner->heard, (std::vector<std::string>{"start", "end"}));
  // Ten steps are 0.2 s, twice the duration, so a count that ran on beside the friend would have
  // sent a second start.
  Step(10);
  EXPECT_EQ(loner->heard.size(), 2u) << "company present every step: never alone";
  friendOrc->transform()->SetPosition({5, 0, 0});
  // Five steps for 0.1 s and one to report, as in the test above, with one more for the step in
  // which the friend leaves.
  Step(7);
  EXPECT_EQ(loner->heard, (std::vector<std::string>{"start", "end", "start"}));
}

TEST_F(AloneTest, TheUnitsOwnRootNeverCountsAsCompany) {
  Make(0.04f);
  // 0.04 s is two steps, and the third reports. The orc's body touches the sensor all this time
  // and no tag list filters it, so counting it as company would hold the start back.
  Step(4);
  EXPECT_EQ(loner->heard, (std::vector<std::string>{"start"}));
}

TEST_F(AloneTest, WithNoDurationItAlternatesWhileAContactIsPresent) {
  Make(0);
  Body("Friend", "Enemy", {0.5f, 0});
  Step(3);
  // Each step adds a pair: the count is already at zero, so the start is sent, and the contact of
  // the same step ends it.
  EXPECT_EQ(loner->heard, (std::vector<std::string>{"start", "end", "start", "end", "start", "end"}));
}

TEST_F(AloneTest, UnacceptedTagsAreNoCompany) {
  Make(0.04f);
  alone->tags = {"Enemy"};
  Body("Knight", "Defender", {0.5f, 0});
  // Twice the three steps that the start needs; a knight taken for company would have kept the
  // list empty.
  Step(6);
  EXPECT_EQ(loner->heard, (std::vector<std::string>{"start"}));
}

}  // namespace
}  // namespace wl
