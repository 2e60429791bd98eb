// The kit's dialogs: the confirm question, the exit question on the back key, settings and
// rating, on the fixture interface root with the game's own templates.

#include <gtest/gtest.h>

#include "combat/unit_test_kit.h"
#include "platform/core/log.h"
#include "platform/storage/player_prefs.h"
#include "platform/ui/image.h"
#include "platform/ui/input_field.h"
#include "platform/ui/toggle.h"
#include "uikit/button_back.h"
#include "uikit/common_lib_toastand_dialog.h"
#include "uikit/dialog_confirm.h"
#include "uikit/dialog_confirm_control.h"
#include "uikit/dialog_rate.h"
#include "uikit/dialog_setting.h"
#include "uikit/exit_app.h"
#include "uikit/kit_test_kit.h"
#include "uikit/store_page.h"

namespace wl {
namespace {

using kittest::kFrame;
using DialogTest = kittest::KitTest;

// Lets a null dialog through as null, so the lookup itself does not crash when no dialog is open;
// callers that go on to use the result need an open one.
DialogConfirmControl* Confirm(GameObject* dialog) {
  return dialog ? dialog->GetComponent<DialogConfirmControl>() : nullptr;
}

// The second call returns false and all of it is dropped: the title stays "Sell?", the close
// button stays although that call passed false, and a Yes runs the first callback.
TEST_F(DialogTest, AConfirmDialogIsUniqueAndKeepsTheFirstCallsTextsAndCallbacks) {
  int first = 0, second = 0;
  EXPECT_TRUE(DialogConfirm::show("Sell?", Text("Sell the tower?"), true, [&] { ++first; }, [] {}));
  EXPECT_FALSE(DialogConfirm::show("Other", Text("Other text"), false, [&] { ++second; }, [] {}));
  ASSERT_EQ(Children("DialogConfirm").size(), 1u);
  DialogConfirmControl* c = Confirm(Child("DialogConfirm"));
  EXPECT_EQ(c->title->text, "Sell?");
  EXPECT_EQ(c->content->text, "Sell the tower?");
  EXPECT_TRUE(c->buttonClose->activeSelf());
  EXPECT_EQ(c->btnYes_txt->text, "Yes") << "the short form keeps the template's captions";
  EXPECT_EQ(Child("DialogConfirm")->transform()->localPosition(), (Vector3{0, 0, 0}));
  c->onConfirmPostYes();
  EXPECT_EQ(first, 1);
  EXPECT_EQ(second, 0);
}

TEST_F(DialogTest, YesAndNoRunTheirCallbackOnceThenTheDialogFadesOnRealTime) {
  struct Case {
    bool yes;
    int yesCalls, noCalls;
  };
  for (Case c : {Case{true, 1, 0}, Case{false, 0, 1}}) {
    int yes = 0, no = 0;
    Time::SetTimeScale(0);  // a paused battle
    DialogConfirm::show("Q", std::nullopt, false, [&] { ++yes; }, [&] { ++no; });
    GameObject* dialog = Child("DialogConfirm");
    ASSERT_NE(dialog, nullptr);
    EXPECT_FLOAT_EQ(Alpha(dialog), 1.0f) << "not faded in before its first frame";
    engine->Frame(kFrame);
    EXPECT_LT(Alpha(dialog), 0.5f) << "fading in from 0";
    Run(0.25f);
    EXPECT_FLOAT_EQ(Alpha(dialog), 1.0f);
    // The same button twice, then No. After Yes the counts must stay 1 and 0 in spite of the later
    // No; in the No case three presses still count as one.
    Click(dialog, c.yes ? "Panel/ButtonYes" : "Panel/ButtonNo");
    Click(dialog, c.yes ? "Panel/ButtonYes" : "Panel/ButtonNo");
    Click(dialog, "Panel/ButtonNo");
    EXPECT_EQ(yes, c.yesCalls) << "one answer only, before the fade";
    EXPECT_EQ(no, c.noCalls);
    // A Ref turns false once its object is destroyed, so it can be tested after the second run,
    // when the plain pointer must no longer be used.
    Ref<GameObject> ref = dialog;
    // Half of the 0.2 s fade: still there, partly transparent. The next 0.15 s bring the total to
    // 0.25 s, past the end.
    Run(0.1f);
    EXPECT_TRUE(ref);
    EXPECT_LT(Alpha(dialog), 1.0f);
    Run(0.15f);
    EXPECT_FALSE(ref) << "destroyed after 0.2 s while the game stands still";
    Time::SetTimeScale(1);
  }
}

// After each caption come an icon index and a background index: "Oui" takes icon 8 and background
// 5, "Non" has no icon and takes background 2. The fixture's root has its own lists, so these
// indexes give other pictures here than in the battle scene.
TEST_F(DialogTest, TheLongFormSetsCaptionsIconsAndBackgroundsFromTheRootsLists) {
  DialogConfirm::show("Restart", Text("Sure?"), false, [] {}, [] {}, Text("Oui"), 8, 5, Text("Non"), -1, 2);
  DialogConfirmControl* c = Confirm(Child("DialogConfirm"));
  EXPECT_EQ(c->btnYes_txt->text, "Oui");
  EXPECT_EQ(c->btnNo_txt->text, "Non");
  EXPECT_TRUE(c->btnYes_icon->gameObject()->activeSelf());
  EXPECT_EQ(c->btnYes_icon->sprite.path(), "art/cannon_tower") << "iconList[8]";
  EXPECT_FALSE(c->btnNo_icon->gameObject()->activeSelf()) << "icon −1: none";
  EXPECT_EQ(c->buttonYes->GetComponent<Image>()->sprite.path(), "art/gem") << "buttonBgList[5]";
  EXPECT_EQ(c->buttonNo->GetComponent<Image>()->sprite.path(), "art/red_square") << "buttonBgList[2]";
  EXPECT_FALSE(c->buttonClose->activeSelf());
  EXPECT_TRUE(c->buttonNo->activeSelf());
}

// The No button needs both a callback and a caption. The first call leaves out the callback, the
// second the caption.
TEST_F(DialogTest, WithoutANoCallbackOrNoCaptionThereIsNoNoButton) {
  DialogConfirm::show("Q", std::nullopt, false, [] {}, {}, Text("Yes"), 8, 5, Text("No"), -1, 2);
  EXPECT_FALSE(Confirm(Child("DialogConfirm"))->buttonNo->activeSelf()) << "whatever text2 says";
  // The first dialog has to be gone, with a frame run to finish its removal, or the second call
  // would be refused.
  Destroy(Child("DialogConfirm"));
  engine->Frame(kFrame);
  DialogConfirm::show("Q", std::nullopt, false, [] {}, [] {}, Text("Yes"), 8, 5, std::nullopt, -1, 2);
  EXPECT_FALSE(Confirm(Child("DialogConfirm"))->buttonNo->activeSelf());
}

// Both indexes lie past the ends of the fixture's lists; the call still opens the dialog, with the
// template's own Yes icon and background.
TEST_F(DialogTest, ABadPictureIndexIsLoggedAndLeavesThePicture) {
  LogCapture log;
  DialogConfirm::show("Q", std::nullopt, false, [] {}, [] {}, Text("Yes"), 40, 99, Text("No"), -1, 2);
  DialogConfirmControl* c = Confirm(Child("DialogConfirm"));
  EXPECT_EQ(c->btnYes_icon->sprite.path(), "art/ui/icon_check");
  EXPECT_EQ(c->buttonYes->GetComponent<Image>()->sprite.path(), "art/ui/button_green");
  EXPECT_TRUE(log.Contains("DialogConfirm: no icon 40"));
  EXPECT_TRUE(log.Contains("DialogConfirm: no button background 99"));
}

TEST_F(DialogTest, TheCloseButtonFadesOutWithoutAnswering) {
  int answers = 0;
  DialogConfirm::show("Q", std::nullopt, true, [&] { ++answers; }, [&] { ++answers; });
  GameObject* dialog = Child("DialogConfirm");
  Ref<GameObject> ref = dialog;
  Click(dialog, "Panel/BtnClose");
  Run(0.3f);
  EXPECT_FALSE(ref);
  EXPECT_EQ(answers, 0);
}

TEST_F(DialogTest, WithoutAnInterfaceRootNoDialogOpens) {
  Destroy(Root());
  engine->Frame(kFrame);
  EXPECT_FALSE(DialogConfirm::show("Q", std::nullopt, false, [] {}, [] {}));
  DialogSetting::Show();
  DialogRate::Show();
  // The two Show calls are checked by their effect, so the whole world is searched. rfind with
  // position 0 can match only at the start of the name, so a result other than 0 means that the
  // name does not begin with "Dialog".
  for (GameObject* go : world().objects())
    EXPECT_TRUE(go->name.rfind("Dialog", 0) != 0) << go->name;
}

// --- The back key ----------------------------------------------------------------------------

TEST_F(DialogTest, TheBackKeyAsksBeforeQuittingAndASecondPressChangesNothing) {
  world().CreateObject("Exit")->AddComponent<ExitApp>();
  engine->Frame(kFrame);
  PressBack();
  GameObject* dialog = Child("DialogConfirm");
  ASSERT_NE(dialog, nullptr);
  DialogConfirmControl* c = Confirm(dialog);
  EXPECT_EQ(c->title->text, "Exit");
  EXPECT_EQ(c->content->text, "Do you want to exit the game?");
  EXPECT_EQ(c->btnYes_txt->text, "Yes");
  EXPECT_EQ(c->btnNo_txt->text, "No");
  EXPECT_FALSE(c->buttonClose->activeSelf());
  PressBack();
  EXPECT_EQ(Children("DialogConfirm").size(), 1u);
  EXPECT_EQ(Child("DialogConfirm"), dialog);
  EXPECT_FALSE(engine->quitRequested());

  c->onConfirmPostNo();
  // Longer than the fade-out, so the next press finds no dialog left and asks again.
  Run(0.3f);
  EXPECT_FALSE(engine->quitRequested());
  PressBack();
  Confirm(Child("DialogConfirm"))->onConfirmPostYes();
  EXPECT_TRUE(engine->quitRequested());
}

// Two listeners are set up so that both are covered: ExitApp would open the question and
// ButtonBack would load BusScene. Neither happens, so the scene is still KitUI.
TEST_F(DialogTest, TheBackKeyIsIgnoredWhileAConfirmStyleDialogBlocksIt) {
  world().CreateObject("Exit")->AddComponent<ExitApp>();
  auto* back = world().CreateObject("Back")->AddComponent<ButtonBack>();
  back->sceneName = "BusScene";
  CommonLib_ToastandDialog::isShowingDialogConfirm = true;
  engine->Frame(kFrame);
  PressBack();
  EXPECT_EQ(Child("DialogConfirm"), nullptr);
  EXPECT_EQ(world().activeScene()->name, "KitUI");
  // The flag is static and would go on blocking the key in later tests. The checks above are
  // EXPECTs, which do not leave the test on failure, so this line is reached.
  CommonLib_ToastandDialog::isShowingDialogConfirm = false;
}

// The two settings act on their own: with isExit and an empty scene name a click asks to quit, and
// with a scene name it loads that scene even while the question is open.
TEST_F(DialogTest, ABackButtonLoadsItsSceneAndMayAskToQuit) {
  auto* back = world().CreateObject("Back")->AddComponent<ButtonBack>();
  back->isExit = true;
  engine->Frame(kFrame);
  back->onClick();
  EXPECT_NE(Child("DialogConfirm"), nullptr) << "no scene: only the question";
  back->sceneName = "BusScene";
  back->onClick();
  engine->Frame(kFrame);
  EXPECT_EQ(world().activeScene()->name, "BusScene");
}

// --- Settings --------------------------------------------------------------------------------

class SettingTest : public kittest::KitTest {
 protected:
  // Records the event that goes out with "0" when a dialog opens and with "1" when it closes.
  testkit::EventRecorder* events = nullptr;
  void SetUp() override {
    KitTest::SetUp();
    events = testkit::MakeRecorder(*engine, {"ToggleListUIHideWhenShowDialog"});
  }
  GameObject* Dialog() { return Child("DialogSetting"); }
  Toggle* Switch(const char* name) {
    return Dialog()->transform()->Find(std::string("Panel/") + name)->gameObject()->GetComponent<Toggle>();
  }
  // The event parameters in sending order. An event without one is listed under a placeholder,
  // which keeps it apart from an empty string.
  std::vector<std::string> Hides() {
    std::vector<std::string> out;
    for (auto& e : events->entries) out.push_back(e.param.value_or("<none>"));
    return out;
  }
};

TEST_F(SettingTest, OpeningShowsTheStoredSwitchesWithoutStoringAnything) {
  CommonLib_ToastandDialog::setting_MusicBG = false;
  DialogSetting::Show();
  DialogSetting::Show();
  ASSERT_EQ(Children("DialogSetting").size(), 1u);
  engine->Frame(kFrame);
  EXPECT_FALSE(Switch("ToggleMusic")->isOn);
  EXPECT_TRUE(Switch("ToggleSound")->isOn);
  // Setting the switches to the current values on opening must not count as a change by the
  // player, or a mere look at the dialog would write both keys.
  EXPECT_FALSE(PlayerPrefs::HasKey("MusicBG"));
  EXPECT_FALSE(PlayerPrefs::HasKey("SoundEffect"));
  EXPECT_EQ(Hides(), std::vector<std::string>{"0"}) << "sent once, by the call that opened it";
}

TEST_F(SettingTest, TheSwitchesStoreTheChoice) {
  DialogSetting::Show();
  engine->Frame(kFrame);
  Switch("ToggleSound")->SetIsOn(false);
  EXPECT_FALSE(CommonLib_ToastandDialog::setting_SoundEffect);
  // The default passed here is the opposite of the expected value, as it is for MusicBG below, so
  // a missing key would fail the check.
  EXPECT_EQ(PlayerPrefs::GetInt("SoundEffect", 1), 0);
  // Off and then on, so that the second call is a real change whatever the switch showed at first.
  Switch("ToggleMusic")->SetIsOn(false);
  Switch("ToggleMusic")->SetIsOn(true);
  EXPECT_TRUE(CommonLib_ToastandDialog::setting_MusicBG);
  EXPECT_EQ(PlayerPrefs::GetInt("MusicBG", 0), 1);
}

TEST_F(SettingTest, CloseFadesOnRealTimeAndTheBackKeyClosesTheTopmostDialog) {
  Time::SetTimeScale(0);
  DialogSetting::Show();
  Ref<GameObject> dialog = Dialog();
  Run(0.3f);
  EXPECT_FLOAT_EQ(Alpha(dialog.get()), 1.0f);
  DialogConfirm::show("On top", std::nullopt, false, [] {}, [] {});
  PressBack();
  EXPECT_TRUE(dialog) << "a dialog above it keeps the key";
  // With the question gone the settings dialog is the topmost one, and the next press closes it.
  Destroy(Child("DialogConfirm"));
  engine->Frame(kFrame);
  PressBack();
  Run(0.3f);
  EXPECT_FALSE(dialog);
  EXPECT_EQ(Hides(), (std::vector<std::string>{"0", "1"}));

  DialogSetting::Show();
  Click(Dialog(), "Panel/BtnClose");
  // Comes while the first click's fade still runs; the closing dialog must not send a second "1".
  Click(Dialog(), "Panel/BtnClose");
  Run(0.3f);
  EXPECT_EQ(Dialog(), nullptr);
  EXPECT_EQ(Hides(), (std::vector<std::string>{"0", "1", "0", "1"})) << "closing twice sends once";
}

TEST_F(SettingTest, RatingTheGameOpensItsStorePage) {
  LogCapture log;
  DialogSetting::Show();
  Click(Dialog(), "Panel/BtnRate");
  EXPECT_EQ(log.Count(std::string("Open URL: ") + StorePage::kPublisherPage), 1);
  // The link is a replaceable static function. It is put back before the check below, so other
  // tests get the real one.
  auto saved = StorePage::link;
  StorePage::link = [] { return std::string(); };
  Click(Dialog(), "Panel/BtnRate");
  StorePage::link = saved;
  EXPECT_EQ(log.Count(std::string("Open URL: ") + StorePage::kPublisherPage), 1)
      << "an empty link opens nothing";
}

// --- Rating -----------------------------------------------------------------------------------

class RateTest : public SettingTest {
 protected:
  DialogRate* Rate() { return Child("DialogRate")->GetComponent<DialogRate>(); }
  // Draws the five stars from left to right, an asterisk for the selected sprite and a dot for any
  // other, so four stars read "****.".
  std::string Lit() {
    std::string out;
    for (Image* s : {Rate()->star1.get(), Rate()->star2.get(), Rate()->star3.get(),
                     Rate()->star4.get(), Rate()->star5.get()})
      out += s->sprite == Rate()->star_Selected ? '*' : '.';
    return out;
  }
};

TEST_F(RateTest, FourStarsRateAtOnceAndTheDialogStays) {
  LogCapture log;
  DialogRate::Show();
  EXPECT_FLOAT_EQ(Alpha(Child("DialogRate")), 1.0f);
  engine->Frame(kFrame);
  EXPECT_FLOAT_EQ(Alpha(Child("DialogRate")), 1.0f) << "it opens without a fade";
  Click(Child("DialogRate"), "Panel/PanelRate/Star4");
  EXPECT_EQ(Rate()->stars(), 4);
  EXPECT_EQ(Lit(), "****.");
  // A high rating goes straight to the store page and hides the second close button; two stars or
  // none, in the tests below, keep it shown.
  EXPECT_FALSE(Rate()->btnClose2->activeSelf());
  EXPECT_TRUE(log.Contains("Open URL: "));
  EXPECT_EQ(PlayerPrefs::GetInt("Rated", 0), 1);
  engine->Frame(kFrame);
  EXPECT_NE(Child("DialogRate"), nullptr);
  EXPECT_EQ(Hides(), std::vector<std::string>{"0"});
}

TEST_F(RateTest, TwoStarsAskForFeedbackAfterTheMainButtonThenASecondPressCloses) {
  LogCapture log;
  DialogRate::Show();
  Click(Child("DialogRate"), "Panel/PanelRate/Star2");
  EXPECT_EQ(Lit(), "**...");
  EXPECT_TRUE(Rate()->btnClose2->activeSelf());
  EXPECT_TRUE(Rate()->panelRate->activeSelf()) << "not before the main button";
  // The first press swaps the rating panel for the feedback panel and changes the button's
  // caption; the second, further down, closes the dialog.
  Click(Child("DialogRate"), "Panel/MainButton");
  EXPECT_FALSE(Rate()->panelRate->activeSelf());
  EXPECT_TRUE(Rate()->panelFeedback->activeSelf());
  EXPECT_EQ(Rate()->tvwRate->text, "Send to Developer");
  Rate()->editText->SetText("Love it");
  // The quick answer is appended after " - " and does not replace the typed text.
  Click(Child("DialogRate"), "Panel/PanelFeedback/Quick0");
  EXPECT_EQ(Rate()->editText->text, "Love it - Too hard");
  Click(Child("DialogRate"), "Panel/MainButton");
  engine->Frame(kFrame);
  EXPECT_EQ(Child("DialogRate"), nullptr) << "closed at once";
  EXPECT_FALSE(log.Contains("Open URL: "));
  // A low rating leaves no mark: no page is opened and Rated stays unset.
  EXPECT_FALSE(PlayerPrefs::HasKey("Rated"));
  EXPECT_EQ(Hides(), (std::vector<std::string>{"0", "1"}));
}

TEST_F(RateTest, NoStarLeavesTheSecondCloseButtonShown) {
  DialogRate::Show();
  // Zero goes straight to the handler, past the star buttons; it leaves all five unlit.
  Rate()->onRatePress(0);
  EXPECT_EQ(Lit(), ".....");
  EXPECT_TRUE(Rate()->btnClose2->activeSelf());
}

}  // namespace
}  // namespace wl
