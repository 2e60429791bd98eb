#pragma once
// The colours that tell the player something (a chilled enemy, a price they can or cannot
// pay), each in the game's own look and in the colour-blind-safe one. Sits alone on the
// template "Brindlecove/Palette", which tools/uikit_art/kit_templates.py writes from
// tables/palette.json. ColourSafe hands out the set the player chose.
//
// The defaults are the game's own look; without the template the safe set is the same, so
// only the marks (snowflake, short-of-gold cross) tell the safe look apart.
// Not read every frame: ColourSafe copies both sets at their first use.

#include "platform/core/component.h"
#include "platform/core/math.h"
#include "platform/core/type_registry.h"

namespace wl {

class Palette : public Component {
 public:
  /// One look's colours; its defaults are the game's own look.
  struct Set {
    Color chill{210 / 255.0f, 77 / 255.0f, 91 / 255.0f, 1};
    Color priceAffordable{1, 0.92156863f, 0.015686275f, 1};
    Color priceShort{1, 0, 0, 1};
  };

  /// Multiplied into a chilled enemy's figure.
  Color chill{210 / 255.0f, 77 / 255.0f, 91 / 255.0f, 1};
  Color chillSafe{210 / 255.0f, 77 / 255.0f, 91 / 255.0f, 1};
  /// A ring price the purse can pay.
  Color priceAffordable{1, 0.92156863f, 0.015686275f, 1};
  Color priceAffordableSafe{1, 0.92156863f, 0.015686275f, 1};
  /// A ring price the purse is short of.
  Color priceShort{1, 0, 0, 1};
  Color priceShortSafe{1, 0, 0, 1};

  Set Standard() const { return {chill, priceAffordable, priceShort}; }
  Set Safe() const { return {chillSafe, priceAffordableSafe, priceShortSafe}; }

  static void Describe(TypeBuilder<Palette>& t) {
    t.Field("chill", &Palette::chill)
        .Field("chillSafe", &Palette::chillSafe)
        .Field("priceAffordable", &Palette::priceAffordable)
        .Field("priceAffordableSafe", &Palette::priceAffordableSafe)
        .Field("priceShort", &Palette::priceShort)
        .Field("priceShortSafe", &Palette::priceShortSafe);
  }
};

}  // namespace wl
