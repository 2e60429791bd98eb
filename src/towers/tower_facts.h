#pragma once
// What a tower template offers, read from the template itself: its type and price, what it
// does (a ranged attack, a squad of defenders or a gold mine, with their numbers), its skill
// and the towers its ring builds. The bot's survey, the book and the build ring's preview
// all read towers through it, so a new tower or tier shows everywhere without a list.

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace wl {

class GameObject;

struct TowerFacts {
  struct Attack {
    /// AttackRanged::towerName: how it fires.
    std::string kind;
    int damage = 0;
    int airdamage = 0;
    float cooldown = 0;
    /// Radius of its range, in world units.
    float reach = 0;
    bool ground = false;
    bool air = false;
  };
  struct Squad {
    int size = 0;
    float cooldown = 0;
    std::optional<int> hitpoints;
    std::optional<int> damage;
    std::optional<float> blowCooldown;
  };
  struct Mine {
    int gold = 0;
    /// Seconds between payments.
    int every = 0;
  };

  /// Tower::ID (0 for an empty place).
  int id = 0;
  /// Price::getPrice, the player's discounts included; 0 without a price.
  int price = 0;
  /// The word of its name (its UnitInfo's unitName, "TowerBallista"); empty without one.
  std::string nameWord;
  std::optional<Attack> attack;
  std::optional<Squad> squad;
  std::optional<Mine> mine;
  /// Template name of the ring's skill effect ("Volley") and its cooldown; empty without.
  std::string skill;
  float skillCooldown = 0;
  /// The ring's build icons: icon object name and the template it builds.
  std::vector<std::pair<std::string, const GameObject*>> builds;

  static TowerFacts Of(const GameObject& tower);
};

/// Every template the rings reach from `start` (itself first), each once, following each
/// ring's build icons (an empty place's offers, a tower's upgrade).
std::vector<const GameObject*> RingReach(const GameObject& start);

}  // namespace wl
