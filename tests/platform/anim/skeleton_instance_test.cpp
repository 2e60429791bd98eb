/*
 * Checks playback on a SkeletonInstance: posing bones from timelines, looping and completion,
 * speed, skins, tint, mixing and flipping. The usual path is SetAnimation, then Update with a time
 * step, then reading bone transforms, slot images or slot colours. Several tests read right after
 * a setter with no Update between, so setters must take effect at once. The instance refers to
 * SkeletonData for names and images, and expected values come from the small fixture skeleton.
 */
#include "platform/anim/skeleton_instance.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/anim/skeleton_draw_list.h"
#include "platform/core/log.h"
#include "platform/anim/skeleton_fixture.h"

namespace wl {
namespace {

void ExpectNear(Vector2 actual, Vector2 expected, const std::string& what) {
  EXPECT_NEAR(actual.x, expected.x, 1e-4f) << what;
  EXPECT_NEAR(actual.y, expected.y, 1e-4f) << what;
}

// The members are initialised in the order they are declared: data first, then the instance built
// from it, then the indices looked up by name. The hand bone and the hand slot share a name but
// are separate indices.
struct SkeletonInstanceTest : ::testing::Test {
  std::shared_ptr<const SkeletonData> data = test::LoadFixture();
  SkeletonInstance skeleton{data};
  int root = data->FindBone("root"), arm = data->FindBone("arm"), hand = data->FindBone("hand");
  int body = data->FindSlot("body"), handSlot = data->FindSlot("hand"), hat = data->FindSlot("hat");

  Vector2 BoneOrigin(int bone) const { return skeleton.boneWorld(bone).translation(); }
  // kNoImage is not a valid index into images(), so an empty slot is turned into "(none)" before
  // the lookup.
  std::string ImageOf(int slot) const {
    int image = skeleton.slotImage(slot);
    return image == kNoImage ? "(none)" : data->images()[image];
  }
};

TEST_F(SkeletonInstanceTest, SetupPoseComposesTheHierarchy) {
  EXPECT_EQ(skeleton.animationName(), "");
  ExpectNear(BoneOrigin(arm), {1, 0}, "arm");
  ExpectNear(BoneOrigin(hand), {1, 2}, "hand: 2 along an arm turned up");
  // The hand inherits the arm's turn and has its own half scale.
  ExpectNear(skeleton.boneWorld(hand).TransformVector({1, 0}), {0, 0.5f}, "hand x axis");
}

TEST_F(SkeletonInstanceTest, BoneTimelinesAreRelativeToTheSetupPose) {
  ASSERT_TRUE(skeleton.SetAnimation("wave", true));
  skeleton.Update(0.5f);
  EXPECT_FLOAT_EQ(skeleton.boneLocal(arm).rotation, 135) << "setup 90 + half of 90";
  // At 135 degrees, 2 units along the arm from (1, 0) is (1 + 2 cos 135, 2 sin 135), which is (1 -
  // √2, √2).
  ExpectNear(BoneOrigin(hand), {1 - std::sqrt(2.0f), std::sqrt(2.0f)}, "hand follows the arm");

  ASSERT_TRUE(skeleton.SetAnimation("slide", true));
  skeleton.Update(1);
  ExpectNear(BoneOrigin(root), {2, 0}, "translation adds");
  EXPECT_EQ(skeleton.boneLocal(root).scale, Vector2(2, 2)) << "scale multiplies";
  // The root is at (2, 0) with scale 2, so the arm's offset of 1 becomes 2 and lands at x = 4. The
  // hand's offset of 2 along the upward arm becomes 4.
  ExpectNear(BoneOrigin(arm), {4, 0}, "children inherit the root's scale");
  ExpectNear(BoneOrigin(hand), {4, 4}, "and its translation");
}

TEST_F(SkeletonInstanceTest, BonesWithoutTimelinesReturnToSetupOnTheNextAnimation) {
  skeleton.SetAnimation("slide", true);
  skeleton.Update(1);
  skeleton.SetAnimation("wave", true);
  // Read without an Update, so SetAnimation has to pose time zero itself. This also relies on
  // mixing being off by default, since a mix would still show the old pose here.
  ExpectNear(BoneOrigin(root), {0, 0}, "slide's translation does not leak into wave");
  skeleton.ClearAnimation();
  EXPECT_FLOAT_EQ(skeleton.boneLocal(arm).rotation, 90);
}

TEST_F(SkeletonInstanceTest, LoopWrapsAround) {
  skeleton.SetAnimation("wave", true);
  skeleton.Update(0.75f);
  skeleton.Update(0.5f);
  // 0.75 + 0.5 is 1.25, which wraps to 0.25 in an animation of 1 second. The arm has then turned a
  // quarter of its 90 degrees.
  EXPECT_NEAR(skeleton.time(), 0.25f, 1e-5f);
  EXPECT_NEAR(skeleton.boneLocal(arm).rotation, 90 + 22.5f, 1e-3f);
  EXPECT_FALSE(skeleton.completed());
  // 0.25 + 10.25 is 10.5, so ten whole loops are dropped and 0.5 is left. Subtracting the duration
  // just once would not be enough.
  skeleton.Update(10.25f);  // a long frame skips whole loops
  EXPECT_NEAR(skeleton.time(), 0.5f, 1e-4f);
}

TEST_F(SkeletonInstanceTest, OnceAnimationCompletesAndHoldsItsLastFrame) {
  std::vector<std::string> completions;
  // The name arrives as a view, and emplace_back copies it into a string that outlives the call.
  skeleton.SetCompletionCallback([&](std::string_view name) { completions.emplace_back(name); });
  skeleton.SetAnimation("wave", false);
  skeleton.Update(0.6f);
  EXPECT_FALSE(skeleton.completed());
  EXPECT_TRUE(completions.empty());
  skeleton.Update(0.6f);
  EXPECT_TRUE(skeleton.completed());
  // The two steps add up to 1.2, but time is held at the duration of 1, so the arm stops at 90 +
  // 90 degrees.
  EXPECT_FLOAT_EQ(skeleton.time(), 1);
  EXPECT_FLOAT_EQ(skeleton.boneLocal(arm).rotation, 180);
  skeleton.Update(5);
  EXPECT_FLOAT_EQ(skeleton.boneLocal(arm).rotation, 180) << "holds the last frame";
  EXPECT_EQ(completions, std::vector<std::string>{"wave"}) << "the callback runs once";
  EXPECT_EQ(skeleton.animationName(), "wave");

  skeleton.SetAnimation("wave", false);
  EXPECT_FALSE(skeleton.completed()) << "setting it again starts over";
  EXPECT_FLOAT_EQ(skeleton.time(), 0);
}

TEST_F(SkeletonInstanceTest, FramesAddingUpToTheDurationComplete) {
  // 60 float steps of 1/60 s sum to a little under 1 s.
  skeleton.SetAnimation("wave", false);
  // Without a small tolerance at the end, the animation would still be unfinished after these 60
  // frames and need another one.
  for (int frame = 0; frame < 60; ++frame) skeleton.Update(1 / 60.0f);
  EXPECT_TRUE(skeleton.completed());
  EXPECT_FLOAT_EQ(skeleton.time(), 1);
}

TEST_F(SkeletonInstanceTest, CompletionCallbackMayStartTheNextAnimation) {
  // The callback changes the instance while its Update is still running. Update must not write the
  // finished animation's time or completed state over the new animation afterwards.
  skeleton.SetCompletionCallback([&](std::string_view name) {
    if (name == "wave") skeleton.SetAnimation("slide", true);
  });
  skeleton.SetAnimation("wave", false);
  skeleton.Update(1);
  EXPECT_EQ(skeleton.animationName(), "slide");
  EXPECT_FALSE(skeleton.completed());
  // The new animation starts from its beginning and takes no time from the step that finished
  // "wave".
  EXPECT_FLOAT_EQ(skeleton.time(), 0);
}

TEST_F(SkeletonInstanceTest, SetLoopOnACompletedAnimationResumesIt) {
  skeleton.SetAnimation("wave", false);
  skeleton.Update(2);
  ASSERT_TRUE(skeleton.completed());
  // Looping clears the completed state, and the next 0.25 counts from the start of the loop and
  // not from the held end.
  skeleton.SetLoop(true);
  EXPECT_FALSE(skeleton.completed());
  skeleton.Update(0.25f);
  EXPECT_NEAR(skeleton.time(), 0.25f, 1e-5f);
}

TEST_F(SkeletonInstanceTest, SpeedScalesTimeAndNonsenseDeltasAreIgnored) {
  skeleton.SetAnimation("wave", true);
  skeleton.SetSpeed(2);
  skeleton.Update(0.25f);
  EXPECT_FLOAT_EQ(skeleton.time(), 0.5f);
  // A negative speed becomes 0, which pauses playback, so the Update after it leaves the time at
  // 0.5.
  skeleton.SetSpeed(-3);
  EXPECT_FLOAT_EQ(skeleton.speed(), 0);
  skeleton.Update(0.25f);
  skeleton.SetSpeed(1);
  skeleton.Update(-1);
  // A NaN added to the time would stay there through all later updates, so such a step has to be
  // dropped.
  skeleton.Update(std::nanf(""));
  EXPECT_FLOAT_EQ(skeleton.time(), 0.5f);
}

TEST_F(SkeletonInstanceTest, UnknownAnimationOrSkinIsRefusedAndLogged) {
  skeleton.SetAnimation("wave", true);
  skeleton.Update(0.5f);
  LogCapture log;
  // A refused name must leave the instance as it was: same animation, same time and, further down,
  // same skin.
  EXPECT_FALSE(skeleton.SetAnimation("dance", true));
  EXPECT_EQ(log.Count("Skeleton 'fixture' has no animation 'dance'"), 1);
  EXPECT_EQ(skeleton.animationName(), "wave") << "the current animation goes on";
  EXPECT_FLOAT_EQ(skeleton.time(), 0.5f);
  EXPECT_FALSE(skeleton.SetSkin("gold"));
  EXPECT_EQ(log.Count("Skeleton 'fixture' has no skin 'gold'"), 1);
  EXPECT_EQ(skeleton.skinName(), "default");
}

TEST_F(SkeletonInstanceTest, SkinsSwapSetupImages) {
  struct Case { const char* skin; const char* body; const char* hand; const char* hat; };
  const Case cases[] = {
      {"default", "art/body", "art/hand", "(none)"},
      {"red", "art/body_red", "art/hand", "art/hat"},  // a skin may fill an empty slot
      {"bare", "art/body", "(none)", "(none)"},        // or empty a full one
  };
  // The skins are set one after another on one instance, so "bare" also shows that the hat from
  // "red" does not stay behind.
  for (const Case& c : cases) {
    ASSERT_TRUE(skeleton.SetSkin(c.skin));
    EXPECT_EQ(skeleton.skinName(), c.skin);
    EXPECT_EQ(ImageOf(body), c.body) << c.skin;
    EXPECT_EQ(ImageOf(handSlot), c.hand) << c.skin;
    EXPECT_EQ(ImageOf(hat), c.hat) << c.skin;
  }
}

TEST_F(SkeletonInstanceTest, AttachmentKeysSwapImagesAndRespectTheSkin) {
  skeleton.SetAnimation("swap", true);
  EXPECT_EQ(ImageOf(body), "art/body");
  // Image keys do not blend. The second key is at 0.5 and applies as soon as the time reaches it.
  skeleton.Update(0.5f);
  EXPECT_EQ(ImageOf(body), "art/body_alt");

  skeleton.SetSkin("red");
  // Setting the same animation again goes back to time zero, where the key names "art/body".
  skeleton.SetAnimation("swap", true);
  EXPECT_EQ(ImageOf(body), "art/body_red") << "a key naming the setup image shows the skin's";
  EXPECT_EQ(ImageOf(hat), "(none)") << "a key hiding the slot wins over the skin";
  skeleton.Update(0.5f);
  EXPECT_EQ(ImageOf(body), "art/body_alt_red") << "a skin may swap keyed images too";
  // The skin changes the image at once, with the animation still at 0.5. "bare" names only the
  // hand slot, so the body's key passes through.
  skeleton.SetSkin("bare");
  EXPECT_EQ(ImageOf(body), "art/body_alt") << "images the skin does not name are shown as keyed";
}

TEST(SkeletonSkins, DefaultSkinAppliesFromTheStart) {
  std::string error;
  auto data = SkeletonData::Parse(R"({
    "bones": [{"name": "root"}],
    "slots": [{"name": "s", "bone": "root", "attachment": "art/a", "size": [1, 1]}],
    "skins": {"default": {"s": "art/b"}, "plain": {}}
  })", "skins.json", error);
  ASSERT_TRUE(data) << error;
  SkeletonInstance skeleton(data);
  // SetSkin has not been called yet, so the skin named "default" must already be in force and
  // replace "art/a".
  EXPECT_EQ(data->images()[skeleton.slotImage(0)], "art/b");
  skeleton.SetSkin("plain");
  EXPECT_EQ(data->images()[skeleton.slotImage(0)], "art/a") << "skins are alternatives, not layers";
}

TEST_F(SkeletonInstanceTest, SlotColourAndAlphaTimelinesWithTint) {
  EXPECT_EQ(skeleton.slotColor(handSlot), Color(1, 128 / 255.0f, 0, 1)) << "setup colour";
  skeleton.SetTint({0.5f, 1, 1, 0.5f});
  // Each channel is multiplied, alpha included: red 1 × 0.5, green 128/255 × 1, blue 0 and alpha 1
  // × 0.5.
  EXPECT_EQ(skeleton.slotColor(handSlot), Color(0.5f, 128 / 255.0f, 0, 0.5f)) << "tint multiplies";
  EXPECT_EQ(skeleton.slotColor(body), Color(0.5f, 1, 1, 0.5f));

  // White is the neutral tint, so the values read below come from the timelines alone.
  skeleton.SetTint(Color::White());
  skeleton.SetAnimation("swap", true);
  skeleton.Update(0.25f);
  Color c = skeleton.slotColor(handSlot);
  // A quarter of the way from white to black is 0.75. Multiplying by the setup colour would give a
  // green of about 0.38 instead.
  EXPECT_FLOAT_EQ(c.r, 0.75f) << "colour keys replace the setup colour";
  EXPECT_FLOAT_EQ(c.g, 0.75f);
  EXPECT_FLOAT_EQ(c.a, 0.75f) << "alpha keys set alpha";
}

TEST_F(SkeletonInstanceTest, MixBlendsFromThePreviousPose) {
  skeleton.SetMixDuration(0.2f);
  skeleton.SetAnimation("wave", true);
  skeleton.Update(0.5f);  // arm at 135, mix long over
  skeleton.SetAnimation("slide", true);
  EXPECT_FLOAT_EQ(skeleton.boneLocal(arm).rotation, 135) << "the first frame is the old pose";
  skeleton.Update(0.1f);
  // "slide" has no key for the arm, so the mix goes from the old 135 to the setup 90. After 0.1 of
  // 0.2 seconds it is at 112.5.
  EXPECT_NEAR(skeleton.boneLocal(arm).rotation, 112.5f, 1e-3f) << "half way back to setup";
  skeleton.Update(0.1f);
  EXPECT_FLOAT_EQ(skeleton.boneLocal(arm).rotation, 90);
  skeleton.SetMixDuration(0);
  skeleton.SetAnimation("wave", true);
  skeleton.Update(0.5f);
  skeleton.SetAnimation("slide", true);
  EXPECT_FLOAT_EQ(skeleton.boneLocal(arm).rotation, 90) << "no mix cuts at once";
}

TEST_F(SkeletonInstanceTest, FlipMirrorsAroundTheRoot) {
  skeleton.SetFlipX(true);
  ExpectNear(BoneOrigin(arm), {-1, 0}, "arm");
  ExpectNear(BoneOrigin(hand), {-1, 2}, "hand");
  // A negative determinant shows that the bone is truly mirrored, which a mere rotation could not
  // produce.
  EXPECT_LT(skeleton.boneWorld(hand).Determinant(), 0);
  skeleton.SetFlipX(false);
  ExpectNear(BoneOrigin(hand), {1, 2}, "unflipped again");
}

}  // namespace
}  // namespace wl
