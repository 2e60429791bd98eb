#pragma once
// Short messages on the interface root that stay a few seconds and fade away. No queue:
// every toast shows at once and pushes the ones already on screen down. Fades run on game
// time, so a toast holds while the game is paused; the rising number of showInfo runs on
// real time. Every call does nothing without a registered interface root.
//
// Placement: a new toast starts at the centre of the screen (the interface root's
// position, which is the world origin while the camera rests there) and every toast moves
// down by the new one's height, at least 0.35 world units (0.8 for two-row toasts): a
// toast is taller than that at the game's interface scale, and a smaller step would stack
// three toasts into one unreadable smear. Each message toast is also written
// to the log as "Toast: <text>", so scripts and bug reports see what the player was told.

#include <string>

#include "platform/core/math.h"

namespace wl {

class Toast {
 public:
  static constexpr const char* kToast = "Brindlecove/Toast2";
  static constexpr const char* kToastBG = "Brindlecove/Toast";
  static constexpr const char* kToastInfo = "Brindlecove/ToastInfo";
  static constexpr const char* kToast3 = "Brindlecove/Toast3";
  static constexpr const char* kToastTwoRow = "Brindlecove/ToastTwoRow";
  /// The least a new toast moves the others down, world units.
  static constexpr float kShift = 0.35f;
  static constexpr float kShiftTwoRow = 0.8f;
  static constexpr float kHold = 3;
  static constexpr float kFade = 0.5f;
  /// Rise of showInfo, in the root's local units (reference pixels), over kInfoSeconds.
  static constexpr float kInfoRise = 50;
  static constexpr float kInfoSeconds = 1;

  /// One line in `color`, 3 s then a 0.5 s fade; from the pool when there is one, else
  /// from kToast.
  static void show(const std::string& str, Color color);
  /// One line on a backing plate (label on child 1); pushes down only "ToastBG" toasts.
  static void showBG(const std::string& str);
  /// Coloured text on a coloured plate, held `duration` − 0.5 s, then a 0.5 s fade.
  static void showToast2(const std::string& content, Color color_text, Color color_bg,
                         float duration);
  /// A title and a line, held `duration` − 0.5 s, then a 0.5 s fade; with `isShowClose`
  /// its close button removes it at once.
  static void showToastTwoRow(const std::string& title, const std::string& content,
                              Color color_title, Color color_content, float duration,
                              bool isShowClose);
  /// A number rising from world position `pos`: negative in red, else "+n" in yellow.
  static void showInfo(Vector3 pos, int value);
};

}  // namespace wl
