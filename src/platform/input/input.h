#pragma once
// What the player is doing this frame: touches, mouse buttons and position, keys and the
// back key. The input system (input_system.h) fills this in at the start of every frame,
// before any component runs, from the events the window fed it or a test injected.
//
// Screen coordinates are pixels with the origin at the BOTTOM-LEFT of the window and y
// pointing up, as in the engine the game was designed on (SDL reports top-left, y down;
// see ScreenFromTopLeft). The camera converts them to world positions.
//
// Down and up flags last exactly one frame. A touch goes Began → Moved/Stationary … →
// Ended (or Canceled) and is gone the frame after. Without any real touch, a held left
// mouse button shows up as touch 0, so touch code also works with a mouse.

#include <string>
#include <string_view>

#include "platform/core/math.h"

namespace wl {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
  /// Small number that stays the same for one finger from Began to Ended: the lowest
  /// number not in use when the finger went down (0 for the first finger and the mouse).
  int fingerId = 0;
  /// Screen pixels, bottom-left origin.
  Vector2 position;
  /// Change of position since the previous frame (zero on Began).
  Vector2 deltaPosition;
  TouchPhase phase = TouchPhase::Began;
};

/// Keys the game reads. Escape and Back are the same key to every query (the device back
/// key reports as Escape in the engine the game was designed on): use backPressed().
enum class Key {
  None,
  Escape, Back, Return, Space, Backspace, Delete, Tab,
  Left, Right, Up, Down, Home, End,
  A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
  Alpha0, Alpha1, Alpha2, Alpha3, Alpha4, Alpha5, Alpha6, Alpha7, Alpha8, Alpha9,
  F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
  /// The main keyboard's '-', '=' (unshifted '+' on most layouts) and '+' (its own key on
  /// some layouts), and the keypad's '+' and '-'.
  Minus, Equals, Plus, KeypadPlus, KeypadMinus,
  Count
};

class Input {
 public:
  /// Touches of this frame, in the order their fingers went down.
  static int touchCount();
  /// The touch at `index` (0 … touchCount() − 1). Out of range: fingerId −1, phase
  /// Canceled, so a stray read never looks like a new press.
  static Touch GetTouch(int index);

  /// Mouse button held this frame: 0 left, 1 right, 2 middle.
  static bool GetMouseButton(int button);
  /// Pressed in this frame (true for exactly one frame per press).
  static bool GetMouseButtonDown(int button);
  /// Released in this frame.
  static bool GetMouseButtonUp(int button);
  /// Released in this frame because the window lost the focus: no tap of the player's.
  static bool GetMouseButtonCanceled(int button);
  /// Last known pointer position: screen pixels, bottom-left origin.
  static Vector2 mousePosition();
  /// Whether a mouse is attached (true on desktop; the app clears it on touch devices).
  static bool mousePresent();
  /// Wheel turned in this frame, in notches (fractions from smooth wheels and touchpads):
  /// positive away from the player ("up"), negative towards. 0 when it did not turn.
  static float mouseScrollDelta();

  static bool GetKey(Key key);
  /// Pressed in this frame (true for exactly one frame per press).
  static bool GetKeyDown(Key key);
  static bool GetKeyUp(Key key);
  /// The back key (Escape, or the device's back button) went down in this frame.
  static bool backPressed();
  /// Text typed in this frame (UTF-8), for input fields; empty when none.
  static const std::string& inputString();

  /// A top-left pixel position (SDL's) as a bottom-left one, on a screen `screenHeight`
  /// pixels high; the conversion is its own inverse.
  static Vector2 ScreenFromTopLeft(Vector2 topLeft, float screenHeight) {
    return {topLeft.x, screenHeight - topLeft.y};
  }
  static Vector2 TopLeftFromScreen(Vector2 screen, float screenHeight) {
    return ScreenFromTopLeft(screen, screenHeight);
  }

  /// The key named in a script ("back", "escape", "space", "a", "f1", "0", "minus",
  /// "equals", "plus", "kp_plus", "kp_minus" …; any case);
  /// Key::None when unknown.
  static Key KeyFromName(std::string_view name);
};

}  // namespace wl
