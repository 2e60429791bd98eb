#include "platform/ui/ui_input.h"

#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/input/input.h"
#include "platform/render/camera.h"
#include "platform/ui/input_field.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/selectable.h"
#include "platform/ui/ui_raycast.h"

namespace wl {

namespace {
// After input (0) and the layout (20), so the press meets this frame's rectangles.
[[maybe_unused]] const bool registered = EngineSystems::Register(
    25, [](Engine& e) { return std::unique_ptr<EngineSystem>(std::make_unique<UiInput>(e)); });
}  // namespace

UiInput::UiInput(Engine&) {}
UiInput::~UiInput() = default;

UiInput* UiInput::Current() {
  Engine* e = Engine::Current();
  return e ? e->GetSystem<UiInput>() : nullptr;
}

void UiInput::SetSource(Source source) { source_ = std::move(source); }

Selectable* UiInput::pressed() const { return pressed_.get(); }
InputField* UiInput::focused() const { return focused_.get(); }

Selectable* UiInput::ControlFor(GameObject* hit) {
  for (Transform* t = hit ? hit->transform() : nullptr; t; t = t->parent())
    for (const auto& c : t->gameObject()->components())
      if (auto* s = dynamic_cast<Selectable*>(c.get()); s && s->enabled()) return s;
  return nullptr;
}

bool UiInput::ScreenCentre(const GameObject* object, Vector2& screen) {
  Camera* cam = Camera::main();
  RectTransform* rt = object ? object->GetComponent<RectTransform>() : nullptr;
  if (!cam || !rt) return false;
  Vector2 min, max;
  rt->GetWorldCorners(min, max);
  Vector2 centre = (min + max) * 0.5f;
  Vector3 p = cam->WorldToScreenPoint({centre.x, centre.y, 0});
  screen = {p.x, p.y};
  return true;
}

void UiInput::ReadInput(UiPointerFrame& f) {
  const int count = Input::touchCount();
  int index = -1;
  if (finger_ >= 0) {
    for (int i = 0; i < count; ++i)
      if (Input::GetTouch(i).fingerId == finger_) index = i;
    if (index < 0) {
      // The owning finger vanished without an end (focus lost): let go where it was.
      f.position = frame_.position;
      f.up = true;
      f.canceled = true;
      finger_ = -1;
    }
  } else {
    for (int i = 0; i < count && index < 0; ++i)
      if (Input::GetTouch(i).phase == TouchPhase::Began) index = i;
  }
  if (index >= 0) {
    Touch t = Input::GetTouch(index);
    f.position = t.position;
    f.down = t.phase == TouchPhase::Began;
    f.up = t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled;
    f.canceled = t.phase == TouchPhase::Canceled;
    f.held = !f.up;
    finger_ = f.up ? -1 : t.fingerId;
  }
  f.typed = Input::inputString();
  f.backspace = Input::GetKeyDown(Key::Backspace);
  f.submit = Input::GetKeyDown(Key::Return);
}

void UiInput::FrameStart() {
  UiPointerFrame f;
  if (source_) source_(f);
  else ReadInput(f);
  Process(f);
}

void UiInput::Process(const UiPointerFrame& f) {
  frame_ = f;
  pressedOnUi_ = false;
  if (f.down) {
    std::vector<GameObject*> hits = UiRaycast::RaycastAll(f.position);
    pressedOnUi_ = !hits.empty();
    Selectable* target = hits.empty() ? nullptr : ControlFor(hits.front());
    // A press anywhere but on the field being edited ends the edit.
    if (InputField* editing = focused_.get(); editing && editing != target) {
      focused_.Reset();
      editing->EndEdit();
    }
    if (Selectable* old = pressed_.get()) old->OnPointerUp(false);
    pressed_ = target;
    if (target) {
      target->OnPointerDown();
      // A slider jumps to where it was touched, then follows the pointer; a list grabs it.
      target->OnDrag(f.position);
    }
  } else if (f.held && !f.up) {
    if (Selectable* held = pressed_.get()) held->OnDrag(f.position);
  }
  if (f.up) {
    if (Selectable* target = pressed_.get()) {
      target->OnDrag(f.position);
      std::vector<GameObject*> hits = UiRaycast::RaycastAll(f.position);
      // A press the focus loss ended lets go outside: the control springs back unclicked.
      bool inside = !f.canceled && !hits.empty() && ControlFor(hits.front()) == target;
      pressed_.Reset();
      target->OnPointerUp(inside);
      // The pointer-up handler may have destroyed or disabled things: ask the field again.
      if (auto* field = dynamic_cast<InputField*>(target); field && field->isFocused())
        focused_ = field;
    }
  }
  if (InputField* field = focused_.get()) {
    if (!field->isFocused() || !field->isActiveAndEnabled()) {
      focused_.Reset();
      if (field->isFocused()) field->EndEdit();
    } else {
      if (!f.typed.empty()) field->Type(f.typed);
      if (f.backspace) field->Backspace();
      if (f.submit) {
        focused_.Reset();
        field->EndEdit();
      }
    }
  }
}

}  // namespace wl
