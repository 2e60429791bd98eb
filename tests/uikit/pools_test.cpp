/*
 * Exercises the pool manager and the effects that draw on it: copies taken straight from a list,
 * coins, crit texts, celebrations and timed effects. A copy counts as free while it is inactive,
 * so the tests activate one to make it busy and deactivate it, or let its own timer do so, to free
 * it again. Crit texts and celebrations are raised through named events that return nothing, so
 * their objects are read back afterwards from the manager's lists or from the world. Most waits
 * are sized just before or just after a known duration.
 */
#include "uikit/pools.h"

#include <gtest/gtest.h>

#include "battle/event_manager.h"
#include "platform/core/resources.h"
#include "platform/render/sprite_renderer.h"
#include "platform/ui/image.h"
#include "uikit/crit_text_controler.h"
#include "uikit/delay_to_destory_rt.h"
#include "uikit/destroy_on_invibility.h"
#include "uikit/dont_touch_list.h"
#include "uikit/kit_test_kit.h"

namespace wl {
namespace {

using kittest::kFrame;
using PoolsTest = kittest::KitTest;

// Takes a bare name such as "Coin" and returns the template itself, not an instance. The pool
// clones it when a list has no free copy.
const GameObject* Template(const char* name) {
  return Resources::LoadTemplate(std::string("templates/Brindlecove/") + name);
}

// Follows one list through its cases: empty, one free copy, one busy copy, two free copies, and
// none free with nothing to clone.
TEST_F(PoolsTest, ATakenCopyIsHandedOverInactiveWhereItWasLeft) {
  Pools::List list;
  GameObject* first = pools()->GetObjectPool(list, Template("Coin"), "Spare");
  ASSERT_NE(first, nullptr);
  EXPECT_FALSE(first->activeSelf()) << "the caller places and activates it";
  EXPECT_EQ(first->name, "Spare");
  EXPECT_EQ(first->transform()->parent(), nullptr) << "at the scene root";
  // Taking a copy does not reserve it. Until the caller activates it, the next request gets the
  // same object, so a caller must activate one copy before asking for another.
  EXPECT_EQ(pools()->GetObjectPool(list, Template("Coin"), "Spare"), first) << "still free";

  first->transform()->SetPosition({3, 4, 0});
  first->SetActive(true);
  // The first copy is now active, so the list has nothing free and grows to two.
  GameObject* second = pools()->GetObjectPool(list, Template("Coin"), "");
  EXPECT_NE(second, first);
  EXPECT_EQ(second->name, "Coin(Clone)") << "an empty name keeps the copy's own";
  second->SetActive(true);
  ASSERT_EQ(list.size(), 2u);

  first->SetActive(false);
  second->SetActive(false);
  // Both copies are free here, so the answer shows that the search goes from the front of the
  // list. The position set earlier is still there: the pool does not reset it, and a caller has to
  // place the copy itself.
  GameObject* again = pools()->GetObjectPool(list, Template("Coin"), "Spare");
  EXPECT_EQ(again, first) << "the first free copy in list order";
  EXPECT_EQ(again->transform()->position(), (Vector3{3, 4, 0})) << "where it was left";
  EXPECT_EQ(list.size(), 2u);

  again->SetActive(true);
  second->SetActive(true);
  // With both copies busy the pool would have to clone, and a null template leaves it nothing to
  // clone from. The request returns null instead of failing.
  EXPECT_EQ(pools()->GetObjectPool(list, nullptr, "x"), nullptr) << "nothing free, no template";
}

// A UI copy hangs under the parent given in the call. Prewarming takes no parent: UI copies go
// under the interface root, world copies stay at the scene root.
TEST_F(PoolsTest, UiCopiesAndPrewarmedPoolsHangWhereTheySay) {
  Pools::List ui;
  GameObject* copy = pools()->GetObjectPool_UI(ui, Template("Toast2"), "Toast", Root()->transform());
  EXPECT_EQ(copy->transform()->parent(), Root()->transform());

  Pools::List warmUi, warmWorld;
  // Prewarming fills the list with inactive copies, so the first three requests on this list could
  // be met without cloning.
  pools()->createUI_Box(warmUi, Template("Toast2"), 3, "Warm");
  pools()->createGO_Box(warmWorld, Template("Coin"), 2, "");
  ASSERT_EQ(warmUi.size(), 3u);
  ASSERT_EQ(warmWorld.size(), 2u);
  for (const Ref<GameObject>& r : warmUi) {
    EXPECT_FALSE(r->activeSelf());
    EXPECT_EQ(r->name, "Warm");
    EXPECT_EQ(r->transform()->parent(), Root()->transform());
  }
  for (const Ref<GameObject>& r : warmWorld) EXPECT_EQ(r->transform()->parent(), nullptr);
}

// Unlike a plain request, the coin call places the copy and activates it too, so two calls in a
// row give two different coins.
TEST_F(PoolsTest, CoinsComeActiveAtTheirPlaceAndGoBackBySelf) {
  GameObject* coin = pools()->GetObjectPool_Coin({1, 2, 0});
  ASSERT_NE(coin, nullptr);
  EXPECT_TRUE(coin->activeSelf());
  EXPECT_EQ(coin->name, "Coin");
  EXPECT_EQ(coin->transform()->position(), (Vector3{1, 2, 0}));
  GameObject* other = pools()->GetObjectPool_Coin({-1, 0, 0});
  EXPECT_NE(other, coin);
  // Waiting 0.9 s takes both coins past their 0.8 s, so the next request finds two free copies and
  // returns the front one, moved to the new place.
  Run(0.9f);  // the coin template gives itself back after 0.8 s of real time
  EXPECT_FALSE(coin->activeSelf());
  EXPECT_EQ(pools()->GetObjectPool_Coin({5, 5, 0}), coin);
  EXPECT_EQ(coin->transform()->position(), (Vector3{5, 5, 0}));
  EXPECT_EQ(pools()->Coins.size(), 2u);
}

// Puts one copy in each of seven lists, then checks which of them the Clear event empties: three
// are emptied and four keep their copy.
TEST_F(PoolsTest, ClearEmptiesNumbersCritTextsAndCoinsOnly) {
  pools()->GetObjectPool_Coin({0, 0, 0});
  // This puts one entry in UI_CritText. Without it the check that Clear empties that list would
  // pass for nothing.
  EventManager::TriggerEvent("EffectManager_TextCrit", Root(), std::string("+5"), std::string("11"));
  pools()->GetObjectPool_UI(pools()->UI_ToastInfo, Template("ToastInfo"), "toastInfo", Root()->transform());
  pools()->GetObjectPool_UI(pools()->UI_Toast, Template("Toast2"), "Toast", Root()->transform());
  pools()->GetObjectPool_UI(pools()->UI_ToastBG, Template("Toast"), "ToastBG", Root()->transform());
  pools()->GetObjectPool(pools()->MessageBubbles, Template("MessageBubble"), "MessageBubbles");
  pools()->GetObjectPool(pools()->touchEffectList, Template("Coin"), "Touch");
  // The references are taken before Clear because the lists can no longer lead to the coin
  // afterwards. A Ref turns false once its object is destroyed, which tells a destroyed copy from
  // one merely dropped from its list.
  Ref<GameObject> coin = pools()->Coins[0];
  Ref<GameObject> toast = pools()->UI_Toast[0];

  EventManager::TriggerEvent("Clear", nullptr, std::nullopt);
  EXPECT_TRUE(pools()->Coins.empty());
  EXPECT_TRUE(pools()->UI_CritText.empty());
  EXPECT_TRUE(pools()->UI_ToastInfo.empty());
  EXPECT_EQ(pools()->UI_Toast.size(), 1u);
  EXPECT_EQ(pools()->UI_ToastBG.size(), 1u);
  EXPECT_EQ(pools()->MessageBubbles.size(), 1u);
  EXPECT_EQ(pools()->touchEffectList.size(), 1u);
  // The frame lets pending destruction finish before the references are read.
  engine->Frame(kFrame);
  EXPECT_FALSE(coin) << "the copies are destroyed, not only forgotten";
  EXPECT_TRUE(toast);
}

// The tagged objects belong to no pool list, so they can be found by their tag alone. The untagged
// one shows that the search does not take too much.
TEST_F(PoolsTest, DestroyingByTagReachesEveryLoadedObject) {
  GameObject* a = world().CreateObject("a");
  GameObject* b = world().CreateObject("b");
  a->tag = b->tag = "Gem";
  Ref<GameObject> ra = a, rb = b;
  Ref<GameObject> keep = world().CreateObject("keep");
  pools()->DestroyALl(std::string("Gem"));
  engine->Frame(kFrame);
  EXPECT_FALSE(ra);
  EXPECT_FALSE(rb);
  EXPECT_TRUE(keep);
}

// The registered manager keeps its place while it lives, and a newcomer does not displace it.
// Loading the scene again removes the old manager, which leaves the place open for the one in the
// new scene.
TEST_F(PoolsTest, TheNextScenesPoolManagerTakesOverOnceTheFirstIsGone) {
  Pools* first = pools();
  ASSERT_NE(first, nullptr);
  GameObject* late = world().CreateObject("Late");
  late->AddComponent<Pools>();
  engine->Frame(kFrame);
  EXPECT_EQ(pools(), first) << "a second one stays unregistered";
  Load("KitUI");
  engine->Frame(kFrame);
  ASSERT_NE(pools(), nullptr);
  EXPECT_NE(pools(), first);
}

// --- Crit texts ---------------------------------------------------------------------------

CritTextControler* Crit(GameObject* go) { return go->GetComponent<CritTextControler>(); }

// The second event comes while the first text is still showing, so it needs a copy of its own.
// Both copies stand at the tower, the object passed as the event's sender.
TEST_F(PoolsTest, TwoCritTextsAtOnceUseTwoCopiesAndALaterOneReusesTheFirst) {
  GameObject* tower = world().CreateObject("Tower");
  tower->transform()->SetPosition({2, -1, 0});
  EventManager::TriggerEvent("EffectManager_TextCrit", tower, std::string("-70"), std::string("11"));
  EventManager::TriggerEvent("EffectManager_TextCrit", tower, std::string("+3"), std::string("22"));
  ASSERT_EQ(pools()->UI_CritText.size(), 2u);
  GameObject* first = pools()->UI_CritText[0].get();
  GameObject* second = pools()->UI_CritText[1].get();
  EXPECT_EQ(first->name, "critText");
  EXPECT_TRUE(first->activeSelf());
  EXPECT_EQ(first->transform()->position(), (Vector3{2, -1, 0}));
  EXPECT_EQ(Crit(first)->text->text, "-70");
  EXPECT_EQ(Crit(second)->text->text, "+3");

  // The three phases add up to 0.9 s, so after a full second both copies are back in the pool.
  Run(1.0f);  // pop 0.2 s, wait 0.2 s, rise 0.5 s
  EXPECT_FALSE(first->activeSelf());
  EXPECT_FALSE(second->activeSelf());
  EventManager::TriggerEvent("EffectManager_TextCrit", tower, std::string("+1"), std::string("1"));
  EXPECT_EQ(pools()->UI_CritText.size(), 2u);
  EXPECT_TRUE(first->activeSelf()) << "the first copy in list order";
  EXPECT_EQ(Crit(first)->text->text, "+1");
}

// Codes 1 to 3 choose a colour and no icon, while 11 and 22 keep the normal colour and add an
// icon. A number outside these, such as 7, falls back to the normal colour without an icon.
TEST_F(PoolsTest, TheColourCodeChoosesColourAndIcon) {
  GameObject* at = world().CreateObject("At");
  struct Case {
    const char* code;
    // A pointer to member, so that the expected colour is read from the crit text under test and
    // not repeated here as a literal.
    Color CritTextControler::*colour;
    const char* icon;  // nullptr: hidden
  };
  const Case cases[] = {
      {"1", &CritTextControler::yeallow, nullptr}, {"2", &CritTextControler::green, nullptr},
      {"3", &CritTextControler::red, nullptr},     {"11", &CritTextControler::normal, "art/ui/coin"},
      {"22", &CritTextControler::normal, "art/ui/gem"}, {"7", &CritTextControler::normal, nullptr},
  };
  for (const Case& c : cases) {
    EventManager::TriggerEvent("EffectManager_TextCrit", at, std::string("9"), std::string(c.code));
    // Each case runs to its end before the next, so one copy serves them all and back() is that
    // copy. Code 7 follows 22 on it, which also shows that an icon left from the last showing gets
    // hidden.
    CritTextControler* crit = Crit(pools()->UI_CritText.back().get());
    SCOPED_TRACE(c.code);
    EXPECT_EQ(crit->colorCode(), std::stoi(c.code));
    EXPECT_EQ(crit->text->color, crit->*c.colour);
    GameObject* icon = crit->img->gameObject();
    EXPECT_EQ(icon->activeSelf(), c.icon != nullptr);
    if (c.icon) {
      EXPECT_EQ(crit->img->sprite.path(), c.icon);
    }
    Run(1.0f);
  }
}

// Code 2 starts at scale 3.5 and settles at 1.5, code 11 starts at 2.5 and settles at 1. The time
// scale stays 0 throughout, so any movement seen here comes from real time.
TEST_F(PoolsTest, CritTextsPopOnRealTimeAndGrowLargerForHealsAndHurts) {
  Time::SetTimeScale(0);
  GameObject* at = world().CreateObject("At");
  at->transform()->SetPosition({0, 1, 0});
  EventManager::TriggerEvent("EffectManager_TextCrit", at, std::string("+8"), std::string("2"));
  EventManager::TriggerEvent("EffectManager_TextCrit", at, std::string("+8"), std::string("11"));
  GameObject* heal = pools()->UI_CritText[0].get();
  GameObject* gold = pools()->UI_CritText[1].get();
  EXPECT_FLOAT_EQ(heal->transform()->localScale().x, 3.5f);
  EXPECT_FLOAT_EQ(gold->transform()->localScale().x, 2.5f);
  // At 0.3 s the 0.2 s pop is over and the wait lasts until 0.4 s, so the scale has settled but
  // the height has not changed yet.
  Run(0.3f);
  EXPECT_NEAR(heal->transform()->localScale().x, 1.5f, 1e-3) << "while the game is paused";
  EXPECT_NEAR(gold->transform()->localScale().x, 1.0f, 1e-3);
  EXPECT_NEAR(gold->transform()->position().y, 1, 1e-3) << "waits before rising";
  // This makes 0.95 s in all, just past the 0.9 s a showing takes. The inactive copy keeps its
  // last position, so the full rise from y 1 to y 2 can still be read.
  Run(0.65f);
  EXPECT_FALSE(gold->activeSelf());
  EXPECT_NEAR(gold->transform()->position().y, 2, 1e-3) << "risen one unit";
}

// A code must be a number from end to end: "11x" is refused although it begins with a valid one. A
// missing code is refused as well, and in none of these cases is a copy taken from the pool.
TEST_F(PoolsTest, ACritTextNeedsAPoolManagerAndANumericCode) {
  GameObject* at = world().CreateObject("At");
  for (const char* code : {"gold", "", "11x"})
    EventManager::TriggerEvent("EffectManager_TextCrit", at, std::string("+1"), std::string(code));
  EventManager::TriggerEvent("EffectManager_TextCrit", at, std::string("+1"), std::nullopt);
  EXPECT_TRUE(pools()->UI_CritText.empty());
  WithoutPools();
  EventManager::TriggerEvent("EffectManager_TextCrit", at, std::string("+1"), std::string("11"));
  // Without a manager there is no list to look at, so the whole world is searched for a stray
  // text.
  for (GameObject* go : world().objects()) EXPECT_NE(go->name, "critText");
}

// The first showing would have ended at 0.9 s but is cut off at 0.5 s, when the second begins. At
// 1.0 s an old timer left running would already have hidden the copy. The new showing is due to
// end at 1.4 s, so the copy is gone by the last check at 1.5 s.
TEST_F(PoolsTest, AReusedCritTextIsNotCutShortByItsLastShowing) {
  GameObject* at = world().CreateObject("At");
  EventManager::TriggerEvent("EffectManager_TextCrit", at, std::string("+1"), std::string("11"));
  GameObject* copy = pools()->UI_CritText[0].get();
  Run(0.5f);
  copy->SetActive(false);  // given back early (a scene effect, a test)
  EventManager::TriggerEvent("EffectManager_TextCrit", at, std::string("+2"), std::string("11"));
  ASSERT_EQ(pools()->UI_CritText[0].get(), copy);
  Run(0.5f);
  EXPECT_TRUE(copy->activeSelf()) << "its new showing runs its full time";
  Run(0.5f);
  EXPECT_FALSE(copy->activeSelf());
}

// --- Effects and lifetimes --------------------------------------------------------------------

TEST_F(PoolsTest, CelebrationsAppearAboveTheMap) {
  // These events need no sender and no parameter. What they make goes into the world under the
  // clone's own name, which is how the loop below finds it.
  EventManager::TriggerEvent("EffectManager_CoinDrop", nullptr, std::nullopt);
  EventManager::TriggerEvent("EffectManager_Confetti1", nullptr, std::nullopt);
  GameObject* coins = nullptr;
  GameObject* confetti = nullptr;
  for (GameObject* go : world().objects()) {
    if (go->name == "CoinDrop(Clone)") coins = go;
    if (go->name == "Confetti(Clone)") confetti = go;
  }
  ASSERT_NE(coins, nullptr);
  ASSERT_NE(confetti, nullptr);
  EXPECT_EQ(coins->transform()->position(), (Vector3{0, 2, 0}));
  EXPECT_EQ(confetti->transform()->position(), (Vector3{0, 5, 0}));
  EXPECT_FLOAT_EQ(confetti->transform()->localEulerAngles().x, 90);
  Ref<GameObject> r1 = coins, r2 = confetti;
  Run(6);
  EXPECT_FALSE(r1) << "each carries its own lifetime";
  EXPECT_FALSE(r2);
}

// The delay counts from the latest enable or reset. The waits of 0.6 s are each shorter than the
// second allowed, but two of them together exceed it, so a timer that kept its old count would
// fail these checks. The last 0.5 s brings the time since the reset to 1.1 s.
TEST_F(PoolsTest, ARealTimeLifetimeRunsInFullEachTimeItsObjectIsEnabled) {
  GameObject* go = world().CreateObject("Spark");
  auto* life = go->AddComponent<DelayToDestoryRT>();
  life->time = 1;
  life->isDeactiveOnly = true;
  Time::SetTimeScale(0);  // real time: it runs while paused
  Run(0.6f);
  go->SetActive(false);
  go->SetActive(true);
  Run(0.6f);
  EXPECT_TRUE(go->activeSelf()) << "re-enabled: the full second again";
  life->ResetDelay();
  Run(0.6f);
  EXPECT_TRUE(go->activeSelf()) << "reset: the full second again";
  Run(0.5f);
  EXPECT_FALSE(go->activeSelf());

  life->isDeactiveOnly = false;
  go->SetActive(true);
  Ref<GameObject> ref = go;
  Run(1.1f);
  EXPECT_FALSE(ref) << "destroyed when not deactivate-only";
}

// The object sits in view at the origin for 0.2 s and then jumps far away. It is still there 0.3 s
// after leaving and gone by 0.7 s, which brackets the delay of 0.5 s.
TEST_F(PoolsTest, AnEffectGoesOnceItLeavesTheView) {
  GameObject* go = world().CreateObject("Smoke");
  auto* sprite = go->AddComponent<SpriteRenderer>();
  sprite->sprite = Sprite::FromPath("art/gem");
  sprite->size = {1, 1};
  go->AddComponent<DestroyOnInvibility>()->time = 0.5f;
  Ref<GameObject> ref = go;
  Run(0.2f);
  EXPECT_TRUE(ref);
  go->transform()->SetPosition({100, 0, 0});
  Run(0.3f);
  EXPECT_TRUE(ref) << "half a second after it left";
  Run(0.4f);
  EXPECT_FALSE(ref);
}

// The button at (2, 3) blocks the square from 1.3 to 2.7 in x and from 2.3 to 3.7 in y. The point
// (2.69, 2.31) is inside and refused, while 2.7 lies on the edge and may be touched. Depth plays
// no part: the button is at z 5, yet points at z 0 and -9 are blocked.
TEST(DontTouchListTest, APointStrictlyInsideASquareCannotBeTouched) {
  EngineConfig config;
  config.contentDir = WARDLINE_SOURCE_DIR "/tests/fixtures";
  Engine engine(config);
  GameObject* owner = engine.world().CreateObject("List");
  GameObject* button = engine.world().CreateObject("MapButton");
  button->transform()->SetPosition({2, 3, 5});
  auto* list = owner->AddComponent<DontTouchList>();
  list->posNotTouch.emplace_back(button->transform());
  EXPECT_EQ(DontTouchList::instane.get(), list) << "registered when created";
  struct Case {
    Vector3 point;
    bool touch;
  };
  for (Case c : {Case{{2, 3, 0}, false}, Case{{2.69f, 2.31f, -9}, false}, Case{{2.7f, 3, 0}, true},
                 Case{{2, 2.3f, 0}, true}, Case{{1.3f, 3, 0}, true}, Case{{5, 5, 0}, true}})
    EXPECT_EQ(list->isTouch(c.point), c.touch) << c.point.x << ", " << c.point.y;
}

}  // namespace
}  // namespace wl
