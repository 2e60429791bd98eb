#pragma once
// Steps the promotion screens share on their tiles and items.

#include <memory>
#include <string_view>
#include <vector>

#include "platform/core/game_object.h"
#include "platform/core/sprite.h"

namespace wl {

class Animator;
class Texture;

class PromoUi {
 public:
  /// The direct children of `object` named `name`, active or not.
  static std::vector<GameObject*> Children(GameObject* object, std::string_view name);
  /// The Animator on `object`, or null.
  static Animator* AnimatorOf(GameObject* object);
  /// Plays the tile animation state on `anim` (nothing when null).
  static void Play(Animator* anim);
  /// Shows `texture` on the RawImage of `object`, in white (nothing without a RawImage).
  static void SetPicture(GameObject* object, std::shared_ptr<const Texture> texture);
  /// A content picture as a texture (bonus pictures on the tiles' raw images); null when
  /// the file is missing or unreadable.
  static std::shared_ptr<const Texture> ContentTexture(const Sprite& sprite);
};

}  // namespace wl
