/*
 * Alternates walking with bursts of summoning, using the mover's move flag as the phase and count
 * as the progress within a burst. Update acts when level time reaches the scheduled second, then
 * schedules the next step and picks a matching animation. The stop event clears a flag that Update
 * tests first, leaving the mover as it was.
 */
#include "combat/witch_swamp.h"

#include <cmath>

#include "combat/ai_state_patrol.h"
#include "combat/attack.h"
#include "platform/core/log.h"
#include "platform/core/random.h"
#include "platform/core/time.h"
#include "towers/first_meet_card.h"

namespace wl {

void WitchSwamp::OnEnable() { EventManager::StartListening("StopSwampUnit", this, &WitchSwamp::StopSwampUnit); }
void WitchSwamp::OnDisable() { EventManager::StopListening("StopSwampUnit", this, &WitchSwamp::StopSwampUnit); }

void WitchSwamp::StopSwampUnit(GameObject*, const Text&, const Text&) { canSwampUnit = false; }

void WitchSwamp::Start() {
  // The first due Update toggles move, so it has to be false here for the cycle to open with a
  // walk.
  if (NavAgent* nav = navAgent.get()) nav->move = false;
}

void WitchSwamp::Update() {
  NavAgent* nav = navAgent.get();
  if (!canSwampUnit || !nav) return;
  const float now = Time::timeSinceLevelLoad();
  if (now < static_cast<float>(time)) return;
  // With numberSwapm 2, starting at second 0: walk; at 8 stand, count 1; at 10 count becomes 2; at
  // 12 it matches, so the unit walks again and count returns to 0.
  if (count == 0 || count == numberSwapm) nav->move = !nav->move;
  if (DamageTaker* health = damgeTaker.get(); health && health->currentHitpoints <= 0) return;
  wl::AnimationSkeleton* skeleton = AnimationSkeleton.get();
  std::string wanted;
  if (nav->move) {
    count = 0;
    time = static_cast<int>(std::floor(now)) + 8;
    if (skeleton) wanted = skeleton->NameOfActionMove;
  } else {
    count += 1;
    time = static_cast<int>(std::floor(now)) + 2;
    Summon();
    if (skeleton)
      wanted = !skeleton->NameOfActionAttack2.empty() && Random::Range(0, 2) == 1 ? skeleton->NameOfActionAttack2
                                                                                  : skeleton->NameOfActionAttack1;
  }
  if (!skeleton) return;
  // An animation already playing is left running rather than restarted.
  if (SkeletonAnimation* player = skeleton->skeletonAnimation.get())
    if (player->AnimationName() != wanted) skeleton->Play(wanted, player->loop);
}

void WitchSwamp::Summon() {
  const Vector3 at = transform()->position();
  if (GameObject* monster = Swapm.get()) {
    if (GameObject* made = Instantiate(monster, at, transform()->eulerAngles())) {
      made->name = monster->name;
      AiStatePatrol* own = GetComponent<AiStatePatrol>();
      // The copy follows the summoner's path if both have a patrol; otherwise its path is left
      // untouched.
      if (AiStatePatrol* patrol = made->GetComponent<AiStatePatrol>(); patrol && own) patrol->path = own->path;
      Log::Info("WitchSwamp: " + gameObject()->name + " summons " + monster->name);
      FirstMeetCard::Saw(made);
    }
  }
  // Effect and sound play even when no unit was made.
  if (GameObject* fx = Effect.get()) Instantiate(fx, at, transform()->eulerAngles());
  Attack::PlayAttack(audioShot);
}

WL_REGISTER_COMPONENT(WitchSwamp);

}  // namespace wl
