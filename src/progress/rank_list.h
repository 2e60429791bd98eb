#pragma once
// The authored tables of other players the ranking dialog places the player among: one of
// player levels and the endless tables of the maps (map 1 has its own, maps 2 to 12 share
// one). Content of the dialog's template; every table is ordered by value, highest first.

#include <string>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/sprite.h"
#include "platform/core/type_registry.h"

namespace wl {

class RankList : public Component {
 public:
  /// One row of a table.
  struct RankPlayer {
    Sprite fag;
    std::string name;
    /// A level (player table) or a best wave (map tables).
    int value = 0;

    static void Describe(TypeBuilder<RankPlayer>& t) {
      t.Field("fag", &RankPlayer::fag).Field("name", &RankPlayer::name).Field("value", &RankPlayer::value);
    }
  };

  /// One nationality the names are made from: its flag and male and female name lists
  /// (a last-name list may be empty: such names are one word).
  struct PlayerElement {
    Sprite fag;
    std::vector<std::string> listFristName;
    std::vector<std::string> listLastName;
    std::vector<std::string> listFristNameF;
    std::vector<std::string> listLastNameF;

    static void Describe(TypeBuilder<PlayerElement>& t) {
      t.Field("fag", &PlayerElement::fag)
          .Field("listFristName", &PlayerElement::listFristName)
          .Field("listLastName", &PlayerElement::listLastName)
          .Field("listFristNameF", &PlayerElement::listFristNameF)
          .Field("listLastNameF", &PlayerElement::listLastNameF);
    }
  };

  /// The table shown last (a copy of one of the three below).
  std::vector<RankPlayer> listShowed;
  std::vector<RankPlayer> listPlayer;
  std::vector<RankPlayer> listMap1;
  std::vector<RankPlayer> listMap2;
  std::vector<PlayerElement> list_Element;

  /// A player with value `point`, a random nationality's flag and a random name of a
  /// random gender from it. For authoring tables; an empty nationality list (or an empty
  /// first-name list) gives a player without flag or name.
  RankPlayer getRandom(int point) const;
  /// Orders two players by value, highest first: negative when p1 comes first, positive
  /// when p2 does, 0 for equal values.
  static int SortByValue(const RankPlayer& p1, const RankPlayer& p2);

  static void Describe(TypeBuilder<RankList>& t) {
    t.Field("listPlayer", &RankList::listPlayer)
        .Field("listMap1", &RankList::listMap1)
        .Field("listMap2", &RankList::listMap2)
        .Field("list_Element", &RankList::list_Element);
  }
};

}  // namespace wl
