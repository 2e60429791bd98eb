// The kit's authored content: its templates hold what the code reads, every click and
// change list calls an operation its target has, every word exists, and the menu and the
// battle interface carry the kit's pieces.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <cmath>
#include <functional>

#include "battle/button_pause.h"
#include "battle/defeat_menu.h"
#include "battle/dialog_pause.h"
#include "battle/victory_dialog.h"
#include "platform/core/content_loader.h"
#include "platform/core/engine.h"
#include "platform/core/resources.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "platform/ui/toggle.h"
#include "towers/smart_ice.h"
#include "towers/tower_action_build.h"
#include "uikit/colour_safe.h"
#include "uikit/crit_text.h"
#include "uikit/crit_text_controler.h"
#include "uikit/dialog_confirm_control.h"
#include "uikit/dialog_rate.h"
#include "uikit/dialog_setting.h"
#include "uikit/effect_manager.h"
#include "uikit/exit_app.h"
#include "uikit/message_face.h"
#include "uikit/message_face_manager.h"
#include "uikit/palette.h"
#include "uikit/pools.h"
#include "uikit/toast.h"
#include "uikit/ui_control.h"

namespace wl {
namespace {

namespace fs = std::filesystem;

// Loads templates and scenes as data and inspects them without entering a scene or running a
// frame. The template helper hands out const pointers, since the engine behind it is shared by the
// whole suite and a change made by one test would reach the next.
class KitContentTest : public ::testing::Test {
 protected:
  // One engine for the suite: nothing here changes it, and the game's sounds take a while.
  static inline std::unique_ptr<Engine> engine;
  static void SetUpTestSuite() {
    EngineConfig config;
    config.contentDir = WARDLINE_SOURCE_DIR "/content";
    engine = std::make_unique<Engine>(config);
  }
  static void TearDownTestSuite() { engine.reset(); }
  // A missing template fails the test but does not end it: loops skip the null and go on to the
  // next name, while direct uses of the result need the template to exist.
  static const GameObject* Kit(const std::string& name) {
    const GameObject* t = Resources::LoadTemplate("templates/Brindlecove/" + name);
    EXPECT_NE(t, nullptr) << name;
    return t;
  }
  /// The objects of a scene, built but not put into the world.
  std::vector<std::unique_ptr<GameObject>> Scene(const std::string& name) {
    const Json* doc = engine->resources().LoadJson("scenes/" + name);
    EXPECT_NE(doc, nullptr);
    // Gathers the loader's errors, so a scene that still builds with a fault in one part fails the
    // check below. The caller owns the returned roots, and pointers taken from them last as long
    // as that vector.
    LoadContext ctx(name);
    auto roots = ContentLoader::BuildScene(*doc, ctx, engine->resources());
    EXPECT_TRUE(ctx.errors().empty()) << name;
    return roots;
  }
  // Calls fn on the object itself, then on its whole subtree, parents before children.
  static void Visit(const GameObject* go, const std::function<void(const GameObject*)>& fn) {
    fn(go);
    for (Transform* child : go->transform()->children()) Visit(child->gameObject(), fn);
  }
  // Null past the last child. A negative index is not checked, so the toast table's −1 is sorted
  // out before the call.
  static const GameObject* Child(const GameObject* go, int index) {
    return index < go->transform()->childCount() ? go->transform()->GetChild(index)->gameObject()
                                                 : nullptr;
  }
  // Looks at the roots alone, by exact name; deeper objects are reached with transform()->Find.
  static const GameObject* Find(const std::vector<std::unique_ptr<GameObject>>& roots,
                                const std::string& name) {
    for (const auto& r : roots)
      if (r->name == name) return r.get();
    return nullptr;
  }
};

// A call names a message its target component has.
void ExpectCallable(const std::vector<PersistentCall>& calls, const std::string& where) {
  // An empty list passes, so whoever needs a call to be there checks that separately. The ASSERTs
  // leave this function, not the calling test, which goes on to its next object.
  for (const PersistentCall& c : calls) {
    ASSERT_TRUE(c.target) << where << ": a call without a target";
    const ComponentType* type = c.target->type();
    ASSERT_NE(type, nullptr) << where;
    EXPECT_TRUE(type->info.messages.count(c.method))
        << where << ": " << type->name << " has no operation " << c.method;
  }
}

TEST_F(KitContentTest, EveryButtonAndToggleCallsSomethingItsTargetCanDo) {
  const char* templates[] = {"DialogConfirm", "DialogSetting", "DialogRate", "DialogPause",
                             "VictoryDialog", "DefeatMenu", "ToastTwoRow"};
  for (const char* name : templates) {
    const GameObject* t = Kit(name);
    if (!t) continue;
    Visit(t, [&](const GameObject* go) {
      if (auto* b = go->GetComponent<Button>()) {
        // The two-row toast's close button is wired by code.
        if (std::string(name) != "ToastTwoRow" && go->name != "BtnClose2") {
          EXPECT_FALSE(b->onClick.empty()) << name << "/" << go->name << " does nothing";
        }
        // Also run for the buttons excused above: they may have no calls, but a call they do have
        // must be valid.
        ExpectCallable(b->onClick, std::string(name) + "/" + go->name);
      }
      if (auto* tg = go->GetComponent<Toggle>())
        ExpectCallable(tg->onValueChanged, std::string(name) + "/" + go->name);
    });
  }
}

TEST_F(KitContentTest, TheToastTemplatesHoldWhatTheToastsRead) {
  // One row for each toast template: where its label sits, what its tag must contain, and whether
  // it needs a CanvasGroup. {"Toast", 1, "ToastBG", true} reads: label on the second child, tag
  // with ToastBG, fades.
  struct Case {
    const char* name;
    int labelChild;  // -1: on the root
    const char* tag;
    bool fades;
  };
  for (Case c : {Case{"Toast2", -1, "Toast", true}, Case{"Toast", 1, "ToastBG", true},
                 Case{"Toast3", 0, "Toast", true}, Case{"ToastTwoRow", 0, "Toast", true},
                 Case{"ToastInfo", -1, nullptr, false}}) {
    const GameObject* t = Kit(c.name);
    if (!t) continue;
    SCOPED_TRACE(c.name);
    const GameObject* labelled = c.labelChild < 0 ? t : Child(t, c.labelChild);
    ASSERT_NE(labelled, nullptr);
    EXPECT_NE(labelled->GetComponent<Label>(), nullptr);
    if (c.tag) {
      // A substring search, so a tag that holds more than this name passes too: "Toast" is also
      // found in "ToastBG".
      EXPECT_NE(t->tag.find(c.tag), std::string::npos);
    } else {
      EXPECT_EQ(t->tag.find("Toast"), std::string::npos) << "a rising number is never pushed";
    }
    if (c.fades) {
      EXPECT_NE(t->GetComponent<CanvasGroup>(), nullptr);
    }
  }
  EXPECT_NE(Kit("Toast3")->GetComponent<Image>(), nullptr) << "its plate takes the colour";
  EXPECT_NE(Child(Kit("ToastTwoRow"), 1)->GetComponent<Label>(), nullptr);
  EXPECT_NE(Child(Kit("ToastTwoRow"), 2)->GetComponent<Button>(), nullptr);
  // A template passes without a CanvasGroup or with one that lets touches through. ToastTwoRow is
  // not in the list: it has a close button that needs taps.
  for (const char* name : {"Toast2", "Toast", "Toast3", "ToastInfo"})
    EXPECT_FALSE(Kit(name)->GetComponent<CanvasGroup>() &&
                 Kit(name)->GetComponent<CanvasGroup>()->blocksRaycasts)
        << name << " must not swallow taps meant for the map";
}

TEST_F(KitContentTest, TheDialogTemplatesAreWiredToTheirControllers) {
  for (const char* name : {"DialogConfirm", "DialogSetting", "DialogRate", "DialogPause",
                           "VictoryDialog", "DefeatMenu"})
    EXPECT_NE(Kit(name)->GetComponent<CanvasGroup>(), nullptr) << name << " fades";

  auto* confirm = Kit("DialogConfirm")->GetComponent<DialogConfirmControl>();
  ASSERT_NE(confirm, nullptr);
  // References set in the template's data. The dialog's texts and pictures are reached through
  // them, so a gap would otherwise show up no sooner than when a dialog opens.
  EXPECT_TRUE(confirm->buttonClose && confirm->buttonYes && confirm->buttonNo && confirm->title &&
              confirm->content && confirm->btnYes_txt && confirm->btnNo_txt &&
              confirm->btnYes_icon && confirm->btnNo_icon);
  EXPECT_NE(confirm->buttonYes->GetComponent<Image>(), nullptr) << "its background is swapped";

  auto* setting = Kit("DialogSetting")->GetComponent<DialogSetting>();
  ASSERT_NE(setting, nullptr);
  EXPECT_TRUE(setting->toggleMusic && setting->toggleSoundEffect && setting->toggleColourSafe);
  EXPECT_TRUE(setting->toggleMusic->graphic) << "the switch shows its state";

  auto* rate = Kit("DialogRate")->GetComponent<DialogRate>();
  ASSERT_NE(rate, nullptr);
  EXPECT_TRUE(rate->star1 && rate->star2 && rate->star3 && rate->star4 && rate->star5 &&
              rate->panelRate && rate->panelFeedback && rate->btnClose2 && rate->tvwRate &&
              rate->editText && rate->star_Selected && rate->star_Unselect);
  // The starting state the rating flow relies on: the main button later hides the first panel and
  // shows the second.
  EXPECT_TRUE(rate->panelRate->activeSelf());
  EXPECT_FALSE(rate->panelFeedback->activeSelf());

  EXPECT_NE(Kit("DialogPause")->GetComponent<DialogPause>(), nullptr);
  EXPECT_NE(Kit("DefeatMenu")->GetComponent<DefeatMenu>(), nullptr);
  auto* victory = Kit("VictoryDialog")->GetComponent<VictoryDialog>();
  ASSERT_NE(victory, nullptr);
  EXPECT_TRUE(victory->txtKill && victory->mapName && victory->mapImage);
}

// Relative luminance of an sRGB colour (0 black, 1 white).
double Luminance(Color c) {
  // Undoes the sRGB curve for components from 0 to 1: a straight line near black, a power curve
  // above.
  auto linear = [](float v) { return v <= 0.04045f ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
  // The weights add up to 1, so white gives 1; pure green gives 0.7152 and pure blue 0.0722, which
  // is how colours of equal strength can differ in brightness.
  return 0.2126 * linear(c.r) + 0.7152 * linear(c.g) + 0.0722 * linear(c.b);
}
// The larger value goes on top, so the order of the arguments does not matter. Equal colours give
// 1, black against white 1.05 / 0.05 = 21; the 0.05 also keeps the divisor above zero.
double Contrast(Color a, Color b) {
  double la = Luminance(a), lb = Luminance(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

TEST_F(KitContentTest, TheColourSafeLookHasItsColoursAndItsMarks) {
  const Palette* palette = Kit("Palette")->GetComponent<Palette>();
  ASSERT_NE(palette, nullptr);
  // Hue alone is what the common colour blindnesses lose: the two prices must differ in
  // brightness too, clearly.
  EXPECT_GE(Contrast(palette->priceAffordableSafe, palette->priceShortSafe), 2.0)
      << "a price that can be paid and one that cannot, in the safe look";
  // The hit flash darkens a unit: the safe chill must keep a chilled figure bright.
  EXPECT_GE(Luminance(palette->chillSafe), 0.3);
  EXPECT_NE(palette->Safe().chill, palette->Standard().chill);

  // The marks: present, hidden until their owner shows them, and drawn.
  const GameObject* ice = Resources::LoadTemplate("templates/effects/smart_ice");
  ASSERT_NE(ice, nullptr);
  const SmartIce* chill = ice->GetComponent<SmartIce>();
  ASSERT_TRUE(chill && chill->mark) << "the chill carries its snowflake";
  EXPECT_FALSE(chill->mark->activeSelf());
  EXPECT_EQ(chill->mark->transform()->parent(), ice->transform());
  const GameObject* build = Resources::LoadTemplate("templates/towers/ring/Build");
  ASSERT_NE(build, nullptr);
  const TowerActionBuild* icon = build->GetComponent<TowerActionBuild>();
  ASSERT_TRUE(icon && icon->shortMark) << "the build icon carries its cross";
  EXPECT_FALSE(icon->shortMark->activeSelf());
  const Image* cross = icon->shortMark->GetComponent<Image>();
  ASSERT_NE(cross, nullptr);
  // An Image can exist without a sprite, so the picture itself is checked too.
  EXPECT_TRUE(static_cast<bool>(cross->sprite));
}

TEST_F(KitContentTest, TheWorldPiecesCarryTheirParts) {
  auto* crit = Kit("CritText")->GetComponent<CritTextControler>();
  ASSERT_NE(crit, nullptr);
  EXPECT_TRUE(crit->text && crit->img && crit->imgCoin && crit->imgGem);
  auto* face = Kit("MessageBubble")->GetComponent<MessageFace>();
  ASSERT_NE(face, nullptr);
  EXPECT_TRUE(face->icon && face->background);
}

TEST_F(KitContentTest, EveryWordTheKitShowsIsInTheTables) {
  // The table file is parsed directly, because a lookup through Words takes a fallback text that
  // could hide a missing word.
  std::ifstream in(WARDLINE_SOURCE_DIR "/content/lang/en.json");
  Json english = Json::parse(in);
  const Json& words = english["words"];
  auto check = [&](const GameObject* root, const std::string& where) {
    Visit(root, [&](const GameObject* go) {
      // A label with no word key has nothing to look up and is passed over.
      if (auto* l = go->GetComponent<Label>(); l && !l->word.empty()) {
        EXPECT_TRUE(words.contains(l->word)) << where << "/" << go->name << ": " << l->word;
      }
    });
  };
  // Walks the folder itself, so a new template is covered without an edit here. The stem is the
  // file name without its extension, which is the name Kit() takes.
  for (const auto& entry : fs::directory_iterator(WARDLINE_SOURCE_DIR "/content/templates/Brindlecove"))
    if (const GameObject* t = Kit(entry.path().stem().string())) check(t, entry.path().stem().string());
  for (const char* scene : {"BattleUI", "MainMenu"})
    for (const auto& root : Scene(scene)) check(root.get(), scene);
  // Words passed by code cannot be found by the walk above; a new one has to be added here by
  // hand.
  for (const char* word : {"Restart", "RestartConfirm", "Yes", "No", "Exit", "ExitConfirm",
                           "LevelUp", "LevelUpBonus", "SendToDeveloper", "NothingToShow"})
    EXPECT_TRUE(words.contains(word)) << word << " is shown by code";
}

TEST_F(KitContentTest, TheBattleInterfaceCarriesTheKit) {
  auto roots = Scene("BattleUI");
  const GameObject* ui = Find(roots, "UI");
  ASSERT_NE(ui, nullptr);
  auto* root = ui->GetComponent<UIControl>();
  ASSERT_NE(root, nullptr);
  // Index 8 needs nine entries and index 5 needs six; the ASSERTs stop the test before a shorter
  // list is indexed.
  ASSERT_GE(root->iconList.size(), 9u) << "the confirm dialogs use icon 8";
  ASSERT_GE(root->buttonBgList.size(), 6u) << "and backgrounds 5 and 2";
  // Callers pass positions, so the order of these lists is fixed: a picture inserted before
  // position 8 would give the confirm dialogs another icon with no error.
  EXPECT_EQ(root->iconList[8].path(), "art/ui/icon_check");
  EXPECT_EQ(root->buttonBgList[5].path(), "art/ui/button_green");
  EXPECT_EQ(root->buttonBgList[2].path(), "art/ui/button_red");

  const GameObject* pause = ui->transform()->Find("Pause")->gameObject();
  ASSERT_NE(pause->GetComponent<ButtonPause>(), nullptr);
  const auto& clicks = pause->GetComponent<Button>()->onClick;
  // The click must reach the ButtonPause on this same object, through a single call.
  ASSERT_EQ(clicks.size(), 1u);
  EXPECT_EQ(clicks[0].target.get(), pause->GetComponent<ButtonPause>());
  EXPECT_EQ(clicks[0].method, "onClick");

  const GameObject* pools = Find(roots, "Pools");
  ASSERT_NE(pools, nullptr);
  auto* p = pools->GetComponent<Pools>();
  EXPECT_TRUE(p->coin && p->toast && p->toastBG && p->toastInfo);
  const GameObject* effects = Find(roots, "Effects");
  ASSERT_NE(effects, nullptr);
  EXPECT_TRUE(effects->GetComponent<CritText>()->critText);
  EXPECT_TRUE(effects->GetComponent<EffectManager>()->CoinDropPrelab);
  EXPECT_TRUE(effects->GetComponent<EffectManager>()->ConfettiPrelab);
  auto* faces = effects->GetComponent<MessageFaceManager>();
  EXPECT_TRUE(faces->prelabItem);
  // One empty list makes the whole condition true and fails the check, so all three need at least
  // one entry.
  EXPECT_FALSE(faces->listAngry.empty() || faces->listSad.empty() || faces->listHappy.empty());
}

TEST_F(KitContentTest, TheMainMenuAsksBeforeQuittingAndOpensTheSettings) {
  auto roots = Scene("MainMenu");
  const GameObject* menu = Find(roots, "MenuUI");
  ASSERT_NE(menu, nullptr);
  EXPECT_NE(menu->GetComponent<ExitApp>(), nullptr);
  EXPECT_GE(menu->GetComponent<UIControl>()->iconList.size(), 9u);
  const GameObject* settings = menu->transform()->Find("SettingButton")->gameObject();
  const auto& clicks = settings->GetComponent<Button>()->onClick;
  ASSERT_FALSE(clicks.empty());
  EXPECT_EQ(clicks[0].method, "Show");
  // The method name alone would not settle it: DialogRate has a Show too. The cast gives null
  // unless the target is a DialogSetting.
  EXPECT_NE(dynamic_cast<DialogSetting*>(clicks[0].target.get()), nullptr);
  EXPECT_NE(Find(roots, "Pools"), nullptr);
}

}  // namespace
}  // namespace wl
