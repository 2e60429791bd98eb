#include "platform/anim/animator.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/render/sprite_renderer.h"
#include "platform/ui/image.h"

namespace wl {
namespace {

// An object "Chest" with a child "Lid" (a sprite) and an animator read from content JSON,
// driven by 0.1 s frames.
struct AnimatorFixture {
  Engine engine;
  GameObject* chest = nullptr;
  GameObject* lid = nullptr;
  SpriteRenderer* lidSprite = nullptr;
  Animator* animator = nullptr;

  explicit AnimatorFixture(const char* json) {
    chest = engine.world().CreateObject("Chest");
    lid = engine.world().CreateObject("Lid");
    lid->transform()->SetParent(chest->transform(), false);
    lidSprite = lid->AddComponent<SpriteRenderer>();
    // Built inactive so the fields are in place when it wakes, as content loading does.
    chest->SetActive(false);
    animator = chest->AddComponent<Animator>();
    LoadContext ctx("test");
    Json j = Json::parse(json);
    FieldCodec<std::vector<Animator::Clip>>::Read(j["clips"], animator->clips, ctx);
    FieldCodec<std::vector<Animator::Transition>>::Read(j["transitions"], animator->transitions,
                                                        ctx);
    animator->defaultState = j["defaultState"].get<std::string>();
    EXPECT_TRUE(ctx.ok()) << (ctx.errors().empty() ? "" : ctx.errors().front());
    chest->SetActive(true);
  }
  void Step(int frames = 1) {
    for (int i = 0; i < frames; ++i) engine.Frame(0.1f);
  }
};

const char* const kChest = R"({
  "defaultState": "Idle",
  "clips": [
    {"name": "Idle", "length": 1, "loop": true, "tracks": [
      {"path": "Lid", "property": "rotation", "keys": [[0, 0], [1, 0]]}]},
    {"name": "Open", "length": 0.5, "tracks": [
      {"path": "Lid", "property": "rotation", "keys": [[0, 0], [0.5, 90]]},
      {"path": "Lid", "property": "positionX", "keys": [{"time": 0, "value": 0}, {"time": 0.5, "value": 10}]}]},
    {"name": "Shake", "length": 0.3, "tracks": []}
  ],
  "transitions": [
    {"from": "Idle", "trigger": "Open", "to": "Open"},
    {"from": "Open", "to": "Idle"},
    {"from": "*", "trigger": "Shake", "to": "Shake"},
    {"from": "*", "to": "Idle"}
  ]
})";

TEST(AnimatorTest, ATriggerPlaysItsClipAndTheClipReturnsToTheDefaultState) {
  AnimatorFixture f(kChest);
  EXPECT_EQ(f.animator->currentState(), "Idle");
  f.Step(3);
  EXPECT_EQ(f.animator->currentState(), "Idle") << "a looping state stays";
  f.animator->SetTrigger("Open");
  f.Step();
  EXPECT_EQ(f.animator->currentState(), "Open");
  f.Step(3);
  EXPECT_EQ(f.animator->currentState(), "Open");
  f.Step(3);
  EXPECT_EQ(f.animator->currentState(), "Idle") << "back once the clip has played 0.5 s";
  EXPECT_FLOAT_EQ(f.lid->transform()->localRotation(), 0);
}

TEST(AnimatorTest, AnyStateTransitionsFireByTriggerAndAtTheEnd) {
  AnimatorFixture f(kChest);
  f.animator->SetTrigger("Shake");
  f.Step();
  EXPECT_EQ(f.animator->currentState(), "Shake");
  f.Step(3);
  EXPECT_EQ(f.animator->currentState(), "Idle") << "the trigger-less \"*\" transition";
}

TEST(AnimatorTest, ATriggerWaitsForAStateThatUsesIt) {
  AnimatorFixture f(kChest);
  f.animator->Play("Shake");
  f.animator->SetTrigger("Open");  // Shake has no transition on it
  f.Step();
  EXPECT_EQ(f.animator->currentState(), "Shake");
  f.Step(5);  // back in Idle after 0.3 s, where the waiting trigger is used at once
  EXPECT_EQ(f.animator->currentState(), "Open");
  f.animator->SetTrigger("Open");
  f.animator->ResetTrigger("Open");
  f.Step(6);
  EXPECT_EQ(f.animator->currentState(), "Idle") << "a reset trigger does not fire";
}

TEST(AnimatorTest, KeysAreInterpolatedBetweenTimes) {
  AnimatorFixture f(kChest);
  f.animator->Play("Open");
  f.Step();  // 0.1 s in
  EXPECT_NEAR(f.lid->transform()->localRotation(), 18, 1e-3);
  EXPECT_NEAR(f.lid->transform()->localPosition().x, 2, 1e-4);
  f.Step(2);  // 0.3 s
  EXPECT_NEAR(f.lid->transform()->localRotation(), 54, 1e-3);
  EXPECT_NEAR(f.lid->transform()->localPosition().x, 6, 1e-4);
}

TEST(AnimatorTest, AFinishedClipEndsOnItsLastPoseAndThenLeavesItAlone) {
  AnimatorFixture f(R"({
    "defaultState": "Pop",
    "clips": [{"name": "Pop", "length": 0.25, "tracks": [
      {"path": "", "property": "scale", "keys": [[0, 0.5], [0.25, 1]]}]}],
    "transitions": []
  })");
  f.Step();
  EXPECT_LT(f.chest->transform()->localScale().x, 1);
  f.Step(2);  // past the end: the last key, exactly
  EXPECT_FLOAT_EQ(f.chest->transform()->localScale().x, 1);
  // Something else sizes the object now (a zoomed camera's ring): the pose is not forced back.
  f.chest->transform()->SetLocalScale({0.5f, 0.5f, 1});
  f.Step(3);
  EXPECT_FLOAT_EQ(f.chest->transform()->localScale().x, 0.5f);
  f.animator->Play("Pop");  // played again, it animates again
  f.Step(5);
  EXPECT_FLOAT_EQ(f.chest->transform()->localScale().x, 1);
}

TEST(AnimatorTest, FillAmountKeysDriveAnImage) {
  AnimatorFixture f(R"({
    "defaultState": "Drain",
    "clips": [{"name": "Drain", "length": 2, "loop": true, "tracks": [
      {"path": "Lid", "property": "fillAmount", "keys": [[0, 1], [2, 0]]}]}],
    "transitions": []
  })");
  auto* bar = f.lid->AddComponent<Image>();
  f.Step(5);
  EXPECT_NEAR(bar->fillAmount, 0.75f, 1e-4);
}

TEST(AnimatorTest, TargetsFollowTheSubtreeAsItChanges) {
  // Tracks are found once per clip, then again only when the object's children change: a
  // child that comes later is driven, a destroyed one is let go, a replacement is found.
  AnimatorFixture f(R"({
    "defaultState": "Spin",
    "clips": [{"name": "Spin", "length": 1, "loop": true, "tracks": [
      {"path": "Lid", "property": "rotation", "keys": [[0, 0], [1, 100]]},
      {"path": "Lid/Gem", "property": "colorR", "keys": [[0, 0], [1, 1]]}]}],
    "transitions": []
  })");
  f.Step(2);
  EXPECT_NEAR(f.lid->transform()->localRotation(), 20, 1e-3);
  GameObject* gem = f.engine.world().CreateObject("Gem");
  gem->transform()->SetParent(f.lid->transform(), false);
  auto* gemSprite = gem->AddComponent<SpriteRenderer>();
  f.Step();
  EXPECT_NEAR(gemSprite->color.r, 0.3f, 1e-4) << "a child added after the clip started";
  Destroy(f.lid);
  f.Step(2);  // gone at the end of the first frame; the next one must not touch it
  GameObject* lid = f.engine.world().CreateObject("Lid");
  lid->transform()->SetParent(f.chest->transform(), false);
  f.Step();
  EXPECT_NEAR(lid->transform()->localRotation(), 60, 1e-3) << "a new object of the same name";
}

TEST(AnimatorTest, ActiveAndSpriteKeysAreSteppedNotBlended) {
  AnimatorFixture f(R"({
    "defaultState": "Blink",
    "clips": [{"name": "Blink", "length": 1, "loop": true, "tracks": [
      {"path": "Lid", "property": "active", "keys": [[0, 1], [0.45, 0], [0.85, 1]]},
      {"path": "Lid", "property": "sprite", "keys": [[0, "img:art/a"], [0.25, "img:art/b"], [0.65, null]]},
      {"path": "Lid", "property": "alpha", "keys": [[0, 1], [1, 0]]}]}],
    "transitions": []
  })");
  struct Expect {
    int frames;  // 0.1 s each, cumulative
    bool active;
    const char* sprite;
    float alpha;
  };
  const Expect steps[] = {
      {2, true, "art/a", 0.8f},   // 0.2 s: before the keys at 0.25 and 0.45
      {1, true, "art/b", 0.7f},   // 0.3 s
      {2, false, "art/b", 0.5f},  // 0.5 s
      {2, false, "", 0.3f},       // 0.7 s: no image from 0.65
      {2, true, "", 0.1f},        // 0.9 s
      {2, true, "art/a", 0.9f},   // 1.1 s: looped round
  };
  for (const Expect& e : steps) {
    f.Step(e.frames);
    EXPECT_EQ(f.lid->activeSelf(), e.active) << f.animator->stateTime();
    EXPECT_EQ(f.lidSprite->sprite.path(), e.sprite) << f.animator->stateTime();
    EXPECT_NEAR(f.lidSprite->color.a, e.alpha, 1e-3) << f.animator->stateTime();
  }
}

TEST(AnimatorTest, ReactivatingStartsTheDefaultStateAfresh) {
  // A pooled object comes back through SetActive: it must not resume where it was left.
  AnimatorFixture f(kChest);
  f.animator->SetTrigger("Open");
  f.Step(2);
  EXPECT_EQ(f.animator->currentState(), "Open");
  f.animator->SetTrigger("Shake");
  f.chest->SetActive(false);
  f.chest->SetActive(true);
  EXPECT_EQ(f.animator->currentState(), "Idle");
  EXPECT_FLOAT_EQ(f.animator->stateTime(), 0);
  f.Step();
  EXPECT_EQ(f.animator->currentState(), "Idle") << "triggers set before do not linger";
}

TEST(AnimatorTest, ContentErrorsAndUnknownStatesAreReported) {
  LoadContext ctx("test");
  std::vector<Animator::Clip> clips;
  FieldCodec<std::vector<Animator::Clip>>::Read(
      Json::parse(R"([{"name": "X", "tracks": [{"property": "alpha", "keys": [[0], "one"]}]}])"),
      clips, ctx);
  ASSERT_EQ(ctx.errors().size(), 2u);
  EXPECT_NE(ctx.errors()[0].find("/0/tracks/0/keys/0"), std::string::npos) << ctx.errors()[0];

  AnimatorFixture f(kChest);
  LogCapture log;
  f.animator->Play("Dance");
  EXPECT_TRUE(log.Contains("has no state \"Dance\""));
  EXPECT_EQ(f.animator->currentState(), "Idle");
  EXPECT_EQ(f.animator->GetClipNames(), (std::vector<std::string>{"Idle", "Open", "Shake"}));
}

}  // namespace
}  // namespace wl
