/*
 * Queues raw input events and, once per frame, turns as many of them as fit into the state that
 * the queries read. The Inject calls only append to the queue; the Feed calls convert window
 * coordinates, button numbers and finger ids first and end in the same queue. FrameStart clears
 * the one-frame flags, hands events in order to Apply until one has to wait or a break ends the
 * frame, and rebuilds the touch list last. An event that Apply refuses stays at the front, so
 * order is kept across frames.
 */
#include "platform/input/input_system.h"

#include <SDL_keycode.h>

#include <algorithm>
#include <memory>

#include "platform/core/engine.h"

namespace wl {

namespace {
// Input runs first in every frame, before anything else reads state.
const bool registered = EngineSystems::Register(
    0, [](Engine& e) { return std::make_unique<InputSystem>(e); });
}  // namespace

// The cast counts as a use of the constant, which exists only for the side effect of its
// initialiser.
InputSystem::InputSystem(Engine&) { (void)registered; }

InputSystem* InputSystem::Current() {
  Engine* e = Engine::Current();
  return e ? e->GetSystem<InputSystem>() : nullptr;
}

size_t InputSystem::Index(Key key) {
  // A value outside the enum lands on slot 0, that of Key::None. InjectKey never queues that key,
  // so the slot always reads as not pressed.
  auto i = static_cast<size_t>(Canonical(key));
  return i < static_cast<size_t>(Key::Count) ? i : 0;
}

// --- Injection ------------------------------------------------------------------------

void InputSystem::InjectMouseButton(int button, bool down, Vector2 screenPos) {
  queue_.emplace_back(Kind::MouseButton, button, down, TouchPhase::Began, screenPos);
}

void InputSystem::InjectMouseMove(Vector2 screenPos) {
  queue_.emplace_back(Kind::MouseMove, 0, false, TouchPhase::Began, screenPos);
}

void InputSystem::InjectTouch(int fingerId, TouchPhase phase, Vector2 screenPos) {
  queue_.emplace_back(Kind::Touch, fingerId, false, phase, screenPos);
}

void InputSystem::InjectKey(Key key, bool down) {
  if (key == Key::None || key == Key::Count) return;
  // Back becomes Escape before it is queued, so both share one KeyState and pressing one while the
  // other is held is no second press.
  queue_.emplace_back(Kind::Key, static_cast<int>(Canonical(key)), down);
}

void InputSystem::InjectText(std::string utf8) {
  if (utf8.empty()) return;
  queue_.emplace_back(Kind::Text, 0, false, TouchPhase::Began, Vector2{}, std::move(utf8));
}

void InputSystem::InjectWheel(float notches) {
  if (notches == 0 || !(notches == notches)) return;  // nothing turned, or not a number
  // The notches travel in the y of the position, which is where Apply picks them up for a wheel
  // event.
  queue_.emplace_back(Kind::Wheel, 0, false, TouchPhase::Began, Vector2{0, notches});
}

void InputSystem::InjectTap(Vector2 screenPos) {
  InjectMouseButton(0, true, screenPos);
  InjectMouseButton(0, false, screenPos);
}

void InputSystem::InjectDrag(Vector2 from, Vector2 to, int frames) {
  frames = std::max(frames, 1);
  InjectMouseButton(0, true, from);
  for (int i = 1; i <= frames; ++i) {
    InjectFrameBreak();
    // Each step is computed from the start instead of added to the last one, so rounding does not
    // build up. From x 0 to 100 in 4 frames gives 25, 50, 75 and 100.
    InjectMouseMove(from + (to - from) * (static_cast<float>(i) / static_cast<float>(frames)));
  }
  InjectFrameBreak();
  InjectMouseButton(0, false, to);
}

void InputSystem::InjectFrameBreak() { queue_.emplace_back(Kind::Break); }

// --- Feeding from the window --------------------------------------------------------

void InputSystem::FeedMouseButton(int sdlButton, bool down, float x, float y,
                                  float windowHeight) {
  // SDL: 1 left, 2 middle, 3 right; ours: 0 left, 1 right, 2 middle.
  int button = sdlButton == 2 ? 2 : sdlButton == 3 ? 1 : sdlButton - 1;
  // The extra buttons 4 and 5 have become 3 and 4, the last valid indices. Any number outside the
  // range is still queued, and Apply discards it.
  InjectMouseButton(button, down, Input::ScreenFromTopLeft({x, y}, windowHeight));
}

void InputSystem::FeedMouseMove(float x, float y, float windowHeight) {
  InjectMouseMove(Input::ScreenFromTopLeft({x, y}, windowHeight));
}

void InputSystem::FeedTouch(int64_t deviceFingerId, TouchPhase phase, float normalizedX,
                            float normalizedY, float width, float height) {
  auto it = std::find_if(deviceFingers_.begin(), deviceFingers_.end(),
                         [&](const auto& p) { return p.first == deviceFingerId; });
  if (it == deviceFingers_.end()) {
    // Happens when the finger was forgotten by FeedFocusLost, which already queued its cancel.
    if (phase == TouchPhase::Ended || phase == TouchPhase::Canceled) return;
    // The lowest number no finger holds, so the first finger is always 0.
    int id = 0;
    while (std::any_of(deviceFingers_.begin(), deviceFingers_.end(),
                       [&](const auto& p) { return p.second == id; }))
      ++id;
    deviceFingers_.emplace_back(deviceFingerId, id);
    it = deviceFingers_.end() - 1;
    // A motion from an unknown finger, such as one still resting on the screen after a focus loss,
    // has to start a new touch.
    phase = TouchPhase::Began;
  }
  int id = it->second;
  // The number is free again at once. If a new finger takes it in the same frame, ApplyTouch holds
  // that press back until the ended touch has been reported and removed.
  if (phase == TouchPhase::Ended || phase == TouchPhase::Canceled) deviceFingers_.erase(it);
  // Flips y while it is still normalised: 0.25 from the top of an 800 pixel window becomes 600
  // from the bottom.
  Vector2 pixels{normalizedX * width, (1 - normalizedY) * height};
  InjectTouch(id, phase, pixels);
}

void InputSystem::FeedKey(Key key, bool down) { InjectKey(key, down); }
void InputSystem::FeedText(std::string utf8) { InjectText(std::move(utf8)); }

void InputSystem::FeedFocusLost() {
  // The map is emptied now although the cancel waits in the queue. Fingers fed later are queued
  // behind that cancel, so reusing their numbers cannot mix old and new touches.
  deviceFingers_.clear();
  queue_.emplace_back(Kind::FocusLost);
}

Key InputSystem::KeyFromSdlKeycode(int32_t k) {
  // The three range mappings need the letters, digits and function keys of Key to stay consecutive
  // and in this order; inserting a key among them would shift the results.
  if (k >= SDLK_a && k <= SDLK_z)
    return static_cast<Key>(static_cast<int>(Key::A) + (k - SDLK_a));
  if (k >= SDLK_0 && k <= SDLK_9)
    return static_cast<Key>(static_cast<int>(Key::Alpha0) + (k - SDLK_0));
  if (k >= SDLK_F1 && k <= SDLK_F12)
    return static_cast<Key>(static_cast<int>(Key::F1) + (k - SDLK_F1));
  switch (k) {
    case SDLK_ESCAPE: return Key::Escape;
    case SDLK_AC_BACK: return Key::Back;
    case SDLK_RETURN: case SDLK_KP_ENTER: return Key::Return;
    case SDLK_SPACE: return Key::Space;
    case SDLK_BACKSPACE: return Key::Backspace;
    case SDLK_DELETE: return Key::Delete;
    case SDLK_TAB: return Key::Tab;
    case SDLK_LEFT: return Key::Left;
    case SDLK_RIGHT: return Key::Right;
    case SDLK_UP: return Key::Up;
    case SDLK_DOWN: return Key::Down;
    case SDLK_HOME: return Key::Home;
    case SDLK_END: return Key::End;
    case SDLK_MINUS: return Key::Minus;
    case SDLK_EQUALS: return Key::Equals;
    case SDLK_PLUS: return Key::Plus;
    case SDLK_KP_PLUS: return Key::KeypadPlus;
    case SDLK_KP_MINUS: return Key::KeypadMinus;
    default: return Key::None;
  }
}

// --- Frame ----------------------------------------------------------------------------

void InputSystem::FrameStart() {
  // These fingers were reported as ended during the previous frame, so they can go now. Doing it
  // before the queue is read lets a waiting press reuse the number.
  std::erase_if(fingers_, [](const Finger& f) {
    return f.phase == TouchPhase::Ended || f.phase == TouchPhase::Canceled;
  });
  for (Finger& f : fingers_) {
    f.previous = f.position;
    f.phase = TouchPhase::Stationary;
    f.touched = false;
  }
  down_.fill(false);
  up_.fill(false);
  buttonChanged_.fill(false);
  canceled_.fill(false);
  for (KeyState& k : keys_) k.down = k.up = k.changed = false;
  text_.clear();
  wheel_ = 0;
  mousePrevious_ = mouse_;

  while (!queue_.empty()) {
    // A break is used up by the frame it ends, and what follows it stays queued for the next one.
    if (queue_.front().kind == Kind::Break) {
      queue_.pop_front();
      break;
    }
    if (!Apply(queue_.front())) break;
    queue_.pop_front();
  }

  // Compares net movement over the whole frame, so a finger that left and came back to the same
  // pixel stays Stationary.
  for (Finger& f : fingers_)
    if (f.phase == TouchPhase::Stationary && !(f.position == f.previous))
      f.phase = TouchPhase::Moved;
  BuildTouches();
}

bool InputSystem::Apply(const Event& e) {
  switch (e.kind) {
    case Kind::MouseMove:
      mouse_ = e.position;
      return true;
    case Kind::MouseButton: {
      // True here means discarded. Returning false would leave the event at the front and block
      // the queue for good.
      if (!InRange(e.code)) return true;
      auto b = static_cast<size_t>(e.code);
      if (held_[b] == e.down) {
        mouse_ = e.position;
        return true;
      }
      // Checked before the pointer moves, so a click that has to wait does not drag this frame's
      // position along.
      if (buttonChanged_[b]) return false;
      mouse_ = e.position;
      held_[b] = e.down;
      (e.down ? down_ : up_)[b] = true;
      buttonChanged_[b] = true;
      return true;
    }
    case Kind::Touch:
      return ApplyTouch(e);
    case Kind::Key: {
      KeyState& k = keys_[Index(static_cast<Key>(e.code))];
      // A repeated down or up is dropped and never counts as a new press.
      if (k.held == e.down) return true;
      if (k.changed) return false;
      k.held = e.down;
      (e.down ? k.down : k.up) = true;
      k.changed = true;
      return true;
    }
    case Kind::Text:
      text_ += e.text;
      return true;
    case Kind::Wheel:
      wheel_ += e.position.y;
      return true;
    case Kind::FocusLost:
      return ReleaseAll();
    case Kind::Break:
      return true;
  }
  return true;
}

bool InputSystem::ApplyTouch(const Event& e) {
  Finger* f = FindFinger(e.code);
  switch (e.phase) {
    case TouchPhase::Began:
    case TouchPhase::Moved:
    case TouchPhase::Stationary:
      if (!f) {
        fingers_.push_back({e.code, e.position, e.position, TouchPhase::Began, true});
        return true;
      }
      // A finger seen only this frame shows its Began before it moves; one that ended
      // this frame comes back as a new touch next frame.
      if (f->phase == TouchPhase::Began || f->phase == TouchPhase::Ended ||
          f->phase == TouchPhase::Canceled)
        return false;
      f->position = e.position;
      f->touched = true;
      return true;
    case TouchPhase::Ended:
    case TouchPhase::Canceled:
      if (!f || f->phase == TouchPhase::Ended || f->phase == TouchPhase::Canceled) return true;
      // The finger went down in this very frame, so its end waits and Began is seen first.
      if (f->phase == TouchPhase::Began) return false;
      f->position = e.position;
      f->phase = e.phase;
      f->touched = true;
      return true;
  }
  return true;
}

bool InputSystem::ReleaseAll() {
  // Whatever already changed this frame keeps its change; the release comes next frame.
  bool busy = std::any_of(buttonChanged_.begin(), buttonChanged_.end(), [](bool b) { return b; }) ||
              std::any_of(keys_.begin(), keys_.end(), [](const KeyState& k) { return k.changed; }) ||
              std::any_of(fingers_.begin(), fingers_.end(),
                          [](const Finger& f) { return f.phase == TouchPhase::Began; });
  // All or nothing: if one item has to wait, everything is released together in a later frame, and
  // events behind the focus loss wait too.
  if (busy) return false;
  for (size_t b = 0; b < held_.size(); ++b)
    if (held_[b]) {
      held_[b] = false;
      up_[b] = true;
      canceled_[b] = true;
      buttonChanged_[b] = true;
    }
  for (KeyState& k : keys_)
    if (k.held) {
      k.held = false;
      k.up = true;
      k.changed = true;
    }
  for (Finger& f : fingers_)
    if (f.phase != TouchPhase::Ended) f.phase = TouchPhase::Canceled;
  return true;
}

InputSystem::Finger* InputSystem::FindFinger(int id) {
  for (Finger& f : fingers_)
    if (f.id == id) return &f;
  return nullptr;
}

void InputSystem::BuildTouches() {
  touches_.clear();
  for (const Finger& f : fingers_) {
    Vector2 delta = f.phase == TouchPhase::Began ? Vector2{} : f.position - f.previous;
    touches_.push_back({f.id, f.position, delta, f.phase});
  }
  if (!touches_.empty()) return;
  // No real touch: a held (or just released) left button is touch 0.
  if (!held_[0] && !up_[0]) return;
  Touch t;
  t.fingerId = 0;
  t.position = mouse_;
  if (down_[0]) {
    t.phase = TouchPhase::Began;
  } else {
    t.deltaPosition = mouse_ - mousePrevious_;
    // One button changes at most once per frame, so without a press here the button is either just
    // released or still held.
    t.phase = up_[0] ? (canceled_[0] ? TouchPhase::Canceled : TouchPhase::Ended)
                     : (t.deltaPosition == Vector2{} ? TouchPhase::Stationary : TouchPhase::Moved);
  }
  touches_.push_back(t);
}

}  // namespace wl
