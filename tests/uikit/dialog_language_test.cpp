/*
 * Drives the language dialog as a player would, by clicks on the main menu's button and the
 * dialog's items, and checks the current language, the captions on screen and the stored choice. A
 * choice goes from an item click to the current language, and shows as one LevelTextupdateUI event
 * and as new captions. Objects are found by path at each use, so the dialog has to be open before
 * a test asks for its grid or an item. Frames matter too: the list is filled, and closed objects
 * disappear, when a frame runs.
 */
#include "uikit/dialog_language.h"

#include <gtest/gtest.h>

#include "audio/sound_test_kit.h"
#include "combat/unit_test_kit.h"
#include "platform/lang/languages.h"
#include "platform/storage/player_prefs.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "platform/ui/rect_transform.h"
#include "uikit/btn_language.h"
#include "uikit/ui_control.h"
#include "uikit/words.h"

namespace wl {
namespace {

using soundtest::kFrame;

// The main menu of the game with its language button and the real word tables.
class DialogLanguageTest : public soundtest::GameSoundTest {
 protected:
  testkit::EventRecorder* events = nullptr;

  void SetUp() override {
    GameSoundTest::SetUp();
    Load("MainMenu");
    events = testkit::MakeRecorder(*engine, {"LevelTextupdateUI"});
    engine->Frame(kFrame);
  }
  // Null while no dialog is open, because the path is searched anew on every call.
  GameObject* Dialog() { return GameObject::Find("MenuUI/DialogLanguage"); }
  // Clicks the real menu button, so the menu's wiring is tested along with the dialog. Grid() and
  // Item() need the frame to have passed.
  void Open() {
    GameObject::Find("MenuUI/LanguageButton")->GetComponent<Button>()->Click();
    engine->Frame(kFrame);  // its first frame lists the languages
  }
  Transform* Grid() { return Dialog()->transform()->Find("Panel/Grid"); }
  GameObject* Item(const std::string& name) { return Grid()->Find(name)->gameObject(); }
  // Tells a selected item by its sprite and joins the names with commas in grid order. Two lit
  // items would give "English,French", so comparing with one name also proves that the others are
  // unlit.
  std::string SelectedItems() {
    std::string out;
    for (Transform* item : Grid()->children())
      if (item->gameObject()->GetComponent<Image>()->sprite.path() == "art/ui/language/item_selected")
        out += (out.empty() ? "" : ",") + item->gameObject()->name;
    return out;
  }
  std::string Text(const std::string& path) { return GameObject::Find(path)->GetComponent<Label>()->text; }
};

TEST_F(DialogLanguageTest, TheButtonOpensOneDialogUnderTheInterfaceRoot) {
  Open();
  ASSERT_NE(Dialog(), nullptr);
  EXPECT_EQ(Dialog()->transform()->parent(), UIControl::instane->transform());
  EXPECT_EQ(Dialog()->transform()->localPosition(), (Vector3{0, 0, 0}));
  Open();
  int dialogs = 0;
  for (Transform* child : UIControl::instane->transform()->children())
    dialogs += child->gameObject()->name == "DialogLanguage";
  EXPECT_EQ(dialogs, 1) << "a second tap while it is open opens nothing";

  Dialog()->transform()->Find("Panel/BtnClose")->gameObject()->GetComponent<Button>()->Click();
  engine->Frame(kFrame);
  EXPECT_EQ(Dialog(), nullptr);
  Open();
  EXPECT_NE(Dialog(), nullptr) << "closed, it opens again";
}

TEST_F(DialogLanguageTest, ItListsEveryLanguageInTheTablesOrderWithTheCurrentOneSelected) {
  Open();
  const auto& languages = Languages::Get().Languages();
  // Both sizes are asserted first because the loop indexes the table and the grid up to 10; a
  // shorter one would be read past its end.
  ASSERT_EQ(languages.size(), 11u);
  ASSERT_EQ(Grid()->childCount(), 11);
  for (int i = 0; i < 11; ++i) {
    GameObject* item = Grid()->GetChild(i)->gameObject();
    EXPECT_EQ(item->name, languages[static_cast<size_t>(i)].name);
    EXPECT_EQ(item->transform()->Find("text")->gameObject()->GetComponent<Label>()->text,
              languages[static_cast<size_t>(i)].nativeName);
  }
  EXPECT_EQ(Languages::Get().CurrentLanguage()->name, "English");
  EXPECT_EQ(SelectedItems(), "English");
  // Three to a row, rows from the top, the short last row centred.
  auto pos = [&](const char* name) { return Item(name)->GetComponent<RectTransform>()->anchoredPosition; };
  EXPECT_LT(pos("English").x, pos("French").x);
  EXPECT_FLOAT_EQ(pos("English").y, pos("German").y);
  EXPECT_GT(pos("English").y, pos("Indonesian").y);
  // Eleven items in rows of three leave two for the fourth row (11 = 3 × 3 + 2). Centred, that
  // pair sits at equal distances either side of x = 0, hence the opposite signs.
  EXPECT_FLOAT_EQ(pos("ChineseSimplified").x, -pos("ChineseTraditional").x);
}

TEST_F(DialogLanguageTest, ChoosingALanguageSwitchesItRefreshesTheWordsAndKeepsTheChoice) {
  Open();
  ASSERT_EQ(Text("MenuUI/LevelChoose/LevelPanel/Map1/btnPlay/Text"), "Play");
  Item("French")->GetComponent<Button>()->Click();
  EXPECT_EQ(Languages::Get().CurrentCode(), "fr");
  EXPECT_EQ(SelectedItems(), "French");
  EXPECT_EQ(events->Count("LevelTextupdateUI"), 1);
  EXPECT_EQ(events->SenderNames("LevelTextupdateUI"), std::vector<std::string>{"DialogLanguage"});
  EXPECT_EQ(Text("MenuUI/DialogLanguage/Panel/Title"), "Langue") << "the dialog's words, at once";
  engine->Frame(kFrame);  // the cards are made again: the old ones go at the end of the frame
  EXPECT_EQ(Text("MenuUI/LevelChoose/LevelPanel/Map1/btnPlay/Text"), "Jouer") << "and the menu's";
  // Captions written by code follow too: the map names, a locked card, the level bar.
  EXPECT_EQ(Text("MenuUI/LevelChoose/LevelPanel/Map1/Header"), Words::Text("MapMeadow", "?"));
  // The check above would also pass if table and label were both still English; this one rules
  // that out. The same pairing follows for the locked card and the level bar.
  EXPECT_NE(Words::Text("MapMeadow", "?"), "Meadow");
  EXPECT_EQ(Text("MenuUI/LevelChoose/LevelPanel/Map3/btnPlay/Text"), Words::Text("Locked", "?"));
  EXPECT_NE(Words::Text("Locked", "?"), "Locked");
  EXPECT_EQ(Text("MenuUI/LevelBar/Text"), Words::Format("PlayerLevel", "?", {"0"}));
  EXPECT_NE(Text("MenuUI/LevelBar/Text"), "Level 0");
  EXPECT_EQ(Item("French")->transform()->Find("text")->gameObject()->GetComponent<Label>()->text,
            "Français") << "a language keeps its own name";

  Start();  // the next run starts in the chosen language
  Load("MainMenu");
  engine->Frame(kFrame);
  EXPECT_EQ(Languages::Get().CurrentCode(), "fr");
  EXPECT_EQ(Text("MenuUI/LevelChoose/LevelPanel/Map1/btnPlay/Text"), "Jouer");
}

// Two clicks give two events: a choice is announced even when it equals the current language.
TEST_F(DialogLanguageTest, ChoosingTheCurrentLanguageStillAnnouncesIt) {
  Open();
  Item("English")->GetComponent<Button>()->Click();
  Item("English")->GetComponent<Button>()->Click();
  EXPECT_EQ(events->Count("LevelTextupdateUI"), 2);
  EXPECT_EQ(SelectedItems(), "English");
}

TEST_F(DialogLanguageTest, AnUnknownNameChangesNothing) {
  Open();
  // Called directly, since no item of the grid carries this name. The checks show that the lookup
  // fails before the language is switched or the event sent.
  Dialog()->GetComponent<DialogLanguage>()->onItemClick("Klingon");
  EXPECT_EQ(Languages::Get().CurrentCode(), "en");
  EXPECT_EQ(events->Count("LevelTextupdateUI"), 0);
  EXPECT_TRUE(log.Contains("DialogLanguage: no language named Klingon"));
}

TEST_F(DialogLanguageTest, WithoutAnInterfaceRootTheButtonOpensNothing) {
  BtnLanguage* button = GameObject::Find("MenuUI/LanguageButton")->GetComponent<BtnLanguage>();
  // Puts the button's behaviour on an object that outlives the scene change. The dialog reference
  // is copied before the load, so the missing root is the one reason left for nothing to open.
  GameObject* keep = world().CreateObject("Keep");
  auto* copy = keep->AddComponent<BtnLanguage>();
  copy->dialogLanguage = button->dialogLanguage;
  // Must come before Load, which would otherwise take the object away with the menu scene.
  DontDestroyOnLoad(keep);
  Load("LoadingGamePlay");
  // Guards the premise: with a root in this scene the rest would test nothing.
  ASSERT_FALSE(UIControl::instane);
  copy->ShowDialog();
  engine->Frame(kFrame);
  EXPECT_EQ(GameObject::Find("DialogLanguage"), nullptr);
}

}  // namespace
}  // namespace wl
