/*
 * Opens and runs a yes-or-no dialog with two pictures. Show creates it from the template and
 * returns the controller, on which the caller then sets texts, pictures and callbacks. The static
 * flag isShowingDialogConfirm is raised while the dialog lives and lowered in OnDestroy, so it
 * stays up through the fade that onClose starts.
 */
#include "towers/dialog_upgrade.h"

#include <vector>

#include "platform/ui/button.h"
#include "towers/icon_tower_level.h"
#include "towers/upgrade_item.h"
#include "uikit/common_lib_toastand_dialog.h"
#include "uikit/ui_kit.h"

namespace wl {

namespace {
// Destroys the direct children whose name passes `pred`. They are collected first, so the child
// list is not changed while it is being walked.
template <class Pred>
void DestroyChildren(GameObject* go, Pred pred) {
  std::vector<GameObject*> doomed;
  for (Transform* child : go->transform()->children())
    if (pred(child->gameObject()->name)) doomed.push_back(child->gameObject());
  for (GameObject* d : doomed) Destroy(d);
}
}  // namespace

DialogUpgrade* DialogUpgrade::Show() {
  if (!UiKit::Root() || UiKit::FindChild(kName)) return nullptr;
  CommonLib_ToastandDialog::isShowingDialogConfirm = true;
  GameObject* dialog = UiKit::OpenDialog(kTemplate, kName);
  DialogUpgrade* d = dialog ? dialog->GetComponent<DialogUpgrade>() : nullptr;
  if (!d) {
    // A template without the controller would leave the back key blocked for good.
    CommonLib_ToastandDialog::isShowingDialogConfirm = false;
    if (dialog) Destroy(dialog);
  }
  return d;
}

void DialogUpgrade::Start() {
  CommonLib_ToastandDialog::isShowingDialogConfirm = true;
  UiKit::FadeIn(gameObject());
}

void DialogUpgrade::OnDisable() {
  // Dropping the callbacks releases what they captured, and a late click finds them empty and does
  // nothing.
  callbackYes = nullptr;
  callbackNo = nullptr;
}

void DialogUpgrade::OnDestroy() { CommonLib_ToastandDialog::isShowingDialogConfirm = false; }

void DialogUpgrade::setText(const std::string& str) {
  if (mess) UiKit::SetText(mess.get(), str);
}

void DialogUpgrade::setPrice(const std::string& str) {
  if (price) UiKit::SetText(price.get(), str);
}

void DialogUpgrade::setAction(std::function<void()> yes, std::function<void()> no) {
  callbackYes = std::move(yes);
  callbackNo = std::move(no);
}

void DialogUpgrade::setIcon(GameObject* icon, GameObject* icon2) {
  Transform* holder = iconPos.get();
  if (!holder) return;
  if (icon) {
    // The changes below are made to the copy, so the caller's icon stays as it was.
    GameObject* copy = Instantiate(icon, holder);
    copy->transform()->SetLocalPosition({-iconOffset, 0, 0});
    copy->transform()->SetLocalScale({iconScale, iconScale, iconScale});
    if (IconTowerLevel* c = copy->GetComponent<IconTowerLevel>()) c->SetEnabled(false);
    DestroyChildren(copy, [](const std::string& n) { return n == "Lv"; });
  }
  if (icon2) {
    GameObject* copy = Instantiate(icon2, holder);
    // Mirrors the icon: x is 50 here and -50 there by default. The item keeps its own scale.
    copy->transform()->SetLocalPosition({iconOffset, 0, 0});
    if (Button* b = copy->GetComponent<Button>()) b->SetEnabled(false);
    if (UpgradeItem* c = copy->GetComponent<UpgradeItem>()) c->SetEnabled(false);
    DestroyChildren(copy, [](const std::string& n) {
      // The price must match exactly, the sparkle only in part, so a name with something added,
      // such as effectItemUpgrade(Clone), is caught too.
      return n == "Price" || n.find("effectItemUpgrade") != std::string::npos;
    });
  }
}

void DialogUpgrade::onConfirmPostYes() {
  if (callbackYes) callbackYes();
}

void DialogUpgrade::onClose() {
  // The object lives on during the fade, so without this latch a second tap would run callbackNo
  // again.
  if (closing_) return;
  closing_ = true;
  if (callbackNo) callbackNo();
  UiKit::FadeOutAndDestroy(gameObject());
}

WL_REGISTER_COMPONENT(DialogUpgrade);

}  // namespace wl
