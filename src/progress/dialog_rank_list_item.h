#pragma once
// One row of the ranking list: place, flag, name and value. The first three places and the
// player's own row (named "You") get their own backgrounds; the player's row pulses.

#include "platform/core/component.h"
#include "platform/core/math.h"
#include "platform/core/type_registry.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "progress/rank_list.h"

namespace wl {

class DialogRankList_Item : public Component {
 public:
  /// The name that marks the player's own row.
  static constexpr const char* kYou = "You";

  Ref<Label> numberTxt;
  Ref<Label> nameTxt;
  Ref<Label> valueTxt;
  Ref<Image> icon;
  /// The row's background; its colour changes for the first places and the player's row.
  Ref<Image> panel;
  Color player1 = Color::White();
  Color player2 = Color::White();
  Color player3 = Color::White();
  Color playerColor = Color::White();

  /// Fills the row for the zero-based place `number` (printed as number + 1).
  void setup(int number, const RankList::RankPlayer& player);

  static void Describe(TypeBuilder<DialogRankList_Item>& t) {
    t.Field("numberTxt", &DialogRankList_Item::numberTxt)
        .Field("nameTxt", &DialogRankList_Item::nameTxt)
        .Field("valueTxt", &DialogRankList_Item::valueTxt)
        .Field("icon", &DialogRankList_Item::icon)
        .Field("panel", &DialogRankList_Item::panel)
        .Field("player1", &DialogRankList_Item::player1)
        .Field("player2", &DialogRankList_Item::player2)
        .Field("player3", &DialogRankList_Item::player3)
        .Field("playerColor", &DialogRankList_Item::playerColor);
  }
};

}  // namespace wl
