#pragma once
// Gets an app's icon for the promotion screens: the copy kept in the data folder when there
// is a good one, else one web GET of the icon's address (kept once it arrives). Only PNG
// and JPEG icons within PromoCache's limits are shown.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace wl {

class Texture;

class AppIcon {
 public:
  static constexpr double kTimeoutSeconds = 15;
  /// `texture` is null on failure, with `error` saying why.
  using Done = std::function<void(std::shared_ptr<const Texture> texture, const std::string& error)>;

  /// Starts getting the icon at `url`. A kept icon is handed to `done` before this returns
  /// (and 0 is returned); otherwise `done` runs when the download ends and the request's id
  /// is returned, for Http::Cancel when the caller goes away first.
  static std::uint64_t Fetch(const std::string& url, Done done);
};

}  // namespace wl
