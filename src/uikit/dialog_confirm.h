#pragma once
// The kit's yes/no question. One at a time: while a "DialogConfirm" is open under the
// interface root, further calls change nothing (the first call's texts and callbacks stay).

#include <functional>
#include <string>

#include "battle/event_manager.h"

namespace wl {

class DialogConfirm {
 public:
  static constexpr const char* kTemplate = "Brindlecove/DialogConfirm";
  static constexpr const char* kName = "DialogConfirm";

  /// Opens the dialog with the template's button captions, icons and backgrounds. `text`
  /// none keeps the template's content text; an empty `actionNo` hides the No button.
  /// False when nothing opened (no interface root, one already open, no template).
  static bool show(const std::string& title, const Text& text, bool isShowClose,
                   std::function<void()> actionYes, std::function<void()> actionNo);
  /// The same with the captions, icons (−1: none) and backgrounds (−1: the template's) of
  /// both buttons: icons and backgrounds index the interface root's iconList and
  /// buttonBgList. `text2` none hides the No button.
  static bool show(const std::string& title, const Text& text, bool isShowClose,
                   std::function<void()> actionYes, std::function<void()> actionNo,
                   const Text& text1, int iconIndex1, int bgIndex1, const Text& text2,
                   int iconIndex2, int bgIndex2);
};

}  // namespace wl
