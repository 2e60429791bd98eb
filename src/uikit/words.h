#pragma once
// Texts the game code shows, through the word tables. The English text is given with the
// word id: it is what the player reads when no table holds the word (a build without
// content/lang, test fixtures), so the game's fixed texts never turn into bare ids there.

#include <initializer_list>
#include <string>
#include <string_view>

#include "platform/lang/languages.h"

namespace wl {

class Words {
 public:
  /// The word in the player's language, else `english`.
  static std::string Text(std::string_view word, std::string_view english) {
    Localization& tables = Languages::Get();
    return tables.HasWord(word) ? tables.Text(word) : std::string(english);
  }
  /// The same for a word with placeholders ("{0} of {1}").
  static std::string Format(std::string_view word, std::string_view english,
                            std::initializer_list<std::string_view> args) {
    Localization& tables = Languages::Get();
    return tables.HasWord(word) ? tables.Format(word, args)
                                : Localization::Substitute(english, args);
  }
};

}  // namespace wl
