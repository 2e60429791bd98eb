/*
 * Writes one RankList entry into the row's labels, flag and background; the entry's name, compared
 * with kYou, is all that marks the row as the player's, and that test drives caption, colour and
 * pulse.
 */
#include "progress/dialog_rank_list_item.h"

#include <string>

#include "platform/core/game_object.h"
#include "platform/tween/tweens.h"
#include "uikit/ui_kit.h"
#include "uikit/words.h"

namespace wl {

void DialogRankList_Item::setup(int number, const RankList::RankPlayer& player) {
  const bool you = player.name == kYou;
  if (Image* i = icon.get()) i->sprite = player.fag;
  UiKit::SetText(nameTxt.get(), you ? Words::Text("RankYou", kYou) : player.name);
  UiKit::SetText(valueTxt.get(), player.value < 0 ? "0" : std::to_string(player.value));
  UiKit::SetText(numberTxt.get(), std::to_string(number + 1) + ".");
  if (Image* bg = panel.get()) {
    // Place beats ownership: a player in second place gets player2, not playerColor, yet still
    // pulses.
    if (number == 0) bg->color = player1;
    else if (number == 1) bg->color = player2;
    else if (number == 2) bg->color = player3;
    else if (you) bg->color = playerColor;
  }
  if (you)
    Tweens::Scale(transform(), 1.1f, 1)
        .SetLoops(-1, LoopType::Yoyo)
        .SetEase(Ease::InBounce)
        .SetRealTime();
}

WL_REGISTER_COMPONENT(DialogRankList_Item);

}  // namespace wl
