#pragma once
// Reads the promoted-apps list document. The list comes from a web server we do not control,
// so everything in it is checked before the game uses it: the document's size and shape,
// each entry's types, package names (store package grammar), icon addresses (https only)
// and the shown names (plain text, bounded length). A bad entry is skipped and logged; only
// a document that is not such a list at all is refused as a whole.
//
// Document: {"appsads": [{"id": 3 | "3", "name1": "...", "packageName": "...",
//            "icon": "https://...", "priority": 1 | "1"}, ...]}; other members are ignored.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "ads/app.h"

namespace wl {

class AppListReader {
 public:
  /// Larger bodies are refused unread (a real list is a few kilobytes).
  static constexpr std::size_t kMaxBytes = 256 * 1024;
  /// Entries after this many are ignored (the screens show far fewer).
  static constexpr std::size_t kMaxApps = 60;
  /// Shown names are cut to this many characters.
  static constexpr std::size_t kMaxNameChars = 40;
  /// Only this much of a name's text is looked at.
  static constexpr std::size_t kMaxNameSourceBytes = 1024;
  static constexpr std::size_t kMaxPackageBytes = 150;
  static constexpr std::size_t kMaxUrlBytes = 1024;

  struct Result {
    /// False when the body is no list document; `apps` is then empty.
    bool ok = false;
    /// Why the document was refused; empty when ok.
    std::string error;
    /// The good entries in document order, each package once (the first entry wins).
    std::vector<App> apps;
    /// Entries skipped as bad or repeated.
    int skipped = 0;
  };

  /// Reads `body`. Every skipped entry is logged as a warning with its index and the reason.
  static Result Read(std::string_view body);
  /// The document form of `apps` (what the game caches), which Read reads back unchanged.
  static std::string Write(const std::vector<App>& apps);

  /// A store package name: two or more dot-separated parts, each a letter followed by
  /// letters, digits or '_', at most kMaxPackageBytes in all.
  static bool IsPackageName(std::string_view text);
  /// An icon address the game may fetch: "https://" and a host, or "http://" to this machine
  /// only (127.0.0.1, localhost, [::1]: a developer's test server); no spaces, control
  /// characters, quotes or backslashes; at most kMaxUrlBytes.
  static bool IsIconUrl(std::string_view text);
  /// A name fit to show: control characters, label markup (any tag the label packages know,
  /// named colours included) and bidirectional controls removed, spaces trimmed, cut to
  /// kMaxNameChars characters (never inside a UTF-8 sequence) and trimmed again. Cleaning a
  /// clean name changes nothing.
  static std::string CleanName(std::string_view text);
  /// A whole number given as a JSON integer or as decimal text ("12", "-3"); false for
  /// anything else (fractions, "12a", "", numbers beyond int).
  static bool ReadInt(const nlohmann::json& value, int& out);
};

}  // namespace wl
