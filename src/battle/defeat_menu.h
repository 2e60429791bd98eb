#pragma once
// The defeat menu: fades in on real time; its buttons (restart, back to the menu) are
// named buttons of its template.

#include "platform/core/component.h"
#include "platform/core/type_registry.h"

namespace wl {

class DefeatMenu : public Component {
 public:
  static constexpr const char* kTemplate = "Brindlecove/DefeatMenu";
  static constexpr const char* kName = "DefeatMenu";

  /// Opens the menu under the interface root unless one is open (or there is no root).
  static void Show();

  static void Describe(TypeBuilder<DefeatMenu>&) {}

 protected:
  void Start() override;
};

}  // namespace wl
