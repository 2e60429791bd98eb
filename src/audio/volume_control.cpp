/*
 * Carries volumes between the settings record and the two sliders: Start shows the stored values,
 * and each later move stores, saves and applies them.
 */
#include "audio/volume_control.h"

#include "audio/player_buses.h"
#include "platform/audio/sound.h"
#include "progress/data_manager.h"

namespace wl {

void VolumeControl::ApplyVolumes(const GameConfigurations& configs) {
  AudioSystem* audio = Sound::Get();
  if (!audio) return;
  // Doubling turns the slider's 0..1 into a bus scale of 0..2, so 0.25 gives 0.5.
  for (const char* bus : PlayerBuses::kSoundBuses)
    audio->SetBusScale(bus, configs.soundVolume * 2);
  audio->SetBusScale(PlayerBuses::kMusicBus, configs.musicVolume * 2);
}

void VolumeControl::Start() {
  DataManager* data = DataManager::instance.get();
  if (!data) return;
  // Shown first, listened to after: showing the stored values saves nothing.
  if (Slider* s = sound.get()) s->SetValue(data->configs.soundVolume);
  if (Slider* m = music.get()) m->SetValue(data->configs.musicVolume);
  // The listener holds a Ref, not a bare pointer, so a slider that outlives this component finds
  // it empty.
  Ref<VolumeControl> self(this);
  for (Slider* slider : {sound.get(), music.get()})
    if (slider)
      slider->AddListener([self](float) {
        if (VolumeControl* v = self.get()) v->OnValueChanged();
      });
}

void VolumeControl::OnValueChanged() {
  DataManager* data = DataManager::instance.get();
  if (!data) return;
  // Both sliders are read whichever moved; an unset one leaves its stored volume alone.
  if (Slider* s = sound.get()) data->configs.soundVolume = s->value;
  if (Slider* m = music.get()) data->configs.musicVolume = m->value;
  data->SaveGameConfigs();
  ApplyVolumes(data->configs);
}

WL_REGISTER_COMPONENT(VolumeControl);

}  // namespace wl
