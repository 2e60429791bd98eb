// One ad network per engine, polled at the start of every frame after input, so its
// callbacks land before any component runs and a full-screen ad takes the back key first.

#include <memory>

#include "platform/ads/ad_network.h"
#include "platform/ads/house_ad_network.h"
#include "platform/core/engine.h"
#include "platform/input/input.h"
#include "platform/input/input_system.h"

namespace wl {

namespace {

// The banner of a network without banners: never loads, never shows.
class NullBannerView : public BannerView {
 public:
  void LoadAd(const AdRequest&) override {}
  void Show() override {}
  void Hide() override {}
  void Destroy() override {}
  bool IsShowing() const override { return false; }
};

AdError NoNetwork() { return {AdError::kInternal, "No ad network"}; }

// Holds the engine's single network and drives it each frame. Game code reaches it through Ads,
// which looks the system up on the current engine.
class AdsSystem : public EngineSystem {
 public:
  explicit AdsSystem(Engine& engine) : engine_(engine) {}

  // Creates the house network on first use, so an engine whose game never asks for ads does not
  // load the catalogue.
  AdNetwork& network() {
    if (!network_) network_ = std::make_unique<HouseAdNetwork>(engine_);
    return *network_;
  }
  // Installing null is allowed: the next network() call then creates a house network again.
  void Install(std::unique_ptr<AdNetwork> network) { network_ = std::move(network); }

  void FrameStart() override {
    if (!network_) return;
    // The back key goes to the ad before Poll, so the close it causes can be reported in this same
    // frame. Consuming Escape keeps the press that closed the ad from reaching the game as well.
    if (network_->IsShowingFullScreen() && Input::backPressed() && network_->HandleBack())
      if (InputSystem* input = InputSystem::Current()) input->ConsumeKeyDown(Key::Escape);
    network_->Poll();
  }
  // The network goes here, at shutdown, because the house network keeps a reference to the engine.
  void Shutdown() override { network_.reset(); }

 private:
  Engine& engine_;
  std::unique_ptr<AdNetwork> network_;
};

[[maybe_unused]] const bool registered = EngineSystems::Register(
    12, [](Engine& e) { return std::unique_ptr<EngineSystem>(std::make_unique<AdsSystem>(e)); });

AdsSystem* Current() {
  Engine* e = Engine::Current();
  return e ? e->GetSystem<AdsSystem>() : nullptr;
}

}  // namespace

void NullAdNetwork::Initialize(const std::string&, std::function<void()> done) {
  if (done) due_.push_back(std::move(done));
}

std::unique_ptr<BannerView> NullAdNetwork::CreateBanner(const std::string&, AdSize, AdPosition) {
  return std::make_unique<NullBannerView>();
}

void NullAdNetwork::LoadInterstitial(const std::string&, const AdRequest&, InterstitialLoaded done) {
  // The answer is queued, not given here, so the caller never gets its callback inside its own
  // load call.
  if (done) due_.push_back([done] { done(nullptr, NoNetwork()); });
}

void NullAdNetwork::LoadRewarded(const std::string&, const AdRequest&, RewardedLoaded done) {
  if (done) due_.push_back([done] { done(nullptr, NoNetwork()); });
}

void NullAdNetwork::Poll() {
  std::vector<std::function<void()>> now;
  // Swapping the list out first lets a callback start another load: that one lands in the empty
  // due_ and waits for the next Poll.
  now.swap(due_);
  for (auto& f : now) f();
}

AdNetwork& Ads::Network() {
  if (AdsSystem* s = Current()) return s->network();
  static NullAdNetwork none;
  return none;
}

void Ads::Install(std::unique_ptr<AdNetwork> network) {
  if (AdsSystem* s = Current()) s->Install(std::move(network));
}

}  // namespace wl
