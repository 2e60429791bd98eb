/*
 * Fills the labels of a toast and runs out its time in a coroutine, with `isClosed` telling that
 * coroutine whether onClose has already scheduled the removal.
 */
#include "uikit/toast_control.h"

#include "platform/core/game_object.h"
#include "platform/ui/label.h"
#include "uikit/ui_kit.h"
#include "uikit/words.h"

namespace wl {

void ToastControl::Start() { StartRoutine(Run()); }

Routine ToastControl::Run() {
  isClosed = false;
  const std::string shown =
      textStr.empty() ? Words::Text("NothingToShow", "nothing to show") : textStr;
  for (Transform* bg : transform()->children()) {
    if (bg->gameObject()->name != "BG") continue;
    for (Transform* text : bg->children())
      if (text->gameObject()->name == "Text")
        UiKit::SetText(text->gameObject()->GetComponent<Label>(), shown);
  }
  co_await WaitSeconds(time);
  // After a close the object is already due to go, so no second Destroy is scheduled.
  if (!isClosed) Destroy(gameObject(), 1);
}

void ToastControl::onClose() {
  isClosed = true;
  Destroy(gameObject(), 1);
}

WL_REGISTER_COMPONENT(ToastControl);

}  // namespace wl
