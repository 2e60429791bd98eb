/*
 * Looks the audio system up afresh for each request and forwards it only when that system exists
 * and reports ready; Ready() folds both tests into one null check for the callers.
 */
#include "audio/audio_master_manager.h"

#include "platform/audio/sound.h"

namespace wl {

namespace {
AudioSystem* Ready() {
  AudioSystem* audio = Sound::Get();
  return audio && audio->IsReady() ? audio : nullptr;
}
}  // namespace

void AudioMasterManager::Shot(const std::string& clip) {
  if (AudioSystem* audio = Ready()) audio->PlayGroup(clip);
}

void AudioMasterManager::Stop(const std::string& clip) {
  if (AudioSystem* audio = Ready()) audio->StopGroup(clip);
}

void AudioMasterManager::StopBG() { Stop("BGGame"); }

void AudioMasterManager::Mute(bool value) {
  if (AudioSystem* audio = Ready()) audio->SetPlaylistsMuted(value);
}

}  // namespace wl
