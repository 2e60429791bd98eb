/*
 * Drives the book dialog: a grid of entries beside the details of the chosen one. Show opens the
 * dialog and hands tab and id to Open, which loads both catalogues and turns the id into an index.
 * Fill then rebuilds the grid for the current tab and ends in Select, which moves the mark and
 * writes the details. Switching tabs repeats Fill on the lists already loaded, and a click on an
 * entry goes straight to Select.
 */
#include "towers/unit_book.h"

#include <algorithm>
#include <cmath>

#include "battle/level_manager.h"
#include "platform/core/time.h"
#include "platform/core/time_scale.h"
#include "platform/input/input.h"
#include "platform/ui/button.h"
#include "progress/data_manager.h"
#include "towers/show_info.h"
#include "uikit/common_lib_toastand_dialog.h"
#include "uikit/ui_kit.h"
#include "uikit/words.h"

namespace wl {

namespace {

std::string Num(float value) { return ShowInfo::DecimalText(value); }
std::string Num(int value) { return std::to_string(value); }

// One tier's line: its price and what it does.
std::string TierLine(int tier, const TowerFacts& f) {
  const std::string n = Num(tier), gold = Num(f.price);
  // The first part found decides the line: attack, then squad, then mine. A tier with several is
  // described by the first alone, and one with none shows just its price.
  if (f.attack) {
    const TowerFacts::Attack& a = *f.attack;
    // Ground damage is shown when the attack can hit the ground, air damage otherwise.
    return Words::Format("BookTierAttack", "Tier {0} · {1} gold\ndamage {2} · every {3} s · reach {4}",
                         {n, gold, Num(a.ground ? a.damage : a.airdamage), Num(a.cooldown), Num(a.reach)});
  }
  if (f.squad) {
    const TowerFacts::Squad& s = *f.squad;
    // A squad without hit points or damage of its own reads as 0.
    return Words::Format("BookTierSquad", "Tier {0} · {1} gold\n{2} defenders · {3} hit points · damage {4}",
                         {n, gold, Num(s.size), Num(s.hitpoints.value_or(0)), Num(s.damage.value_or(0))});
  }
  if (f.mine)
    return Words::Format("BookTierMine", "Tier {0} · {1} gold · {2} gold every {3} s",
                         {n, gold, Num(f.mine->gold), Num(f.mine->every)});
  return Words::Format("BookTier", "Tier {0} · {1} gold", {n, gold});
}

}  // namespace

UnitBook* UnitBook::Show(int newTab, int id) {
  GameObject* go = UiKit::OpenDialog(kTemplate, kName);
  // When no new dialog comes back, a book already on screen is looked up by name and turned to the
  // requested entry instead.
  if (!go) go = UiKit::FindChild(kName);
  UnitBook* book = go ? go->GetComponent<UnitBook>() : nullptr;
  if (book) book->Open(newTab, id);
  return book;
}

void UnitBook::Awake() { openedFrame_ = Time::frameCount(); }

void UnitBook::OnEnable() {
  // Read in a battle, the battle waits for the reader.
  if (LevelManager::instance) TimeScale::Pause(this);
}

// Runs whether or not OnEnable paused anything, and may follow a Close that has already released
// the pause.
void UnitBook::OnDisable() { TimeScale::Unpause(this); }

void UnitBook::Update() {
  // Not in the frame it opened: that press may be the one that opened it.
  if (!closing_ && Time::frameCount() > openedFrame_ && Input::backPressed() &&
      !CommonLib_ToastandDialog::isShowingDialogConfirm && UiKit::IsTopDialog(gameObject()))
    Close();
}

void UnitBook::Start() {
  UiKit::FadeIn(gameObject());
  // Show has normally called Open by now; opening again would throw away the entry it chose. This
  // covers a book that was created without Show.
  if (enemies_.empty() && towers_.empty()) Open(tab, 0);
}

void UnitBook::Open(int newTab, int id) {
  enemies_ = BookCatalog::Enemies();
  towers_ = BookCatalog::Towers();
  // Any value other than Towers falls back to Enemies, so the rest of the class has just two tabs
  // to handle.
  tab = newTab == Towers ? Towers : Enemies;
  selected = 0;
  if (tab == Enemies)
    for (size_t i = 0; i < enemies_.size(); ++i)
      if (enemies_[i].id == id) selected = static_cast<int>(i);
  if (tab == Towers)
    for (size_t i = 0; i < towers_.size(); ++i)
      if (towers_[i].id == id) selected = static_cast<int>(i);
  Fill();
}

bool UnitBook::Met(int kind) const {
  const DataManager* data = DataManager::instance.get();
  // Without a DataManager every kind counts as not met.
  return data && data->records.HasMet(kind);
}

void UnitBook::ShowEnemies() {
  tab = Enemies;
  // An index into the other tab's list means nothing here, so the choice returns to the first
  // entry.
  selected = 0;
  Fill();
}

void UnitBook::ShowTowers() {
  tab = Towers;
  selected = 0;
  Fill();
}

void UnitBook::Fill() {
  for (const Ref<GameObject>& item : items_)
    if (item) {
      // Hidden before being destroyed, so an old entry cannot show among the new ones if its
      // removal takes effect later.
      item->SetActive(false);
      Destroy(item.get());
    }
  items_.clear();
  if (enemiesTab) enemiesTab->color = tab == Enemies ? Color::White() : Color{0.45f, 0.45f, 0.5f, 1};
  if (towersTab) towersTab->color = tab == Towers ? Color::White() : Color{0.45f, 0.45f, 0.5f, 1};
  const int count = static_cast<int>(tab == Enemies ? enemies_.size() : towers_.size());
  // With nowhere to put entries the details are still filled in; Select checks the range itself.
  if (!grid || !itemPrefab) return Select(selected);
  // At least one column, since the row count divides by it.
  const int cols = std::max(1, columns);
  // Rounds up: 12 entries in 5 columns give (12 + 4) / 5 = 3 rows.
  const int rows = (count + cols - 1) / cols;
  // A longer roster shrinks the entries rather than running off the page.
  const float cell = rows > 0 ? std::min(cellSize, gridHeight / static_cast<float>(rows)) : cellSize;
  for (int i = 0; i < count; ++i) {
    GameObject* item = Instantiate(itemPrefab.get(), grid->transform());
    if (!item) continue;
    item->name = "Item" + std::to_string(i);
    items_.emplace_back(item);
    if (auto* rt = item->GetComponent<RectTransform>()) {
      const int col = i % cols, row = i / cols;
      // Columns are centred on the grid and rows run down from its top. With 5 columns and a cell
      // of 150, the first entry sits at x = (0 - 2) * 150 = -300 and y = -75.
      rt->anchoredPosition = {(static_cast<float>(col) - static_cast<float>(cols - 1) / 2) * cell,
                              -(static_cast<float>(row) + 0.5f) * cell};
      // Entries shrink along with their spacing: a cell of 100 out of 150 draws them at two thirds
      // size.
      const float k = cell / cellSize;
      item->transform()->SetLocalScale({k, k, 1});
      rt->Layout();
    }
    Transform* iconObject = item->transform()->Find("Icon");
    Image* icon = iconObject ? iconObject->gameObject()->GetComponent<Image>() : nullptr;
    // Towers are always known. Testing the tab first also keeps `i`, which then counts towers,
    // from indexing the enemy list.
    const bool known = tab == Towers || Met(enemies_[static_cast<size_t>(i)].id);
    if (icon) {
      icon->sprite = tab == Enemies ? enemies_[static_cast<size_t>(i)].icon : towers_[static_cast<size_t>(i)].icon;
      // A kind not met yet is its silhouette: the shape teases, the colours wait.
      icon->color = known ? Color::White() : Color{0.08f, 0.07f, 0.12f, 1};
    }
    if (Transform* unknown = item->transform()->Find("Unknown")) unknown->gameObject()->SetActive(!known);
    if (Button* button = item->GetComponent<Button>()) {
      // The listener holds a Ref rather than a bare `this`, so a click arriving after the book is
      // gone does nothing.
      Ref<UnitBook> self = this;
      button->AddListener([self, i] {
        if (self) self->Select(i);
      });
    }
  }
  // For an empty list the bounds become 0 and 0; Select(0) then hides the mark and leaves the
  // details as they were.
  Select(std::clamp(selected, 0, std::max(0, count - 1)));
}

// Stores the index as given, then checks it separately for the mark and for the details. An index
// outside the list hides the mark but keeps the previous texts and picture.
void UnitBook::Select(int index) {
  selected = index;
  if (selection) {
    const bool shown = index >= 0 && index < static_cast<int>(items_.size()) && items_[static_cast<size_t>(index)];
    selection->SetActive(shown);
    if (shown) {
      auto* mark = selection->GetComponent<RectTransform>();
      const auto* item = items_[static_cast<size_t>(index)]->GetComponent<RectTransform>();
      if (mark && item) {
        mark->anchoredPosition = item->anchoredPosition;
        // Copies the entry's scale too, so the mark still fits when a long roster has shrunk the
        // grid.
        selection->transform()->SetLocalScale(items_[static_cast<size_t>(index)]->transform()->localScale());
        mark->Layout();
      }
    }
  }
  if (tab == Enemies && index >= 0 && index < static_cast<int>(enemies_.size())) ShowEnemy(enemies_[static_cast<size_t>(index)]);
  else if (tab == Towers && index >= 0 && index < static_cast<int>(towers_.size())) ShowTower(towers_[static_cast<size_t>(index)]);
}

void UnitBook::ShowEnemy(const BookEnemy& e) {
  const bool known = Met(e.id);
  if (picture) {
    picture->sprite = e.icon;
    picture->color = known ? Color::White() : Color{0.08f, 0.07f, 0.12f, 1};
  }
  // The second argument is the text used when the word has no entry, so an untranslated kind shows
  // its word id.
  UiKit::SetText(title.get(), known ? Words::Text(e.nameWord, e.nameWord) : Words::Text("NotMetYet", "Not met yet"));
  if (!known) {
    UiKit::SetText(role.get(), Words::Text("NotMetYetHint", "Meet it in battle to learn what it does."));
    // Cleared so that the figures of the enemy chosen before do not stay under an unmet one.
    UiKit::SetText(numbers.get(), "");
    return;
  }
  UiKit::SetText(role.get(), Words::Text(BookCatalog::RoleWord(e.nameWord), BookCatalog::RoleWord(e.nameWord)));
  std::string text = Words::Format("BookEnemyNumbers", "Hit points {0} · speed {1} · bounty {2} gold",
                                   {Num(e.hitpoints), Num(e.speed), Num(e.bounty)});
  if (e.flying) text += "\n" + Words::Text("BookFlies", "Flies: only towers that shoot the air can hit it.");
  UiKit::SetText(numbers.get(), text);
}

void UnitBook::ShowTower(const BookTower& t) {
  if (picture) {
    picture->sprite = t.icon;
    picture->color = Color::White();
  }
  UiKit::SetText(title.get(), Words::Text(t.nameWord, t.nameWord));
  UiKit::SetText(role.get(), Words::Text(BookCatalog::RoleWord(t.nameWord), BookCatalog::RoleWord(t.nameWord)));
  std::string text;
  std::string skill;
  // Skill and cooldown are taken together from the same tier, and later tiers overwrite earlier
  // ones: if tiers 2 and 3 both have a skill, only tier 3's is shown, once, below all the tier
  // lines.
  float skillCooldown = 0;
  for (size_t i = 0; i < t.tiers.size(); ++i) {
    if (!text.empty()) text += "\n";
    // Tiers are numbered from 1 for the reader, while the list starts at 0.
    text += TierLine(static_cast<int>(i) + 1, t.tiers[i]);
    if (!t.tiers[i].skill.empty()) {
      skill = t.tiers[i].skill;
      skillCooldown = t.tiers[i].skillCooldown;
    }
  }
  if (!skill.empty()) {
    const std::string name = Words::Text(BookCatalog::SkillWord(skill), skill);
    text += "\n" + Words::Format("BookSkill", "Skill: {0} (every {1} s)", {name, Num(skillCooldown)});
    text += "\n" + Words::Text(BookCatalog::RoleWord(BookCatalog::SkillWord(skill)),
                               BookCatalog::RoleWord(BookCatalog::SkillWord(skill)));
  }
  UiKit::SetText(numbers.get(), text);
}

void UnitBook::Close() {
  // A second call, such as the back key pressed during the fade, must not start another fade. The
  // flag is never cleared, so a closing book stays closing.
  if (closing_) return;
  closing_ = true;
  // The battle goes on while the book fades.
  TimeScale::Unpause(this);
  UiKit::FadeOutAndDestroy(gameObject());
}

WL_REGISTER_COMPONENT(UnitBook);

}  // namespace wl
