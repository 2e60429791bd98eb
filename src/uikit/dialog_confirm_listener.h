#pragma once
// What an ad-bonus offer implements to hear the player's answer. No dialog of the kit
// calls it; the offers call it themselves.

namespace wl {

class DialogConfirmListener {
 public:
  virtual ~DialogConfirmListener() = default;
  virtual void onOk() = 0;
  virtual void OnNo() = 0;
};

}  // namespace wl
