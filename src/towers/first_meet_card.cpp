/*
 * Introduces newly met enemy kinds one at a time through a queue. Saw hands an enemy to Meet,
 * which records its kind and queues it; ShowNext fills the card and starts Hold, whose end calls
 * ShowNext again until the queue is empty. The methods share `showing`, where 0 means the card is
 * free, and ringOpen_, which makes new kinds wait while a tower's ring is open.
 */
#include "towers/first_meet_card.h"

#include <algorithm>

#include "combat/damage_taker.h"
#include "platform/core/log.h"
#include "progress/data_manager.h"
#include "towers/book_catalog.h"
#include "towers/unit_book.h"
#include "uikit/ui_kit.h"
#include "uikit/words.h"

namespace wl {

Ref<FirstMeetCard> FirstMeetCard::instance;

void FirstMeetCard::Awake() {
  if (!instance) instance = this;
  if (card) card->SetActive(false);
}

void FirstMeetCard::OnDestroy() {
  if (instance.get() == this) instance.Reset();
}

void FirstMeetCard::Saw(const GameObject* enemy) {
  if (FirstMeetCard* self = instance.get(); self && enemy) self->Meet(*enemy);
}

void FirstMeetCard::Meet(const GameObject& enemy) {
  const auto* health = enemy.GetComponent<DamageTaker>();
  DataManager* data = DataManager::instance.get();
  // The records act as the filter: when their Meet returns false, the kind is neither saved nor
  // queued.
  if (!health || !data || !data->records.Meet(health->id)) return;
  data->SaveGameRecords();
  queue_.push_back(health->id);
  if (showing == 0 && !ringOpen_) ShowNext();
}

void FirstMeetCard::RingOpened() {
  FirstMeetCard* self = instance.get();
  if (!self) return;
  self->ringOpen_ = true;
  if (self->showing == 0) return;
  // If the wait ran on, the old Hold would end later and call ShowNext while the ring is still
  // open.
  if (self->hold_) self->StopRoutine(self->hold_);
  self->hold_ = {};
  self->showing = 0;
  if (self->card) self->card->SetActive(false);
}

void FirstMeetCard::RingClosed() {
  FirstMeetCard* self = instance.get();
  if (!self) return;
  self->ringOpen_ = false;
  if (self->showing == 0 && !self->queue_.empty()) self->ShowNext();
}

void FirstMeetCard::ShowNext() {
  showing = 0;
  if (queue_.empty()) {
    if (card) card->SetActive(false);
    return;
  }
  const int kind = queue_.front();
  queue_.pop_front();
  const std::vector<BookEnemy> enemies = BookCatalog::Enemies();
  auto it = std::find_if(enemies.begin(), enemies.end(), [kind](const BookEnemy& e) { return e.id == kind; });
  // A kind the book does not list is passed over in favour of the next one queued.
  if (it == enemies.end()) return ShowNext();
  showing = kind;
  if (picture) picture->sprite = it->icon;
  UiKit::SetText(title.get(), Words::Text(it->nameWord, it->nameWord));
  const std::string roleWord = BookCatalog::RoleWord(it->nameWord);
  UiKit::SetText(role.get(), Words::Text(roleWord, roleWord));
  if (card) {
    card->SetActive(true);
    UiKit::FadeIn(card.get());
  }
  Log::Info("FirstMeetCard: " + it->nameWord);
  if (hold_) StopRoutine(hold_);
  hold_ = StartRoutine(Hold());
}

Routine FirstMeetCard::Hold() {
  co_await WaitSeconds(showSeconds);
  // Cleared before ShowNext, which would otherwise stop the very routine it is running in.
  hold_ = {};
  ShowNext();
}

void FirstMeetCard::OpenBook() {
  if (showing == 0) return;
  // Copied first, because ShowNext overwrites `showing` with the next kind or 0.
  const int kind = showing;
  if (hold_) StopRoutine(hold_);
  hold_ = {};
  ShowNext();
  UnitBook::Show(UnitBook::Enemies, kind);
}

WL_REGISTER_COMPONENT(FirstMeetCard);

}  // namespace wl
