#pragma once
// Shared steps of the kit's dialogs and toasts: the interface root they hang under, the
// one-of-a-kind check by object name, and the fades on real time.

#include <string>

#include "platform/core/game_object.h"
#include "platform/ui/label.h"

namespace wl {

class UiKit {
 public:
  /// Resource path of a kit template ("Brindlecove/Toast2" → "templates/Brindlecove/Toast2").
  static std::string TemplatePath(const std::string& name) { return "templates/" + name; }
  /// The registered interface root's object; null when none is registered.
  static GameObject* Root();
  /// The root's direct child named `name` (active or not); null when there is none.
  static GameObject* FindChild(const std::string& name);
  /// Opens a dialog: when the root exists and has no child named `name`, creates the
  /// template at `templateName` ("Brindlecove/DialogPause") as its child at local position
  /// (0, 0, 0) and names it. Null when nothing was opened (no root, already open, or the
  /// template is missing).
  static GameObject* OpenDialog(const std::string& templateName, const std::string& name);
  /// Whether a dialog of the kit or the battle is open under the root (any of them, as the
  /// back key needs to know).
  static bool AnyDialogOpen();
  /// Whether `dialog` is the topmost open dialog under the root (no dialog after it).
  static bool IsTopDialog(const GameObject* dialog);

  /// Sets the alpha of the canvas group on `dialog` to 0 and fades it to 1 over the kit's
  /// dialog time, in real time. Nothing without a canvas group.
  static void FadeIn(GameObject* dialog);
  /// Fades the canvas group to 0 over the dialog time in real time, then destroys `dialog`
  /// (at once without a canvas group).
  static void FadeOutAndDestroy(GameObject* dialog);
  /// Lays a new interface object out at once (its anchors become its position), so that
  /// moves made before the next layout pass are kept rather than overwritten by it.
  static void Place(GameObject* object);
  /// Shows `text` on a label that code fills: its word id is dropped, so a language change
  /// does not put the template's word back.
  static void SetText(Label* label, const std::string& text);
};

}  // namespace wl
