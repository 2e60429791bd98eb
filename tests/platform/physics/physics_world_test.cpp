// Trigger contacts: when they are reported, in which order, and what happens when
// colliders move, switch off, die or are copied while touching.

#include "physics_fixture.h"

#include <algorithm>

#include "platform/core/content_loader.h"
#include "platform/core/log.h"
#include "platform/physics/physics_2d.h"

namespace wl::physics_test {

// The template test further down names this component by its type in JSON, which relies on the
// registration.
WL_REGISTER_COMPONENT(PhysicsProbe);

namespace {

// Two circles of radius 0.5 touch up to a distance of 1, so B at 0.9 begins the contact and B at
// 1.1 ends it. Within a pair, the object created first hears first.
TEST_F(PhysicsTest, ReportsComeAfterFixedUpdateAndStayStartsTheStepAfterEnter) {
  GameObject* a = Circle("A", {0, 0});
  GameObject* b = Circle("B", {5, 0});
  Probe(a)->logFixedUpdate = true;
  Step();
  EXPECT_EQ(Take(), (Lines{"A.FixedUpdate"}));

  MoveTo(b, {0.9f, 0});
  Step();
  EXPECT_EQ(Take(), (Lines{"A.FixedUpdate", "A.Enter(B)", "B.Enter(A)"}))
      << "no Stay on the step of the Enter";
  engine.Frame(0.04f);  // two fixed steps in one frame: one report each
  EXPECT_EQ(Take(), (Lines{"A.FixedUpdate", "A.Stay(B)", "B.Stay(A)", "A.FixedUpdate",
                           "A.Stay(B)", "B.Stay(A)"}));
  engine.Frame(0.005f);  // no fixed step, no report
  EXPECT_TRUE(Take().empty());

  MoveTo(b, {1.1f, 0});
  Step();
  EXPECT_EQ(Take(), (Lines{"A.FixedUpdate", "A.Exit(B)", "B.Exit(A)"}));
  Step();
  EXPECT_EQ(Take(), (Lines{"A.FixedUpdate"}));
}

TEST_F(PhysicsTest, AMoveMadeInFixedUpdateIsSeenByThatStepsReports) {
  Circle("A", {0, 0});
  GameObject* b = Circle("B", {5, 0});
  int calls = 0;
  // The probe does not log its FixedUpdate here, so the log holds trigger reports alone. The move
  // waits for the second call, which leaves the first step silent and puts the Enter in the very
  // step that made the move.
  Probe(b)->on = [&](std::string_view call, Collider2D*) {
    if (call == "FixedUpdate" && ++calls == 2) MoveTo(b, {0.5f, 0});
  };
  Step();
  EXPECT_TRUE(Take().empty());
  Step();
  EXPECT_EQ(Take(), (Lines{"A.Enter(B)", "B.Enter(A)"}));
}

TEST_F(PhysicsTest, OneStepReportsEntersThenStaysThenExits) {
  GameObject* a = Circle("A", {0, 0});
  Circle("B", {0.5f, 0});
  GameObject* c = Circle("C", {10, 0});
  // D reaches A at distance 0.6 but not B at 1.1, so its departure ends a single contact. C at (0,
  // 0.5) is 0.5 from A and about 0.71 from B, so it begins two.
  GameObject* d = Circle("D", {-0.6f, 0});
  Step(2);
  Take();
  MoveTo(c, {0, 0.5f});   // begins touching A and B
  MoveTo(d, {-20, 0});    // stops touching A
  Step();
  EXPECT_EQ(Take(), (Lines{"A.Enter(C)", "C.Enter(A)", "B.Enter(C)", "C.Enter(B)",
                           "A.Stay(B)", "B.Stay(A)", "A.Exit(D)", "D.Exit(A)"}));
  (void)a;
}

// First and Second end up 2 apart and do not touch each other, which leaves the two contacts with
// Tower. Second's contact begins a step earlier, so it leads although First was created earlier.
TEST_F(PhysicsTest, StaysFollowTheOrderInWhichContactsBegan) {
  GameObject* tower = Circle("Tower", {0, 0}, 2);
  GameObject* first = Circle("First", {10, 0});
  GameObject* second = Circle("Second", {20, 0});
  Step();
  MoveTo(second, {1, 0});
  Step();
  MoveTo(first, {-1, 0});
  Step();
  Take();
  Step();
  EXPECT_EQ(Take(), (Lines{"Tower.Stay(Second)", "Second.Stay(Tower)", "Tower.Stay(First)",
                           "First.Stay(Tower)"}))
      << "the contact that began first is reported first, whatever the creation order";
  (void)tower;
}

// Each action runs between frames and its Exits must be in the log before another step. An object
// that is still active hears the Exit of its own disabled collider, while one that has become
// inactive hears nothing.
TEST_F(PhysicsTest, LeavingTheWorldEndsContactsAtOnce) {
  struct Case {
    const char* what;
    std::function<void(GameObject*)> act;
    Lines immediately;  // before the next frame (destroys: at the end of that frame)
  };
  const std::vector<Case> cases = {
      {"collider disabled: both sides hear", [](GameObject* b) { Col(b)->SetEnabled(false); },
       {"A.Exit(B)", "B.Exit(A)"}},
      {"object deactivated: only the other side", [](GameObject* b) { b->SetActive(false); },
       {"A.Exit(B)"}},
      {"parent deactivated",
       [](GameObject* b) { b->transform()->parent()->gameObject()->SetActive(false); },
       {"A.Exit(B)"}},
      {"moved under an inactive object",
       [this](GameObject* b) {
         // Off is switched off while still empty, so it is the change of parent that makes B
         // inactive. Placing Off under Holder lets the cleanup below remove it together with B.
         GameObject* off = engine.world().CreateObject("Off");
         off->SetActive(false);
         off->transform()->SetParent(b->transform()->parent());
         b->transform()->SetParent(off->transform());
       },
       {"A.Exit(B)"}},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    GameObject* a = Circle("A", {0, 0});
    GameObject* holder = engine.world().CreateObject("Holder");
    GameObject* b = Circle("B", {0.5f, 0});
    // The last two cases act on B's parent, so B gets one in every case.
    b->transform()->SetParent(holder->transform());
    Step(2);
    Take();
    k.act(b);
    EXPECT_EQ(Take(), k.immediately);
    // The pair is forgotten together with the Exit, which is why the following step has neither a
    // Stay nor another Exit to send.
    EXPECT_EQ(physics->touchingPairCount(), 0);
    Step();
    EXPECT_TRUE(Take().empty()) << "no Stay and no second Exit";
    Destroy(a);
    // Takes B along as its child. Destruction waits for the end of a frame, so a step must run,
    // and its reports be thrown away, before the next case makes a new A and B.
    Destroy(holder);
    Step();
    Take();
  }
}

TEST_F(PhysicsTest, AColliderSwitchedOffAndOnBeginsAgain) {
  Circle("A", {0, 0});
  GameObject* b = Circle("B", {0.5f, 0});
  Step(2);
  Take();
  // Retagging a sensor this way must make the other side see it enter again.
  Col(b)->SetEnabled(false);
  // Switching on does not revive the old contact. The Exits are already logged, and the next step
  // finds the overlap afresh and reports Enter instead of Stay.
  Col(b)->SetEnabled(true);
  EXPECT_EQ(Take(), (Lines{"A.Exit(B)", "B.Exit(A)"}));
  Step();
  EXPECT_EQ(Take(), (Lines{"A.Enter(B)", "B.Enter(A)"}));
}

// Destroy takes effect at the end of the frame, so the fixed step inside that frame still sends
// Stay to both sides. B is gone by the time its Exit is due, and its body and collider are gone
// from the counts.
TEST_F(PhysicsTest, DestroyedObjectSendsExitAtTheEndOfTheFrameAndNothingAfter) {
  GameObject* a = Circle("A", {0, 0});
  GameObject* b = Circle("B", {0.5f, 0});
  Step(2);
  Take();
  Ref<GameObject> ref(b);
  Destroy(b);
  Step();
  EXPECT_EQ(Take(), (Lines{"A.Stay(B)", "B.Stay(A)", "A.Exit(B)"}))
      << "alive until the end of the frame, then only the survivor hears";
  EXPECT_FALSE(ref);
  Step(3);
  EXPECT_TRUE(Take().empty());
  EXPECT_EQ(physics->colliderCount(), 1);
  EXPECT_EQ(physics->bodyCount(), 1);
  (void)a;
}

// B's object and probe live on here, yet B gets no Exit, unlike when its collider is merely
// disabled. With its one collider gone, B no longer has a body either.
TEST_F(PhysicsTest, DestroyingOnlyTheColliderTellsTheOtherSide) {
  Circle("A", {0, 0});
  GameObject* b = Circle("B", {0.5f, 0});
  Step(2);
  Take();
  Destroy(Col(b));
  Step();
  EXPECT_EQ(Take(), (Lines{"A.Stay(B)", "B.Stay(A)", "A.Exit(B)"}));
  Step();
  EXPECT_TRUE(Take().empty());
  EXPECT_EQ(physics->bodyCount(), 1);
}

TEST_F(PhysicsTest, CallbackThatDisablesTheOtherColliderStopsItsReports) {
  GameObject* a = Circle("A", {0, 0});
  GameObject* b = Circle("B", {5, 0});
  Circle("C", {0, 0.5f});
  Probe(a)->on = [&](std::string_view call, Collider2D* other) {
    // The check for B matters because A also gets an Enter from C in the first step, which must
    // not switch B off.
    if (call == "Enter" && other->gameObject() == b) Col(b)->SetEnabled(false);
  };
  Step();
  Take();
  // B lands about 0.71 from C as well, so this step also begins a contact between those two. C
  // hears neither Enter nor Exit for it, because B is already off when its turn would come.
  MoveTo(b, {0.5f, 0});
  Step();
  // B never hears its Enter: A's handler switched it off first, which told A at once.
  EXPECT_EQ(Take(), (Lines{"A.Enter(B)", "A.Exit(B)", "A.Stay(C)", "C.Stay(A)"}));
  Step();
  EXPECT_EQ(Take(), (Lines{"A.Stay(C)", "C.Stay(A)"}));
}

TEST_F(PhysicsTest, CallbackThatDisablesItsOwnComponentsSkipsThem) {
  GameObject* a = Circle("A", {0, 0});
  // Both probes on A log under the same name, so a second "A.Enter(B)" line would show that the
  // disabled one was still called.
  auto* second = a->AddComponent<PhysicsProbe>();
  Circle("B", {0.5f, 0});
  Probe(a)->on = [&](std::string_view call, Collider2D*) {
    if (call == "Enter") second->SetEnabled(false);
  };
  Step();
  EXPECT_EQ(Take(), (Lines{"A.Enter(B)", "B.Enter(A)"}))
      << "the second probe on A was disabled before its turn";
}

// Contacts begin in the first step, so the Stay handler runs in the second, while that step's
// reports are still being sent out. Neither the destroys nor the new collider may upset the pairs
// being walked.
TEST_F(PhysicsTest, CallbacksThatDestroyBothSidesDoNotCrashOrReportStaleObjects) {
  GameObject* a = Circle("A", {0, 0});
  GameObject* b = Circle("B", {0.5f, 0});
  Ref<GameObject> ra(a), rb(b);
  Probe(a)->on = [&](std::string_view call, Collider2D* other) {
    if (call != "Stay") return;
    Destroy(other->gameObject());
    Destroy(a);
    // Making a new touching collider and querying inside a report are fine too.
    Circle("New", {0, 0});
    // A and B still count after Destroy because they live until the end of the frame, and New is
    // found at once, which makes three.
    EXPECT_EQ(Physics2D::OverlapCircleAll({0, 0}, 0.1f).size(), 3u);
  };
  Step(2);
  EXPECT_FALSE(ra);
  EXPECT_FALSE(rb);
  // Throws away what was logged up to the destruction. From here on a line naming A or B as the
  // receiver would come from a dead object.
  Take();
  Step(2);
  for (const std::string& line : Take()) {
    EXPECT_EQ(line.find("A."), std::string::npos) << line;
    EXPECT_EQ(line.find("B."), std::string::npos) << line;
  }
  // New is the sole survivor.
  EXPECT_EQ(physics->colliderCount(), 1);
}

// The contact belongs to the colliders, not to the probe. A probe switched on in mid-contact
// therefore joins with Stay and gets no belated Enter.
TEST_F(PhysicsTest, DisabledProbeGetsNothingButTheContactGoesOn) {
  GameObject* a = Circle("A", {0, 0});
  Circle("B", {0.5f, 0});
  Probe(a)->SetEnabled(false);
  Step(2);
  EXPECT_EQ(Take(), (Lines{"B.Enter(A)", "B.Stay(A)"}));
  Probe(a)->SetEnabled(true);
  Step();
  EXPECT_EQ(Take(), (Lines{"A.Stay(B)", "B.Stay(A)"}));
}

// Components without Stay handlers are passed over once found out; that must never hide
// a handler added to the object later.
TEST_F(PhysicsTest, StaysReachHandlersAddedToAnObjectThatHadNone) {
  // Has no trigger handlers at all, so A starts with nothing that could take a Stay.
  struct Quiet : Component {};
  GameObject* a = engine.world().CreateObject("A");
  a->AddComponent<CircleCollider2D>()->radius = 0.5f;
  a->AddComponent<Quiet>();
  Circle("B", {0.5f, 0});
  // One Enter and two Stays, which gives the world time to find out that A has no Stay handler
  // before a probe is added.
  Step(3);
  EXPECT_EQ(Take(), (Lines{"B.Enter(A)", "B.Stay(A)", "B.Stay(A)"}));
  // The contact is already running, so the new probe's first report is a Stay. Were the earlier
  // finding kept for the object as a whole, A's lines would be missing.
  a->AddComponent<PhysicsProbe>();
  Step(2);
  EXPECT_EQ(Take(), (Lines{"A.Stay(B)", "B.Stay(A)", "A.Stay(B)", "B.Stay(A)"}));
}

TEST_F(PhysicsTest, ComponentAddedInFixedUpdateStartsBeforeItsFirstReport) {
  // Its Enter override replaces the logging one and records whether a report ever came before
  // Start. The flag is only ever set, so a later, well-ordered report cannot hide an early one.
  struct Starter : PhysicsProbe {
    bool started = false;
    bool reportBeforeStart = false;
    void Start() override { started = true; }
    void OnTriggerEnter2D(Collider2D*) override { reportBeforeStart |= !started; }
  };
  Circle("A", {0, 0});
  GameObject* spawner = engine.world().CreateObject("Spawner");
  auto* probe = spawner->AddComponent<PhysicsProbe>();
  Starter* made = nullptr;
  probe->on = [&](std::string_view call, Collider2D*) {
    // Creates the object once, on the first FixedUpdate. Without the check on made, each further
    // step would add another.
    if (call != "FixedUpdate" || made) return;
    GameObject* go = engine.world().CreateObject("Made");
    // No position is set, so the new circle is expected to lie over A at the origin and to be
    // reported in the same step.
    go->AddComponent<CircleCollider2D>();
    made = go->AddComponent<Starter>();
  };
  Step();
  ASSERT_NE(made, nullptr);
  EXPECT_TRUE(made->started);
  EXPECT_FALSE(made->reportBeforeStart);
}

// Unit's circle and box overlap each other, but that pair is left out. Each of them pairs with
// Sensor, which gives two pairs and four Enter lines; the lines repeat because they carry object
// names, not collider names.
TEST_F(PhysicsTest, CollidersOfOneObjectNeverTouchButParentAndChildDo) {
  GameObject* unit = Circle("Unit", {0, 0});
  unit->AddComponent<BoxCollider2D>();
  GameObject* sensor = Circle("Sensor", {0, 0}, 2);
  sensor->transform()->SetParent(unit->transform());
  Step();
  EXPECT_EQ(Take(), (Lines{"Unit.Enter(Sensor)", "Sensor.Enter(Unit)", "Unit.Enter(Sensor)",
                           "Sensor.Enter(Unit)"}))
      << "each of Unit's two colliders touches the child's once";
  EXPECT_EQ(physics->touchingPairCount(), 2);
}

TEST_F(PhysicsTest, ObjectsOnLayersOutsideTheTableStillTouch) {
  // Content refuses such layers; code can still set them, and the step must not read past
  // its table of layer rules.
  Circle("Below", {0, 0}, 0.5f, -1);
  Circle("Above", {0.5f, 0}, 0.5f, 40);
  Step(2);
  EXPECT_EQ(Take(), (Lines{"Below.Enter(Above)", "Above.Enter(Below)", "Below.Stay(Above)",
                           "Above.Stay(Below)"}));
  std::vector<Collider2D*> found;
  // Both objects are also found by a query over all layers, although -1 and 40 are no ordinary
  // layer numbers.
  EXPECT_EQ(physics->OverlapCircle({0, 0}, 2, kAllLayers, found), 2);
}

// One trigger in a pair is enough for both sides to get reports. The colliders already overlap
// when B turns into a trigger, so the change of flag alone has to start the contact.
TEST_F(PhysicsTest, TwoSolidCollidersReportNothing) {
  GameObject* a = Circle("A", {0, 0});
  GameObject* b = Circle("B", {0.5f, 0});
  Col(a)->isTrigger = false;
  Col(b)->isTrigger = false;
  Step();
  EXPECT_TRUE(Take().empty());
  Col(b)->isTrigger = true;  // a change is picked up at the next step
  Step();
  EXPECT_EQ(Take(), (Lines{"A.Enter(B)", "B.Enter(A)"}));
}

TEST_F(PhysicsTest, RestingBodiesKeepReportingAndNoticeChanges) {
  // Box2D puts bodies that did not move for half a second to sleep.
  GameObject* a = Circle("A", {0, 0});
  GameObject* b = Circle("B", {0.5f, 0});
  GameObject* c = Circle("C", {3, 0});
  GameObject* d = Circle("D", {-3, 0});
  // Sixty steps of 0.02 s make 1.2 s, well past the half second. The first step gives the Enter
  // and the other 59 a Stay each.
  Step(60);
  Lines lines = Take();
  EXPECT_EQ(std::count(lines.begin(), lines.end(), "A.Stay(B)"), 59);

  MoveTo(c, {0, 0.5f});
  Step();
  EXPECT_EQ(Take(), (Lines{"A.Enter(C)", "C.Enter(A)", "B.Enter(C)", "C.Enter(B)",
                           "A.Stay(B)", "B.Stay(A)"}));
  Step(60);
  Take();
  // Scaling by 5 takes D's radius from 0.5 to 2.5, so from x -3 it reaches -0.5, the left edge of
  // A.
  d->transform()->SetLocalScale({5, 5, 1});
  Step();
  Lines grown = Take();
  // Counts one line instead of comparing the whole log, since the contacts among A, B and C keep
  // sending their own reports in the same step.
  EXPECT_EQ(std::count(grown.begin(), grown.end(), "D.Enter(A)"), 1);
  Step(60);
  Take();
  // With both sides solid the pair stops reporting, which reads as an Exit although nothing moved.
  // Making D a trigger again below starts it anew.
  Col(a)->isTrigger = false;
  Col(d)->isTrigger = false;
  Step();
  EXPECT_EQ(std::count(log.begin(), log.end(), "A.Exit(D)"), 1);
  Take();
  Step(60);
  Take();
  Col(d)->isTrigger = true;
  Step();
  EXPECT_EQ(std::count(log.begin(), log.end(), "A.Enter(D)"), 1);
  (void)b;
}

TEST_F(PhysicsTest, BodiesFollowMovesOfParentsRotationAndScale) {
  GameObject* a = Circle("A", {0, 0}, 0.25f);
  GameObject* parent = engine.world().CreateObject("Parent");
  GameObject* bar = Box("Bar", {0, 0}, {4, 0.2f});
  bar->transform()->SetParent(parent->transform());
  Col(bar)->offset = {3, 0};  // the bar spans x 1..5 while unrotated
  Step();
  EXPECT_TRUE(Take().empty());

  // Both changes come before one step, so the position between them is never reported. A spans x
  // -0.25 to 0.25 and meets the bar only after the move.
  parent->transform()->SetRotation(180);  // now x -5..-1
  MoveTo(parent, {4, 0});                 // now x -1..3, over A
  Step();
  EXPECT_EQ(Take(), (Lines{"A.Enter(Bar)", "Bar.Enter(A)"}));

  // The scale shrinks the offset from 3 to 0.3 and the width from 4 to 0.4. Turned by 180 degrees
  // about x 4, the centre is at 3.7, with 0.2 on either side.
  bar->transform()->SetLocalScale({0.1f, 1, 1});  // x 3.5..3.9 after scaling the offset
  Step();
  EXPECT_EQ(Take(), (Lines{"A.Exit(Bar)", "Bar.Exit(A)"}));

  bar->transform()->SetParent(nullptr, true);  // keeps its world placement
  Step();
  EXPECT_TRUE(Take().empty());
  a->transform()->SetLocalScale({15, 15, 1});  // radius 3.75 reaches x 3.5
  Step();
  EXPECT_EQ(Take(), (Lines{"A.Enter(Bar)", "Bar.Enter(A)"}));
}

// A template must stay out of the physics world, while its copies enter it as soon as they are
// instantiated, with no step needed. The log capture also requires that none of this logs a
// message.
TEST_F(PhysicsTest, TemplatesMakeNoBodiesAndCopiesMakeTheirOwn) {
  LogCapture capture;
  LoadContext ctx("inline");
  auto proto = ContentLoader::BuildTemplate(
      Json::parse(R"({"name": "Unit", "components": [
          {"type": "CircleCollider2D", "radius": 0.75, "offset": [0.5, 0], "isTrigger": true},
          {"type": "PhysicsProbe"}],
        "children": [{"name": "Range", "components": [
          {"type": "BoxCollider2D", "size": [2, 3], "enabled": false}]}]})"),
      ctx, engine.resources());
  // The message is evaluated only when the assertion fails, so front() is not called on an empty
  // list of errors.
  ASSERT_TRUE(ctx.ok()) << ctx.errors().front();
  auto* protoCircle = proto->GetComponent<CircleCollider2D>();
  EXPECT_FLOAT_EQ(protoCircle->radius, 0.75f);
  EXPECT_EQ(protoCircle->offset, (Vector2{0.5f, 0}));
  EXPECT_FALSE(protoCircle->inPhysicsWorld());
  EXPECT_EQ(physics->bodyCount(), 0);

  GameObject* copy = Instantiate(proto.get(), Vector3{0, 0, 0}, 0.0f);
  EXPECT_EQ(physics->bodyCount(), 1) << "the disabled range makes no body";
  EXPECT_FALSE(protoCircle->inPhysicsWorld());
  // The point is the centre of the template's own circle, yet the test is false because the
  // template has no body in the world.
  EXPECT_FALSE(protoCircle->OverlapPoint({0.5f, 0}));

  GameObject* second = Instantiate(copy);  // a copy of a live object, at the same spot
  EXPECT_EQ(physics->bodyCount(), 2);
  Step();
  EXPECT_EQ(Take(), (Lines{"Unit(Clone).Enter(Unit(Clone)(Clone))",
                           "Unit(Clone)(Clone).Enter(Unit(Clone))"}));
  // Destroying the copy of a copy must leave the first one's body alone, which the count and the
  // point test below confirm.
  Destroy(second);
  Step();
  EXPECT_EQ(physics->bodyCount(), 1);
  EXPECT_TRUE(copy->GetComponent<CircleCollider2D>()->OverlapPoint({0.5f, 0}))
      << "the original kept its own body";
  EXPECT_EQ(capture.lines().size(), 0u);
}

TEST_F(PhysicsTest, EngineShutdownSendsNoReports) {
  std::vector<std::string> lines;
  {
    Engine local;
    local.clock().fixedDeltaTime = 0.02f;
    for (const char* name : {"A", "B"}) {
      GameObject* go = local.world().CreateObject(name);
      go->AddComponent<CircleCollider2D>();
      go->AddComponent<PhysicsProbe>();
    }
    local.Frame(0.02f);
    local.Frame(0.02f);
    // The log is redirected only after both frames, so the Enter and Stay lines go elsewhere and
    // whatever reaches this list was sent while the local engine shut down at the closing brace.
    g_log = &lines;
  }
  // Points the probes back at the fixture's log, because lines is about to go out of scope.
  g_log = &log;
  EXPECT_TRUE(lines.empty());
}

}  // namespace
}  // namespace wl::physics_test
