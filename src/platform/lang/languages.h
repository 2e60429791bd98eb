#pragma once
// The current engine's word tables (content/lang), with the player's choice kept in the
// stored preference "Language".

#include "platform/lang/localization.h"

namespace wl {

class Languages {
 public:
  /// The tables of the current engine; an empty stand-in (words read as their ids) when
  /// no engine runs.
  static Localization& Get();
  /// Shortcut for Get().Text(word).
  static std::string Text(std::string_view word) { return Get().Text(word); }
};

}  // namespace wl
