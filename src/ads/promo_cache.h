#pragma once
// The promoted apps kept in the player's data folder, so that the promotion screens still
// show something when the list or an icon cannot be downloaded: the last good list, and one
// file per icon. File names are made here from fixed words and a hash of the icon's address,
// never taken from the list. Every file goes through the FileStore (atomic writes, bad
// files set aside as ".corrupt"); without storage nothing is kept.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "ads/app.h"

namespace wl {

class PromoCache {
 public:
  static constexpr const char* kListFile = "AppsList.json";
  /// Icons larger than this (bytes, or pixels a side) are not shown or kept.
  static constexpr std::size_t kMaxIconBytes = 512 * 1024;
  static constexpr int kMaxIconSide = 1024;

  /// "AppIcon_" followed by the 16 hex digits of the FNV-1a hash of `url`.
  static std::string IconFileName(std::string_view url);
  /// Whether `bytes` begin as an icon the game shows: a PNG or JPEG whose header is within
  /// the limits above ("png" or "jpeg" in `format` when given). Otherwise false, with the
  /// reason in `why` when given. The bytes must then be decoded as that format only.
  static bool IsIcon(std::string_view bytes, std::string* why = nullptr, std::string* format = nullptr);

  /// Keeps `apps` as the last good list, and deletes the icon files of the list it replaces
  /// that `apps` no longer uses. False when it could not be written (the old list stays).
  static bool SaveList(const std::vector<App>& apps);
  /// The last good list; none without storage or file, or when the file does not read (it
  /// is then set aside).
  static std::optional<std::vector<App>> LoadList();

  /// The kept icon for `url`; none when there is none or it is not a good icon (set aside).
  static std::optional<std::string> LoadIcon(std::string_view url);
  /// Keeps `bytes` (already checked with IsIcon) as the icon of `url`.
  static bool SaveIcon(std::string_view url, std::string_view bytes);
};

}  // namespace wl
