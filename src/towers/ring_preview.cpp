/*
 * Finds the build icon under the mouse or a held finger and explains the tower it would build.
 * Update picks at most one icon per frame and calls Explain only when it differs from explained_,
 * so the labels are written once per change. Explain reads the tower's facts from the icon's
 * prefab, fills and places the panel and sizes the range circle; given null, it hides both.
 * OnDisable takes the same hiding path when the ring closes.
 */
#include "towers/ring_preview.h"

#include "platform/core/game_object.h"
#include "platform/core/time.h"
#include "platform/input/input.h"
#include "platform/render/camera.h"
#include "platform/render/screen.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/ui_raycast.h"
#include "towers/book_catalog.h"
#include "towers/show_info.h"
#include "towers/tower_action_build.h"
#include "uikit/words.h"

namespace wl {

namespace {
std::string Num(float value) { return ShowInfo::DecimalText(value); }
std::string Num(int value) { return std::to_string(value); }
}  // namespace

std::string RingPreview::NumbersLine(const TowerFacts& f) {
  // The first kind of facts present decides the line, in the order attack, squad, mine; a tower
  // with none gets an empty line. An attack that cannot hit the ground shows its air damage.
  if (f.attack) {
    const TowerFacts::Attack& a = *f.attack;
    return Words::Format("PreviewAttack", "Damage {0} · every {1} s · reach {2}",
                         {Num(a.ground ? a.damage : a.airdamage), Num(a.cooldown), Num(a.reach)});
  }
  if (f.squad) {
    const TowerFacts::Squad& s = *f.squad;
    return Words::Format("PreviewSquad", "{0} defenders · {1} hit points · damage {2}",
                         {Num(s.size), Num(s.hitpoints.value_or(0)), Num(s.damage.value_or(0))});
  }
  if (f.mine)
    return Words::Format("PreviewMine", "{0} gold every {1} s", {Num(f.mine->gold), Num(f.mine->every)});
  return "";
}

GameObject* RingPreview::BuildIconAt(Vector2 screen) const {
  // Hits without the tag are passed over, so other interface lying over an icon does not end the
  // search.
  for (GameObject* hit : UiRaycast::RaycastAll(screen)) {
    if (!hit->CompareTag("ActionIcon")) continue;
    // The first icon hit decides: an icon of another kind (sell, skill) explains nothing.
    if (!hit->transform()->IsChildOf(transform()) || !hit->GetComponent<TowerActionBuild>()) return nullptr;
    return hit;
  }
  return nullptr;
}

GameObject* RingPreview::RangeCircle() const {
  Transform* owner = transform()->parent();
  Transform* circle = owner ? owner->Find("PreviewRange") : nullptr;
  return circle ? circle->gameObject() : nullptr;
}

void RingPreview::Update() {
  GameObject* pointed = nullptr;
  // While a finger is down the mouse is not read. A touch that has just begun or is ending leaves
  // `pointed` null, which closes an open panel in the same frame.
  if (Input::touchCount() > 0) {
    const Touch touch = Input::GetTouch(0);
    if (touch.phase == TouchPhase::Began) {
      pressed_ = BuildIconAt(touch.position);
      pressedAt_ = Time::realtimeSinceStartup();
    } else if (touch.phase == TouchPhase::Moved || touch.phase == TouchPhase::Stationary) {
      GameObject* under = BuildIconAt(touch.position);
      if (under != pressed_.get()) pressed_ = nullptr;  // slid off: the hold starts anew
      if (under && Time::realtimeSinceStartup() - pressedAt_ >= holdSeconds) pointed = under;
    }
  } else if (Input::mousePresent()) {
    pointed = BuildIconAt(Input::mousePosition());
  }
  if (pointed != explained_.get()) Explain(pointed);
}

void RingPreview::Explain(GameObject* icon) {
  explained_ = icon;
  const TowerActionBuild* build = icon ? icon->GetComponent<TowerActionBuild>() : nullptr;
  const GameObject* prefab = build ? build->towerPrefab.get() : nullptr;
  GameObject* circle = RangeCircle();
  if (!prefab) {
    if (GameObject* p = panel.get()) p->SetActive(false);
    if (circle) circle->SetActive(false);
    return;
  }
  const TowerFacts facts = TowerFacts::Of(*prefab);
  if (Label* t = title.get()) t->SetText(Words::Text(facts.nameWord, facts.nameWord));
  if (Label* n = numbers.get()) n->SetText(NumbersLine(facts));
  if (Label* r = role.get()) r->SetText(Words::Text(BookCatalog::RoleWord(facts.nameWord), ""));
  if (GameObject* p = panel.get()) {
    // To the side of the ring with more screen: the left half's rings explain on the right.
    if (auto* rect = p->GetComponent<RectTransform>()) {
      // Right is the default, also without a camera. On a screen 1280 wide, a ring at x 900 is
      // past 640, so side is -1 and an offset of 400 puts the panel at -400; a ring exactly in the
      // middle keeps it on the right.
      float side = 1;
      if (Camera* camera = Camera::main(); camera && Screen::width() > 0)
        side = camera->WorldToScreenPoint(transform()->position()).x > Screen::width() / 2.0f ? -1.0f : 1.0f;
      rect->anchoredPosition = {side * panelOffset, rect->anchoredPosition.y};
    }
    p->SetActive(true);
  }
  if (circle) {
    // The tower's own circle, at its own scale: a tower without one (a gold mine) reaches nothing.
    const Transform* range = prefab->transform()->Find("Range");
    if (range) circle->transform()->SetLocalScale(range->localScale());
    // Explain can go straight from one icon to the next, so a tower without a range must switch
    // off the circle the last one left on.
    circle->SetActive(range != nullptr);
  }
}

void RingPreview::OnDisable() {
  // The ring closed: nothing stays explained.
  if (explained_ || (panel && panel->activeSelf())) Explain(nullptr);
  pressed_ = nullptr;
}

WL_REGISTER_COMPONENT(RingPreview);

}  // namespace wl
