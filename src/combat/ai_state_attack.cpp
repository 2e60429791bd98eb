/*
 * Fights by turning sensor contacts into a target and then into strikes. While there is no target,
 * stay contacts put their objects in targetsList, and the next FixedUpdate picks one through
 * GetTopmostTarget. From then on a stay contact of that target triggers the attack whose range it
 * touched. A target that dies or leaves a range, and leaving the state itself, lead to LoseTarget,
 * which clears what belongs to that target.
 */
#include "combat/ai_state_attack.h"

#include <algorithm>

#include "combat/ai_behavior.h"
#include "combat/ai_state_patrol.h"
#include "combat/attack_melee.h"
#include "combat/attack_ranged.h"
#include "combat/damage_taker.h"
#include "combat/nav_agent.h"
#include "platform/core/game_object.h"

namespace wl {

namespace {
NavAgent* MoverOf(const Ref<AiBehavior>& host) { return host ? host->navAgent.get() : nullptr; }

// A candidate that has been destroyed, or has died with its body still touching, is passed
// over: it would only be dropped again at the next step.
GameObject* Living(const Ref<GameObject>& ref) {
  GameObject* go = ref.get();
  if (!go) return nullptr;
  const DamageTaker* unit = go->GetComponent<DamageTaker>();
  return unit && unit->die ? nullptr : go;
}
}  // namespace

void AiStateAttack::Awake() {
  AiState::Awake();
  meleeAttack = gameObject()->GetComponentInChildren<AttackMelee>(true);
  rangedAttack = gameObject()->GetComponentInChildren<AttackRanged>(true);
}

void AiStateAttack::OnStateEnter(AiState*, AiState*) {
  if (NavAgent* nav = MoverOf(aiBehavior)) nav->move = false;
}

void AiStateAttack::OnStateExit(AiState*, AiState*) { LoseTarget(); }

void AiStateAttack::LoseTarget() {
  target.Reset();
  myLastAttack.Reset();
  targetless = false;
}

void AiStateAttack::FixedUpdate() {
  if (GameObject* t = target.get()) {
    DamageTaker* unit = t->GetComponent<DamageTaker>();
    if (unit && unit->die) LoseTarget();
  }
  if (!target && !targetsList.empty()) target = GetTopmostTarget();
  if (!target) {
    // One empty step is allowed because targetsList is not filled while a target is held. If the
    // target dies at step N, the flag is set at N, the contacts that follow nominate candidates,
    // and step N+1 either picks one or switches to the passive state.
    if (targetless) {
      if (AiBehavior* host = aiBehavior.get()) host->ChangeState(passiveAiState.get());
    } else {
      targetless = true;
    }
  }
}

// Candidates without a patrol state are skipped. With 4, 2.5 and 2.5 left to walk, the second is
// chosen. A patrol without a destination reports 0 and so beats one that still has distance to go.
GameObject* AiStateAttack::NearestToPathEnd() const {
  GameObject* best = nullptr;
  float bestPath = 0;
  for (const Ref<GameObject>& ref : targetsList) {
    GameObject* candidate = Living(ref);
    if (!candidate) continue;
    AiStatePatrol* patrol = candidate->GetComponent<AiStatePatrol>();
    if (!patrol) continue;
    float left = patrol->GetRemainingPath();
    // Strictly smaller wins: the earliest listed candidate keeps a tie.
    if (!best || left < bestPath) {
      best = candidate;
      bestPath = left;
    }
  }
  return best;
}

GameObject* AiStateAttack::ByPriority() const {
  GameObject* best = nullptr;
  float bestScore = 0;
  const Vector3 here = transform()->position();
  for (const Ref<GameObject>& ref : targetsList) {
    GameObject* candidate = Living(ref);
    if (!candidate) continue;
    float score = 0;  // higher is better
    switch (targetPriority) {
      case TargetPriority::Last: {
        const AiStatePatrol* patrol = candidate->GetComponent<AiStatePatrol>();
        // This continues the candidate loop, not just the switch, so a candidate without a patrol
        // gets no score at all.
        if (!patrol) continue;
        score = patrol->GetRemainingPath();
        break;
      }
      case TargetPriority::Strongest: {
        const DamageTaker* health = candidate->GetComponent<DamageTaker>();
        score = health ? static_cast<float>(health->currentHitpoints) : 0.0f;
        break;
      }
      case TargetPriority::Closest: {
        const Vector3 d = candidate->transform()->position() - here;
        // Negated so that nearer scores higher: distances 3 and 2 give -9 and -4, and -4 wins.
        // Such scores never exceed the initial 0, so the first candidate gets in through the null
        // check on best.
        score = -(d.x * d.x + d.y * d.y);
        break;
      }
      case TargetPriority::First:
        return nullptr;
    }
    if (!best || score > bestScore) {
      best = candidate;
      bestScore = score;
    }
  }
  return best;
}

GameObject* AiStateAttack::GetTopmostTarget() {
  GameObject* chosen = nullptr;
  if (targetPriority != TargetPriority::First) {
    chosen = ByPriority();
  } else if (useTargetPriority) {
    chosen = NearestToPathEnd();
  } else if (useFlyingPriority) {
    // Searched from the back, so the living flyer listed last wins; without one the path rule
    // decides.
    for (auto it = targetsList.rbegin(); it != targetsList.rend() && !chosen; ++it)
      if (GameObject* candidate = Living(*it); candidate && candidate->CompareTag("FlyingEnemy"))
        chosen = candidate;
    if (!chosen) chosen = NearestToPathEnd();
  } else {
    for (const Ref<GameObject>& ref : targetsList)
      if ((chosen = Living(ref))) break;
  }
  // Emptied even when nothing was chosen, so the next pick sees only newer contacts.
  targetsList.clear();
  return chosen;
}

bool AiStateAttack::OnTrigger(Trigger trigger, Collider2D* my, Collider2D* other) {
  // A contact claimed by the transition table is not also recorded as a collider or candidate.
  if (AiState::OnTrigger(trigger, my, other)) return false;
  switch (trigger) {
    case Trigger::TriggerEnter:
      if (other && std::find(TriggerList.begin(), TriggerList.end(), other) == TriggerList.end())
        TriggerList.emplace_back(other);
      break;
    case Trigger::TriggerStay:
      TriggerStay(my, other);
      break;
    case Trigger::TriggerExit: {
      auto it = std::find(TriggerList.begin(), TriggerList.end(), other);
      // Erased before TriggerExit counts the list, so the leaving collider is not among those
      // remaining: with three listed, the attacks are told 2.
      if (it != TriggerList.end()) TriggerList.erase(it);
      TriggerExit(my, other);
      break;
    }
    default:
      break;
  }
  return false;
}

void AiStateAttack::TriggerStay(Collider2D* my, Collider2D* other) {
  if (!other) return;
  GameObject* touching = other->gameObject();
  // Without a target a contact only nominates its object; no blow is struck until FixedUpdate has
  // chosen.
  if (!target) {
    targetsList.emplace_back(touching);
    return;
  }
  if (touching != target.get() || !my) return;
  // A stunned unit keeps its target but strikes no blow until the stun is over.
  if (AiBehavior* host = aiBehavior.get(); host && !host->enabled()) return;
  const std::string& range = my->gameObject()->name;
  NavAgent* nav = MoverOf(aiBehavior);
  if (range == "MeleeAttack") {
    Attack* melee = meleeAttack.get();
    if (!melee) return;
    if (nav) nav->LookAt_LeftOrRight(other->transform());
    myLastAttack = melee;
    melee->TryAttack(other->transform());
  } else if (range == "RangedAttack") {
    Attack* ranged = rangedAttack.get();
    // Once melee has struck this target, ranged stays silent until LoseTarget resets myLastAttack,
    // even if both ranges touch. The test for a melee attack matters: on a unit without one, two
    // empty references could compare equal and block every shot.
    if (!ranged || (meleeAttack && myLastAttack == meleeAttack)) return;
    if (nav) {
      if (haveFunstionRotateGun) nav->LookAt_Rotate(other->transform());
      else nav->LookAt_LeftOrRight(other->transform());
    }
    myLastAttack = ranged;
    ranged->TryAttack(other->transform());
  }
}

void AiStateAttack::TriggerExit(Collider2D*, Collider2D* other) {
  if (!other || other->gameObject() != target.get()) return;
  // Only what is still there counts: a flame dies down when nothing is left in range.
  std::erase_if(TriggerList, [](const Ref<Collider2D>& c) { return !c; });
  const int remaining = static_cast<int>(TriggerList.size());
  if (Attack* ranged = rangedAttack.get()) ranged->LostTarget(other->transform(), remaining);
  if (Attack* melee = meleeAttack.get()) melee->LostTarget(other->transform(), remaining);
  LoseTarget();
}

WL_REGISTER_COMPONENT(AiStateAttack);

}  // namespace wl
