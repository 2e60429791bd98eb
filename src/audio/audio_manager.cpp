#include "audio/audio_manager.h"

#include "audio/audio_master_manager.h"
#include "platform/audio/sound.h"
#include "platform/core/game_object.h"

namespace wl {

Ref<AudioManager> AudioManager::instance;

void AudioManager::Awake() {
  if (!audioSource) audioSource = GetComponent<AudioSource>();
}

void AudioManager::OnEnable() {
  instance = this;
  // No unblocking step of ours runs now (OnDisable ended them), so nothing holds back.
  attackCoroutine = false;
  dieCoroutine = false;
  EventManager::StartListening("WaveStart", this, &AudioManager::WaveStart);
  EventManager::StartListening("StartWave", this, &AudioManager::WaveStart);
  EventManager::StartListening("Captured", this, &AudioManager::Captured);
  EventManager::StartListening("UserClick", this, &AudioManager::UserClick);
  EventManager::StartListening("UserUiClick", this, &AudioManager::UserClick);
  EventManager::StartListening("TowerBuild", this, &AudioManager::TowerBuild);
  EventManager::StartListening("TowerSell", this, &AudioManager::TowerSell);
  EventManager::StartListening("Defeat", this, &AudioManager::Defeat);
  EventManager::StartListening("Victory", this, &AudioManager::Victory);
  EventManager::StartListening("GamePaused", this, &AudioManager::GamePaused);
}

void AudioManager::OnDisable() {
  EventManager::StopListening("WaveStart", this, &AudioManager::WaveStart);
  EventManager::StopListening("StartWave", this, &AudioManager::WaveStart);
  EventManager::StopListening("Captured", this, &AudioManager::Captured);
  EventManager::StopListening("UserClick", this, &AudioManager::UserClick);
  EventManager::StopListening("UserUiClick", this, &AudioManager::UserClick);
  EventManager::StopListening("TowerBuild", this, &AudioManager::TowerBuild);
  EventManager::StopListening("TowerSell", this, &AudioManager::TowerSell);
  EventManager::StopListening("Defeat", this, &AudioManager::Defeat);
  EventManager::StopListening("Victory", this, &AudioManager::Victory);
  EventManager::StopListening("GamePaused", this, &AudioManager::GamePaused);
  // A deactivated object's routines end, and a block whose unblocking step ended would
  // hold for ever: end them all here, and OnEnable starts unblocked.
  StopAllRoutines();
}

double AudioManager::Play(const std::string& name) {
  AudioSystem* audio = Sound::Get();
  if (!audio || name.empty()) return 0;
  AudioSource* source = audioSource.get();
  if (audio->FindClip(name)) {
    if (source) source->PlayOneShot(name);
    else audio->PlayOneShot(name);
    return audio->ClipLength(name);
  }
  // Not a clip: a sound group, which chooses a variation; the newest line of the play
  // record names the clip it chose.
  PlayOptions options;
  if (source) options.volume = source->volume;
  if (!audio->PlayGroup(name, options)) return 0;
  return audio->ClipLength(audio->History().back().clip);
}

void AudioManager::PlaySound(const std::string& audioClip) { Play(audioClip); }

void AudioManager::PlayAttack(const std::string& audioClip) { Throttled(audioClip, attackCoroutine, 0.5); }

void AudioManager::PlayDie(const std::string& audioClip) { Throttled(audioClip, dieCoroutine, 1.0); }

void AudioManager::Throttled(const std::string& audioClip, bool& blocking, double share) {
  if (blocking) return;
  blocking = true;
  const double seconds = Play(audioClip);
  // A request that sounded nothing (no clip, not loaded yet) holds nothing back: the next
  // tower's shot in this very frame is still heard.
  if (seconds <= 0) blocking = false;
  else StartRoutine(Unblock(&blocking, static_cast<float>(seconds * share)));
}

Routine AudioManager::Unblock(bool* flag, float seconds) {
  co_await WaitSeconds(seconds);
  *flag = false;
}

void AudioManager::WaveStart(GameObject*, const Text&, const Text&) {
  AudioMasterManager::Shot("WaveStart");
}
void AudioManager::Captured(GameObject*, const Text&, const Text&) {
  AudioMasterManager::Shot("Captured");
}
void AudioManager::UserClick(GameObject*, const Text&, const Text&) {
  AudioMasterManager::Shot("UIClick");
}
void AudioManager::TowerBuild(GameObject*, const Text&, const Text&) {
  AudioMasterManager::Shot("Build");
}
void AudioManager::TowerSell(GameObject*, const Text&, const Text&) {
  AudioMasterManager::Shot("Sell");
}
void AudioManager::Defeat(GameObject*, const Text&, const Text&) {
  AudioMasterManager::Shot("Defeat");
}
void AudioManager::Victory(GameObject*, const Text&, const Text&) {
  AudioMasterManager::Shot("Victory");
}
// Heard so the pause reaches every listener of the battle; a pause makes no sound.
void AudioManager::GamePaused(GameObject*, const Text&, const Text&) {}

WL_REGISTER_COMPONENT(AudioManager);

}  // namespace wl
