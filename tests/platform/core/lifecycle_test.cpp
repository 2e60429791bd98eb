/*
 * Drives a real Engine frame by frame and checks which lifecycle calls its components receive, and
 * in what order. Recorder components append each call to the vector that g_calls points at, which
 * the fixture sets up for the length of one test. A test usually clears that vector after its
 * setup, changes something, runs a frame and compares the whole list, so a surplus call fails as
 * surely as a missing one. Frame lengths matter: a frame that reaches a fixed step adds
 * FixedUpdate to the list.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/core/type_registry.h"

namespace wl {
namespace {

// Null except while a LifecycleTest fixture exists; Log checks it before writing.
std::vector<std::string>* g_calls = nullptr;

// Records every lifecycle call as "<object>.<Call>".
class Recorder : public Component {
 public:
  std::string label;
  static void Describe(TypeBuilder<Recorder>& t) { t.Field("label", &Recorder::label); }

 protected:
  void Log(const char* what) {
    // An empty label falls back to name(), which is why the expected lists carry the names given
    // to the objects.
    if (g_calls) g_calls->push_back((label.empty() ? name() : label) + "." + what);
  }
  void Awake() override { Log("Awake"); }
  void OnEnable() override { Log("OnEnable"); }
  void Start() override { Log("Start"); }
  void Update() override { Log("Update"); }
  void FixedUpdate() override { Log("FixedUpdate"); }
  void LateUpdate() override { Log("LateUpdate"); }
  void OnDisable() override { Log("OnDisable"); }
  void OnDestroy() override { Log("OnDestroy"); }
};
WL_REGISTER_COMPONENT(Recorder);

// The destructor body clears g_calls before the members are destroyed, so calls made while the
// engine shuts down are not recorded. Engine is declared after calls and therefore goes first.
struct LifecycleTest : ::testing::Test {
  std::vector<std::string> calls;
  Engine engine;
  LifecycleTest() { g_calls = &calls; }
  ~LifecycleTest() override { g_calls = nullptr; }
  // The new object is active, so Awake and OnEnable are already logged when Make returns; Start
  // waits for the next frame.
  GameObject* Make(const char* name) {
    GameObject* go = engine.world().CreateObject(name);
    go->AddComponent<Recorder>();
    return go;
  }
};

TEST_F(LifecycleTest, FullOrderOverTwoFramesAndDestroy) {
  engine.clock().fixedDeltaTime = 0.02f;
  GameObject* go = Make("A");
  EXPECT_EQ(calls, (std::vector<std::string>{"A.Awake", "A.OnEnable"}));
  calls.clear();
  engine.Frame(0.02f);  // exactly one fixed step
  EXPECT_EQ(calls, (std::vector<std::string>{"A.Start", "A.FixedUpdate", "A.Update",
                                             "A.LateUpdate"}));
  calls.clear();
  Destroy(go);
  EXPECT_TRUE(calls.empty()) << "destroy waits for the end of the frame";
  // Taken after Destroy on purpose: the object still exists until the frame ends, and the
  // reference must turn empty then.
  Ref<GameObject> ref(go);
  // The previous frame used up its 0.02 s in one step, so 0.01 s is too short for another. The
  // doomed object still gets its Update and LateUpdate before OnDisable and OnDestroy.
  engine.Frame(0.01f);  // no fixed step this frame
  EXPECT_EQ(calls, (std::vector<std::string>{"A.Update", "A.LateUpdate", "A.OnDisable",
                                             "A.OnDestroy"}));
  EXPECT_FALSE(ref);
}

TEST_F(LifecycleTest, InactiveObjectWakesOnlyWhenActivated) {
  GameObject* go = engine.world().CreateObject("B");
  // Deactivation comes before the component is added; otherwise Awake and OnEnable would run
  // inside AddComponent.
  go->SetActive(false);
  go->AddComponent<Recorder>();
  engine.Frame(0.02f);
  EXPECT_TRUE(calls.empty());
  go->SetActive(true);
  EXPECT_EQ(calls, (std::vector<std::string>{"B.Awake", "B.OnEnable"}));
  calls.clear();
  // No frame runs between the two calls, so both notifications come straight from SetActive.
  go->SetActive(false);
  go->SetActive(true);
  EXPECT_EQ(calls, (std::vector<std::string>{"B.OnDisable", "B.OnEnable"}))
      << "Awake runs once";
}

TEST_F(LifecycleTest, DeactivatingAParentDisablesChildrenAndSkipsTheirUpdates) {
  GameObject* parent = Make("P");
  GameObject* child = Make("C");
  child->transform()->SetParent(parent->transform());
  engine.Frame(0.001f);
  calls.clear();
  parent->SetActive(false);
  // The parent is told before its child. The child keeps its own active flag and is off only
  // through its parent, as the two checks below show.
  EXPECT_EQ(calls, (std::vector<std::string>{"P.OnDisable", "C.OnDisable"}));
  EXPECT_FALSE(child->activeInHierarchy());
  EXPECT_TRUE(child->activeSelf());
  calls.clear();
  engine.Frame(0.001f);
  EXPECT_TRUE(calls.empty());
}

TEST_F(LifecycleTest, ActivationDuringAFrameStartsBeforeTheNextUpdate) {
  GameObject* a = Make("A");
  GameObject* b = engine.world().CreateObject("B");
  b->SetActive(false);
  b->AddComponent<Recorder>();
  // A frame of 1 ms reaches no fixed step here, which keeps FixedUpdate out of the expected list.
  engine.Frame(0.001f);
  calls.clear();
  // Activated between frames: wakes at once, starts before its first update.
  b->SetActive(true);
  engine.Frame(0.001f);
  // B starts before any Update of the frame, even A's. Within Update and LateUpdate the creation
  // order A, B holds.
  EXPECT_EQ(calls, (std::vector<std::string>{"B.Awake", "B.OnEnable", "B.Start", "A.Update",
                                             "B.Update", "A.LateUpdate", "B.LateUpdate"}));
  (void)a;
}

TEST_F(LifecycleTest, DisabledComponentGetsNoUpdateAndStartsWhenEnabled) {
  GameObject* go = Make("A");
  auto* r = go->GetComponent<Recorder>();
  // Disabled before its first frame, the component has not started yet. Start stays due and comes
  // after the second OnEnable.
  r->SetEnabled(false);
  engine.Frame(0.02f);
  EXPECT_EQ(calls, (std::vector<std::string>{"A.Awake", "A.OnEnable", "A.OnDisable"}));
  calls.clear();
  r->SetEnabled(true);
  engine.Frame(0.001f);
  EXPECT_EQ(calls, (std::vector<std::string>{"A.OnEnable", "A.Start", "A.Update",
                                             "A.LateUpdate"}));
}

TEST_F(LifecycleTest, DelayedDestroyWaitsForGameTimeAndTakesChildren) {
  GameObject* parent = Make("P");
  GameObject* child = Make("C");
  child->transform()->SetParent(parent->transform());
  Ref<GameObject> p(parent), c(child);
  // The delay counts scaled time. The paused second adds 0, then 0.45 s is still short of 0.5 s,
  // and the last 0.1 s brings it to 0.55 s. The child goes with its parent.
  Destroy(parent, 0.5f);
  engine.clock().timeScale = 0;
  engine.Advance(1.0f);
  EXPECT_TRUE(p) << "paused game time does not run the delay";
  engine.clock().timeScale = 1;
  engine.Advance(0.45f);
  EXPECT_TRUE(p);
  engine.Advance(0.1f);
  EXPECT_FALSE(p);
  EXPECT_FALSE(c);
}

TEST_F(LifecycleTest, RefsEmptyOnlyWhenTheTargetIsGone) {
  GameObject* go = Make("A");
  Ref<Recorder> comp(go->GetComponent<Recorder>());
  Ref<Transform> tr(go->transform());
  // A reference to the base type made from the derived one must follow the same component and
  // empty along with it.
  Ref<Component> base = comp;
  EXPECT_TRUE(comp && tr && base);
  Destroy(go->GetComponent<Recorder>());
  engine.Frame(0.001f);
  EXPECT_FALSE(comp);
  EXPECT_FALSE(base);
  EXPECT_TRUE(tr) << "destroying a component leaves its object";
  EXPECT_EQ(go->GetComponent<Recorder>(), nullptr);
  Destroy(go);
  engine.Frame(0.001f);
  EXPECT_FALSE(tr);
}

TEST_F(LifecycleTest, StartRunsForObjectsMadeDuringStart) {
  // Recorder::Start logs S.Start before K is created, which fixes the order in the list. K wakes
  // inside AddComponent, starts in the same frame and joins that frame's updates after S.
  struct Spawner : Recorder {
    void Start() override {
      Recorder::Start();
      GameObject* k = gameObject()->world()->CreateObject("K");
      k->AddComponent<Recorder>();
    }
  };
  GameObject* go = engine.world().CreateObject("S");
  go->AddComponent<Spawner>();
  engine.Frame(0.001f);
  std::vector<std::string> expected{"S.Awake", "S.OnEnable", "S.Start", "K.Awake",
                                    "K.OnEnable", "K.Start", "S.Update", "K.Update",
                                    "S.LateUpdate", "K.LateUpdate"};
  EXPECT_EQ(calls, expected);
}


// The update lists close the gaps of destroyed components only now and then; between
// those times the survivors and the newcomers must still run once each, in creation order,
// and a component created after a gap must not take its place in the order.
TEST_F(LifecycleTest, UpdatesStayInCreationOrderWhileDestroyedOnesLeaveGaps) {
  engine.clock().fixedDeltaTime = 0;  // Update and LateUpdate only
  std::vector<GameObject*> made;
  for (int i = 0; i < 12; ++i) made.push_back(Make(("O" + std::to_string(i)).c_str()));
  engine.Frame(0.02f);
  std::vector<std::string> alive;
  for (int i = 0; i < 12; ++i) alive.push_back("O" + std::to_string(i));
  // Runs one frame and keeps the names of the objects that got Update, in call order. The dot in
  // ".Update" shuts out FixedUpdate and LateUpdate, and the 7 cut off is that suffix's length:
  // "O3.Update" becomes "O3".
  auto expectUpdates = [&](const char* when) {
    calls.clear();
    engine.Frame(0.02f);
    std::vector<std::string> updates;
    for (const std::string& c : calls)
      if (c.ends_with(".Update")) updates.push_back(c.substr(0, c.size() - 7));
    EXPECT_EQ(updates, alive) << when;
  };
  // Too few gaps to close, then enough (a quarter), then all but a few.
  struct Step {
    const char* when;
    std::vector<int> destroy;
    int add;
  };
  // The numbers index made. Starting from 12, the living count goes 11, 11, 10 and 5 over the
  // steps.
  const Step steps[] = {{"one gap", {3}, 0},
                        {"a newcomer behind two gaps", {7}, 1},
                        {"a quarter of the list gone", {0, 5, 9}, 2},
                        {"most of it gone", {1, 2, 4, 6, 8, 10}, 1}};
  // Newcomers are numbered on from 12 and pushed in the same order, so an object's number stays
  // equal to its index in made.
  int next = 12;
  for (const Step& step : steps) {
    for (int i : step.destroy) {
      Destroy(made[static_cast<size_t>(i)]);
      std::erase(alive, "O" + std::to_string(i));
    }
    engine.Frame(0.02f);  // the destroys happen at its end
    for (int k = 0; k < step.add; ++k) {
      const std::string name = "O" + std::to_string(next++);
      made.push_back(Make(name.c_str()));
      alive.push_back(name);
    }
    engine.Frame(0.02f);  // the newcomers start
    expectUpdates(step.when);
  }
  // The objects themselves are listed without gaps after every frame.
  calls.clear();
  // O11 is the one object of the first twelve that the steps left alive; after it goes, the four
  // newcomers remain.
  Destroy(made[11]);
  std::erase(alive, "O11");
  engine.Frame(0.02f);
  EXPECT_EQ(engine.world().objects().size(), alive.size()) << "no gaps among the objects";
  for (GameObject* go : engine.world().objects()) EXPECT_NE(go, nullptr);
}

}  // namespace
}  // namespace wl
