/*
 * Fills the confirm dialog and turns its presses into one way of closing. The setters write to the
 * template's labels, images and buttons, and the two button setters share SetButton. Yes, No and
 * Close all end in Finish, differing just in the callback they pass, and closing_ lets the first
 * one through.
 */
#include "uikit/dialog_confirm_control.h"

#include "platform/core/log.h"
#include "uikit/ui_control.h"
#include "uikit/ui_kit.h"

namespace wl {

namespace {
// The two sprite lists of the interface root; a bad index is the caller's fault and
// leaves the picture as it is.
const Sprite* Pick(const std::vector<Sprite>& list, int index, const char* what) {
  // Index 2 of a two-sprite list is logged and gives null, which makes SetButton skip that
  // picture.
  if (index < 0 || index >= static_cast<int>(list.size())) {
    Log::Error(std::string("DialogConfirm: no ") + what + " " + std::to_string(index));
    return nullptr;
  }
  return &list[static_cast<size_t>(index)];
}
}  // namespace

void DialogConfirmControl::Start() { UiKit::FadeIn(gameObject()); }

void DialogConfirmControl::setAction(std::function<void()> y, std::function<void()> n) {
  actionYes = std::move(y);
  actionNo = std::move(n);
  // This hides but does not show: a callback given later does not bring the button back.
  if (!actionNo && buttonNo) buttonNo->SetActive(false);
}

void DialogConfirmControl::SetButton(GameObject* button, Label* caption, Image* icon,
                                     const Text& text, int iconIndex, int bgIndex) {
  UIControl* root = UIControl::instane.get();
  if (caption && text) UiKit::SetText(caption, *text);
  if (icon) {
    // -1 hides the icon. With no interface root or a bad index, neither its sprite nor its
    // visibility changes.
    if (iconIndex == -1) {
      icon->gameObject()->SetActive(false);
    } else if (const Sprite* s = root ? Pick(root->iconList, iconIndex, "icon") : nullptr) {
      icon->sprite = *s;
      icon->gameObject()->SetActive(true);
    }
  }
  if (bgIndex != -1 && button) {
    Image* bg = button->GetComponent<Image>();
    if (const Sprite* s = root ? Pick(root->buttonBgList, bgIndex, "button background") : nullptr)
      if (bg) bg->sprite = *s;
  }
}

void DialogConfirmControl::setButtonYes(const Text& text, int iconIndex, int bgIndex) {
  SetButton(buttonYes.get(), btnYes_txt.get(), btnYes_icon.get(), text, iconIndex, bgIndex);
}

void DialogConfirmControl::setButtonNo(const Text& text, int iconIndex, int bgIndex) {
  if (!text) {
    if (buttonNo) buttonNo->SetActive(false);
    return;
  }
  SetButton(buttonNo.get(), btnNo_txt.get(), btnNo_icon.get(), text, iconIndex, bgIndex);
}

void DialogConfirmControl::setText(const Text& str) {
  if (str) UiKit::SetText(content.get(), *str);
}

void DialogConfirmControl::setTitle(const std::string& str) { UiKit::SetText(title.get(), str); }

void DialogConfirmControl::setVisiableButtonClose(bool isShow) {
  if (buttonClose) buttonClose->SetActive(isShow);
}

void DialogConfirmControl::Finish(const std::function<void()>& action) {
  if (closing_) return;
  // Set before the callback runs, so a press or Close reached from inside it returns at once and
  // the callback cannot run twice.
  closing_ = true;
  // The callback may load a scene or open the next dialog; it runs before the fade.
  if (action) action();
  UiKit::FadeOutAndDestroy(gameObject());
}

void DialogConfirmControl::onConfirmPostYes() { Finish(actionYes); }

void DialogConfirmControl::onConfirmPostNo() { Finish(actionNo); }

void DialogConfirmControl::Close() { Finish({}); }

WL_REGISTER_COMPONENT(DialogConfirmControl);

}  // namespace wl
