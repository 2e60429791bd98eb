#pragma once
// The ranking dialog: the player's own row ("You") placed in one of the authored tables of
// RankList, by player level or by the best endless wave of a map, with a sentence giving
// the place. Made once under the interface root, hidden on close and rebuilt by every
// Show. Fades and scrolls on real time, so it works over the paused battle.
//
// The player's place: every authored row whose value is at least the player's stands above
// the player (ties included), every lower one below, so the printed places run 1, 2, 3…
// without a gap and a player ahead of everyone is first.

#include <string>

#include "platform/core/component.h"
#include "platform/core/game_object.h"
#include "platform/core/sprite.h"
#include "platform/core/type_registry.h"
#include "platform/ui/label.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/scroll_rect.h"
#include "progress/rank_list.h"

namespace wl {

class DialogRankList : public Component {
 public:
  static constexpr const char* kTemplate = "DialogRankList";
  static constexpr const char* kName = "DialogRankList";
  /// The best endless waves of every map, under "endless" + the map's scene name.
  static constexpr const char* kBestWaveFile = "endlesswave.kvf";
  /// Authored rows shown above the player at most.
  static constexpr int kRowsAbove = 21;

  /// The scrolled list; its rows hang under `grid`, one below the other.
  Ref<RectTransform> content;
  Ref<Transform> grid;
  /// One row (DialogRankList_Item).
  Ref<GameObject> itemPrelab;
  Ref<Label> yourRankTxt;
  Ref<Label> title;
  Ref<RankList> rankList;
  /// Flag of the player's own row.
  Sprite playerIcon;
  /// Rows of one build at most (the player's included).
  int totalRow = 50;
  /// Height of one row in reference pixels.
  float rowHeight = 100;
  /// The list view that scrolls `content`; without one `content` is moved directly.
  Ref<ScrollRect> scroll;

  /// Opens the dialog under the interface root (nothing without one): made from the
  /// template on first use, shown again later. `index` ≥ 0 puts it right after the root's
  /// child at `index`. `typeShow` 1..12 shows that map's endless table, anything else the
  /// player-level table.
  static void Show(int index, int typeShow);

  /// Builds the table of `typeShow` with the player's row and the sentence.
  void setup(int typeShow);
  /// Fires "ToggleListUIHideWhenShowDialog" with "1", fades out, then hides the dialog.
  void onClose();

  /// The player's value in the shown table and the number of authored rows above the player.
  int playerValue() const { return level_; }
  int playerRank() const { return rank_; }

  static void Describe(TypeBuilder<DialogRankList>& t) {
    t.Field("content", &DialogRankList::content)
        .Field("grid", &DialogRankList::grid)
        .Field("itemPrelab", &DialogRankList::itemPrelab)
        .Field("yourRankTxt", &DialogRankList::yourRankTxt)
        .Field("title", &DialogRankList::title)
        .Field("rankList", &DialogRankList::rankList)
        .Field("playerIcon", &DialogRankList::playerIcon)
        .Field("totalRow", &DialogRankList::totalRow)
        .Field("rowHeight", &DialogRankList::rowHeight)
        .Field("scroll", &DialogRankList::scroll)
        .State("level", &DialogRankList::level_)
        .State("rank", &DialogRankList::rank_)
        .Message("onClose", &DialogRankList::onClose);
  }

 protected:
  void OnEnable() override;
  void Update() override;

 private:
  void init(const std::vector<RankList::RankPlayer>& table);
  RectTransform* AddRow(int number, const RankList::RankPlayer& player, int slot);
  Routine ScrollToPlayer();

  int level_ = 0;
  int rank_ = -1;
  bool closing_ = false;
  uint64_t openedFrame_ = 0;
  Ref<RectTransform> playerRow_;
};

}  // namespace wl
