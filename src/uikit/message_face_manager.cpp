/*
 * Pairs each emotion with its face list and colour and passes both to one shared method. That
 * method takes a bubble from the pool, dresses it and activates it. From then on the bubble times
 * itself, and its own deactivation makes it free for the next call.
 */
#include "uikit/message_face_manager.h"

#include "platform/core/log.h"
#include "platform/core/random.h"
#include "uikit/message_face.h"
#include "uikit/pools.h"

namespace wl {

Ref<MessageFaceManager> MessageFaceManager::instane;

void MessageFaceManager::Awake() {
  // The first manager to wake keeps the slot; a later one stays alive but unregistered.
  if (!instane) instane = this;
}

void MessageFaceManager::showAngry(Transform* parent, float size, Vector3 adon) {
  show(parent, listAngry, colorAngry, size, adon);
}

void MessageFaceManager::showSad(Transform* parent, float size, Vector3 adon) {
  show(parent, listSad, colorSad, size, adon);
}

void MessageFaceManager::showHappy(Transform* parent, float size, Vector3 adon) {
  show(parent, listHappy, colorHappy, size, adon);
}

GameObject* MessageFaceManager::show(Transform* parent, const std::vector<Sprite>& l, Color c,
                                     float size, Vector3 adon) {
  Pools* pools = Pools::instane.get();
  if (!pools) return nullptr;
  GameObject* bubble = pools->GetObjectPool(pools->MessageBubbles, prelabItem.get(), "MessageBubbles");
  if (!bubble) return nullptr;
  // A reused bubble may still have scale 0 from its last shrink, so the scale is set on every
  // showing, before the tweens start.
  bubble->transform()->SetLocalScale({size, size, size});
  if (MessageFace* face = bubble->GetComponent<MessageFace>()) {
    // An empty list is only logged: the bubble still appears, with whatever icon it had before.
    if (l.empty()) Log::Error("MessageFaceManager: no faces for this emotion");
    else face->setIcon(l[static_cast<size_t>(Random::Range(0, static_cast<int>(l.size())))]);
    face->setTarget(parent, adon);
    face->setBackgroudColor(c);
  }
  // Activation comes last because it runs OnEnable, which starts the tweens. Until then the copy
  // still counts as free in the pool.
  bubble->SetActive(true);
  return bubble;
}

WL_REGISTER_COMPONENT(MessageFaceManager);

}  // namespace wl
