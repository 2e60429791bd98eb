/*
 * Loads a list of languages with one word table each, picks the language to start with and looks
 * words up in the current table. Construction reads the list and tables first and chooses
 * afterwards, since the choice is an index into what was loaded. The language list and the tables
 * are parallel arrays sharing that index, and a negative index means no language. Bad files or
 * entries are logged and skipped, and a missing word reads as its own id, so lookups always return
 * something. SetLanguage stores the choice and then notifies the subscribers.
 */
#include "platform/lang/localization.h"

#include <nlohmann/json.hpp>

#include <fstream>
#include <sstream>

#include "platform/core/document_reader.h"
#include "platform/core/log.h"

namespace wl {

namespace {

using nlohmann::json;

// Reads and parses a JSON file; on failure logs "<path>: <why>" + `consequence` and
// returns a discarded value.
json ReadJson(const std::string& path, std::string_view consequence) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    Log::Error(path + ": cannot be read" + std::string(consequence));
    // A discarded value differs from a file that holds a plain null, so callers can tell a
    // reported failure from a wrong shape.
    return json(json::value_t::discarded);
  }
  std::stringstream text;
  text << in.rdbuf();
  std::string why;
  if (std::optional<json> doc = ParseJsonText(text.str(), why)) return std::move(*doc);
  Log::Error(path + ": not valid JSON (" + why + ")" + std::string(consequence));
  return json(json::value_t::discarded);
}

// Codes become file names: keep them to letters, digits and dashes.
bool IsSafeCode(std::string_view code) {
  // A code like "../x" fails on its first dot, which keeps table paths inside the language folder.
  if (code.empty() || code.size() > 16) return false;
  for (char c : code) {
    const bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                    c == '-';
    if (!ok) return false;
  }
  return true;
}

std::string Lower(std::string_view text) {
  std::string out(text);
  // Changes ASCII letters only and does not depend on the C locale; the bytes of other UTF-8
  // characters pass through.
  for (char& c : out)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return out;
}

std::string Quoted(std::string_view text) { return "\"" + std::string(text) + "\""; }

// A missing field and one of another type both read as empty, so callers need a single check.
std::string TextField(const json& object, const char* key) {
  auto it = object.find(key);
  return it != object.end() && it->is_string() ? it->get<std::string>() : std::string();
}

}  // namespace

Localization::Localization() = default;

Localization::Localization(const LocalizationDef& def) : saveChoice_(def.saveChoice) {
  if (!def.folder.empty()) LoadLanguages(def.folder);
  ChooseStart(def);
}

void Localization::LoadLanguages(const std::string& folder) {
  const std::string listPath = folder + "/languages.json";
  const json list = ReadJson(listPath, "; no language is available");
  if (list.is_discarded()) return;
  if (!list.is_object() || !list.contains("languages") || !list["languages"].is_array()) {
    Log::Error(listPath + ": needs an array \"languages\"; no language is available");
    return;
  }
  for (const json& entry : list["languages"]) {
    LanguageInfo info;
    if (entry.is_object()) {
      info.code = TextField(entry, "code");
      info.name = TextField(entry, "name");
      info.nativeName = TextField(entry, "nativeName");
    }
    if (!IsSafeCode(info.code) || info.name.empty()) {
      Log::Error(listPath + ": entry " + entry.dump() +
                 " needs a \"code\" of letters, digits and dashes and a \"name\"; skipped");
      continue;
    }
    // Only languages whose table loaded are found here. If the first entry with a code failed to
    // load, a later one with the same code still gets its chance.
    if (FindLanguage(info.code) != nullptr || FindLanguageByName(info.name) != nullptr) {
      Log::Error(listPath + ": language " + Quoted(info.code) + " (" + info.name +
                 ") is listed twice; the first one is kept");
      continue;
    }
    if (info.nativeName.empty()) info.nativeName = info.name;
    // The result is not needed: a failed table costs only its own language, and the loop goes on.
    LoadTable(folder + "/" + info.code + ".json", info);
  }
}

bool Localization::LoadTable(const std::string& path, const LanguageInfo& language) {
  const std::string consequence = "; language " + language.code + " is unavailable";
  const json table = ReadJson(path, consequence);
  if (table.is_discarded()) return false;
  if (!table.is_object() || !table.contains("words") || !table["words"].is_object()) {
    Log::Error(path + ": needs an object \"words\"" + consequence);
    return false;
  }
  if (table.contains("code") && table["code"] != language.code) {
    Log::Warning(path + ": says it is " + table["code"].dump() + "; read as " +
                 Quoted(language.code) + " from its file name");
  }
  Words words;
  for (const auto& [key, value] : table["words"].items()) {
    if (!value.is_string()) {
      Log::Error(path + ": word " + Quoted(key) + " is not a text; left out");
      continue;
    }
    words.emplace(key, value.get<std::string>());
  }
  // Both arrays grow together and only after every check has passed, so tables_[i] always belongs
  // to languages_[i].
  languages_.push_back(language);
  tables_.push_back(std::move(words));
  return true;
}

// Precedence is the stored choice, then the first system locale that matches, then the first
// language listed. Nothing is saved here, so a language picked from a locale is stored only once
// SetLanguage is called.
void Localization::ChooseStart(const LocalizationDef& def) {
  if (languages_.empty()) return;
  current_ = 0;
  const std::string stored = def.loadChoice ? def.loadChoice() : std::string();
  if (!stored.empty()) {
    if (const LanguageInfo* found = FindLanguage(stored)) {
      // The pointer is into the languages_ array, so subtracting its start gives the index.
      current_ = static_cast<int>(found - languages_.data());
      return;
    }
    Log::Warning("Stored language " + Quoted(stored) + " is not available");
  }
  for (const std::string& locale : def.systemLocales) {
    if (const LanguageInfo* found = MatchLocale(locale)) {
      current_ = static_cast<int>(found - languages_.data());
      return;
    }
  }
}

const LanguageInfo* Localization::FindLanguage(std::string_view code) const {
  for (const LanguageInfo& l : languages_)
    if (l.code == code) return &l;
  return nullptr;
}

const LanguageInfo* Localization::FindLanguageByName(std::string_view name) const {
  for (const LanguageInfo& l : languages_)
    if (l.name == name) return &l;
  return nullptr;
}

const LanguageInfo* Localization::CurrentLanguage() const {
  return current_ < 0 ? nullptr : &languages_[current_];
}

std::string Localization::CurrentCode() const {
  return current_ < 0 ? std::string() : languages_[current_].code;
}

bool Localization::SetLanguage(std::string_view code) {
  const LanguageInfo* found = FindLanguage(code);
  if (found == nullptr) {
    Log::Warning("Language " + Quoted(code) + " is not available; keeping " +
                 Quoted(CurrentCode()));
    return false;
  }
  const int index = static_cast<int>(found - languages_.data());
  const bool changed = index != current_;
  current_ = index;
  // Stored even when unchanged: the start language may have come from the system locale.
  if (saveChoice_) saveChoice_(found->code);
  if (!changed) return true;

  // A listener may unsubscribe others (or itself) or subscribe new ones while we notify.
  std::vector<int> ids;
  // Ids are copied first and each is looked up again before its call. A listener removed meanwhile
  // is therefore not called, and one added meanwhile is not part of this round.
  for (const auto& [id, _] : listeners_) ids.push_back(id);
  for (int id : ids) {
    for (const auto& [lid, listener] : listeners_) {
      if (lid != id) continue;
      // Calls a copy, because the listener may unsubscribe itself and so destroy the stored
      // function while it runs.
      Listener call = listener;
      call(languages_[current_]);
      // The call may have changed listeners_, which would invalidate this loop's iterators, so the
      // loop must be left at once.
      break;
    }
  }
  return true;
}

std::string Localization::Text(std::string_view word) const {
  if (current_ >= 0) {
    const Words& words = tables_[current_];
    if (auto it = words.find(word); it != words.end()) return it->second;
  }
  const std::string code = CurrentCode();
  // The insertion succeeds only the first time for a pair of language and word, so a text looked
  // up every frame logs one warning per language.
  if (reported_.emplace(code, std::string(word)).second) {
    Log::Warning("Missing word " + Quoted(word) + " in language " +
                 (code.empty() ? std::string("(none)") : code));
  }
  return std::string(word);
}

bool Localization::HasWord(std::string_view word) const {
  return current_ >= 0 && tables_[current_].contains(word);
}

std::string Localization::Format(std::string_view word,
                                 std::initializer_list<std::string_view> args) const {
  return Substitute(Text(word), args);
}

// Replaces {0}, {1} and so on by the arguments: "{0} of {1}" with "3" and "10" gives "3 of 10".
// Inserted text is not scanned again, so braces inside an argument stay as they are.
std::string Localization::Substitute(std::string_view pattern,
                                     std::initializer_list<std::string_view> args) {
  std::string out;
  out.reserve(pattern.size());
  std::size_t i = 0;
  while (i < pattern.size()) {
    if (pattern[i] == '{') {
      std::size_t j = i + 1;
      std::size_t index = 0;
      // Reads at most three digits, which keeps the index far from overflowing.
      while (j < pattern.size() && j - i <= 3 && pattern[j] >= '0' && pattern[j] <= '9')
        index = index * 10 + static_cast<std::size_t>(pattern[j++] - '0');
      // Needs at least one digit, a closing brace and an existing argument. Otherwise just the
      // opening brace is copied and scanning resumes behind it, so "{2}" with two arguments stays
      // "{2}", and "{{0}}" becomes the argument in single braces.
      if (j > i + 1 && j < pattern.size() && pattern[j] == '}' && index < args.size()) {
        out += *(args.begin() + index);
        i = j + 1;
        continue;
      }
    }
    out += pattern[i++];
  }
  return out;
}

const LanguageInfo* Localization::MatchLocale(std::string_view locale) const {
  // "fr_CA.UTF-8@euro" -> "fr-ca"
  std::string tag = Lower(locale.substr(0, locale.find_first_of(".@")));
  for (char& c : tag)
    if (c == '_') c = '-';
  // The C and POSIX locales name no language.
  if (tag.empty() || tag == "c" || tag == "posix") return nullptr;

  // An exact match goes first, so "pt-br" finds its own table even when another Portuguese one is
  // listed earlier.
  for (const LanguageInfo& l : languages_)
    if (Lower(l.code) == tag) return &l;

  const std::string primary = tag.substr(0, tag.find('-'));
  if (primary == "zh") {
    // Chinese is split by script, which a locale names directly or through its region.
    const bool traditional = tag.find("-hant") != std::string::npos ||
                             tag.find("-tw") != std::string::npos ||
                             tag.find("-hk") != std::string::npos ||
                             tag.find("-mo") != std::string::npos;
    const std::string wanted = traditional ? "zh-hant" : "zh-hans";
    // When the wanted script is not listed, the search goes on below and takes any Chinese table.
    for (const LanguageInfo& l : languages_)
      if (Lower(l.code) == wanted) return &l;
  }
  // Compares only the part before the first dash, and list order decides: "fr-ca" takes the first
  // of "fr" or "fr-FR" that is listed.
  for (const LanguageInfo& l : languages_) {
    const std::string code = Lower(l.code);
    if (code.substr(0, code.find('-')) == primary) return &l;
  }
  return nullptr;
}

int Localization::Subscribe(Listener listener) {
  // Ids are not reused, so unsubscribing twice cannot remove a later listener. Whatever a listener
  // captures must live until it is unsubscribed.
  const int id = nextListener_++;
  listeners_.emplace_back(id, std::move(listener));
  return id;
}

void Localization::Unsubscribe(int id) {
  std::erase_if(listeners_, [id](const auto& entry) { return entry.first == id; });
}

}  // namespace wl
