#pragma once
// The word tables: the text of a word id in the player's language, the list of languages,
// and the current choice, kept across runs through a store the engine provides.

#include <functional>
#include <initializer_list>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace wl {

/// One language the game can show.
struct LanguageInfo {
  /// Tag such as "en" or "zh-Hans"; its table is "<code>.json".
  std::string code;
  /// Stable name of the language in code and scenes ("English", "ChineseSimplified").
  std::string name;
  /// The language's name as its own speakers write it ("Deutsch", "简体中文").
  std::string nativeName;
};

/// How to build a Localization. Every member may be left empty.
struct LocalizationDef {
  /// Folder with "languages.json" (the languages in display order) and one "<code>.json"
  /// table per language.
  std::string folder;
  /// Reads the stored language code; empty text when nothing is stored.
  std::function<std::string()> loadChoice;
  /// Stores the language code after a successful SetLanguage.
  std::function<void(const std::string&)> saveChoice;
  /// The device's preferred locales, best first ("fr-CA", "pt_BR.UTF-8", "zh-TW"); used
  /// when no supported choice is stored.
  std::vector<std::string> systemLocales;
};

/// Word tables and the current language. Main thread only.
///
/// A language is supported when languages.json lists it and its table loads; a table that
/// cannot be read is logged with its path and its language left out, the others stay.
/// The start language is the stored choice, else the best match of the system locales,
/// else the first supported language.
class Localization {
 public:
  /// No languages: every word reads as its id. Serves where no tables are loaded.
  Localization();
  explicit Localization(const LocalizationDef& def);
  Localization(const Localization&) = delete;
  Localization& operator=(const Localization&) = delete;

  /// The supported languages, in the order languages.json gives. May be empty.
  const std::vector<LanguageInfo>& Languages() const { return languages_; }
  /// The supported language with this code (exact text), or null.
  const LanguageInfo* FindLanguage(std::string_view code) const;
  /// The supported language with this name ("ChineseTraditional"), or null.
  const LanguageInfo* FindLanguageByName(std::string_view name) const;

  /// The current language; null only when none is supported.
  const LanguageInfo* CurrentLanguage() const;
  /// The current language's code; empty when none is supported.
  std::string CurrentCode() const;
  /// Makes `code` current and stores it. An unsupported code is logged and refused (false),
  /// and the current language stays. Listeners hear of it only when the language changed.
  bool SetLanguage(std::string_view code);

  /// The text of `word` in the current language. A word missing from that table reads as
  /// `word` itself and is logged once per language and word.
  std::string Text(std::string_view word) const;
  /// Whether the current language's table has `word`.
  bool HasWord(std::string_view word) const;
  /// Text(word) with "{0}", "{1}", … replaced by `args` in order; a placeholder without
  /// an argument stays as written. Word order differs between languages, so sentences
  /// with numbers are one word with placeholders, never glued pieces.
  std::string Format(std::string_view word, std::initializer_list<std::string_view> args) const;
  /// The placeholder replacement of Format on a given pattern.
  static std::string Substitute(std::string_view pattern,
                                std::initializer_list<std::string_view> args);

  /// The supported language that best fits a locale tag ("pt_BR.UTF-8" gives "pt", "zh-TW"
  /// gives "zh-Hant"), or null.
  const LanguageInfo* MatchLocale(std::string_view locale) const;

  using Listener = std::function<void(const LanguageInfo&)>;
  /// Calls `listener` with the new language after every change. Returns an id, never 0.
  int Subscribe(Listener listener);
  /// Stops calls to a listener; safe inside a notification (it is not called afterwards).
  void Unsubscribe(int id);

 private:
  void LoadLanguages(const std::string& folder);
  bool LoadTable(const std::string& path, const LanguageInfo& language);
  void ChooseStart(const LocalizationDef& def);

  using Words = std::map<std::string, std::string, std::less<>>;
  std::vector<LanguageInfo> languages_;
  std::vector<Words> tables_;  // parallel to languages_
  int current_ = -1;
  std::function<void(const std::string&)> saveChoice_;
  std::vector<std::pair<int, Listener>> listeners_;
  int nextListener_ = 1;
  mutable std::set<std::pair<std::string, std::string>> reported_;
};

}  // namespace wl
