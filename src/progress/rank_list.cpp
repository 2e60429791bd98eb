/*
 * Makes up ranking rows from the authored name lists and gives the order rows are sorted in.
 */
#include "progress/rank_list.h"

#include "platform/core/random.h"

namespace wl {

namespace {
const std::string* Pick(const std::vector<std::string>& list) {
  return list.empty() ? nullptr : &list[Random::Range(0, static_cast<int>(list.size()))];
}
}  // namespace

RankList::RankPlayer RankList::getRandom(int point) const {
  RankPlayer player;
  player.value = point;
  if (list_Element.empty()) return player;
  const PlayerElement& e = list_Element[Random::Range(0, static_cast<int>(list_Element.size()))];
  player.fag = e.fag;
  const bool female = Random::Range(0, 2) == 1;
  const std::string* first = Pick(female ? e.listFristNameF : e.listFristName);
  // The flag is already set here, so an empty first-name list still returns the value and the
  // flag.
  if (!first) return player;
  player.name = *first;
  if (const std::string* last = Pick(female ? e.listLastNameF : e.listLastName))
    player.name += " " + *last;
  return player;
}

int RankList::SortByValue(const RankPlayer& p1, const RankPlayer& p2) {
  // Compared rather than subtracted, so large values cannot overflow: 9 against 4 gives -1.
  return p1.value > p2.value ? -1 : p1.value < p2.value ? 1 : 0;
}

WL_REGISTER_COMPONENT(RankList);

}  // namespace wl
