/*
 * Builds the book's enemy and tower entries by reading templates, with no object placed in a
 * scene. Enemies goes through one folder and keeps the templates that have health. Towers starts
 * from the build icons of the empty place and follows each tower through its upgrades, using
 * TowerFacts for the type and builds of every tier. Both work out a new list on each call.
 */
#include "towers/book_catalog.h"

#include <algorithm>

#include "combat/damage_taker.h"
#include "combat/nav_agent.h"
#include "platform/core/game_object.h"
#include "platform/core/resources.h"
#include "platform/render/sprite_renderer.h"
#include "platform/ui/image.h"
#include "towers/price.h"
#include "towers/tower.h"
#include "towers/unit_info.h"

namespace wl {

namespace {

std::string FileName(const std::string& path) {
  size_t slash = path.rfind('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

// The picture the empty place's ring shows for building the tower: its icon's lit image,
// else the tower's body.
Sprite PictureOf(const GameObject& place, const std::string& icon, const GameObject& tower) {
  const Tower* ring = place.GetComponent<Tower>();
  // An image without a sprite path counts as missing, so the search goes on to the tower's body
  // and ends with an empty sprite.
  if (ring && ring->actions)
    if (const Transform* lit = ring->actions->transform()->Find(icon + "/On"))
      if (const auto* image = lit->gameObject()->GetComponent<Image>(); image && !image->sprite.path().empty())
        return image->sprite;
  if (const Transform* body = tower.transform()->Find("Body"))
    if (const auto* r = body->gameObject()->GetComponent<SpriteRenderer>()) return r->sprite;
  return {};
}

}  // namespace

std::vector<BookEnemy> BookCatalog::Enemies() {
  std::vector<BookEnemy> out;
  for (const std::string& path : Resources::List(kEnemyFolder)) {
    const GameObject* go = Resources::LoadTemplate(path);
    const auto* health = go ? go->GetComponent<DamageTaker>() : nullptr;
    if (!health) continue;  // not an enemy (a part, a summoner's effect)
    BookEnemy e;
    e.path = path;
    e.id = health->id;
    e.hitpoints = health->hitpoints;
    if (const auto* info = go->GetComponentInChildren<UnitInfo>(true)) e.nameWord = info->unitName;
    if (const auto* mover = go->GetComponent<NavAgent>()) e.speed = mover->speed;
    if (const auto* price = go->GetComponent<Price>()) e.bounty = price->price;
    e.flying = go->CompareTag("FlyingEnemy");
    // The icon shares the template's file name: a template ending in "/orc" looks for
    // "art/enemies/icons/orc".
    e.icon = Sprite::FromPath("art/enemies/icons/" + FileName(path));
    out.push_back(std::move(e));
  }
  // Stable, so enemies with equal ids stay in the order the folder listed them.
  std::stable_sort(out.begin(), out.end(), [](const BookEnemy& a, const BookEnemy& b) { return a.id < b.id; });
  return out;
}

std::vector<BookTower> BookCatalog::Towers() {
  std::vector<BookTower> out;
  const GameObject* place = Resources::LoadTemplate(kEmptyPlace);
  if (!place) return out;
  for (const auto& [icon, first] : TowerFacts::Of(*place).builds) {
    BookTower tower;
    tower.icon = PictureOf(*place, icon, *first);
    const GameObject* tier = first;
    // The cap ends the walk if upgrades ever lead round in a circle; the `built != tier` test
    // below only rules out a tower that builds itself.
    while (tier && tower.tiers.size() < 16) {
      TowerFacts facts = TowerFacts::Of(*tier);
      if (!tower.tiers.empty() && facts.id != tower.id) break;
      tower.id = facts.id;
      // The first tier that has a name word names the whole tower.
      if (tower.nameWord.empty()) tower.nameWord = facts.nameWord;
      // The upgrade is the ring's build icon that makes a tower of the same type.
      const GameObject* next = nullptr;
      // If several icons build the same type, the last one wins. If none does, `next` stays null
      // and this is the final tier.
      for (const auto& [name, built] : facts.builds)
        if (TowerFacts::Of(*built).id == facts.id && built != tier) next = built;
      // Moved only after the loop has read `builds`; `next` points to a template, not into
      // `facts`, so it stays valid.
      tower.tiers.push_back(std::move(facts));
      tier = next;
    }
    // Two icons leading to the same tower type give one entry, the first one found.
    if (std::none_of(out.begin(), out.end(), [&](const BookTower& t) { return t.id == tower.id; }))
      out.push_back(std::move(tower));
  }
  return out;
}

}  // namespace wl
