#include "uikit/click_sound.h"

#include "audio/audio_manager.h"
#include "platform/audio/sound.h"

namespace wl {

double ClickSound::Play(const std::string& clip) {
  AudioManager* manager = AudioManager::instance.get();
  if (clip.empty() || !manager) return -1;
  manager->PlaySound(clip);
  AudioSystem* audio = Sound::Get();
  return audio ? audio->ClipLength(clip) : 0;
}

}  // namespace wl
