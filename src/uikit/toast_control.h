#pragma once
// A self-timed toast: shows its text on every "BG/Text" label below it, waits `time` game
// seconds and removes itself a second later, unless it was closed meanwhile (closing also
// removes it a second later). setText and setTime are called before its first frame.

#include <string>

#include "platform/core/component.h"
#include "platform/core/type_registry.h"

namespace wl {

class ToastControl : public Component {
 public:
  bool isClosed = false;
  std::string textStr;
  float time = 0;

  void setText(const std::string& str) { textStr = str; }
  void setTime(float t) { time = t; }
  void onClose();

  static void Describe(TypeBuilder<ToastControl>& t) {
    t.Field("textStr", &ToastControl::textStr)
        .Field("time", &ToastControl::time)
        .State("isClosed", &ToastControl::isClosed)
        .Message("onClose", &ToastControl::onClose);
  }

 protected:
  void Start() override;

 private:
  Routine Run();
};

}  // namespace wl
