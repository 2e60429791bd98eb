/*
 * Checks how a unit's state host picks, switches and disables its states, and how the patrol, move
 * and idle states steer a mover. The first half uses probe states that write their enter and exit
 * hooks to a shared list, so the order of calls can be compared as text. The second half puts real
 * states and a mover on a unit and compares positions and headings. Objects are wired up before
 * the first frame, since the host chooses its default state during that frame. Frames last 0.02 s,
 * the same as the physics step, so a frame count is also a step count.
 */
#include "combat/ai_behavior.h"

#include <gtest/gtest.h>

#include "combat/ai_state_idle.h"
#include "combat/ai_state_move.h"
#include "combat/ai_state_patrol.h"
#include "combat/unit_test_kit.h"
#include "platform/core/engine.h"
#include "platform/core/log.h"

namespace wl {
namespace {

// Points at the hook list of the running AiTest and is null otherwise, which is why the probe
// tests it before writing.
std::vector<std::string>* g_hooks = nullptr;

// A state that writes its hooks as "<label>.Enter(<prev>,<new>)".
class UnitsProbeState : public AiState {
 public:
  std::string label;
  int steps = 0;
  // Gives a printable name for the states passed to a hook: the probe's label, "other" for a state
  // of another type and "none" for null.
  static std::string Label(AiState* s) {
    auto* p = dynamic_cast<UnitsProbeState*>(s);
    return p ? p->label : (s ? "other" : "none");
  }
  void OnStateEnter(AiState* prev, AiState* next) override {
    if (g_hooks) g_hooks->push_back(label + ".Enter(" + Label(prev) + "," + Label(next) + ")");
  }
  void OnStateExit(AiState* prev, AiState* next) override {
    if (g_hooks) g_hooks->push_back(label + ".Exit(" + Label(prev) + "," + Label(next) + ")");
  }
  static void Describe(TypeBuilder<UnitsProbeState>& t) { t.Base<AiState>(); }

 protected:
  // Counts physics steps, which shows whether the host has left this state enabled.
  void FixedUpdate() override { ++steps; }
};
WL_REGISTER_COMPONENT(UnitsProbeState);

// The hook list is declared before the engine and so is destroyed after it. The destructor also
// clears the global pointer before the engine goes, so a hook that fires during teardown writes
// nothing.
struct AiTest : ::testing::Test {
  std::vector<std::string> hooks;
  Engine engine;
  GameObject* unit = nullptr;
  AiBehavior* ai = nullptr;
  UnitsProbeState* a = nullptr;
  UnitsProbeState* b = nullptr;
  UnitsProbeState* c = nullptr;
  AiTest() { g_hooks = &hooks; }
  ~AiTest() override { g_hooks = nullptr; }
  // Builds one unit with three probe states and A as the default, but runs no frame. Tests can
  // still change tables or add objects before their first Step.
  void SetUp() override {
    engine.clock().fixedDeltaTime = 0.02f;
    testkit::MakeBus(engine);
    unit = engine.world().CreateObject("Unit");
    ai = unit->AddComponent<AiBehavior>();
    a = AddState("A");
    b = AddState("B");
    c = AddState("C");
    ai->defaultState = a;
  }
  UnitsProbeState* AddState(const char* label) {
    auto* s = unit->AddComponent<UnitsProbeState>();
    s->label = label;
    return s;
  }
  // Replaces the whole transition table of a state, keeping the given order, which matters because
  // the search stops at the first match. A null target makes an entry that matches but leads
  // nowhere.
  static void Table(AiState* s, std::vector<std::pair<AiState::Trigger, AiState*>> entries) {
    s->specificTransactions.clear();
    for (auto& [trigger, next] : entries) {
      AiState::AiTransaction t;
      t.trigger = trigger;
      t.newState = next;
      s->specificTransactions.push_back(t);
    }
  }
  void Step(int n = 1) {
    for (int i = 0; i < n; ++i) engine.Frame(0.02f);
  }
};

// The first start goes through the same exit and enter pair as a later change, with the default
// state standing as both previous and next.
TEST_F(AiTest, StartsInTheDefaultStateWithAnExitAndEnterOfItself) {
  Step();
  EXPECT_EQ(hooks, (std::vector<std::string>{"A.Exit(A,A)", "A.Enter(A,A)"}));
  EXPECT_EQ(ai->currentState.get(), a);
  EXPECT_EQ(ai->aiStates.size(), 3u);
  EXPECT_TRUE(a->enabled());
  EXPECT_FALSE(b->enabled());
  EXPECT_FALSE(c->enabled());
}

TEST_F(AiTest, OnlyTheCurrentStateDoesStepWork) {
  Step();
  ai->ChangeState(b);
  // A has already worked during the first frame, so its count is compared with the value at the
  // change and not with zero.
  int before = a->steps;
  Step(3);
  EXPECT_EQ(a->steps, before);
  EXPECT_EQ(b->steps, 3);
  EXPECT_EQ(c->steps, 0);
}

TEST_F(AiTest, ChangeStateExitsThenEntersInOrder) {
  Step();
  hooks.clear();
  ai->ChangeState(b);
  EXPECT_EQ(hooks, (std::vector<std::string>{"A.Exit(A,B)", "B.Enter(A,B)"}));
  EXPECT_EQ(ai->previousState.get(), a);
  hooks.clear();
  ai->ChangeState(b);
  EXPECT_EQ(hooks, (std::vector<std::string>{"B.Exit(B,B)", "B.Enter(B,B)"}))
      << "a change to the current state is a full exit and re-entry";
}

TEST_F(AiTest, ChangeStateToNoneIsIgnored) {
  Step();
  hooks.clear();
  ai->ChangeState(nullptr);
  EXPECT_TRUE(hooks.empty());
  EXPECT_EQ(ai->currentState.get(), a);
}

// A state that sits on another object is refused and the unit goes to its default instead. The
// hooks therefore name A as the next state, and the foreign state is not entered.
TEST_F(AiTest, ChangeStateToAForeignStateFallsBackToTheDefault) {
  GameObject* other = engine.world().CreateObject("Other");
  auto* foreign = other->AddComponent<UnitsProbeState>();
  foreign->label = "F";
  Step();
  ai->ChangeState(b);
  hooks.clear();
  LogCapture log;
  ai->ChangeState(foreign);
  EXPECT_EQ(log.Count("No such state Other (UnitsProbeState)"), 1);
  EXPECT_EQ(log.Count("Go to default state Unit (UnitsProbeState)"), 1);
  EXPECT_EQ(hooks, (std::vector<std::string>{"B.Exit(B,A)", "A.Enter(B,A)"}));
  EXPECT_EQ(ai->currentState.get(), a);
}

TEST_F(AiTest, AHostWithoutStatesOrDefaultNeverStarts) {
  struct Case {
    bool withStates;
    bool withDefault;
    const char* error;
  };
  const Case cases[] = {{false, true, "No AI states found"}, {true, false, "AI have no default state"}};
  // Each case adds a new host to the same world. The capture starts before the frame in which the
  // host tries to start, so the error is counted there.
  for (const Case& k : cases) {
    GameObject* go = engine.world().CreateObject("Lonely");
    auto* host = go->AddComponent<AiBehavior>();
    if (k.withStates) go->AddComponent<UnitsProbeState>();
    if (k.withDefault) host->defaultState = a;  // set, but not one of its own states
    LogCapture log;
    Step();
    EXPECT_EQ(log.Count(k.error), 1) << k.error;
    EXPECT_FALSE(host->currentState) << k.error;
  }
}

TEST_F(AiTest, AContactBeforeTheFirstFrameIsDropped) {
  LogCapture log;
  // No frame has run yet, so there is no current state to ask. The contact returns false and
  // leaves a log line instead of being kept for later.
  EXPECT_FALSE(ai->OnTrigger(AiState::Trigger::TriggerEnter, nullptr, nullptr));
  EXPECT_EQ(log.Count("Current sate is null"), 1);
}

TEST_F(AiTest, TransitionTablesPickTheFirstMatchingEntry) {
  using T = AiState::Trigger;
  struct Case {
    std::vector<std::pair<T, AiState*>> table;
    T trigger;
    bool matched;
    std::string after;
    const char* why;
  };
  // The returned flag says whether an entry matched, not whether the state changed: a matching
  // entry with a null target gives true and leaves the unit in A.
  const std::vector<Case> cases = {
      {{}, T::TriggerEnter, false, "A", "an empty table ignores every contact"},
      {{{T::TriggerExit, nullptr}}, T::TriggerEnter, false, "A", "other triggers do not match"},
      {{{T::TriggerEnter, nullptr}, {T::TriggerEnter, nullptr}}, T::TriggerEnter, true, "A",
       "a matching entry without a state ends the search and changes nothing"},
      {{{T::TriggerStay, nullptr}, {T::TriggerEnter, nullptr}}, T::TriggerEnter, true, "A",
       "the first entry of the trigger wins"},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.why);
    std::vector<std::pair<T, AiState*>> table = k.table;
    Table(a, table);
    Step();
    // The cases share one unit, so each begins by putting it back into A, whose table has just
    // been replaced.
    ai->ChangeState(a);
    EXPECT_EQ(ai->OnTrigger(k.trigger, nullptr, nullptr), k.matched);
    EXPECT_EQ(UnitsProbeState::Label(ai->currentState.get()), k.after);
  }
}

TEST_F(AiTest, OnlyTheFirstOfTwoEntriesWithTheSameTriggerEverFires) {
  using T = AiState::Trigger;
  // B and C share the enter trigger, so an enter contact leads to B both times. C is reached
  // through the separate exit entry, which shows that an unreachable entry does not block those
  // after it.
  Table(a, {{T::TriggerEnter, b}, {T::TriggerEnter, c}, {T::TriggerExit, c}});
  Step();
  EXPECT_TRUE(ai->OnTrigger(T::TriggerEnter, nullptr, nullptr));
  EXPECT_EQ(ai->currentState.get(), b);
  ai->ChangeState(a);
  EXPECT_TRUE(ai->OnTrigger(T::TriggerEnter, nullptr, nullptr));
  EXPECT_EQ(ai->currentState.get(), b);
  ai->ChangeState(a);
  EXPECT_TRUE(ai->OnTrigger(T::TriggerExit, nullptr, nullptr));
  EXPECT_EQ(ai->currentState.get(), c);
}

TEST_F(AiTest, ContactsGoToTheCurrentStateOnly) {
  using T = AiState::Trigger;
  // A would answer this contact by going to C, but B is current and has an empty table, so the
  // contact must find no match.
  Table(a, {{T::TriggerStay, c}});
  Table(b, {});
  Step();
  ai->ChangeState(b);
  EXPECT_FALSE(ai->OnTrigger(T::TriggerStay, nullptr, nullptr));
  EXPECT_EQ(ai->currentState.get(), b);
}

TEST_F(AiTest, DisablingAndEnablingTheHostKeepsTheCurrentStateWithoutReentry) {
  Step();
  ai->ChangeState(b);
  hooks.clear();
  // Disabling the host also disables its current state, and enabling it brings back that state
  // alone. The hooks are cleared beforehand so that a hidden re-entry would show up.
  ai->SetEnabled(false);
  EXPECT_FALSE(b->enabled()) << "a stunned unit's states stop";
  ai->SetEnabled(true);
  EXPECT_TRUE(b->enabled());
  EXPECT_FALSE(a->enabled());
  EXPECT_EQ(ai->currentState.get(), b);
  EXPECT_TRUE(hooks.empty()) << "no exit or enter hooks";
}

TEST_F(AiTest, AContactWhileTheHostIsDisabledStillChangesState) {
  using T = AiState::Trigger;
  Table(a, {{T::TriggerEnter, c}});
  Step();
  ai->SetEnabled(false);
  EXPECT_TRUE(ai->OnTrigger(T::TriggerEnter, nullptr, nullptr));
  EXPECT_EQ(ai->currentState.get(), c);
  EXPECT_TRUE(c->enabled()) << "the new state is enabled all the same";
}

// A walker with a mover, a patrol state and an idle state.
struct PatrolTest : ::testing::Test {
  Engine engine;
  GameObject* unit = nullptr;
  AiBehavior* ai = nullptr;
  NavAgent* nav = nullptr;
  AiStatePatrol* patrol = nullptr;
  AiStateIdle* idle = nullptr;
  Pathway* path = nullptr;
  void SetUp() override {
    engine.clock().fixedDeltaTime = 0.02f;
    testkit::MakeBus(engine);
    path = testkit::MakePath(engine, "Path1", {{0, 0}, {1, 0}, {1, 1}});
    unit = engine.world().CreateObject("Walker");
    nav = unit->AddComponent<NavAgent>();
    nav->speed = 5;
    ai = unit->AddComponent<AiBehavior>();
    patrol = unit->AddComponent<AiStatePatrol>();
    idle = unit->AddComponent<AiStateIdle>();
    ai->defaultState = patrol;
  }
  void Step(int n = 1) {
    for (int i = 0; i < n; ++i) engine.Frame(0.02f);
  }
  Vector2 Pos() const { return Vector2(unit->transform()->position()); }
  // The name of the waypoint being walked to, or "none" when the patrol has no destination.
  std::string Heading() const { return patrol->destination ? patrol->destination->name() : "none"; }
};

TEST_F(PatrolTest, WalksEveryWaypointAndStaysAtTheEndOfAPathThatDoesNotLoop) {
  patrol->path = path;
  Step();
  EXPECT_EQ(Heading(), "W1") << "standing on W0 it heads on at once";
  // The whole path takes about 20 frames, so 60 leave plenty of time to show that the unit stays
  // at the end. The mover remains switched on although no waypoint is left.
  Step(60);
  EXPECT_EQ(Pos(), (Vector2{1, 1}));
  EXPECT_EQ(Heading(), "none");
  EXPECT_EQ(ai->currentState.get(), patrol) << "still patrolling";
  EXPECT_TRUE(nav->move);
}

TEST_F(PatrolTest, ALoopingPatrolStartsOverAtTheFirstWaypoint) {
  patrol->path = path;
  patrol->loop = true;
  // Starts 0.5 units short of W2, about five frames away, so the six steps after the first one are
  // enough to arrive and turn back to W0.
  unit->transform()->SetPosition({1, 0.5f, 0});
  Step();
  EXPECT_EQ(Heading(), "W2");
  Step(6);
  EXPECT_EQ(Heading(), "W0") << "after the last comes the first";
}

// The patrol fills in its own path field when none was given. Standing to the left of W0, the unit
// first has to walk to the start.
TEST_F(PatrolTest, WithoutAPathTheFirstPathwayOfTheSceneIsWalked) {
  unit->transform()->SetPosition({-1, 0, 0});
  Step();
  EXPECT_EQ(patrol->path.get(), path);
  EXPECT_EQ(Heading(), "W0");
}

TEST_F(PatrolTest, StartsFromTheNearestWaypointAheadAndTheMoverHeadsThere) {
  patrol->path = path;
  // From here W1 is about 0.40 units away and W0 about 0.60, so the walk begins with W1 and does
  // not go back to W0.
  unit->transform()->SetPosition({0.6f, 0.05f, 0});
  Step();
  EXPECT_EQ(Heading(), "W1");
  EXPECT_EQ(nav->destination, (Vector2{1, 0}));
  EXPECT_TRUE(nav->move);
  EXPECT_TRUE(nav->turn);
}

TEST_F(PatrolTest, TheWaypointBeingWalkedToSurvivesAStop) {
  patrol->path = path;
  // Eight frames cover at most 0.8 of the 1 unit between W0 and W1, so the unit is stopped in the
  // middle of a leg.
  Step(8);  // past W0, heading for W1
  ASSERT_EQ(Heading(), "W1");
  ai->ChangeState(idle);
  EXPECT_FALSE(nav->move);
  EXPECT_FALSE(nav->turn);
  Vector2 stopped = Pos();
  Step(5);
  EXPECT_EQ(Pos(), stopped);
  ai->ChangeState(patrol);
  EXPECT_EQ(Heading(), "W1");
  EXPECT_TRUE(nav->move);
}

TEST_F(PatrolTest, RemainingPathIsTheStraightLegPlusThePathBeyond) {
  patrol->path = path;
  EXPECT_EQ(patrol->GetRemainingPath(), 0) << "no destination yet";
  unit->transform()->SetPosition({0.5f, 0, 0});
  Step();
  ASSERT_EQ(Heading(), "W1");
  // The frame above may have moved the unit, so it is put back to get exact numbers: 0.5 to W1
  // plus 1 from W1 to W2 makes 1.5.
  unit->transform()->SetPosition({0.5f, 0, 0});
  EXPECT_NEAR(patrol->GetRemainingPath(), 0.5f + 1, 1e-5);
}

TEST_F(PatrolTest, UpdateDestinationMovesTheMoverOnlyWhileCurrent) {
  patrol->path = path;
  Step();
  ai->ChangeState(idle);
  unit->transform()->SetPosition({1, 0.5f, 0});
  // A marker far from the path: if the patrol wrote to the mover while idle is current, this value
  // would be lost.
  nav->destination = {9, 9};
  // With true the waypoint is chosen afresh from the unit's position, so the heading moves on from
  // W1 to W2. The call with false further down keeps the waypoint that was set by hand and passes
  // its position to the mover.
  patrol->UpdateDestination(true);
  EXPECT_EQ(Heading(), "W2");
  EXPECT_EQ(nav->destination, (Vector2{9, 9})) << "not current: the mover is left alone";
  ai->ChangeState(patrol);
  patrol->destination = path->Waypoints()[1];
  patrol->UpdateDestination(false);
  EXPECT_EQ(Heading(), "W1");
  EXPECT_EQ(nav->destination, (Vector2{1, 0}));
}

TEST(AiStateMoveTest, WalksToItsPointFacesItsAxisAndGoesPassive) {
  Engine engine;
  engine.clock().fixedDeltaTime = 0.02f;
  testkit::MakeBus(engine);
  GameObject* place = engine.world().CreateObject("DefendPlace");
  place->transform()->SetPosition({-0.3f, 0, 0});
  // The mirrored scale turns the place's x axis to the left. The unit must copy that facing on
  // arrival, which shows as a negative x scale.
  place->transform()->SetLocalScale({-1, 1, 1});  // its x axis points left
  GameObject* unit = engine.world().CreateObject("Defender");
  auto* nav = unit->AddComponent<NavAgent>();
  nav->speed = 1;
  auto* ai = unit->AddComponent<AiBehavior>();
  auto* idle = unit->AddComponent<AiStateIdle>();
  auto* walk = unit->AddComponent<AiStateMove>();
  walk->destination = place->transform();
  walk->passiveAiState = idle;
  ai->defaultState = walk;
  engine.Frame(0.02f);
  EXPECT_EQ(ai->currentState.get(), walk);
  EXPECT_EQ(nav->destination, (Vector2{-0.3f, 0}));
  // The distance of 0.3 at speed 1 needs about 15 frames of 0.02 units. The loop stops as soon as
  // the state changes, and its limit of 20 keeps a unit that does not arrive from hanging the
  // test.
  for (int i = 0; i < 20 && ai->currentState.get() == walk; ++i) engine.Frame(0.02f);
  EXPECT_EQ(ai->currentState.get(), idle);
  EXPECT_NEAR(unit->transform()->position().x, -0.3f, 1e-6);
  EXPECT_LT(unit->transform()->localScale().x, 0) << "faces the way the place points";
  EXPECT_FALSE(nav->move);
}

}  // namespace
}  // namespace wl
