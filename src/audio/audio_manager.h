#pragma once
// The battle's sound player. It turns game events into named sounds, and plays the clips
// that game objects carry (shots, deaths, spell hits, button presses), holding back the
// frequent kinds: one attack sound per half clip, one death sound per clip, in game time,
// so ten towers firing together are heard as one shot and a pause holds the block.
//
// Callers go through `instance` and skip their sound when it is empty:
//   if (AudioManager* a = AudioManager::instance.get()) a->PlayAttack(sfx);

#include <string>

#include "battle/event_manager.h"
#include "platform/audio/audio_source.h"
#include "platform/core/component.h"
#include "platform/core/routine.h"
#include "platform/core/type_registry.h"

namespace wl {

class AudioManager : public Component {
 public:
  /// The last enabled manager; empty once it is destroyed.
  static Ref<AudioManager> instance;

  /// Plays the clips; its volume and bus apply to them. When unset, the source on this
  /// object (if any), else clips play centred on "SFX" at full volume.
  Ref<AudioSource> audioSource;
  /// True while an attack sound holds back the next ones.
  bool attackCoroutine = false;
  /// True while a death sound holds back the next ones.
  bool dieCoroutine = false;

  /// Plays `audioClip` once, overlapping whatever plays. The name is a clip
  /// ("sfx/enemy_death_1") or a sound group ("CannonShot", which picks a variation);
  /// empty or unknown names play nothing.
  void PlaySound(const std::string& audioClip);
  /// Plays it unless an attack sound is holding back, then holds back the next attack
  /// sounds for half the played clip's length (game time). A request that plays nothing
  /// (empty or unknown name, sounds not loaded yet) holds nothing back.
  void PlayAttack(const std::string& audioClip);
  /// Plays it unless a death sound is holding back, then holds back the next death sounds
  /// for the played clip's full length (game time), even if that sound is cut short.
  void PlayDie(const std::string& audioClip);

  static void Describe(TypeBuilder<AudioManager>& t) {
    t.Field("audioSource", &AudioManager::audioSource)
        .State("attackCoroutine", &AudioManager::attackCoroutine)
        .State("dieCoroutine", &AudioManager::dieCoroutine);
  }

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  /// Plays and returns the seconds of what sounded; 0 when nothing did.
  double Play(const std::string& name);
  /// Plays unless `blocking`, then blocks for `share` of the played clip's length.
  void Throttled(const std::string& audioClip, bool& blocking, double share);
  Routine Unblock(bool* flag, float seconds);

  void WaveStart(GameObject*, const Text&, const Text&);
  void Captured(GameObject*, const Text&, const Text&);
  void UserClick(GameObject*, const Text&, const Text&);
  void TowerBuild(GameObject*, const Text&, const Text&);
  void TowerSell(GameObject*, const Text&, const Text&);
  void Defeat(GameObject*, const Text&, const Text&);
  void Victory(GameObject*, const Text&, const Text&);
  void GamePaused(GameObject*, const Text&, const Text&);
};

}  // namespace wl
