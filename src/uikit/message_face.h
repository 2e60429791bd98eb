#pragma once
// An emotion bubble above a unit: it wobbles in, stays, shrinks away after 2.5 s and gives
// itself back to the pool, all on game time. While its target exists and is active it
// follows it; a target that was deactivated leaves the bubble where it was.

#include "platform/core/component.h"
#include "platform/core/math.h"
#include "platform/core/sprite.h"
#include "platform/core/transform.h"
#include "platform/core/type_registry.h"
#include "platform/render/sprite_renderer.h"

namespace wl {

class MessageFace : public Component {
 public:
  Ref<SpriteRenderer> icon;
  Ref<SpriteRenderer> background;

  void setTarget(Transform* t, Vector3 a);
  void setIcon(const Sprite& i);
  void setBackgroudColor(Color c);
  Transform* target() const { return target_.get(); }

  static void Describe(TypeBuilder<MessageFace>& t) {
    t.Field("icon", &MessageFace::icon)
        .Field("background", &MessageFace::background)
        .State("addon", &MessageFace::addon_);
  }

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void LateUpdate() override;

 private:
  void Follow();
  Ref<Transform> target_;
  Vector3 addon_{};
};

}  // namespace wl
