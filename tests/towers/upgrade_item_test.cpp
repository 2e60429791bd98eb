// The upgrade screen: item labels, buying in order, not enough gems, free levels, the
// confirmation dialog and the sparkle on the next affordable level.

#include <gtest/gtest.h>

#include "battle/flow_test_kit.h"
#include "platform/ui/rect_transform.h"
#include "towers/dialog_upgrade.h"
#include "towers/icon_tower_level.h"
#include "towers/upgrade_item.h"
#include "uikit/common_lib_toastand_dialog.h"
#include "uikit/ui_kit.h"

namespace wl {
namespace {

using flowtest::kFrame;

TEST(UpgradeInfo, ShortLabelsAndFullTexts) {
  struct Case {
    const char* info;
    Text shortLabel;
    const char* full;
  };
  const Case cases[] = {
      {"-4%# build price", Text("-4%"), "-4% build price"},
      {"+20% more damage", Text("+20%"), "+20% more damage"},
      {"x1.3# chill #time", Text("x1.3"), "x1.3 chill time"},
      {"unlock the# collector", Text("unlocked"), "unlock the collector"},
      {"A gift for you", std::nullopt, "A gift for you"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.info);
    EXPECT_EQ(IconTowerLevel::ShortLabel(c.info), c.shortLabel);
    EXPECT_EQ(IconTowerLevel::FullText(c.info), c.full);
  }
  EXPECT_EQ(UpgradeItem::ParseLevel("3"), 3);
  EXPECT_EQ(UpgradeItem::ParseLevel("Item"), 0);
  EXPECT_EQ(UpgradeItem::ParseLevel("2b"), 0);
}

class UpgradeTest : public flowtest::FlowTest {
 protected:
  void Open(int gems) {
    OpenMenu();
    dm()->progress.gem = gems;
    Load("UpgradeFixture");
    engine->Frame(kFrame);
  }
  UpgradeItem* Item(int lv) {
    GameObject* go = GameObject::Find("UI/Ice/" + std::to_string(lv));
    return go ? go->GetComponent<UpgradeItem>() : nullptr;
  }
  std::string PriceOf(int lv) { return LabelText("UI/Ice/" + std::to_string(lv) + "/Price"); }
  DialogUpgrade* Dialog() {
    GameObject* go = UiKit::FindChild(DialogUpgrade::kName);
    return go ? go->GetComponent<DialogUpgrade>() : nullptr;
  }
  /// Taps the item and confirms in its dialog; false when no dialog opened.
  bool Buy(int lv) {
    Item(lv)->onClick();
    DialogUpgrade* d = Dialog();
    if (!d) return false;
    d->onConfirmPostYes();
    d->onClose();
    Run(0.3f);
    return true;
  }
  /// Texts of the toasts on screen.
  std::vector<std::string> Toasts() {
    std::vector<std::string> out;
    for (Transform* child : UiKit::Root()->transform()->children())
      if (child->gameObject()->name == "Toast" && child->gameObject()->activeSelf())
        if (Label* l = child->gameObject()->GetComponentInChildren<Label>()) out.push_back(l->text);
    return out;
  }
  int level() { return dm()->progress.TowerLevel(DataManager::TowerID_ice_id); }
};

TEST_F(UpgradeTest, ItemsShowPricesAndTheScreenAddsItsSubjectsLevel) {
  Open(0);
  // The ice tower's level is not among the ones the data store starts with.
  ASSERT_TRUE(dm()->progress.towerLevels.count(DataManager::TowerID_ice_id));
  EXPECT_EQ(level(), 0);
  EXPECT_EQ(PriceOf(1), "10");
  EXPECT_EQ(PriceOf(2), "Free");  // the last entry for a level wins
  EXPECT_EQ(PriceOf(3), "30");
  EXPECT_EQ(LabelText("UI/Ice/Icon/Lv"), "Ice");
  EXPECT_EQ(Item(3)->lv, 3);
  EXPECT_EQ(Item(3)->towerID, DataManager::TowerID_ice_id);
}

TEST_F(UpgradeTest, TooFewGemsChangeNothing) {
  Open(9);
  ASSERT_TRUE(Buy(1));
  EXPECT_EQ(dm()->progress.gem, 9);
  EXPECT_EQ(level(), 0);
  EXPECT_FALSE(Item(1)->isUnlock);
  EXPECT_EQ(GameObject::Find("UI/DialogUpgradeOK(Clone)"), nullptr);
  EXPECT_EQ(Toasts(), std::vector<std::string>{"Not enought 10 gem"});
}

TEST_F(UpgradeTest, BuyingTheNextLevelSpendsSavesAndRefreshesTheScreen) {
  Open(15);
  testkit::EventRecorder* rec = Record({"GemChange", "UpgradeItem"});
  ASSERT_TRUE(Buy(1));
  EXPECT_EQ(dm()->progress.gem, 5);
  EXPECT_EQ(level(), 1);
  ASSERT_EQ(rec->entries.size(), 2u);
  EXPECT_EQ(rec->entries[0].event, "GemChange");
  EXPECT_EQ(rec->entries[0].param, Text("5"));
  EXPECT_EQ(rec->entries[1].event, "UpgradeItem");
  EXPECT_NE(GameObject::Find("UI/DialogUpgradeOK(Clone)"), nullptr);
  EXPECT_EQ(LabelText("UI/Ice/Icon/Lv"), "Ice Lv.1");
  EXPECT_EQ(LabelText("UI/Gems"), "5");
  EXPECT_TRUE(Item(1)->isUnlock);
  EXPECT_EQ(PriceOf(1), "-5%");
  EXPECT_EQ(Item(1)->GetComponent<Image>()->sprite, Item(1)->bg_active);
  EXPECT_EQ(Item(2)->tower_lv, 1);

  // Written at once: a fresh read of the file has it.
  dm()->progress = GameProgressData{};
  dm()->LoadGameProgress();
  EXPECT_EQ(dm()->progress.gem, 5);
  EXPECT_EQ(level(), 1);
}

TEST_F(UpgradeTest, LevelsAreBoughtInOrderAndAFreeOneNeedsNoGems) {
  Open(100);
  Item(3)->onClick();
  EXPECT_EQ(Dialog(), nullptr);
  ASSERT_TRUE(Buy(1));
  dm()->progress.gem = 0;
  ASSERT_TRUE(Buy(2));
  EXPECT_EQ(level(), 2);
  EXPECT_EQ(PriceOf(2), "Free");  // no convention fits "A gift for you": the label stays
  EXPECT_EQ(Item(2)->arrow->color, UpgradeItem::kArrowBought);
  dm()->progress.gem = 30;
  ASSERT_TRUE(Buy(3));
  EXPECT_EQ(PriceOf(3), "unlocked");
  EXPECT_EQ(GameObject::Find("UI/Ice/3/Price")->GetComponent<Label>()->fontSize, 15);
}

TEST_F(UpgradeTest, ABoughtItemTellsWhatItGave) {
  Open(10);
  ASSERT_TRUE(Buy(1));
  Run(3.6f);  // the purchase's own toasts are gone
  Item(1)->onClick();
  EXPECT_EQ(Dialog(), nullptr);
  EXPECT_EQ(Toasts(), std::vector<std::string>{"-5% build price"});
}

TEST_F(UpgradeTest, OneDialogAtATimeAndItBlocksTheBackKeyWhileOpen) {
  Open(50);
  Item(1)->onClick();
  DialogUpgrade* d = Dialog();
  ASSERT_NE(d, nullptr);
  EXPECT_EQ(LabelText("UI/DialogUpgrade/Panel/Content"), "-5% build price");
  EXPECT_EQ(LabelText("UI/DialogUpgrade/Panel/PriceRow/Price"), "10");
  EXPECT_EQ(DialogUpgrade::Show(), nullptr);
  EXPECT_TRUE(CommonLib_ToastandDialog::isShowingDialogConfirm);
  // The pictures: the icon without its level label, the item without price or sparkle.
  Transform* pics = d->iconPos.get();
  ASSERT_EQ(pics->childCount(), 2);
  Run(0.05f);
  EXPECT_EQ(pics->GetChild(0)->Find("Lv"), nullptr);
  EXPECT_EQ(pics->GetChild(1)->Find("Price"), nullptr);
  EXPECT_FALSE(pics->GetChild(1)->gameObject()->GetComponent<UpgradeItem>()->enabled());
  d->onClose();
  Run(0.5f);
  EXPECT_EQ(Dialog(), nullptr);
  EXPECT_FALSE(CommonLib_ToastandDialog::isShowingDialogConfirm);
  EXPECT_EQ(level(), 0);
}

TEST_F(UpgradeTest, TheNextAffordableLevelSparklesAndLosesItWhenGemsRunShort) {
  Open(10);
  Run(0.5f);
  EXPECT_FALSE(Item(1)->effectSpawm);
  Run(0.5f);
  EXPECT_TRUE(Item(1)->effectSpawm);
  EXPECT_FALSE(Item(2)->effectSpawm);
  EXPECT_FALSE(Item(3)->effectSpawm);
  dm()->progress.gem = 3;
  EventManager::TriggerEvent("UpgradeItem", nullptr, std::string("3"));
  engine->Frame(kFrame);
  EXPECT_FALSE(Item(1)->effectSpawm);
}

}  // namespace
}  // namespace wl

namespace wl {
namespace {

// The game's own upgrade screen: every subject's name ends before its first level's button,
// so a name longer in another language wraps rather than running under the button.
class UpgradeScreenLayout : public flowtest::FlowTest {
 protected:
  void SetUp() override {
    FlowTest::SetUp();
    UseGameContent();  // the game's own screen
  }
};

TEST_F(UpgradeScreenLayout, NamesEndBeforeTheirFirstButton) {
  OpenMenu();
  engine->Frame(kFrame);
  Load("Upgrade");
  engine->Frame(kFrame);
  int rows = 0;
  for (GameObject* icon : world().objects()) {
    if (icon->name != "Icon" || !icon->GetComponent<IconTowerLevel>()) continue;
    Transform* name = icon->transform()->Find("Lv");
    Transform* first = icon->transform()->parent()->Find("1");
    ASSERT_TRUE(name && first) << icon->transform()->parent()->gameObject()->name;
    Vector2 nameMin, nameMax, buttonMin, buttonMax;
    name->gameObject()->GetComponent<RectTransform>()->GetWorldCorners(nameMin, nameMax);
    first->gameObject()->GetComponent<RectTransform>()->GetWorldCorners(buttonMin, buttonMax);
    EXPECT_LT(nameMax.x, buttonMin.x) << icon->transform()->parent()->gameObject()->name;
    ++rows;
  }
  EXPECT_GT(rows, 0);
}

}  // namespace
}  // namespace wl
