/*
 * Turns the text of an apps list into checked App records, and such records back into the same
 * document form. Read bounds the size, parses, then puts each entry through ReadInt,
 * IsPackageName, IsIconUrl and CleanName, so a bad entry costs only itself. Write uses the keys
 * Read looks for, and a saved list meets the same checks when it is loaded. No state is held
 * between calls.
 */
#include "ads/app_list_reader.h"

#include <charconv>
#include <limits>
#include <set>

#include "platform/core/document_reader.h"
#include "platform/core/log.h"
#include "platform/render/rich_text.h"

namespace wl {

namespace {

bool IsLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

bool HasUnsafeChar(std::string_view text) {
  for (char c : text) {
    // Where char is signed, bytes from 0x80 up would be negative and count as control characters
    // without this cast. With it, non-ASCII bytes pass.
    const auto u = static_cast<unsigned char>(c);
    if (u <= 0x20 || u == 0x7F || c == '"' || c == '\'' || c == '\\' || c == '`' || c == '<' ||
        c == '>')
      return true;
  }
  return false;
}

// The host part of "scheme://host[:port]/..." (up to the first '/', '?' or '#').
std::string_view HostOf(std::string_view rest) {
  // For "example.com:80/a.png" the authority is "example.com:80" and the result "example.com".
  // With no delimiter, `end` is npos and substr takes the whole text.
  const size_t end = rest.find_first_of("/?#");
  std::string_view authority = rest.substr(0, end);
  if (authority.find('@') != std::string_view::npos) return {};  // no user info
  // An IPv6 host has colons of its own, so it is taken up to its bracket: "[::1]:8080" gives
  // "[::1]", where a cut at the first ':' would leave "[". A missing ']' gives an empty host,
  // which IsIconUrl refuses.
  if (!authority.empty() && authority.front() == '[') {
    const size_t close = authority.find(']');
    return close == std::string_view::npos ? std::string_view{} : authority.substr(0, close + 1);
  }
  return authority.substr(0, authority.find(':'));
}

std::string Why(const char* key, const char* what) { return std::string("\"") + key + "\" " + what; }

// Tags of the rich-text markup that label packages understand; a name from the list may
// carry any of them (<color=red>, <size=300>, <sprite=0>), and none is shown as typed.
constexpr std::string_view kMarkupTags[] = {
    "align", "alpha", "b", "br", "color", "cspace", "font", "gradient", "i", "indent",
    "line-height", "line-indent", "link", "lowercase", "margin", "mark", "material", "mspace",
    "nobr", "noparse", "page", "pos", "quad", "rotate", "s", "size", "smallcaps", "sprite",
    "style", "sub", "sup", "u", "uppercase", "voffset", "width"};

bool IsMarkupTag(std::string_view body) {
  if (!body.empty() && body.front() == '/') body.remove_prefix(1);
  // The name ends at '=' or a space, so "color=red" is looked up as "color", while "3 me" gives
  // "3", which is no tag and stays in the text.
  std::string name(body.substr(0, body.find_first_of("= ")));
  // kMarkupTags is in lower case, so "</COLOR>" only matches after this step.
  for (char& c : name)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  for (std::string_view tag : kMarkupTags)
    if (name == tag) return true;
  return false;
}

std::string StripMarkupTags(std::string_view text) {
  std::string out;
  size_t i = 0;
  while (i < text.size()) {
    if (text[i] == '<') {
      // Stopping at '<' as well as '>' makes a tag close before another one opens. In "a < b <i>"
      // the first '<' is copied as text and "<i>" is still found and dropped.
      const size_t close = text.find_first_of("<>", i + 1);
      if (close != std::string_view::npos && text[close] == '>' &&
          IsMarkupTag(text.substr(i + 1, close - i - 1))) {
        i = close + 1;
        continue;
      }
    }
    out += text[i++];
  }
  return out;
}

// Bidirectional embeddings, overrides and isolates (U+202A-U+202E, U+2066-U+2069) and the
// marks (U+200E, U+200F, U+061C): they can make a name read backwards or spill its
// direction onto the text next to it. Returns the length of the one at `i`, or 0.
size_t BidiControlAt(std::string_view text, size_t i) {
  // Reads as 0 past the end, so a sequence cut short at the end of the text matches nothing and no
  // byte outside it is touched.
  const auto b = [&](size_t k) {
    return i + k < text.size() ? static_cast<unsigned char>(text[i + k]) : 0u;
  };
  // In UTF-8, U+202A to U+202E are E2 80 AA to E2 80 AE, and the marks U+200E and U+200F are E2 80
  // 8E and E2 80 8F.
  if (b(0) == 0xE2 && b(1) == 0x80 && ((b(2) >= 0xAA && b(2) <= 0xAE) || b(2) == 0x8E || b(2) == 0x8F))
    return 3;
  if (b(0) == 0xE2 && b(1) == 0x81 && b(2) >= 0xA6 && b(2) <= 0xA9) return 3;
  if (b(0) == 0xD8 && b(1) == 0x9C) return 2;
  return 0;
}

std::string StripBidiControls(std::string_view text) {
  std::string out;
  for (size_t i = 0; i < text.size();) {
    if (size_t n = BidiControlAt(text, i)) {
      i += n;
      continue;
    }
    out += text[i++];
  }
  return out;
}

// Looks for ' ' only, which is enough because CleanName has already turned control characters such
// as tabs into spaces.
std::string Trimmed(const std::string& s) {
  const size_t first = s.find_first_not_of(' ');
  if (first == std::string::npos) return {};
  return s.substr(first, s.find_last_not_of(' ') - first + 1);
}

}  // namespace

bool AppListReader::IsPackageName(std::string_view text) {
  if (text.empty() || text.size() > kMaxPackageBytes) return false;
  int parts = 0;
  size_t start = 0;
  // The `<=` lets a trailing dot be seen: "a.b." reaches start == 4 == size, finds an empty part
  // and is refused. Without such a dot, the last part sets start to size + 1 and ends the loop.
  while (start <= text.size()) {
    size_t dot = text.find('.', start);
    if (dot == std::string_view::npos) dot = text.size();
    std::string_view part = text.substr(start, dot - start);
    if (part.empty() || !IsLetter(part.front())) return false;
    for (char c : part)
      if (!IsLetter(c) && !IsDigit(c) && c != '_') return false;
    ++parts;
    start = dot + 1;
  }
  return parts >= 2;
}

bool AppListReader::IsIconUrl(std::string_view text) {
  if (text.size() > kMaxUrlBytes || HasUnsafeChar(text)) return false;
  constexpr std::string_view kHttps = "https://", kHttp = "http://";
  if (text.substr(0, kHttps.size()) == kHttps) return !HostOf(text.substr(kHttps.size())).empty();
  if (text.substr(0, kHttp.size()) == kHttp) {
    std::string_view host = HostOf(text.substr(kHttp.size()));
    return host == "127.0.0.1" || host == "localhost" || host == "[::1]";
  }
  return false;
}

std::string AppListReader::CleanName(std::string_view text) {
  // Longer names are junk; the bound keeps the passes below cheap.
  text = text.substr(0, kMaxNameSourceBytes);
  std::string plain;
  plain.reserve(text.size());
  for (char c : text) {
    const auto u = static_cast<unsigned char>(c);
    // Replaced by a space rather than dropped, so that "Word\nGame" becomes "Word Game" and not
    // "WordGame".
    plain += (u < 0x20 || u == 0x7F) ? ' ' : c;
  }
  // Removing one tag can join the pieces around it into another tag or a direction
  // control ("<<b>b>", "\xE2<b>\x80\xAE"): repeat until nothing changes.
  for (std::string before; before != plain;) {
    before = plain;
    plain = StripBidiControls(StripMarkupTags(StripRichText(plain)));
  }
  plain = Trimmed(plain);
  size_t chars = 0;
  for (size_t i = 0; i < plain.size(); ++i) {
    // A character starts at every byte that is not a UTF-8 continuation byte.
    if ((static_cast<unsigned char>(plain[i]) & 0xC0) != 0x80 && chars++ == kMaxNameChars) {
      // `i` is at the first byte of character 41, when `chars` was 40, so the cut drops that
      // character whole. Continuation bytes are not counted: a two-byte letter adds one.
      plain.resize(i);
      break;
    }
  }
  // Trimmed again after the cut: the kept copy is read through here once more and must
  // come back unchanged.
  return Trimmed(plain);
}

bool AppListReader::ReadInt(const nlohmann::json& value, int& out) {
  if (value.is_number_integer()) {
    // Unsigned values get their own branch because 18446744073709551615 read as int64 would become
    // -1 and pass the range check below.
    if (value.is_number_unsigned()) {
      const auto v = value.get<std::uint64_t>();
      if (v > static_cast<std::uint64_t>(std::numeric_limits<int>::max())) return false;
      out = static_cast<int>(v);
      return true;
    }
    const auto v = value.get<std::int64_t>();
    if (v < std::numeric_limits<int>::min() || v > std::numeric_limits<int>::max()) return false;
    out = static_cast<int>(v);
    return true;
  }
  if (!value.is_string()) return false;
  const std::string& s = value.get_ref<const std::string&>();
  // The longest int, "-2147483648", has 11 characters, so 12 leaves room for every value without
  // leading zeros.
  if (s.empty() || s.size() > 12) return false;
  int v = 0;
  auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
  // from_chars stops at the first character it cannot use, so "12a" converts to 12 with `end`
  // before the last character; the second test refuses it. A number beyond int sets `ec`. `out` is
  // written only on success.
  if (ec != std::errc() || end != s.data() + s.size()) return false;
  out = v;
  return true;
}

AppListReader::Result AppListReader::Read(std::string_view body) {
  Result r;
  if (body.size() > kMaxBytes) {
    r.error = "list too large (" + std::to_string(body.size()) + " bytes)";
    return r;
  }
  std::string why;
  const std::optional<nlohmann::json> parsed = ParseJsonText(body, why);
  if (!parsed) {
    r.error = "not a JSON document (" + why + ")";
    return r;
  }
  const nlohmann::json& doc = *parsed;
  // `doc` is const, and operator[] on a const object needs the key to exist, so contains has to
  // come first. An empty "appsads" array passes and gives ok with no apps.
  if (!doc.is_object() || !doc.contains("appsads") || !doc["appsads"].is_array()) {
    r.error = "no \"appsads\" list";
    return r;
  }
  const nlohmann::json& entries = doc["appsads"];
  std::set<std::string> packages;
  for (size_t i = 0; i < entries.size(); ++i) {
    // The limit counts accepted apps, not entries read. With 70 entries of which 5 among the first
    // 65 are bad, the loop stops at i == 65 and `skipped` becomes 5 + 5 = 10.
    if (r.apps.size() == kMaxApps) {
      Log::Warning("Apps list: entries after " + std::to_string(kMaxApps) + " ignored");
      r.skipped += static_cast<int>(entries.size() - i);
      break;
    }
    const nlohmann::json& e = entries[i];
    std::string why;
    App app;
    // Gives a pointer into the parsed document, or null when the member is missing or not a
    // string. The pointer stays good because `parsed` lives until Read returns.
    auto text = [&e](const char* key) -> const std::string* {
      auto it = e.find(key);
      return it != e.end() && it->is_string() ? &it->get_ref<const std::string&>() : nullptr;
    };
    // The order matters: the object test guards the member lookups after it, and each contains
    // guards the operator[] beside it. The first failure found is the one logged.
    if (!e.is_object()) why = "not an object";
    else if (!e.contains("id") || !ReadInt(e["id"], app.id)) why = Why("id", "is not a whole number");
    else if (!e.contains("priority") || !ReadInt(e["priority"], app.priority))
      why = Why("priority", "is not a whole number");
    else if (!text("name1")) why = Why("name1", "is not text");
    else if (!text("packageName") || !IsPackageName(*text("packageName")))
      why = Why("packageName", "is not a package name");
    else if (!text("icon") || !IsIconUrl(*text("icon"))) why = Why("icon", "is not an https address");
    if (why.empty()) {
      app.name = CleanName(*text("name1"));
      app.package = *text("packageName");
      app.icon = *text("icon");
      // Reached only by entries that passed the checks above, so a bad entry does not use up its
      // package name and a later good one can still take it.
      if (!packages.insert(app.package).second) why = "repeats package " + app.package;
    }
    if (!why.empty()) {
      Log::Warning("Apps list: entry " + std::to_string(i) + " skipped: " + why);
      ++r.skipped;
      continue;
    }
    r.apps.push_back(std::move(app));
  }
  r.ok = true;
  return r;
}

std::string AppListReader::Write(const std::vector<App>& apps) {
  // Starts as an array rather than a null value, so an empty `apps` still writes "appsads" as a
  // list that Read accepts.
  nlohmann::json list = nlohmann::json::array();
  for (const App& a : apps)
    list.push_back({{"id", a.id}, {"name1", a.name}, {"packageName", a.package},
                    {"icon", a.icon}, {"priority", a.priority}});
  return nlohmann::json{{"appsads", list}}.dump(1);
}

}  // namespace wl
