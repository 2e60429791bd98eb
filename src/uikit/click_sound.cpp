#include "uikit/click_sound.h"

#include "platform/audio/sound.h"

namespace wl {

double ClickSound::Play(const std::string& clip) {
  AudioSystem* audio = Sound::Get();
  if (clip.empty() || !audio || !audio->IsReady() || !audio->FindClip(clip)) return -1;
  audio->PlayOneShot(clip, {}, "UI");
  return audio->ClipLength(clip);
}

}  // namespace wl
