#pragma once
// The campaign save of one building place: at every saved wave it stores, under the place
// object's name, the name of what stands on it (its child at index 1); when the map opens
// on a save it rebuilds that tower from the level's allowed templates. The names of the
// building places must be unique within a map. Endless battles neither save nor restore.

#include <string>

#include "battle/event_manager.h"
#include "platform/core/component.h"
#include "platform/core/type_registry.h"

namespace wl {

class TowerSaveByWave : public Component {
 public:
  /// The map's save file; the active scene's name + ".kvf" when left empty.
  std::string fileNameSaveWave;

  void SaveWave(GameObject* sender, const Text& param, const Text& param2);

  static void Describe(TypeBuilder<TowerSaveByWave>& t) {
    t.Field("fileNameSaveWave", &TowerSaveByWave::fileNameSaveWave);
  }

 protected:
  /// Restores before any first frame, so the rebuilt tower starts like any other.
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  static bool campaign();
  void Restore();
  /// The save key of the placed tower's target choice ("Place3/targetPriority").
  std::string priorityKey() const;
};

}  // namespace wl
