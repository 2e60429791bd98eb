/*
 * Opens the confirm dialog from its template and fills it through the DialogConfirmControl on it.
 * Both overloads of show share one helper that stores the callbacks and sets the title, content
 * and close button; the longer overload then sets up the two answer buttons. Callbacks are moved
 * down the chain to the control, which runs them later.
 */
#include "uikit/dialog_confirm.h"

#include "uikit/dialog_confirm_control.h"
#include "uikit/ui_kit.h"

namespace wl {

namespace {
DialogConfirmControl* Open(const std::string& title, const Text& text, bool isShowClose,
                           std::function<void()> actionYes, std::function<void()> actionNo) {
  GameObject* dialog = UiKit::OpenDialog(DialogConfirm::kTemplate, DialogConfirm::kName);
  if (!dialog) return nullptr;
  DialogConfirmControl* c = dialog->GetComponent<DialogConfirmControl>();
  if (!c) return nullptr;
  c->setAction(std::move(actionYes), std::move(actionNo));
  c->setTitle(title);
  c->setText(text);
  c->setVisiableButtonClose(isShowClose);
  return c;
}
}  // namespace

bool DialogConfirm::show(const std::string& title, const Text& text, bool isShowClose,
                         std::function<void()> actionYes, std::function<void()> actionNo) {
  return Open(title, text, isShowClose, std::move(actionYes), std::move(actionNo)) != nullptr;
}

bool DialogConfirm::show(const std::string& title, const Text& text, bool isShowClose,
                         std::function<void()> actionYes, std::function<void()> actionNo,
                         const Text& text1, int iconIndex1, int bgIndex1, const Text& text2,
                         int iconIndex2, int bgIndex2) {
  // Asked before the callbacks are moved away, since a moved-from std::function no longer tells
  // whether it held one.
  const bool hasNo = static_cast<bool>(actionNo);
  DialogConfirmControl* c =
      Open(title, text, isShowClose, std::move(actionYes), std::move(actionNo));
  if (!c) return false;
  c->setButtonYes(text1, iconIndex1, bgIndex1);
  // setAction hid the No button already when there is no No callback.
  if (hasNo) c->setButtonNo(text2, iconIndex2, bgIndex2);
  return true;
}

}  // namespace wl
