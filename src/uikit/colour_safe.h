#pragma once
// The colour-blind-safe option: the settings dialog's switch, stored as the preference
// "ColourSafe" (int, 1 on, 0 or absent off) beside the sound switches. On, the colours
// that carry meaning come from the palette's safe set (blue and orange that differ in
// brightness as well as hue, readable with any of the common kinds of colour blindness)
// and shapes join them: a snowflake on a chilled enemy, a cross on a price that cannot be
// paid. The marks are shown by their owners (SmartIce, TowerActionBuild).
//
// Read from the preferences the first time a run asks; a switch applies at once: it fires
// "ColourSafeChanged" ("1" or "0") and what is on screen recolours.

#include "platform/core/math.h"
#include "uikit/palette.h"

namespace wl {

class ColourSafe {
 public:
  static constexpr const char* kPref = "ColourSafe";
  static constexpr const char* kChanged = "ColourSafeChanged";
  static constexpr const char* kPaletteTemplate = "templates/Brindlecove/Palette";

  /// Whether the safe look is on (the stored choice, read once a run).
  static bool IsOn();
  /// Stores the choice and tells everything on screen to recolour (nothing when unchanged).
  static void Set(bool on);

  /// The chosen look's colours (the palette template's, else the game's own look).
  static Color Chill();
  static Color PriceAffordable();
  static Color PriceShort();

  /// Back to the start of a run: the next IsOn reads the preference again, the palette is
  /// looked up again. Every new engine does this.
  static void ResetRun();

 private:
  static const Palette::Set& Current();
};

}  // namespace wl
