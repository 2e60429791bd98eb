// The book of enemies and towers and the card that names a new enemy, on the game's own
// content: what the book lists comes from the templates, every entry has its words, and a
// kind is introduced once, the first time it walks onto the field.

#include <fstream>
#include <set>

#include <gtest/gtest.h>

#include "battle/flow_test_kit.h"
#include "battle/spawn_point.h"
#include "platform/core/resources.h"
#include "platform/input/input_system.h"
#include "platform/ui/button.h"
#include "towers/book_catalog.h"
#include "towers/book_opener.h"
#include "towers/first_meet_card.h"
#include "towers/tower.h"
#include "towers/unit_book.h"
#include "uikit/ui_control.h"

namespace wl {
namespace {

using flowtest::kFrame;

// Every test here runs on the shipped content, so a content edit that renames the first kind,
// reorders the towers or moves the first wave shows up as a failure.
class UnitBookTest : public flowtest::FlowTest {
 protected:
  void SetUp() override {
    FlowTest::SetUp();
    UseGameContent();
  }
  // Loads the menu afresh on each call, so the book it returns is built from the records as they
  // stand then. The frame before the click lets the menu start, the one after lets the book
  // appear. Gives null when no book opened, which callers must assert before use.
  UnitBook* OpenBookFromTheMenu() {
    OpenMenu();
    engine->Frame(kFrame);
    GameObject::Find("MenuUI/BookButton")->GetComponent<Button>()->Click();
    engine->Frame(kFrame);
    GameObject* go = GameObject::Find("MenuUI/UnitBook");
    return go ? go->GetComponent<UnitBook>() : nullptr;
  }
  // An item that does not exist also gives false, so an expected false is paired with a check of
  // the title.
  bool ItemUnknown(UnitBook* book, int i) {
    Transform* item = book->grid->transform()->Find("Item" + std::to_string(i));
    return item && item->Find("Unknown")->gameObject()->activeSelf();
  }
};

TEST_F(UnitBookTest, ListsEveryEnemyTemplateAndEveryTowerTheRingsBuildWithTheirWords) {
  // The words are read straight from the language file in the source tree, so the checks are on
  // the keys themselves and not on text the game would display.
  std::ifstream in(WARDLINE_SOURCE_DIR "/content/lang/en.json");
  const Json words = Json::parse(in)["words"];
  auto hasWord = [&](const std::string& w) { return words.contains(w); };

  const std::vector<BookEnemy> enemies = BookCatalog::Enemies();
  // A template that the catalog skips, or lists twice, makes the two counts differ.
  EXPECT_EQ(enemies.size(), Resources::List(BookCatalog::kEnemyFolder).size()) << "every kind in the folder";
  std::set<int> ids;
  for (size_t i = 0; i < enemies.size(); ++i) {
    const BookEnemy& e = enemies[i];
    // The set's insert reports false in second when the id is already there.
    EXPECT_TRUE(ids.insert(e.id).second) << e.path << ": one entry per kind";
    // The first entry has no neighbour before it. Ids must strictly rise, so equal ids fail here
    // as well.
    if (i > 0) {
      EXPECT_LT(enemies[i - 1].id, e.id) << "kill-table order";
    }
    EXPECT_TRUE(hasWord(e.nameWord)) << e.path << " " << e.nameWord;
    EXPECT_TRUE(hasWord(BookCatalog::RoleWord(e.nameWord))) << e.path;
    EXPECT_GT(e.hitpoints, 0) << e.path;
  }
  EXPECT_TRUE(std::any_of(enemies.begin(), enemies.end(), [](const BookEnemy& e) { return e.flying; }));

  const std::vector<BookTower> towers = BookCatalog::Towers();
  EXPECT_EQ(towers.size(), 7u);
  for (const BookTower& t : towers) {
    EXPECT_TRUE(hasWord(t.nameWord)) << t.id;
    EXPECT_TRUE(hasWord(BookCatalog::RoleWord(t.nameWord))) << t.nameWord;
    // An assertion, not an expectation: the last checks read the final tier of the first tower,
    // which needs a non-empty list.
    ASSERT_GE(t.tiers.size(), 2u) << t.nameWord << ": tiers follow the upgrade icons";
    // Starts at the second tier, comparing each with the one before. The message counts from one,
    // so k = 1 is reported as tier 2.
    for (size_t k = 1; k < t.tiers.size(); ++k) {
      EXPECT_EQ(t.tiers[k].id, t.id) << t.nameWord;
      EXPECT_GT(t.tiers[k].price, t.tiers[k - 1].price) << t.nameWord << " tier " << k + 1;
    }
    // A tier without a skill leaves the field empty and needs no words. One with a skill needs
    // two: its name, and a description whose key is derived from that name's key.
    for (const TowerFacts& tier : t.tiers)
      if (!tier.skill.empty()) {
        EXPECT_TRUE(hasWord(BookCatalog::SkillWord(tier.skill))) << tier.skill;
        EXPECT_TRUE(hasWord(BookCatalog::RoleWord(BookCatalog::SkillWord(tier.skill)))) << tier.skill;
      }
  }
  EXPECT_EQ(towers[0].nameWord, "TowerBallista") << "the ring's order";
  EXPECT_EQ(towers[0].tiers.back().skill, "Volley");
}

TEST_F(UnitBookTest, TheMenusBookHidesKindsNotMetAndShowsTowersWithTheirTiers) {
  UnitBook* book = OpenBookFromTheMenu();
  ASSERT_NE(book, nullptr);
  EXPECT_EQ(book->tab, UnitBook::Enemies);
  // Items count from 0 but the first kind's id is 1, so Meet(1) below uncovers Item0 and leaves
  // Item1 hidden.
  EXPECT_TRUE(ItemUnknown(book, 0));
  EXPECT_EQ(book->title->text, "Not met yet");
  EXPECT_EQ(book->numbers->text, "") << "no numbers before the kind is met";
  book->Close();
  // Gives the closed book time to go before the menu is opened again.
  Run(0.5f);

  dm()->records.Meet(1);  // the goblin
  book = OpenBookFromTheMenu();
  ASSERT_NE(book, nullptr);
  EXPECT_FALSE(ItemUnknown(book, 0));
  EXPECT_EQ(book->title->text, "Goblin");
  EXPECT_EQ(book->role->text, "Cheap and quick, comes in swarms.");
  EXPECT_NE(book->numbers->text.find("Hit points 45"), std::string::npos) << book->numbers->text;
  EXPECT_TRUE(ItemUnknown(book, 1)) << "only the kinds met";

  // Switching to the towers also selects the first one, so its title is expected without a call to
  // Select.
  book->ShowTowers();
  EXPECT_EQ(book->title->text, "Ballista");
  // A reference to the label's own text, not a copy: the next Select changes what it reads.
  const std::string& text = book->numbers->text;
  EXPECT_NE(text.find("Tier 1 · "), std::string::npos) << text;
  EXPECT_NE(text.find("Tier 3 · "), std::string::npos) << text;
  EXPECT_NE(text.find("Skill: Volley"), std::string::npos) << text;
  book->Select(1);
  EXPECT_EQ(book->title->text, "Barracks");
  EXPECT_NE(book->numbers->text.find("defenders"), std::string::npos) << book->numbers->text;
}

TEST_F(UnitBookTest, AKindIsIntroducedOnceAndItsCardOpensTheBookThere) {
  OpenMenu();
  // Stored before the map loads, so the battle starts outside endless mode.
  PlayerPrefs::SetInt("EndlessMode", 0);
  Load("Map1");
  engine->Frame(kFrame);
  FirstMeetCard* card = FirstMeetCard::instance.get();
  ASSERT_NE(card, nullptr);
  // The card object exists from the start of the battle and is merely inactive until a kind is
  // met.
  EXPECT_FALSE(card->card->activeSelf());
  Run(21);  // the first goblins walk on at 20 s
  EXPECT_EQ(card->showing, 1);
  EXPECT_TRUE(card->card->activeSelf());
  EXPECT_EQ(card->title->text, "Goblin");
  EXPECT_TRUE(dm()->records.HasMet(1));
  EXPECT_EQ(Time::timeScale(), 1) << "the card does not pause";
  card->card->GetComponent<Button>()->Click();
  engine->Frame(kFrame);
  GameObject* book = GameObject::Find("UI/UnitBook");
  ASSERT_NE(book, nullptr);
  EXPECT_EQ(book->GetComponent<UnitBook>()->title->text, "Goblin");
  EXPECT_FALSE(card->card->activeSelf()) << "the card gives way to the book";
  EXPECT_EQ(Time::timeScale(), 0) << "the battle waits for the reader";
  PressBack();
  Run(0.5f);
  EXPECT_EQ(GameObject::Find("UI/UnitBook"), nullptr) << "back closes the book";
  EXPECT_EQ(GameObject::Find("UI/DialogPause"), nullptr) << "and opens no pause dialog";
  EXPECT_EQ(Time::timeScale(), 1);

  // A ring opened while a card shows: the card steps aside, so its face never takes a tap
  // meant for a ring icon under it.
  Load("Map1");
  engine->Frame(kFrame);
  // The first battle already recorded the goblin. Clearing the records before the first wave makes
  // it new again, otherwise no card would show and the ring check would have nothing to hide.
  dm()->records = {};
  Run(21);
  // The map was loaded again, so the pointer from the first battle must not be reused.
  card = FirstMeetCard::instance.get();
  ASSERT_NE(card, nullptr);
  ASSERT_TRUE(card->card->activeSelf());
  // The tower is looked for among all the place's children by its component, so the check does not
  // depend on its child index.
  Tower* tower = nullptr;
  if (GameObject* place = GameObject::Find("Place1"))
    for (const Transform* child : place->transform()->children())
      if (Tower* t = child->gameObject()->GetComponent<Tower>()) tower = t;
  ASSERT_NE(tower, nullptr);
  tower->OpenActions();
  engine->Frame(kFrame);
  EXPECT_FALSE(card->card->activeSelf()) << "the card gives way to the ring";
  tower->CloseActions();
  engine->Frame(kFrame);
  EXPECT_FALSE(card->card->activeSelf()) << "a card set aside does not come back";

  // Met for good: the next battle says nothing of goblins.
  Load("Map1");
  engine->Frame(kFrame);
  // Runs past the same first wave as before. The records filled in the second battle are kept
  // across the load, so showing stays at 0, meaning no kind.
  Run(21);
  EXPECT_EQ(FirstMeetCard::instance->showing, 0);
}

}  // namespace
}  // namespace wl
