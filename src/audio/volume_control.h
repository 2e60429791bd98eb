#pragma once

#include "platform/core/component.h"
#include "platform/core/type_registry.h"
#include "platform/ui/slider.h"
#include "progress/game_configurations.h"

namespace wl {

/// The settings screen's two volume sliders (0..1), kept in the settings record
/// (soundVolume, musicVolume) and saved at every move.
class VolumeControl : public Component {
 public:
  Ref<Slider> sound;
  Ref<Slider> music;

  /// Applies stored volumes to the output: the sound volume scales the three effect
  /// buses, the music volume "MusicBG" and the battle music below it. The default 0.5
  /// plays the mix as authored; 1 plays it up to twice as loud, 0 silences it.
  static void ApplyVolumes(const GameConfigurations& configs);

  static void Describe(TypeBuilder<VolumeControl>& t) {
    t.Field("sound", &VolumeControl::sound).Field("music", &VolumeControl::music);
  }

 protected:
  void Start() override;

 private:
  void OnValueChanged();
};

}  // namespace wl
