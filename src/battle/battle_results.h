#pragma once
// What a battle came to, for the victory dialog and the defeat menu: the stars a won
// campaign earns from the lives kept (the best is kept per map), the lives, kills and gems
// of the battle, the wave reached and, in endless mode, whether it beat the map's best.
// On the battle interface; the gems collected so far ride in the campaign's save
// ("gemsCollected") so a resumed battle counts them too.

#include <string>

#include "battle/event_manager.h"
#include "platform/core/component.h"
#include "platform/core/type_registry.h"

namespace wl {

class BattleResults : public Component {
 public:
  static constexpr const char* kGemsKey = "gemsCollected";

  /// Share of the map's lives a victory must keep for three stars, and for two; any
  /// victory earns one.
  float threeStarsLivesKept = 0.9f;
  float twoStarsLivesKept = 0.5f;

  /// Set by the victory.
  int stars = 0;
  /// The best stars of this map improved with this victory.
  bool bestStars = false;
  int livesKept = 0;
  int lives = 0;
  int kills = 0;
  /// Set by the victory or the defeat: the wave that was running (1-based; 0 before the
  /// first), and the campaign's number of waves (0 in endless mode).
  int waveReached = 0;
  int waveCount = 0;
  /// Endless mode: the map's best before this battle, and whether this battle beat it.
  int endlessBestBefore = 0;
  bool newEndlessBest = false;

  /// Stars for `kept` of `total` lives.
  static int StarsFor(int kept, int total, float threeStarsShare, float twoStarsShare);
  /// Gems collected in this battle, a resumed campaign's earlier ones included.
  int gemsCollected() const;

  void Victory(GameObject* sender, const Text& param, const Text& param2);
  void Defeat(GameObject* sender, const Text& param, const Text& param2);
  void SaveWave(GameObject* sender, const Text& param, const Text& param2);

  static void Describe(TypeBuilder<BattleResults>& t) {
    t.Field("threeStarsLivesKept", &BattleResults::threeStarsLivesKept)
        .Field("twoStarsLivesKept", &BattleResults::twoStarsLivesKept)
        .State("stars", &BattleResults::stars)
        .State("bestStars", &BattleResults::bestStars)
        .State("livesKept", &BattleResults::livesKept)
        .State("lives", &BattleResults::lives)
        .State("kills", &BattleResults::kills)
        .State("waveReached", &BattleResults::waveReached)
        .State("waveCount", &BattleResults::waveCount)
        .State("endlessBestBefore", &BattleResults::endlessBestBefore)
        .State("newEndlessBest", &BattleResults::newEndlessBest)
        .State("gemsAtStart", &BattleResults::gemsAtStart_)
        .State("gemsBefore", &BattleResults::gemsBefore_);
  }

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void Start() override;

 private:
  bool endless() const;
  std::string scene() const;
  int EndlessBest() const;
  void TakeWave();

  int gemsAtStart_ = 0;
  int gemsBefore_ = 0;
  /// The victory or the defeat was counted (each battle ends once).
  bool counted_ = false;
};

}  // namespace wl
