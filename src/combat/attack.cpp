#include "combat/attack.h"

#include <algorithm>

#include "audio/audio_manager.h"
#include "platform/audio/sound.h"
#include "platform/core/time.h"

namespace wl {

namespace {
// Fifty steps of 0.02 s add up to 0.9999996 in floats: without this slack a 1 s cooldown
// would take 51 steps.
constexpr float kCooldownSlack = 1e-4f;
}  // namespace

void Attack::TryAttack(Transform*) {}
void Attack::Fire(Transform*) {}
void Attack::LostTarget(Transform*, int) {}

void Attack::GrowCounter(float& counter) const {
  if (counter < cooldown) counter = std::min(counter + Time::fixedDeltaTime(), cooldown);
}

bool Attack::Ready(float& counter) const {
  if (counter < cooldown - kCooldownSlack) return false;
  counter = 0;
  return true;
}

void Attack::PlayAttack(const std::string& sfx) {
  if (sfx.empty()) return;
  // Through the audio manager, which holds back shots while one is still sounding, so a
  // volley of towers does not stack the same sound.
  if (AudioManager* audio = AudioManager::instance.get()) audio->PlayAttack(sfx);
  else Sound::PlayGroup(sfx);
}

void Attack::PlaySound(const std::string& sfx) {
  if (sfx.empty()) return;
  if (AudioManager* audio = AudioManager::instance.get()) audio->PlaySound(sfx);
  else Sound::PlayGroup(sfx);
}

WL_REGISTER_COMPONENT(Attack);

}  // namespace wl
