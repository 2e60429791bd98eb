/*
 * Tints the building place under the mouse and gives its colour back when the pointer leaves, the
 * game goes quiet or the component is disabled. Update finds the place through the HUD's map hit
 * test, and Light does the switching, so at most one place is tinted at a time.
 */
#include "battle/place_highlight.h"

#include "battle/ui_manager.h"
#include "platform/core/game_object.h"
#include "platform/input/input.h"
#include "towers/building_place.h"
#include "uikit/ui_control.h"
#include "uikit/ui_kit.h"

namespace wl {

void PlaceHighlight::Update() {
  UiManager* hud = UIControl::instane ? UIControl::instane->GetComponent<UiManager>() : nullptr;
  const bool quiet = !hud || hud->paused || !Input::mousePresent() || Input::touchCount() > 0 || UiKit::AnyDialogOpen();
  if (quiet) {
    if (lit_) Light(nullptr);
    // Forgets the position, so the map is asked again after the quiet spell even if the mouse has
    // not moved.
    lastMouse_ = {-1, -1};
    return;
  }
  // The map is asked only when the mouse moved.
  const Vector2 mouse = Input::mousePosition();
  if (mouse.x == lastMouse_.x && mouse.y == lastMouse_.y) return;
  lastMouse_ = mouse;
  GameObject* place = nullptr;
  if (GameObject* owner = hud->MapHitOwner(mouse))
    if (BuildingPlace* p = owner->GetComponentInParent<BuildingPlace>()) place = p->gameObject();
  if (place != lit_.get()) Light(place);
}

void PlaceHighlight::Light(GameObject* place) {
  // The old colour goes back before the new one is stored, because litColour_ holds just one.
  if (GameObject* old = lit_.get()) {
    if (auto* look = old->GetComponent<SpriteRenderer>()) look->color = litColour_;
  }
  lit_ = place;
  if (!place) return;
  if (auto* look = place->GetComponent<SpriteRenderer>()) {
    litColour_ = look->color;
    look->color = tint;
  }
}

void PlaceHighlight::OnDisable() { Light(nullptr); }

WL_REGISTER_COMPONENT(PlaceHighlight);

}  // namespace wl
