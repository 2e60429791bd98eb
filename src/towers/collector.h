#pragma once
// The gem collector, a small creature bought as an upgrade: it flies to the gems in the
// order they dropped, picks each up by touching it, and flies back to its resting spot
// when none is left. Now and then it shows a speech bubble.

#include <string>
#include <vector>

#include "battle/event_manager.h"
#include "platform/anim/animator.h"
#include "platform/anim/skeleton_animation.h"
#include "platform/core/component.h"
#include "platform/core/game_object.h"
#include "platform/core/sprite.h"
#include "platform/core/type_registry.h"
#include "platform/tween/tween.h"

namespace wl {

class Collector : public Component {
 public:
  /// Seconds the bubble stays.
  static constexpr float kChatSeconds = 8;
  /// Skin of the figure from upgrade level 4.
  static constexpr const char* kSecondSkin = "2";

  /// Gems waiting to be picked up, in drop order.
  std::vector<Ref<GameObject>> list;
  /// The gem it is flying to.
  Ref<GameObject> folow;
  Tween tweenMove;
  /// Seconds each flight takes, however long (smaller is faster).
  float speed = 10;
  /// The speech bubble; may be empty.
  Ref<Animator> Chat;
  /// Its resting spot; may be empty (it then stays where it ends).
  Ref<Transform> SleepPos;
  /// Pictures for the bubble (drawn on its child "Icon").
  std::vector<Sprite> chatIcon;
  /// Level time (whole seconds) of the next bubble.
  int time = 100;
  /// Its figure; found on the object or its children when not set.
  Ref<SkeletonAnimation> figure;

  void setSleepPos(Transform* s) { SleepPos = s; }
  void moveComplete(GameObject* ob);
  void comeback();

  void AddGem(GameObject* sender, const Text& param, const Text& param2);
  void RemoveGem(GameObject* sender, const Text& param, const Text& param2);

  static void Describe(TypeBuilder<Collector>& t) {
    t.Field("speed", &Collector::speed)
        .Field("Chat", &Collector::Chat)
        .Field("SleepPos", &Collector::SleepPos)
        .Field("chatIcon", &Collector::chatIcon)
        .Field("time", &Collector::time)
        .Field("figure", &Collector::figure)
        .State("list", &Collector::list)
        .State("folow", &Collector::folow);
  }

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void Start() override;
  void Update() override;
  void OnTriggerStay2D(Collider2D* other) override;

 private:
  void FlyTo(Vector3 to);
  void FollowFirst();
  void DropGone();
  void ShowChat();
  Routine HideChat();
};

}  // namespace wl
