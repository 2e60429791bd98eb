#include "uikit/click_sound.h"

#include "audio/audio_manager.h"
#include "platform/audio/sound.h"

namespace wl {

double ClickSound::Play(const std::string& clip) {
  AudioSystem* audio = Sound::Get();
  if (clip.empty() || !audio || !audio->IsReady() || !audio->FindClip(clip)) return -1;
  // Through the scene's sound player when it has one (its source, its bus); a scene
  // without one still clicks, on the interface bus.
  if (AudioManager* manager = AudioManager::instance.get()) manager->PlaySound(clip);
  else audio->PlayOneShot(clip, {}, "UI");
  return audio->ClipLength(clip);
}

}  // namespace wl
