/*
 * Turns a tapped gem into stored currency, with taps arriving as broadcast events and collect()
 * doing the work. The total grows and is saved at the tap; the flight is only for show, so the
 * bag's label catches up when Arrived() runs, 0.5 s of delay plus 2 s of flight later.
 */
#include "towers/gem.h"

#include "audio/audio_master_manager.h"
#include "platform/core/random.h"
#include "platform/tween/tweens.h"
#include "progress/data_manager.h"
#include "towers/gem_bag.h"

namespace wl {

void Gem::OnEnable() {
  EventManager::StartListening("UserClick", this, &Gem::UserClick);
  EventManager::StartListening("UserUiClick", this, &Gem::UserClick);
}

void Gem::OnDisable() {
  EventManager::StopListening("UserClick", this, &Gem::UserClick);
  EventManager::StopListening("UserUiClick", this, &Gem::UserClick);
}

void Gem::Start() { EventManager::TriggerEvent("AddGem", gameObject(), std::nullopt); }

void Gem::setRandom(int random) {
  // The draw overwrites amountChest, so a second call would start from the first result: 5 can
  // become 6, then 7. A `random` of zero or less never makes a chest.
  amountChest = Random::Range(amountChest - 1, amountChest + 2);
  if (random > 0 && Random::Range(0, random) == 0) {
    if (SpriteRenderer* r = img.get()) r->sprite = chest;
    amount = amountChest;
  }
}

void Gem::UserClick(GameObject* sender, const Text&, const Text&) { collect(sender); }

void Gem::showText() {
  EventManager::TriggerEvent("EffectManager_TextCrit", gameObject(),
                             "+" + std::to_string(amount), std::string("22"));
}

void Gem::collect(GameObject* obj) {
  // Every enabled gem hears each tap, so the sender tells whose it is; isAdd is raised before
  // anything is paid, so a repeat adds nothing.
  if (isAdd || !obj || obj != gameObject()) return;
  isAdd = true;
  AudioMasterManager::Shot("GemPickup");
  if (isChest()) showText();
  if (GameObject* b = bag.get()) {
    EventManager::TriggerEvent("RemoveGem", gameObject(), std::nullopt);
    Ref<Gem> self = this;
    Tweens::Move(transform(), FlightTarget(), kFlySeconds)
        .SetDelay(kFlyDelay)
        .OnComplete([self] {
          if (self) self->Arrived();
        });
    if (GemBag* gb = b->GetComponent<GemBag>()) gb->show();
  }
  if (DataManager* data = DataManager::instance.get()) {
    data->progress.gem += amount;
    // At once: leaving the battle any moment after a tap must not lose the gem.
    data->SaveGameProgress();
  }
}

Vector3 Gem::FlightTarget() const {
  const GemBag* gb = bag ? bag->GetComponent<GemBag>() : nullptr;
  if (gb && gb->posSHow) {
    Vector3 p = gb->posSHow->position();
    return {p.x, p.y, transform()->position().z};
  }
  return gemBagPos;
}

void Gem::Arrived() {
  if (GemBag* gb = bag ? bag->GetComponent<GemBag>() : nullptr) gb->setTextGem();
  Destroy(gameObject());
}

WL_REGISTER_COMPONENT(Gem);

}  // namespace wl
