#pragma once
// The interface's pointer pass: each frame, after input and the layout, the pointer's press
// and release become Selectable::OnPointerDown/OnPointerUp on the control under it
// (UiRaycast's topmost object, or the nearest control above it in the hierarchy). An
// object on top without a control swallows the press, so a panel blocks the buttons under
// it. A release over the pressed control is a click (Button), a flip (Toggle) or a focus
// (InputField); while the pointer holds a control, OnDrag follows it (a slider's value, a
// list's scroll); typed text, Backspace and Return go to the focused input field, and a
// press anywhere else ends its edit.
//
// One pointer at a time: the first finger (or the mouse, which Input reports as touch 0)
// that goes down owns the pass until it goes up; other fingers are ignored meanwhile.

#include <functional>
#include <string>

#include "platform/core/engine_system.h"
#include "platform/core/math.h"
#include "platform/core/object.h"

namespace wl {

class Engine;
class GameObject;
class Selectable;
class InputField;

/// One frame of the pointer and the keyboard as the pass reads them.
struct UiPointerFrame {
  /// Screen pixels, origin at the bottom-left (as Input reports them).
  Vector2 position;
  bool held = false;   ///< the pointer is down (it is also down in the frame it went down)
  bool down = false;   ///< it went down in this frame
  bool up = false;     ///< it went up (or was cancelled) in this frame
  bool canceled = false;  ///< the up came from a lost focus: nothing is clicked
  std::string typed;   ///< text typed in this frame, UTF-8
  bool backspace = false;
  bool submit = false;  ///< Return went down
};

class UiInput : public EngineSystem {
 public:
  /// Fills in this frame's pointer and keys.
  using Source = std::function<void(UiPointerFrame&)>;

  explicit UiInput(Engine& engine);
  ~UiInput() override;

  /// The pass of the current engine, or null.
  static UiInput* Current();

  /// Where frames come from; empty (the default) reads Input. Tests may feed frames here.
  void SetSource(Source source);
  /// Runs the pass on one frame (FrameStart does this with the source's frame).
  void Process(const UiPointerFrame& frame);

  void FrameStart() override;

  /// The control being held, or null.
  Selectable* pressed() const;
  /// The input field being edited, or null.
  InputField* focused() const;
  /// Whether this frame's press landed on the interface (world taps should ignore it).
  bool pressedOnUi() const { return pressedOnUi_; }

  /// The control that handles a press on `hit`: `hit` or its nearest ancestor with an
  /// enabled Selectable; null when there is none.
  static Selectable* ControlFor(GameObject* hit);
  /// The screen point (bottom-left origin) at the centre of an interface object's
  /// rectangle, through the main camera; false without a camera or rect transform.
  static bool ScreenCentre(const GameObject* object, Vector2& screen);

 private:
  void ReadInput(UiPointerFrame& frame);

  Source source_;
  UiPointerFrame frame_;
  Ref<Selectable> pressed_;
  Ref<InputField> focused_;
  int finger_ = -1;  // the touch that owns the pointer
  bool pressedOnUi_ = false;
};

}  // namespace wl
