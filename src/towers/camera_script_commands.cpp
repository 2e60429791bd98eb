// Script commands for the camera and taps on units (end-to-end tests and bug reports):
//   tapunit TAG                       tap the first live unit tagged TAG where its tap area
//                                     (the collider tagged "UnitInfo") is now, on screen and
//                                     clear of the interface
//   camera x|y|size|zoom atleast|atmost V
//                                     fail unless the main camera's position, half-height or
//                                     zoom (1 = the whole map view) is at least / at most V

#include <string>

#include "combat/damage_taker.h"
#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/input/input_system.h"
#include "platform/physics/collider_2d.h"
#include "platform/render/camera.h"
#include "platform/render/screen.h"
#include "platform/script/script_driver.h"
#include "platform/script/script_number.h"
#include "platform/ui/ui_raycast.h"
#include "towers/camera_control.h"

namespace wl {
namespace {

using Args = ScriptDriver::Args;

// The tap area of `unit`: its own collider or a descendant's, tagged "UnitInfo".
Collider2D* TapArea(GameObject* unit) {
  for (Collider2D* c : unit->GetComponentsInChildren<Collider2D>())
    if (c->gameObject()->CompareTag("UnitInfo")) return c;
  return nullptr;
}

std::string TapUnit(ScriptDriver& driver, const Args& a) {
  if (a.size() != 1) return "usage: tapunit TAG";
  Camera* camera = Camera::main();
  InputSystem* input = InputSystem::Current();
  if (!camera || !input) return "no camera or input to tap with";
  for (GameObject* unit : GameObject::FindGameObjectsWithTag(a[0])) {
    if (DamageTaker* health = unit->GetComponent<DamageTaker>(); health && health->isDie()) continue;
    Collider2D* area = TapArea(unit);
    if (!area) continue;
    Vector2 centre = area->WorldShape().center;
    Vector3 s = camera->WorldToScreenPoint({centre.x, centre.y, 0});
    Vector2 screen{s.x, s.y};
    if (screen.x < 0 || screen.y < 0 || screen.x >= static_cast<float>(Screen::width()) ||
        screen.y >= static_cast<float>(Screen::height()) || UiRaycast::IsPointerOverUI(screen))
      continue;
    input->InjectTap(screen);
    driver.engine().Frame(1.0f / 60);
    driver.engine().Frame(1.0f / 60);
    return "";
  }
  return "no live \"" + a[0] + "\" with a tap area on screen";
}

std::string CameraCheck(ScriptDriver&, const Args& a) {
  const char* usage = "usage: camera x|y|size|zoom atleast|atmost VALUE";
  double want = 0;
  if (a.size() != 3 || !ScriptNumber::Parse(a[2], want)) return usage;
  Camera* camera = Camera::main();
  if (!camera) return "no camera";
  Vector3 at = camera->transform()->position();
  double value = 0;
  if (a[0] == "x") value = at.x;
  else if (a[0] == "y") value = at.y;
  else if (a[0] == "size") value = camera->orthographicSize;
  else if (a[0] == "zoom") {
    const CameraControl* control = camera->GetComponent<CameraControl>();
    if (!control) return "the main camera has no camera control to zoom";
    value = control->zoom;
  }
  else return usage;
  bool ok = false;
  if (a[1] == "atleast") ok = value >= want - 1e-6;
  else if (a[1] == "atmost") ok = value <= want + 1e-6;
  else return usage;
  return ok ? "" : "camera " + a[0] + " is " + std::to_string(value) + ", expected " + a[1] + " " + a[2];
}

[[maybe_unused]] const bool registered = [] {
  ScriptDriver::RegisterGlobal("tapunit", TapUnit);
  ScriptDriver::RegisterGlobal("camera", CameraCheck);
  return true;
}();

}  // namespace
}  // namespace wl
