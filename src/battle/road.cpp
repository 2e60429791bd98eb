/*
 * Gives the tile named "Road 1" the desert image at start when its mode is 2; other tiles stay
 * unchanged.
 */
#include "battle/road.h"

#include "platform/core/game_object.h"
#include "platform/render/sprite_renderer.h"

namespace wl {

void Road::Start() {
  if (mode != 2 || gameObject()->name != "Road 1") return;
  if (auto* renderer = GetComponent<SpriteRenderer>())
    renderer->sprite = Sprite::FromPath(kDesertTile);
}

WL_REGISTER_COMPONENT(Road);

}  // namespace wl
