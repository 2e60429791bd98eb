/*
 * Checks the messages shown through the static calls on Toast, and the self-timed ToastControl. A
 * call takes a copy from a pool list, or loads a template, hangs it under the interface root and
 * moves toasts down by the new one's height. The tests find the result in the pool lists or among
 * the root's children by name, then step time across the hold and the fade. Plain toasts count
 * game time while the rising number counts real time, so the time scale matters here.
 */
#include "uikit/toast.h"

#include <gtest/gtest.h>

#include <utility>

#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "uikit/kit_test_kit.h"
#include "uikit/toast_control.h"

namespace wl {
namespace {

using kittest::kFrame;
using ToastTest = kittest::KitTest;

const Color kWhite = Color::White();

// World y points up, so a toast that was pushed down has the lower value.
float Y(GameObject* go) { return go->transform()->position().y; }

// The toast's rectangle on screen, world units: its lowest and highest y.
std::pair<float, float> Band(GameObject* go) {
  // GetWorldCorners fills both values, and only their heights are needed to tell whether two
  // toasts overlap.
  Vector2 min, max;
  go->GetComponent<RectTransform>()->GetWorldCorners(min, max);
  return {min.y, max.y};
}
float Height(GameObject* go) { return Band(go).second - Band(go).first; }

// A new toast moves itself down one step along with the older ones. After three calls the newest
// is therefore at -1 step, the middle one at -2 and the oldest at -3.
TEST_F(ToastTest, NewToastsPushTheOlderOnesDownAndEachFadesOnItsOwnClock) {
  LogCapture log;
  Toast::show("one", kWhite);
  EXPECT_EQ(log.Count("Toast: one"), 1) << "what the player was told is in the log";
  Run(0.5f);
  Toast::show("two", kWhite);
  Toast::show("three", Color{1, 0, 0, 1});
  engine->Frame(kFrame);
  ASSERT_EQ(pools()->UI_Toast.size(), 3u);
  GameObject* one = pools()->UI_Toast[0].get();
  GameObject* two = pools()->UI_Toast[1].get();
  GameObject* three = pools()->UI_Toast[2].get();
  // Each step is a toast's height (more than the least step of 0.35): none covers another.
  const float step = Height(three);
  // kShift is the least step. The toast is taller than that, so its height decides here.
  EXPECT_GT(step, Toast::kShift);
  EXPECT_NEAR(Y(three), -step, 1e-4);
  EXPECT_NEAR(Y(two), -2 * step, 1e-4);
  EXPECT_NEAR(Y(one), -3 * step, 1e-4);
  EXPECT_LE(Band(two).second, Band(three).first + 1e-4);
  EXPECT_LE(Band(one).second, Band(two).first + 1e-4);
  EXPECT_EQ(LabelText(three), "three");
  EXPECT_EQ(three->GetComponent<Label>()->color, (Color{1, 0, 0, 1}));
  EXPECT_EQ(three->name, "Toast");
  EXPECT_EQ(three->transform()->parent(), Root()->transform());

  // The first toast is now about 0.4 s into its 0.5 s fade, while the other two are about 2.9 s
  // old and still within their 3 s hold. The two short waits below carry first the oldest and then
  // the others past 3.5 s.
  Run(2.9f);  // 3.4 s after the first
  EXPECT_TRUE(one->activeSelf());
  EXPECT_LT(Alpha(one), 1.0f) << "fading";
  EXPECT_FLOAT_EQ(Alpha(two), 1.0f) << "held for 3 s";
  Run(0.15f);
  EXPECT_FALSE(one->activeSelf()) << "gone 3.5 s after its call, back in the pool";
  EXPECT_TRUE(two->activeSelf());
  Run(0.5f);
  EXPECT_FALSE(two->activeSelf());
  EXPECT_FALSE(three->activeSelf());

  // The reused copy had faded out in its last showing, so its alpha has to be put back to 1 along
  // with the new text.
  Toast::show("again", kWhite);
  EXPECT_EQ(pools()->UI_Toast.size(), 3u) << "a free copy is reused";
  EXPECT_TRUE(one->activeSelf()) << "the first free one, in list order";
  EXPECT_FLOAT_EQ(Alpha(one), 1.0f);
  EXPECT_EQ(LabelText(one), "again");
}

// Both are shown with the clock stopped, so one run tells the two kinds of timer apart.
TEST_F(ToastTest, AToastHoldsWhileTheGameIsPausedButTheRisingNumberRuns) {
  Time::SetTimeScale(0);
  Toast::show("paused", kWhite);
  Toast::showInfo({1, 1, 0}, 5);
  GameObject* toast = pools()->UI_Toast[0].get();
  GameObject* info = pools()->UI_ToastInfo[0].get();
  // Local position is measured in the root's own units, and the rise of 50 a second is stated in
  // those, not in world units.
  float startY = info->transform()->localPosition().y;
  Run(0.5f);
  EXPECT_NEAR(info->transform()->localPosition().y - startY, 25, 2) << "50 units a second";
  Run(5);
  EXPECT_TRUE(toast->activeSelf());
  EXPECT_FLOAT_EQ(Alpha(toast), 1.0f);
  EXPECT_FALSE(info->activeSelf()) << "risen and given back";
  Time::SetTimeScale(1);
  // The paused 5.5 s did not count, so the toast still needs its whole 3.5 s of game time.
  Run(3.6f);
  EXPECT_FALSE(toast->activeSelf());
}

TEST_F(ToastTest, TheRisingNumberShowsItsSignAndColour) {
  struct Case {
    int value;
    const char* text;
    Color color;
  };
  // The same yellow as 255, 235, 4 in bytes: 235/255 is 0.92156863 and 4/255 is 0.015686275.
  // Colours are compared with ==, hence the long literals.
  const Color yellow{1, 0.92156863f, 0.015686275f, 1};
  for (Case c : {Case{0, "+0", yellow}, Case{12, "+12", yellow}, Case{-5, "-5", Color{1, 0, 0, 1}}}) {
    // Zero counts as a gain: it gets a plus sign and the yellow colour.
    Toast::showInfo({2, -1, 0}, c.value);
    GameObject* info = pools()->UI_ToastInfo.back().get();
    EXPECT_EQ(LabelText(info), c.text);
    EXPECT_EQ(info->GetComponent<Label>()->color, c.color) << c.text;
    EXPECT_NEAR(info->transform()->position().x, 2, 1e-4);
    EXPECT_NEAR(info->transform()->position().y, -1, 1e-4);
    EXPECT_EQ(info->name, "toastInfo");
    // The number has finished by then, so the next case reuses the same copy and back() keeps
    // pointing at it.
    Run(1.1f);
  }
  EXPECT_EQ(pools()->UI_ToastInfo.size(), 1u) << "each finished before the next";
}

// Toasts to push are found by a name that contains the new toast's name. "Toast" is found in
// "ToastBG" but not the other way round, so a line moves a plate and a plate leaves a line alone.
// The plate ends two plate heights and one line height down.
TEST_F(ToastTest, APlainToastPushesPlateToastsButAPlateToastOnlyItsOwnKind) {
  Toast::showBG("plate");
  GameObject* plate = pools()->UI_ToastBG[0].get();
  EXPECT_EQ(LabelText(plate, "Text"), "plate") << "its label is child 1";
  const float plateStep = Height(plate);
  EXPECT_NEAR(Y(plate), -plateStep, 1e-4);
  Toast::show("line", kWhite);
  GameObject* line = pools()->UI_Toast[0].get();
  const float lineStep = Height(line);
  EXPECT_NEAR(Y(plate), -plateStep - lineStep, 1e-4) << "\"ToastBG\" contains \"Toast\"";
  Toast::showBG("plate 2");
  EXPECT_NEAR(Y(line), -lineStep, 1e-4) << "untouched";
  EXPECT_NEAR(Y(plate), -2 * plateStep - lineStep, 1e-4);
}

// With no pool the toasts still appear, but nothing keeps them afterwards, so they are destroyed.
// The rising number bears a different name on this path, which is how the test knows it was not
// pooled.
TEST_F(ToastTest, WithoutAPoolManagerTheTemplatesAreLoadedAndDestroyedAfterTheirFade) {
  WithoutPools();
  Toast::show("loaded", kWhite);
  Toast::showBG("loaded plate");
  Toast::showInfo({0, 0, 0}, 3);
  engine->Frame(kFrame);
  ASSERT_NE(Child("Toast"), nullptr);
  ASSERT_NE(Child("ToastBG"), nullptr);
  ASSERT_NE(Child("toastInfo (notpool)"), nullptr);
  EXPECT_EQ(LabelText(Child("Toast")), "loaded");
  EXPECT_NEAR(Y(Child("Toast")), -Height(Child("Toast")), 1e-4) << "a plate toast pushes only plate toasts";
  EXPECT_NEAR(Y(Child("ToastBG")), -Height(Child("ToastBG")), 1e-4);
  Run(1.1f);
  EXPECT_EQ(Child("toastInfo (notpool)"), nullptr) << "destroyed, not parked";
  // This brings the total to 3.6 s, past the 3.5 s that a plain or plate toast lasts.
  Run(2.5f);
  EXPECT_EQ(Child("Toast"), nullptr);
  EXPECT_EQ(Child("ToastBG"), nullptr);
}

// The duration includes the fade: of 2 s the toast holds for 1.5 s and fades for 0.5 s. The checks
// fall at 1.45 s, 1.55 s and 2.05 s.
TEST_F(ToastTest, AColouredToastHoldsForItsDurationLessTheFade) {
  Toast::showToast2("news", Color{0, 0, 0, 1}, Color{0, 0.5f, 0, 1}, 2);
  GameObject* toast = Child("Toast");
  ASSERT_NE(toast, nullptr);
  EXPECT_EQ(LabelText(toast->transform()->GetChild(0)->gameObject()), "news");
  EXPECT_EQ(toast->GetComponent<Image>()->color, (Color{0, 0.5f, 0, 1}));
  // Height() is in world units and localPosition in the root's units, so the height is divided by
  // the root's scale before it is taken from the template's 260.
  EXPECT_NEAR(toast->transform()->localPosition().y,
              260 - Height(toast) / Root()->transform()->localScale().y, 0.5)
      << "kept where its template puts it, then pushed down";
  Run(1.45f);
  EXPECT_FLOAT_EQ(Alpha(toast), 1.0f);
  Run(0.1f);
  EXPECT_LT(Alpha(toast), 1.0f);
  Run(0.5f);
  EXPECT_EQ(Child("Toast"), nullptr) << "gone after 2 s";
}

// The template's children are reached by index: 1 is the body and 2 the close button, which is
// hidden when the toast may not be closed.
TEST_F(ToastTest, ATwoRowToastMovesOthersFurtherAndItsCloseButtonRemovesIt) {
  Toast::show("line", kWhite);
  GameObject* line = pools()->UI_Toast[0].get();
  Toast::showToastTwoRow("Title", "Body", kWhite, kWhite, 5, false);
  std::vector<GameObject*> toasts = Children("Toast");
  ASSERT_EQ(toasts.size(), 2u);
  GameObject* hidden = toasts[1];
  EXPECT_NEAR(Y(line), -Height(line) - Height(hidden), 1e-4) << "by the two-row toast's height";
  EXPECT_FALSE(hidden->transform()->GetChild(2)->gameObject()->activeSelf());
  EXPECT_EQ(LabelText(hidden->transform()->GetChild(1)->gameObject()), "Body");

  Toast::showToastTwoRow("Closable", "Body", kWhite, kWhite, 5, true);
  GameObject* closable = Children("Toast").back();
  GameObject* close = closable->transform()->GetChild(2)->gameObject();
  ASSERT_TRUE(close->activeSelf());
  close->GetComponent<Button>()->Click();
  engine->Frame(kFrame);
  // The line and the first two-row toast are left.
  EXPECT_EQ(Children("Toast").size(), 2u) << "closed at once";
  Run(5.1f);
  // Children() counts inactive objects too. The one left is the plain line, finished but parked
  // under the root in its pool.
  EXPECT_EQ(Children("Toast").size(), 1u) << "the two-row one is gone after its duration";
}

// Without a root to hang under, the calls return before taking a copy, so the pool lists stay
// empty though the pool manager itself is still there.
TEST_F(ToastTest, WithoutAnInterfaceRootNothingShows) {
  Destroy(Root());
  engine->Frame(kFrame);
  ASSERT_FALSE(UIControl::instane);
  Toast::show("x", kWhite);
  Toast::showBG("x");
  Toast::showInfo({0, 0, 0}, 1);
  Toast::showToast2("x", kWhite, kWhite, 1);
  Toast::showToastTwoRow("x", "y", kWhite, kWhite, 1, true);
  EXPECT_TRUE(pools()->UI_Toast.empty());
  EXPECT_TRUE(pools()->UI_ToastInfo.empty());
  EXPECT_TRUE(pools()->UI_ToastBG.empty());
}

// An empty text is replaced by a fixed phrase, so the template's own wording never shows. The
// label sits two levels down, under BG and then Text, and gets its text once a frame has run.
TEST_F(ToastTest, ASelfTimedToastShowsItsTextOrNothingToShowThenGoes) {
  struct Case {
    const char* text;
    const char* shown;
  };
  for (Case c : {Case{"", "nothing to show"}, Case{"Saved!", "Saved!"}}) {
    GameObject* go = world().CreateObject("Timed");
    GameObject* bg = world().CreateObject("BG");
    GameObject* text = world().CreateObject("Text");
    bg->transform()->SetParent(go->transform());
    text->transform()->SetParent(bg->transform());
    text->AddComponent<Label>()->text = "template";
    auto* toast = go->AddComponent<ToastControl>();
    toast->setText(c.text);
    toast->setTime(2);
    Ref<GameObject> ref = go;
    engine->Frame(kFrame);
    EXPECT_EQ(text->GetComponent<Label>()->text, c.shown);
    // The toast lives for its time plus one second, 3 s here. It is still there after about 2.9 s
    // and gone after about 3.1 s.
    Run(2.9f);
    EXPECT_TRUE(ref) << "a second after its time";
    Run(0.2f);
    EXPECT_FALSE(ref);
  }
  // Left alone this one would stay for 11 s. Closing it starts the last second at once, and it has
  // no label child, which does no harm.
  GameObject* go = world().CreateObject("Closed");
  auto* toast = go->AddComponent<ToastControl>();
  toast->setTime(10);
  Ref<GameObject> ref = go;
  engine->Frame(kFrame);
  toast->onClose();
  EXPECT_TRUE(toast->isClosed);
  Run(1.1f);
  EXPECT_FALSE(ref) << "closing removes it a second later";
}

}  // namespace
}  // namespace wl
