#pragma once
// Rich-text markup of UI labels: <color=#RRGGBB> or <color=#RRGGBBAA>, <b>, <size=N>, each
// closed by </color>, </b>, </size>. Tags nest; a tag left open runs to the end of the text.
// Anything that is not a well-formed known tag (an unknown name, a bad colour or size, a
// closing tag with nothing open) stays in the text literally, so a typo shows on screen
// instead of silently eating words.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/math.h"

namespace wl {

/// A stretch of text with one style. Fields left unset take the label's own style.
struct TextRun {
  std::string text;            ///< UTF-8, never empty in parser output
  std::optional<Color> color;  ///< innermost open <color>, or none
  bool bold = false;           ///< inside at least one <b>
  float size = 0;              ///< innermost open <size=N> in pixels; 0 = the label's size

  bool operator==(const TextRun&) const = default;
};

/// Splits marked-up text into styled runs. Adjacent runs of equal style are merged; empty
/// input gives no runs. Never fails.
std::vector<TextRun> ParseRichText(std::string_view text);

/// The text without markup, as ParseRichText would show it.
std::string StripRichText(std::string_view text);

}  // namespace wl
