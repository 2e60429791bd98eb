/*
 * Opens, finds, ranks and fades the interface objects that are direct children of the root. Object
 * names serve as identity and child order as stacking order, so renaming or reordering children
 * changes what these checks report. The root is looked up through UIControl on each call, so no
 * state is kept here.
 */
#include "uikit/ui_kit.h"

#include <array>
#include <string_view>

#include "platform/core/resources.h"
#include "platform/tween/tweens.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/rect_transform.h"
#include "uikit/common_lib_toastand_dialog.h"
#include "uikit/ui_control.h"

namespace wl {

namespace {
// Every full-screen dialog the back key has to respect, by object name.
constexpr std::array<std::string_view, 13> kDialogs = {
    "DialogConfirm",  "DialogSetting",   "DialogRate",     "DialogPause",
    "VictoryDialog",  "DefeatMenu",      "DialogRankList", "DialogLanguage",
    "DialogUpgrade",  "DialogUpgradeOK", "DialogApps",     "ModeSelectPanel",
    "UnitBook"};

// Names are compared exactly, so a dialog opened under a name that is not in kDialogs goes
// unnoticed by AnyDialogOpen and IsTopDialog. An inactive dialog does not count as open.
bool IsDialog(const GameObject* go) {
  if (!go->activeSelf()) return false;
  for (std::string_view name : kDialogs)
    if (go->name == name) return true;
  return false;
}
}  // namespace

GameObject* UiKit::Root() {
  UIControl* root = UIControl::instane.get();
  return root ? root->gameObject() : nullptr;
}

GameObject* UiKit::FindChild(const std::string& name) {
  GameObject* root = Root();
  if (!root) return nullptr;
  for (Transform* child : root->transform()->children())
    if (child->gameObject()->name == name) return child->gameObject();
  return nullptr;
}

GameObject* UiKit::OpenDialog(const std::string& templateName, const std::string& name) {
  GameObject* root = Root();
  // FindChild also sees inactive children, so a hidden dialog of that name still blocks a second
  // one.
  if (!root || FindChild(name)) return nullptr;
  const GameObject* tpl = Resources::LoadTemplate(TemplatePath(templateName));
  if (!tpl) return nullptr;
  GameObject* dialog = Instantiate(tpl, root->transform());
  if (!dialog) return nullptr;
  dialog->transform()->SetLocalPosition({0, 0, 0});
  dialog->name = name;
  Place(dialog);
  return dialog;
}

bool UiKit::AnyDialogOpen() {
  GameObject* root = Root();
  if (!root) return false;
  for (Transform* child : root->transform()->children())
    if (IsDialog(child->gameObject())) return true;
  return false;
}

bool UiKit::IsTopDialog(const GameObject* dialog) {
  GameObject* root = Root();
  if (!root || !dialog) return false;
  const auto& children = root->transform()->children();
  bool seen = false;
  for (Transform* child : children) {
    if (child->gameObject() == dialog) {
      seen = true;
      continue;
    }
    // Only dialogs after `dialog` matter. With the active children DialogPause, a toast and
    // DialogConfirm, the pause dialog is not on top, but DialogConfirm is, and the toast is
    // ignored.
    if (seen && IsDialog(child->gameObject())) return false;
  }
  // False when `dialog` is not a direct child of the root.
  return seen;
}

void UiKit::FadeIn(GameObject* dialog) {
  CanvasGroup* group = dialog ? dialog->GetComponent<CanvasGroup>() : nullptr;
  if (!group) return;
  // Set at once, so that the dialog does not appear at full alpha before the tween begins.
  group->SetAlpha(0);
  Tweens::Fade(group, 1, CommonLib_ToastandDialog::durationAnimDialog).SetRealTime();
}

void UiKit::FadeOutAndDestroy(GameObject* dialog) {
  if (!dialog) return;
  CanvasGroup* group = dialog->GetComponent<CanvasGroup>();
  if (!group) {
    Destroy(dialog);
    return;
  }
  // The fade-in may still run; it must not pull the alpha back up.
  Tweens::KillAll(group);
  // While it fades out the dialog takes no more presses.
  group->interactable = false;
  // The completion holds a Ref and tests it, since the dialog may be destroyed by other means
  // during the fade.
  Ref<GameObject> target = dialog;
  Tweens::Fade(group, 0, CommonLib_ToastandDialog::durationAnimDialog)
      .SetRealTime()
      .OnComplete([target] {
        if (target) Destroy(target.get());
      });
}

void UiKit::Place(GameObject* object) {
  if (!object) return;
  if (RectTransform* rt = object->GetComponent<RectTransform>()) rt->Layout();
}

void UiKit::SetText(Label* label, const std::string& text) {
  if (!label) return;
  label->word.clear();
  label->SetText(text);
}

}  // namespace wl
