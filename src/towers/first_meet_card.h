#pragma once
// The card that names an enemy kind the first time the player meets it: its picture, name
// and what it does, for a few seconds at the side of the battle. The game runs on under it;
// a tap on the card opens the book at that kind. Kinds met are kept in the records, so each
// is introduced once. The spawn points (and summoners) report every enemy they create.

#include <deque>

#include "platform/core/component.h"
#include "platform/core/game_object.h"
#include "platform/core/routine.h"
#include "platform/core/type_registry.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"

namespace wl {

class FirstMeetCard : public Component {
 public:
  /// The card of the running battle; empty outside battles.
  static Ref<FirstMeetCard> instance;

  /// The card object, shown while a kind is introduced.
  Ref<GameObject> card;
  Ref<Image> picture;
  Ref<Label> title;
  Ref<Label> role;
  /// Game seconds a card stays.
  float showSeconds = 6;
  /// DamageTaker id of the kind on the card; 0 when none is shown.
  int showing = 0;

  /// An enemy has been created: introduces its kind when it is new to the player.
  static void Saw(const GameObject* enemy);
  /// Opens the book at the kind on the card.
  void OpenBook();
  /// A tower's ring opened: the card steps out of the way (its face could lie over a ring
  /// icon and take the tap meant for it). The kind stays in the book.
  static void RingOpened();
  /// The ring closed: kinds still waiting are introduced again.
  static void RingClosed();

  static void Describe(TypeBuilder<FirstMeetCard>& t) {
    t.Field("card", &FirstMeetCard::card)
        .Field("picture", &FirstMeetCard::picture)
        .Field("title", &FirstMeetCard::title)
        .Field("role", &FirstMeetCard::role)
        .Field("showSeconds", &FirstMeetCard::showSeconds)
        .State("showing", &FirstMeetCard::showing)
        .Message("OpenBook", &FirstMeetCard::OpenBook);
  }

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  void Meet(const GameObject& enemy);
  void ShowNext();
  Routine Hold();

  std::deque<int> queue_;
  bool ringOpen_ = false;
  RoutineHandle hold_;
};

}  // namespace wl
