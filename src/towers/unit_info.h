#pragma once
// What the unit info panel shows for a tapped unit or tower, when the figures of its
// components are not what the player should read. Sits on the unit or one of its children.
// Texts are word ids of the language tables (a text no table holds shows as written); any
// of them may be empty and either icon unset.

#include <string>

#include "platform/core/component.h"
#include "platform/core/sprite.h"
#include "platform/core/type_registry.h"

namespace wl {

class UnitInfo : public Component {
 public:
  /// Empty shows the object's name.
  std::string unitName;
  Sprite primaryIcon;
  std::string primaryText;
  Sprite secondaryIcon;
  std::string secondaryText;

  /// Whether it sets either icon or either text, so the panel shows these instead of the
  /// figures of the unit's components.
  bool HasFigures() const {
    return primaryIcon || secondaryIcon || !primaryText.empty() || !secondaryText.empty();
  }

  static void Describe(TypeBuilder<UnitInfo>& t) {
    t.Field("unitName", &UnitInfo::unitName)
        .Field("primaryIcon", &UnitInfo::primaryIcon)
        .Field("primaryText", &UnitInfo::primaryText)
        .Field("secondaryIcon", &UnitInfo::secondaryIcon)
        .Field("secondaryText", &UnitInfo::secondaryText);
  }
};

}  // namespace wl
