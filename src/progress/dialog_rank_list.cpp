/*
 * Shows a ranking dialog in which the player's own row is slotted into a table of other players.
 * Show finds or creates the dialog, activates it and calls setup, which picks the table, works out
 * level_ and rank_, and passes the table to init. Both fields must be set before init, which reads
 * them to choose and number the rows and then starts the scroll to the player's row. onClose fades
 * the dialog out and deactivates it without destroying it, so a later Show can reuse it.
 */
#include "progress/dialog_rank_list.h"

#include <algorithm>

#include "battle/event_manager.h"
#include "platform/core/log.h"
#include "platform/core/resources.h"
#include "platform/core/time.h"
#include "platform/input/input.h"
#include "platform/storage/saves.h"
#include "platform/tween/tweens.h"
#include "platform/ui/canvas_group.h"
#include "progress/data_manager.h"
#include "progress/dialog_rank_list_item.h"
#include "uikit/common_lib_toastand_dialog.h"
#include "uikit/ui_kit.h"
#include "uikit/words.h"

namespace wl {

void DialogRankList::Show(int index, int typeShow) {
  GameObject* root = UiKit::Root();
  if (!root) return;
  GameObject* dialog = UiKit::FindChild(kName);
  if (!dialog) {
    const GameObject* tpl = Resources::LoadTemplate(UiKit::TemplatePath(kTemplate));
    if (!tpl) return;
    dialog = Instantiate(tpl, root->transform());
    if (!dialog) return;
    dialog->transform()->SetLocalPosition({0, 0, 0});
    // The name is what lets the next Show find this instance instead of creating another.
    dialog->name = kName;
    UiKit::Place(dialog);
  } else if (dialog->activeSelf()) {
    // Still open (or fading out): shown afresh, as a new opening would be.
    dialog->SetActive(false);
    dialog->SetActive(true);
  } else {
    dialog->SetActive(true);
  }
  // Places the dialog one after the given sibling, so index 2 asks for position 3. A negative
  // index leaves the order as it is.
  if (index >= 0) dialog->transform()->SetSiblingIndex(index + 1);
  if (DialogRankList* list = dialog->GetComponent<DialogRankList>()) list->setup(typeShow);
}

void DialogRankList::OnEnable() {
  // Undoes what onClose left on a reused dialog. A fade-out still running has to be killed, or its
  // completion would hide the dialog that was just reopened.
  closing_ = false;
  openedFrame_ = Time::frameCount();
  if (CanvasGroup* group = GetComponent<CanvasGroup>()) {
    Tweens::KillAll(group);
    group->interactable = true;
  }
  UiKit::FadeIn(gameObject());
}

void DialogRankList::Update() {
  // The back key closes the ranking when it is the topmost dialog (not in the frame it
  // opened: that press may be the one that opened it).
  if (!closing_ && Time::frameCount() > openedFrame_ && Input::backPressed() &&
      !CommonLib_ToastandDialog::isShowingDialogConfirm && UiKit::IsTopDialog(gameObject()))
    onClose();
}

void DialogRankList::setup(int typeShow) {
  Log::Info("Debug setup type " + std::to_string(typeShow));
  const std::string number = std::to_string(typeShow);
  const std::string mapLabel = Words::Format("MapLabel", "Map {0}", {number});
  level_ = Saves::Load<int>("endlessMap" + number, kBestWaveFile, 0);
  std::string titleText = Words::Format("MapRanking", "{0} Ranking", {mapLabel});
  const bool playerTable = typeShow < 1 || typeShow > 12;
  // Static, so that `table` can point at it and is never null, even without a rankList.
  static const std::vector<RankList::RankPlayer> kNone;
  const RankList* tables = rankList.get();
  const std::vector<RankList::RankPlayer>* table = &kNone;
  // Types 1 to 12 are maps; anything else, such as 0 or 13, shows the player table.
  if (playerTable) {
    DataManager* dm = DataManager::instance.get();
    // Replaces the best wave loaded above, since this table ranks by player level.
    level_ = dm ? dm->progress.level_player : 0;
    if (tables) table = &tables->listPlayer;
    titleText = Words::Text("PlayerRanking", "Player Ranking");
  } else if (tables) {
    // Map 1 has its own table; maps 2 to 12 share listMap2.
    table = typeShow == 1 ? &tables->listMap1 : &tables->listMap2;
  }
  if (RankList* r = rankList.get()) r->listShowed = *table;
  UiKit::SetText(title.get(), titleText);

  // Ties stand above the player: the player follows every row worth as much or more.
  rank_ = 0;
  while (rank_ < static_cast<int>(table->size()) && (*table)[rank_].value >= level_) ++rank_;
  Log::Info("Debug rank " + std::to_string(rank_));

  // rank_ is the index of the first row worth less than the player, which relies on the table
  // running from high to low. With values 50, 30, 30, 10 and a level_ of 30 it is 3, shown as
  // place 4.
  init(*table);

  const std::string place = std::to_string(rank_ + 1);
  const std::string value = std::to_string(level_);
  UiKit::SetText(yourRankTxt.get(),
                 playerTable
                     ? Words::Format("RankInPlayers",
                                     "At the total number of players you are ranked {0}th with a level of {1}",
                                     {place, value})
                     : Words::Format("RankInMap",
                                     "You are ranked {0}th in {1} Endless Mode, with a best wave of {2}",
                                     {place, mapLabel, value}));
}

// `number` is the zero-based place in the ranking and `slot` the position on screen; they differ
// when the list starts partway down the table. Returns null if the row could not be made or has no
// RectTransform.
RectTransform* DialogRankList::AddRow(int number, const RankList::RankPlayer& player, int slot) {
  GameObject* row = Instantiate(itemPrelab.get(), grid.get());
  if (!row) return nullptr;
  row->name = "Row" + std::to_string(number + 1);
  if (auto* item = row->GetComponent<DialogRankList_Item>()) item->setup(number, player);
  RectTransform* rt = row->GetComponent<RectTransform>();
  if (rt) {
    rt->anchoredPosition = {0, -slot * rowHeight};
    rt->Layout();
  }
  return rt;
}

// Builds at most totalRow rows around the player, and at least the player's own. If kRowsAbove
// were 10, a rank_ of 50 and a totalRow of 20 would give table rows 40 to 49, the player, then
// rows 50 to 58.
void DialogRankList::init(const std::vector<RankList::RankPlayer>& table) {
  if (Transform* g = grid.get()) {
    for (Transform* child : g->children()) {
      // Hidden at once: the old rows are gone from the list before they are destroyed.
      child->gameObject()->SetActive(false);
      Destroy(child->gameObject());
    }
  }
  // Cleared before the early return below, so a scroll routine still waiting finds no row and
  // ends.
  playerRow_.Reset();
  if (!grid || !itemPrelab) return;
  const int size = static_cast<int>(table.size());
  int budget = std::max(1, totalRow);
  int slot = 0;
  // The rows above the player, at most kRowsAbove of them and never the whole budget.
  const int first = std::max({0, rank_ - kRowsAbove, rank_ - (budget - 1)});
  for (int k = first; k < rank_; ++k) AddRow(k, table[k], slot++);
  budget -= slot;

  RankList::RankPlayer you;
  you.fag = playerIcon;
  you.name = DialogRankList_Item::kYou;
  you.value = level_;
  playerRow_ = AddRow(rank_, you, slot++);
  --budget;

  // The player takes place rank_, so table rows from there on are numbered one further down.
  for (int a = rank_; a < size && budget > 0; ++a, --budget) AddRow(a + 1, table[a], slot++);

  if (RectTransform* c = content.get()) {
    c->sizeDelta.y = slot * rowHeight;
    c->anchoredPosition.y = 0;
    c->Layout();
  }
  // Ends a scroll still waiting from an earlier setup, so that only the newest one moves the list.
  StopAllRoutines();
  StartRoutine(ScrollToPlayer());
}

Routine DialogRankList::ScrollToPlayer() {
  co_await WaitRealSeconds(0.1f);
  // Looked up after the wait, because the row or the content may have gone in the meantime.
  RectTransform* row = playerRow_.get();
  RectTransform* c = content.get();
  if (!row || !c) co_return;
  // Rows lie at negative y, so the sign is flipped: slot 3 with a rowHeight of 80 sits at -240 and
  // scrolls to 240.
  const float y = -row->anchoredPosition.y;
  // Through the list view the scroll stays in range: near the end of the table the last
  // rows fill the view rather than leaving it half empty.
  if (ScrollRect* view = scroll.get()) {
    view->SetScrollY(y);
  } else {
    c->anchoredPosition = {0, y};
    c->Layout();
  }
}

void DialogRankList::onClose() {
  if (closing_) return;
  // Set before the fade starts, so a second press during it neither raises the event again nor
  // restarts the fade.
  closing_ = true;
  EventManager::TriggerEvent("ToggleListUIHideWhenShowDialog", nullptr, std::string("1"));
  CanvasGroup* group = GetComponent<CanvasGroup>();
  if (!group) {
    gameObject()->SetActive(false);
    return;
  }
  Tweens::KillAll(group);
  group->interactable = false;
  // Held as a Ref, which the callback tests, because the dialog may be destroyed before the fade
  // ends.
  Ref<GameObject> self = gameObject();
  Tweens::Fade(group, 0, CommonLib_ToastandDialog::durationAnimDialog)
      .SetRealTime()
      .OnComplete([self] {
        if (self) self->SetActive(false);
      });
}

WL_REGISTER_COMPONENT(DialogRankList);

}  // namespace wl
