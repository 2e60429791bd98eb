#pragma once
// Emotion bubbles on demand: an angry, sad or happy face from the pool, placed over a
// unit. Nothing shows without a pool manager.

#include <vector>

#include "platform/core/component.h"
#include "platform/core/game_object.h"
#include "platform/core/math.h"
#include "platform/core/sprite.h"
#include "platform/core/transform.h"
#include "platform/core/type_registry.h"

namespace wl {

class MessageFaceManager : public Component {
 public:
  static Ref<MessageFaceManager> instane;

  /// Template of one bubble (carries a MessageFace).
  Ref<GameObject> prelabItem;
  std::vector<Sprite> listAngry;
  std::vector<Sprite> listSad;
  std::vector<Sprite> listHappy;
  Color colorAngry{0.93f, 0.33f, 0.26f, 1};
  Color colorSad{0.36f, 0.58f, 0.92f, 1};
  Color colorHappy{0.98f, 0.84f, 0.27f, 1};

  void showAngry(Transform* parent, float size) { showAngry(parent, size, {}); }
  void showAngry(Transform* parent, float size, Vector3 adon);
  void showSad(Transform* parent, float size) { showSad(parent, size, {}); }
  void showSad(Transform* parent, float size, Vector3 adon);
  void showHappy(Transform* parent, float size) { showHappy(parent, size, {}); }
  void showHappy(Transform* parent, float size, Vector3 adon);
  /// A bubble of scale `size` with a face drawn at random from `l` on a `c` background,
  /// following `parent` at offset `adon`. Returns it, or null when none could be taken.
  GameObject* show(Transform* parent, const std::vector<Sprite>& l, Color c, float size,
                   Vector3 adon);

  static void Describe(TypeBuilder<MessageFaceManager>& t) {
    t.Field("prelabItem", &MessageFaceManager::prelabItem)
        .Field("listAngry", &MessageFaceManager::listAngry)
        .Field("listSad", &MessageFaceManager::listSad)
        .Field("listHappy", &MessageFaceManager::listHappy)
        .Field("colorAngry", &MessageFaceManager::colorAngry)
        .Field("colorSad", &MessageFaceManager::colorSad)
        .Field("colorHappy", &MessageFaceManager::colorHappy);
  }

 protected:
  void Awake() override;
};

}  // namespace wl
