#pragma once
// The engine's input system: queues raw events (from the window's event pump, a test or
// the script driver) and, at the start of every frame, turns them into that frame's state
// that `Input` reports.
//
// One change per frame: a button, key or finger changes at most once in a frame, so a
// press is seen for at least one frame before its release. When a queued event would
// change one a second time, it and every event after it wait for the next frame, in
// order. So a tap queued at once (down, up) is down in one frame and up in the next.
//
// Positions given to Inject* are screen pixels with the origin at the bottom-left (as
// `Input` reports them); the Feed* calls take the window's own top-left coordinates.

#include <array>
#include <cstdint>
#include <deque>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/engine_system.h"
#include "platform/input/input.h"

namespace wl {

class InputSystem : public EngineSystem {
 public:
  static constexpr int kMouseButtons = 5;

  explicit InputSystem(Engine& engine);

  /// The input system of the current engine, or null when none runs.
  static InputSystem* Current();

  // --- Injection: tests and the script driver. Seen from the next frame on. ---
  /// `button`: 0 left, 1 right, 2 middle. The pointer moves to `screenPos` first.
  void InjectMouseButton(int button, bool down, Vector2 screenPos);
  void InjectMouseMove(Vector2 screenPos);
  /// A touch event for finger `fingerId` (a small number, see Touch::fingerId). Moved or
  /// Stationary for a finger that is not down starts it; Ended for one that is not down is
  /// ignored.
  void InjectTouch(int fingerId, TouchPhase phase, Vector2 screenPos);
  void InjectKey(Key key, bool down);
  void InjectText(std::string utf8);
  /// The wheel turned by `notches` (positive away from the player). Turns within one frame
  /// add up; a wheel never waits for the next frame.
  void InjectWheel(float notches);
  /// Left button down at `screenPos` in the next frame, up in the frame after.
  void InjectTap(Vector2 screenPos);
  /// Left button down at `from` in the next frame; then in each of `frames` (at least 1)
  /// frames the pointer moves an equal step towards `to`; up at `to` the frame after.
  void InjectDrag(Vector2 from, Vector2 to, int frames);
  /// Events injected after this wait at least one frame more than those before it.
  void InjectFrameBreak();

  // --- Feeding from the window's event pump (plain values: SDL stays in the app). ---
  /// `sdlButton` as SDL numbers buttons (1 left, 2 middle, 3 right, 4 and 5 extra);
  /// `x`, `y` in window coordinates from the top-left, `windowHeight` in the same units.
  void FeedMouseButton(int sdlButton, bool down, float x, float y, float windowHeight);
  void FeedMouseMove(float x, float y, float windowHeight);
  /// A finger event as SDL reports it: any 64-bit finger id, position normalised 0..1 from
  /// the top-left; mapped to small finger ids and to pixels of a `width` × `height` window.
  /// On touch devices, also feed SDL's mouse events made from touches as mouse events: code
  /// that reads the mouse then works, and they add no touch while real touches exist.
  void FeedTouch(int64_t deviceFingerId, TouchPhase phase, float normalizedX, float normalizedY,
                 float width, float height);
  void FeedKey(Key key, bool down);
  void FeedText(std::string utf8);
  /// A wheel event as SDL reports it: `y` notches, positive away from the player unless
  /// the system `flipped` it (natural scrolling), in which case SDL's sign is inverted.
  void FeedWheel(float y, bool flipped) { InjectWheel(flipped ? -y : y); }
  /// The window lost the focus: held buttons and keys are released and touches canceled.
  void FeedFocusLost();
  void SetMousePresent(bool present) { mousePresent_ = present; }
  /// Our key for an SDL keycode (SDL_Keycode value); Key::None for keys the game ignores.
  static Key KeyFromSdlKeycode(int32_t sdlKeycode);

  void FrameStart() override;

  // --- This frame's state, read through `Input`. ---
  const std::vector<Touch>& touches() const { return touches_; }
  bool mouseHeld(int button) const { return InRange(button) && held_[button]; }
  bool mouseDown(int button) const { return InRange(button) && down_[button]; }
  bool mouseUp(int button) const { return InRange(button) && up_[button]; }
  /// Released this frame by a lost focus, not by the player.
  bool mouseCanceled(int button) const { return InRange(button) && canceled_[button]; }
  Vector2 mousePosition() const { return mouse_; }
  bool mousePresent() const { return mousePresent_; }
  bool keyHeld(Key key) const { return keys_[Index(key)].held; }
  bool keyDown(Key key) const { return keys_[Index(key)].down; }
  bool keyUp(Key key) const { return keys_[Index(key)].up; }
  const std::string& inputString() const { return text_; }
  /// Notches the wheel turned this frame.
  float wheel() const { return wheel_; }
  /// Marks this frame's press of `key` as handled: for the rest of the frame it does not
  /// read as pressed. For overlays that take a key before the game does (a full-screen ad
  /// closing on the back key).
  void ConsumeKeyDown(Key key) { keys_[Index(key)].down = false; }
  /// Events not yet turned into frame state.
  size_t pending() const { return queue_.size(); }

 private:
  enum class Kind : uint8_t { MouseButton, MouseMove, Touch, Key, Text, Wheel, Break, FocusLost };
  struct Event {
    Kind kind;
    int code;  // button, finger or key
    bool down;
    TouchPhase phase;
    Vector2 position;
    std::string text;
    explicit Event(Kind k, int c = 0, bool d = false, TouchPhase p = TouchPhase::Began,
                   Vector2 pos = {}, std::string t = {})
        : kind(k), code(c), down(d), phase(p), position(pos), text(std::move(t)) {}
  };
  struct Finger {
    int id;
    Vector2 position;
    Vector2 previous;
    TouchPhase phase;
    bool touched;  // changed by an event this frame
  };
  struct KeyState {
    bool held = false, down = false, up = false, changed = false;
  };

  static bool InRange(int button) { return button >= 0 && button < kMouseButtons; }
  static size_t Index(Key key);
  static Key Canonical(Key key) { return key == Key::Back ? Key::Escape : key; }
  /// Applies one event; false when it must wait for the next frame.
  bool Apply(const Event& e);
  bool ApplyTouch(const Event& e);
  bool ReleaseAll();
  Finger* FindFinger(int id);
  void BuildTouches();

  std::deque<Event> queue_;
  std::vector<Finger> fingers_;  // real touches, in the order they went down
  std::vector<Touch> touches_;
  std::array<bool, kMouseButtons> held_{}, down_{}, up_{}, buttonChanged_{}, canceled_{};
  std::array<KeyState, static_cast<size_t>(Key::Count)> keys_{};
  Vector2 mouse_, mousePrevious_;
  float wheel_ = 0;
  bool mousePresent_ = true;
  std::string text_;
  std::vector<std::pair<int64_t, int>> deviceFingers_;  // SDL finger id → our finger id
};

}  // namespace wl
