/*
 * Opens the language dialog at the interface root's origin, at most one at a time.
 */
#include "uikit/btn_language.h"

#include "uikit/ui_control.h"

namespace wl {

void BtnLanguage::ShowDialog() {
  UIControl* root = UIControl::instane.get();
  if (!root || !dialogLanguage) return;
  if (root->transform()->Find("DialogLanguage")) return;
  GameObject* dialog = Instantiate(dialogLanguage.get(), root->transform());
  dialog->transform()->SetLocalPosition({0, 0, 0});
  // The check above looks for this name; without it, dialogs could stack.
  dialog->name = "DialogLanguage";
}

WL_REGISTER_COMPONENT(BtnLanguage);

}  // namespace wl
