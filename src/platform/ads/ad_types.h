#pragma once
// Plain values that travel between an ad network and the game: formats, sizes, errors,
// paid values, rewards and what a network says about a loaded ad.

#include <cstdint>
#include <string>

namespace wl {

enum class AdFormat { Banner, Interstitial, Rewarded, RewardedInterstitial };

/// The format's name as ad configuration writes it ("Banner", "Interstitial", …).
const char* AdFormatName(AdFormat format);

/// Where a banner sits on the screen.
enum class AdPosition { Top, Bottom };

/// A banner's size in density-independent pixels.
struct AdSize {
  int width = 320;
  int height = 50;
  /// The standard phone banner, 320 × 50.
  static constexpr AdSize Banner() { return {320, 50}; }
};

/// What a load asks for. Empty: the game sends no targeting.
struct AdRequest {};

/// Why a load or a show failed.
struct AdError {
  enum Code {
    kInternal = 0,
    kInvalidRequest = 1,  ///< unknown unit id, a unit of another format, no app id
    kNetwork = 2,         ///< the network could not be reached
    kNoFill = 3,          ///< no ad for this unit now
    kAlreadyShown = 4,    ///< a full-screen ad shows once
    kNotReady = 5,        ///< released, or nothing to show yet
    kAnotherAdShowing = 6,
  };
  int code = kInternal;
  std::string message;

  /// The message as the game logs it.
  const std::string& GetMessage() const { return message; }
};

/// Money an impression earned, in micro-units of `currencyCode` (ISO 4217).
struct AdValue {
  int64_t valueMicros = 0;
  std::string currencyCode;
};

/// What watching a rewarded ad to its end earns.
struct Reward {
  std::string type;
  double amount = 0;
};

/// Where a loaded ad came from.
struct ResponseInfo {
  std::string responseId;
  std::string unitId;
  /// The network (or mediation partner) that filled the request.
  std::string adapter;
  std::string creativeId;
  /// One line for logs.
  std::string ToString() const;
};

}  // namespace wl
