#pragma once
// The book's contents, read from the game's templates when it opens: every enemy kind in
// templates/enemies (in kill-table order) and every tower type the empty building place's
// ring builds, with each tier its upgrades lead to. A new kind or tier shows in the book
// without any list to edit; its words are "Enemy…"/"Tower…" (the UnitInfo's name) and
// "Role" + that name for what it does.

#include <string>
#include <vector>

#include "platform/core/sprite.h"
#include "towers/tower_facts.h"

namespace wl {

struct BookEnemy {
  /// Resource path of its template ("templates/enemies/goblin").
  std::string path;
  /// DamageTaker::id: the kind, as the kill table and the kinds met know it.
  int id = 0;
  std::string nameWord;
  Sprite icon;
  int hitpoints = 0;
  float speed = 0;
  int bounty = 0;
  bool flying = false;
};

struct BookTower {
  int id = 0;
  std::string nameWord;
  /// The picture of its first tier.
  Sprite icon;
  /// Tier 1 first; each the upgrade of the one before.
  std::vector<TowerFacts> tiers;
};

class BookCatalog {
 public:
  static constexpr const char* kEnemyFolder = "templates/enemies";
  static constexpr const char* kEmptyPlace = "templates/towers/BuildingPlaceEmpty";

  static std::vector<BookEnemy> Enemies();
  static std::vector<BookTower> Towers();
  /// The word of what a unit, tower or skill does: "Role" + its name word.
  static std::string RoleWord(const std::string& nameWord) { return "Role" + nameWord; }
  /// The word of a skill's name: "Skill" + its effect's template name ("SkillVolley").
  static std::string SkillWord(const std::string& skill) { return "Skill" + skill; }
};

}  // namespace wl
