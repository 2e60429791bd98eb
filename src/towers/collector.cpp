/*
 * Works through a queue of dropped gems with one flight at a time. AddGem and RemoveGem events
 * edit the queue, FollowFirst flies to its front, and the tween's completion calls moveComplete,
 * which picks the next gem or goes home. Picking up is separate from arriving: the trigger
 * callback does it for whichever gem is touched. `folow` doubles as the busy flag; it is empty at
 * rest and on the way home, so a new gem can interrupt either.
 */
#include "towers/collector.h"

#include <algorithm>
#include <cmath>

#include "platform/audio/audio_source.h"
#include "platform/core/random.h"
#include "platform/core/time.h"
#include "platform/physics/collider_2d.h"
#include "platform/render/sprite_renderer.h"
#include "platform/tween/tweens.h"
#include "progress/data_manager.h"
#include "towers/gem.h"

namespace wl {

namespace {
// A dead reference or an object without a Gem counts as collected too, so DropGone clears both
// out.
bool Collected(const Ref<GameObject>& g) {
  const Gem* gem = g ? g->GetComponent<Gem>() : nullptr;
  return !gem || gem->isAdd;
}
}  // namespace

void Collector::OnEnable() {
  EventManager::StartListening("AddGem", this, &Collector::AddGem);
  EventManager::StartListening("RemoveGem", this, &Collector::RemoveGem);
}

void Collector::OnDisable() {
  EventManager::StopListening("AddGem", this, &Collector::AddGem);
  EventManager::StopListening("RemoveGem", this, &Collector::RemoveGem);
}

void Collector::Start() {
  if (!figure) figure = gameObject()->GetComponentInChildren<SkeletonAnimation>(true);
  int level = 0;
  if (DataManager* data = DataManager::instance.get())
    level = data->progress.TowerLevel(DataManager::GemCollector_id);
  // `speed` is a flight's duration, so 5 is quicker than 8. Level 4 adds only the skin to level 3;
  // below level 2 the authored value stays.
  if (level >= 4) {
    if (figure) figure->SetSkin(kSecondSkin);
    speed = 5;
  } else if (level == 3) {
    speed = 5;
  } else if (level == 2) {
    speed = 8;
  }
  if (Chat) Chat->gameObject()->SetActive(false);
}

// Replaces the flight under way, so two tweens never pull at the object. The target's z is ignored
// to keep the drawing depth.
void Collector::FlyTo(Vector3 to) {
  tweenMove.Kill();
  Vector3 from = transform()->position();
  if (figure) figure->flipX = !(from.x < to.x);
  tweenMove = Tweens::Move(transform(), {to.x, to.y, from.z}, speed);
}

void Collector::DropGone() {
  // A gem collected without a bag never says so, and a destroyed one cannot: neither is
  // worth a flight.
  list.erase(std::remove_if(list.begin(), list.end(), Collected), list.end());
}

void Collector::FollowFirst() {
  DropGone();
  if (list.empty()) return;
  folow = list.front();
  // Both are held as Refs because the collector or the gem may be destroyed before the flight
  // ends.
  Ref<Collector> self = this;
  Ref<GameObject> target = folow;
  FlyTo(folow->transform()->position());
  tweenMove.OnComplete([self, target] {
    if (self) self->moveComplete(target.get());
  });
}

void Collector::AddGem(GameObject* sender, const Text&, const Text&) {
  if (!sender) return;
  list.emplace_back(sender);
  if (!folow) FollowFirst();
}

void Collector::RemoveGem(GameObject* sender, const Text&, const Text&) {
  if (!folow) return;
  if (folow.get() == sender) folow.Reset();
  list.erase(std::remove_if(list.begin(), list.end(),
                            [sender](const Ref<GameObject>& g) { return g.get() == sender; }),
             list.end());
  // With nothing left, the current flight runs out and moveComplete, finding `folow` empty, sends
  // it home.
  if (!list.empty()) FollowFirst();
}

void Collector::moveComplete(GameObject* ob) {
  if (folow && folow.get() != ob) return;  // a newer flight is under way
  if (folow) {
    folow.Reset();
    // A gem reached but not yet collected is still in the list, so it is flown to again.
    FollowFirst();
    if (folow) return;
  }
  comeback();
}

void Collector::comeback() {
  DropGone();
  if (!list.empty() || !SleepPos) return;
  Vector3 rest = SleepPos->position();
  FlyTo({rest.x + Random::Range(-0.3f, 0.3f), rest.y + Random::Range(-0.3f, 0.3f), rest.z});
}

void Collector::OnTriggerStay2D(Collider2D* other) {
  if (!other || !other->gameObject()->CompareTag("Gem")) return;
  Gem* gem = other->gameObject()->GetComponent<Gem>();
  if (!gem || gem->isAdd) return;
  gem->collect(gem->gameObject());
  // Once per gem: the contact goes on while the collected gem waits to fly.
  if (AudioSource* sound = GetComponent<AudioSource>()) sound->Play();
}

void Collector::Update() {
  float now = Time::timeSinceLevelLoad();
  if (now < static_cast<float>(time)) return;
  // A bubble due at 100 and shown at 100.4 sets the next one roughly 60 to 90 seconds on, long
  // after HideChat has closed this one.
  time = static_cast<int>(std::floor(now)) + Random::Range(60, 90);
  ShowChat();
}

void Collector::ShowChat() {
  Animator* chat = Chat.get();
  if (!chat) return;
  chat->gameObject()->SetActive(true);
  if (!chat->defaultState.empty()) chat->Play(chat->defaultState);
  if (!chatIcon.empty()) {
    Transform* icon = chat->transform()->Find("Icon");
    SpriteRenderer* r = icon ? icon->gameObject()->GetComponent<SpriteRenderer>() : nullptr;
    if (r) r->sprite = chatIcon[static_cast<size_t>(Random::Range(0, static_cast<int>(chatIcon.size())))];
  }
  StartRoutine(HideChat());
}

Routine Collector::HideChat() {
  co_await WaitSeconds(kChatSeconds);
  if (Chat) Chat->gameObject()->SetActive(false);
}

WL_REGISTER_COMPONENT(Collector);

}  // namespace wl
