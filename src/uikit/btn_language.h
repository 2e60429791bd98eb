#pragma once

#include "platform/core/component.h"
#include "platform/core/game_object.h"
#include "platform/core/type_registry.h"

namespace wl {

/// Opens the language dialog under the interface root.
class BtnLanguage : public Component {
 public:
  /// The dialog template ("res:templates/DialogLanguage").
  Ref<GameObject> dialogLanguage;

  /// Creates the dialog as "DialogLanguage" under the interface root, unless there is no
  /// root, no template, or the root already has a child of that name.
  void ShowDialog();

  static void Describe(TypeBuilder<BtnLanguage>& t) {
    t.Field("dialogLanguage", &BtnLanguage::dialogLanguage)
        .Message("ShowDialog", &BtnLanguage::ShowDialog);
  }
};

}  // namespace wl
