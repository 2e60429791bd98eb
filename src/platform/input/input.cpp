/*
 * Answers input queries by forwarding each one to the current InputSystem, looked up anew on every
 * call. When there is none, the queries return neutral values such as false, zero or empty text,
 * so callers need no check of their own. KeyFromName stands apart: it turns a key's text name into
 * a Key without touching the system.
 */
#include "platform/input/input.h"

#include <array>
#include <cctype>
#include <utility>

#include "platform/input/input_system.h"

namespace wl {

namespace {
// inputString returns a reference, so its fallback has to outlive the call.
const std::string kNoText;
}

int Input::touchCount() {
  InputSystem* s = InputSystem::Current();
  return s ? static_cast<int>(s->touches().size()) : 0;
}

// An index out of range gives a touch with id -1 and phase Canceled instead of failing.
Touch Input::GetTouch(int index) {
  InputSystem* s = InputSystem::Current();
  if (!s || index < 0 || index >= static_cast<int>(s->touches().size()))
    return {-1, {}, {}, TouchPhase::Canceled};
  return s->touches()[static_cast<size_t>(index)];
}

bool Input::GetMouseButton(int button) {
  InputSystem* s = InputSystem::Current();
  return s && s->mouseHeld(button);
}

bool Input::GetMouseButtonDown(int button) {
  InputSystem* s = InputSystem::Current();
  return s && s->mouseDown(button);
}

bool Input::GetMouseButtonUp(int button) {
  InputSystem* s = InputSystem::Current();
  return s && s->mouseUp(button);
}

bool Input::GetMouseButtonCanceled(int button) {
  InputSystem* s = InputSystem::Current();
  return s && s->mouseCanceled(button);
}

Vector2 Input::mousePosition() {
  InputSystem* s = InputSystem::Current();
  return s ? s->mousePosition() : Vector2{};
}

bool Input::mousePresent() {
  InputSystem* s = InputSystem::Current();
  return s ? s->mousePresent() : false;
}

float Input::mouseScrollDelta() {
  InputSystem* s = InputSystem::Current();
  return s ? s->wheel() : 0.0f;
}

bool Input::GetKey(Key key) {
  InputSystem* s = InputSystem::Current();
  return s && key != Key::None && s->keyHeld(key);
}

bool Input::GetKeyDown(Key key) {
  InputSystem* s = InputSystem::Current();
  return s && key != Key::None && s->keyDown(key);
}

bool Input::GetKeyUp(Key key) {
  InputSystem* s = InputSystem::Current();
  return s && key != Key::None && s->keyUp(key);
}

bool Input::backPressed() { return GetKeyDown(Key::Escape); }

const std::string& Input::inputString() {
  InputSystem* s = InputSystem::Current();
  return s ? s->inputString() : kNoText;
}

// Case is ignored. Letters, digits and function keys are computed as offsets, which needs A to Z,
// Alpha0 to Alpha9 and F1 to F12 to be consecutive in Key.
Key Input::KeyFromName(std::string_view name) {
  std::string n;
  for (char c : name) n += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  if (n.size() == 1 && n[0] >= 'a' && n[0] <= 'z')
    return static_cast<Key>(static_cast<int>(Key::A) + (n[0] - 'a'));
  if (n.size() == 1 && n[0] >= '0' && n[0] <= '9')
    return static_cast<Key>(static_cast<int>(Key::Alpha0) + (n[0] - '0'));
  // "f12" gives 12 and so F1 + 11, while "f0" and "f13" give None. A lone "f" was already taken as
  // a letter. Other two- or three-character names starting with f return None here, before the
  // table is consulted.
  if (n.size() >= 2 && n.size() <= 3 && n[0] == 'f') {
    int f = 0;
    for (size_t i = 1; i < n.size(); ++i) {
      if (n[i] < '0' || n[i] > '9') return Key::None;
      f = f * 10 + (n[i] - '0');
    }
    return f >= 1 && f <= 12 ? static_cast<Key>(static_cast<int>(Key::F1) + f - 1) : Key::None;
  }
  // Keep the size equal to the number of entries: a larger one adds blank names that an empty
  // input would match.
  static const std::array<std::pair<std::string_view, Key>, 20> kNames = {{
      {"escape", Key::Escape}, {"esc", Key::Escape}, {"back", Key::Back},
      {"return", Key::Return}, {"enter", Key::Return}, {"space", Key::Space},
      {"backspace", Key::Backspace}, {"delete", Key::Delete}, {"tab", Key::Tab},
      {"left", Key::Left}, {"right", Key::Right}, {"up", Key::Up}, {"down", Key::Down},
      {"home", Key::Home}, {"end", Key::End}, {"minus", Key::Minus}, {"equals", Key::Equals},
      {"plus", Key::Plus}, {"kp_plus", Key::KeypadPlus}, {"kp_minus", Key::KeypadMinus},
  }};
  for (const auto& [text, key] : kNames)
    if (n == text) return key;
  return Key::None;
}

}  // namespace wl
