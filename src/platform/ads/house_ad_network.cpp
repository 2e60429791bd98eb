/*
 * Serves ads from a JSON catalogue and draws them with the engine's own templates. A load picks
 * its creative or its error at once in Choose, then posts the answer to a queue; the game's
 * handlers run when Poll takes entries off that queue. Full-screen ads pass through Present, the
 * countdown and Close, one at a time, while each banner builds and removes its own strip. Ads and
 * banners hold the shared Impl weakly, so they may outlive the network and then no longer load or
 * show anything. Without regular polls neither the answers nor the reward countdown advance.
 */
#include "platform/ads/house_ad_network.h"

#include <cmath>
#include <deque>
#include <map>

#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/core/resources.h"
#include "platform/core/time.h"
#include "platform/core/time_scale.h"
#include "platform/lang/languages.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "platform/ui/rect_transform.h"

namespace wl {

namespace {

// The formats ParseFormat can recognise. A format added to the enum has to be added here and in
// AdFormatName before a catalogue can name it.
constexpr AdFormat kFormats[] = {AdFormat::Banner, AdFormat::Interstitial, AdFormat::Rewarded,
                                 AdFormat::RewardedInterstitial};

// The match is exact and case-sensitive: "Banner" is found, "banner" is not. On failure `out`
// keeps its old value.
bool ParseFormat(const std::string& name, AdFormat& out) {
  for (AdFormat f : kFormats)
    if (name == AdFormatName(f)) {
      out = f;
      return true;
    }
  return false;
}

// A word of the tables in the player's language, else the English given here.
std::string Word(std::string_view word, std::string_view english,
                 std::initializer_list<std::string_view> args = {}) {
  Localization& tables = Languages::Get();
  return tables.HasWord(word) ? tables.Format(word, args) : Localization::Substitute(english, args);
}

// A null root or an unknown path gives null, and the helpers below pass that on, so a template may
// leave out parts it does not need.
GameObject* Part(GameObject* root, std::string_view path) {
  Transform* t = root ? root->transform()->Find(path) : nullptr;
  return t ? t->gameObject() : nullptr;
}

template <class T>
T* PartComponent(GameObject* root, std::string_view path) {
  GameObject* go = Part(root, path);
  return go ? go->GetComponent<T>() : nullptr;
}

void SetPartActive(GameObject* root, std::string_view path, bool active) {
  if (GameObject* go = Part(root, path)) go->SetActive(active);
}

// Fills the parts every house ad screen shares: its art, title, text and test badge.
void FillCreative(GameObject* root, const std::string& prefix, const HouseCreative& creative,
                  bool test) {
  // A creative without art gets an empty sprite, so the picture saved in the template does not
  // show in its place.
  if (auto* art = PartComponent<Image>(root, prefix + "Art"))
    art->sprite = creative.art.empty() ? Sprite() : Sprite::FromPath(creative.art);
  if (auto* title = PartComponent<Label>(root, prefix + "Title")) title->SetWord(creative.title);
  if (auto* text = PartComponent<Label>(root, prefix + "Text")) text->SetWord(creative.text);
  SetPartActive(root, prefix + "TestBadge", test);
}

// Emptying the handlers also frees whatever they captured, which may include the ad's own shared
// pointer.
void ClearHandlers(FullScreenAd& ad) {
  ad.onAdPaid = nullptr;
  ad.onAdImpressionRecorded = nullptr;
  ad.onAdClicked = nullptr;
  ad.onAdFullScreenContentOpened = nullptr;
  ad.onAdFullScreenContentClosed = nullptr;
  ad.onAdFullScreenContentFailed = nullptr;
}

// What a full-screen ad knows of itself, shared by the interstitial and rewarded kinds.
struct AdState {
  // Weak, because the network's screen holds the ad and its state while the ad is up; a strong
  // pointer back would keep all of them alive in a circle.
  std::weak_ptr<HouseAdNetwork::Impl> network;
  AdFormat format = AdFormat::Interstitial;
  ResponseInfo info;
  HouseCreative creative;
  bool test = false;
  // Set once in Present and never cleared, which is what limits an ad to one showing.
  bool shown = false;
  bool released = false;
  // While true, Destroy leaves the handlers in place so that the close can still be reported.
  bool onScreen = false;
};

}  // namespace

// Returns the first match, as a pointer into `units`; changing that vector invalidates it.
const HouseAdsCatalog::Unit* HouseAdsCatalog::FindUnit(const std::string& id) const {
  for (const Unit& u : units)
    if (u.id == id) return &u;
  return nullptr;
}

// Keys missing from the document leave the catalogue's defaults standing. An unknown format is
// added to `errors` and skipped, so one bad entry does not cost the rest of the catalogue.
HouseAdsCatalog HouseAdsCatalog::FromJson(const nlohmann::json& doc,
                                          std::vector<std::string>& errors) {
  HouseAdsCatalog c;
  auto readUnits = [&](const char* key, bool test) {
    if (!doc.contains(key) || !doc[key].is_object()) return;
    for (auto& [id, format] : doc[key].items()) {
      Unit u{id, AdFormat::Banner, test};
      if (!format.is_string() || !ParseFormat(format.get<std::string>(), u.format)) {
        errors.push_back(std::string(key) + "/" + id + ": unknown ad format");
        continue;
      }
      c.units.push_back(u);
    }
  };
  // Test units are read first, so an id listed in both sections is found by FindUnit as a test
  // unit.
  readUnits("testUnits", true);
  readUnits("units", false);
  if (doc.contains("creatives") && doc["creatives"].is_array())
    for (const auto& e : doc["creatives"]) {
      HouseCreative cr;
      cr.id = e.value("id", "");
      cr.art = e.value("art", "");
      cr.title = e.value("title", "");
      cr.text = e.value("text", "");
      if (e.contains("formats") && e["formats"].is_array())
        for (const auto& f : e["formats"]) {
          AdFormat format;
          // Only the unknown format is dropped. The creative itself stays, and if no format
          // remains it never fits a load.
          if (f.is_string() && ParseFormat(f.get<std::string>(), format)) cr.formats.push_back(format);
          else errors.push_back("creatives/" + cr.id + ": unknown ad format " + f.dump());
        }
      c.creatives.push_back(std::move(cr));
    }
  c.loadSeconds = doc.value("loadSeconds", c.loadSeconds);
  c.watchSeconds = doc.value("watchSeconds", c.watchSeconds);
  if (doc.contains("reward") && doc["reward"].is_object()) {
    c.reward.type = doc["reward"].value("type", c.reward.type);
    c.reward.amount = doc["reward"].value("amount", c.reward.amount);
  }
  c.fullScreenTemplate = doc.value("fullScreenTemplate", c.fullScreenTemplate);
  c.bannerTemplate = doc.value("bannerTemplate", c.bannerTemplate);
  return c;
}

// --- The network's state, shared with the ads it made (they may outlive it) -------------

struct HouseAdNetwork::Impl : std::enable_shared_from_this<HouseAdNetwork::Impl> {
  // `due` is a moment on the real-time clock, in the same seconds as loadSeconds.
  struct Pending {
    double due;
    std::function<void()> run;
  };
  // The full-screen ad that is up.
  struct Screen {
    std::shared_ptr<FullScreenAd> ad;  // kept alive until its close is reported
    std::shared_ptr<AdState> state;
    Ref<GameObject> object;
    std::function<void(const Reward&)> onReward;
    bool rewarded = false;
    // Set when the watch time is over; it stops the countdown, so the reward is posted once for a
    // showing.
    bool earned = false;
    double shownAt = 0;
    int shownSeconds = -1;  // the countdown's last shown value
  };

  Engine& engine;
  HouseAdsCatalog catalog;
  bool haveCatalog = false;
  bool reportedMissing = false;
  std::deque<Pending> queue;
  // How many of the coming loads must fail with failError, whatever their unit or format.
  int failCount = 0;
  AdError failError;
  // Each format has its own turn counter, so loading banners does not move the interstitials on.
  std::map<AdFormat, size_t> nextCreative;
  uint64_t responses = 0;
  std::optional<Screen> screen;

  explicit Impl(Engine& e) : engine(e) {}

  // Real time, since the game clock is paused while a full-screen ad is up and a countdown on it
  // would stand still.
  double now() const { return engine.clock().realTime; }
  // A delay of 0 means the next Poll. Entries due in the same Poll run in the order they were
  // posted, and the event order relies on that.
  void Post(double delay, std::function<void()> run) { queue.push_back({now() + delay, std::move(run)}); }

  void Poll() {
    // Only what was due when the poll began: callbacks that post more wait for the next.
    double t = now();
    std::deque<Pending> due;
    for (auto it = queue.begin(); it != queue.end();) {
      // The small tolerance keeps rounding in now() + delay from pushing an entry back by a frame.
      if (it->due <= t + 1e-9) {
        due.push_back(std::move(*it));
        it = queue.erase(it);
      } else {
        ++it;
      }
    }
    // Callbacks run after the scan because they may post, and adding to the deque during the loop
    // would invalidate its iterator.
    for (Pending& p : due) p.run();
    // Runs last, so a reward earned in this poll is posted now and paid in the next one.
    TickCountdown();
  }

  // A load's answer: a creative for the unit, or why there is none.
  struct Fill {
    std::optional<AdError> error;
    HouseCreative creative;
    ResponseInfo info;
    bool test = false;
  };

  // Decides a load's outcome at the time of the request. The order matters: forced failures come
  // before the catalogue checks, so they work even without a catalogue, and a failed load does not
  // use up a creative's turn.
  Fill Choose(const std::string& unitId, AdFormat format) {
    Fill f;
    if (failCount > 0) {
      --failCount;
      f.error = failError;
      return f;
    }
    if (!haveCatalog) {
      f.error = AdError{AdError::kInternal, "House ads catalogue is missing"};
      return f;
    }
    const HouseAdsCatalog::Unit* unit = catalog.FindUnit(unitId);
    if (!unit) {
      f.error = AdError{AdError::kInvalidRequest, "Ad unit \"" + unitId + "\" is not a house ads unit"};
      return f;
    }
    if (unit->format != format) {
      f.error = AdError{AdError::kInvalidRequest, "Ad unit \"" + unitId + "\" serves " +
                                                      AdFormatName(unit->format) + " ads, not " +
                                                      AdFormatName(format)};
      return f;
    }
    std::vector<const HouseCreative*> fits;
    // A creative that lists the same format twice is added twice and so gets two turns in each
    // round.
    for (const HouseCreative& c : catalog.creatives)
      for (AdFormat cf : c.formats)
        if (cf == format) fits.push_back(&c);
    if (fits.empty()) {
      f.error = AdError{AdError::kNoFill, "No fill"};
      return f;
    }
    // In turn, so the player meets every ad of the catalogue.
    size_t& next = nextCreative[format];
    // The counter only grows and the remainder picks the entry: with 3 fitting creatives and next
    // at 4, index 1 is served and next becomes 5.
    f.creative = *fits[next % fits.size()];
    ++next;
    f.test = unit->test;
    // Response ids count successful fills of all formats together: "house-1", "house-2" and so on.
    f.info = {"house-" + std::to_string(++responses), unitId, "HouseAds", f.creative.id};
    return f;
  }

  // --- Full-screen ads ---

  void Present(std::shared_ptr<FullScreenAd> ad, std::shared_ptr<AdState> state,
               std::function<void(const Reward&)> onReward) {
    // Posted events hold the ad weakly, so waiting for one does not keep alive an ad that the game
    // has dropped.
    std::weak_ptr<FullScreenAd> weak = ad;
    // Failures are posted like other events, which gives the caller time to set its handler after
    // Show.
    auto failed = [this, weak](AdError error) {
      Post(0, [weak, error] {
        if (auto a = weak.lock())
          if (a->onAdFullScreenContentFailed) a->onAdFullScreenContentFailed(error);
      });
    };
    if (state->released) {
      Log::Warning("House ads: a released ad cannot be shown");
      return;
    }
    if (state->shown) return failed({AdError::kAlreadyShown, "The ad has already been shown."});
    if (screen) return failed({AdError::kAnotherAdShowing, "Another full-screen ad is showing."});
    // Built before `shown` is set, so an ad whose screen could not be built may be tried again.
    GameObject* object = Build(catalog.fullScreenTemplate);
    if (!object) return failed({AdError::kInternal, "The house ad screen could not be built."});

    bool rewarded = state->format == AdFormat::Rewarded;
    FillCreative(object, "Card/", state->creative, state->test);
    SetPartActive(object, "Card/Countdown", rewarded);
    std::weak_ptr<Impl> self = weak_from_this();
    if (auto* close = PartComponent<Button>(object, "Card/Close"))
      close->AddListener([self] {
        if (auto n = self.lock()) n->Close();
      });
    if (auto* card = PartComponent<Button>(object, "Card"))
      card->AddListener([this, self, weak] {
        // Guards the raw `this` used in the next statement; the order of the two must stay.
        if (self.expired()) return;
        Post(0, [weak] {
          if (auto a = weak.lock())
            if (a->onAdClicked) a->onAdClicked();
        });
      });

    state->shown = true;
    state->onScreen = true;
    Screen s;
    // From here the screen owns a share of the ad, so the game may drop its own pointer while the
    // ad is up.
    s.ad = ad;
    s.state = state;
    s.object = object;
    s.onReward = std::move(onReward);
    s.rewarded = rewarded;
    s.shownAt = now();
    // The ad covers the game as the platform's ad screen would: the game clock stands.
    TimeScale::Pause(object);
    screen = std::move(s);
    // Writes the first countdown value at once instead of leaving the template's text until the
    // next Poll. It reads `screen`, so it has to follow the assignment above.
    TickCountdown();
    Post(0, [weak] {
      if (auto a = weak.lock())
        if (a->onAdFullScreenContentOpened) a->onAdFullScreenContentOpened();
    });
    Post(0, [weak] {
      if (auto a = weak.lock())
        if (a->onAdImpressionRecorded) a->onAdImpressionRecorded();
    });
  }

  void TickCountdown() {
    // Interstitials have no countdown, and after the reward is earned the label keeps its final
    // text.
    if (!screen || !screen->rewarded || screen->earned) return;
    double left = catalog.watchSeconds - (now() - screen->shownAt);
    auto* label = PartComponent<Label>(screen->object.get(), "Card/Countdown");
    if (left <= 0) {
      // Set before posting, because the next Poll would otherwise find the time over again and pay
      // twice.
      screen->earned = true;
      if (label) label->SetText(Word("AdRewardEarned", "Reward earned!"));
      std::weak_ptr<FullScreenAd> weak = screen->ad;
      // The reward is copied into the callback, which therefore still pays if the ad is closed
      // before the next Poll. Being posted first, it also runs before the close event.
      Post(0, [weak, pay = screen->onReward, reward = catalog.reward] {
        if (weak.expired()) return;
        if (pay) pay(reward);
      });
      return;
    }
    // Rounding up keeps the last second at 1, not 0: with 4.2 seconds left the label says 5, with
    // 0.3 left it says 1.
    int seconds = static_cast<int>(std::ceil(left));
    // The label is rewritten only when the whole second changes. The initial -1 never matches, as
    // `left` is above 0 here and rounds up to at least 1.
    if (seconds == screen->shownSeconds) return;
    screen->shownSeconds = seconds;
    if (label) label->SetText(Word("AdRewardIn", "Reward in {0}", {std::to_string(seconds)}));
  }

  // Shared by the close button, the back key and CloseFullScreen. Returns false when no ad is up,
  // so a second close does nothing and reports nothing.
  bool Close() {
    if (!screen) return false;
    // The screen is emptied before the close is posted, so a handler that shows the next ad on
    // close is not refused for another ad showing.
    Screen s = std::move(*screen);
    screen.reset();
    // Back to the clock the game had: the screen's pause ends, whatever others hold.
    if (GameObject* go = s.object.get()) {
      // The pause was taken in the name of this object, so it is given back before the object is
      // destroyed.
      TimeScale::Unpause(go);
      Destroy(go);
    }
    s.state->onScreen = false;
    // Holds the ad strongly, since the screen that kept it alive is gone and the game may have
    // dropped its pointer. An ad released while on screen loses its handlers only after this last
    // event.
    Post(0, [ad = s.ad, state = s.state] {
      if (ad->onAdFullScreenContentClosed) ad->onAdFullScreenContentClosed();
      if (state->released) ClearHandlers(*ad);
    });
    return true;
  }

  // Returns null when the template is missing or cannot be instantiated; callers must check.
  GameObject* Build(const std::string& templatePath) {
    const GameObject* t = engine.resources().LoadTemplate(templatePath);
    if (!t) return nullptr;
    GameObject* go = Instantiate(t);
    if (!go) return nullptr;
    go->name = t->name;  // scripts and tests find it by the template's name
    // An ad screen stays over whatever scene comes next, as the platform's own would.
    DontDestroyOnLoad(go);
    return go;
  }
};

namespace {

using Impl = HouseAdNetwork::Impl;

// A thin handle: the rules for showing live in Present and the facts in AdState. It must be owned
// by a shared_ptr, as Show passes shared_from_this() on.
class HouseInterstitial final : public InterstitialAd,
                                public std::enable_shared_from_this<HouseInterstitial> {
 public:
  explicit HouseInterstitial(std::shared_ptr<AdState> s) : state_(std::move(s)) {}
  bool CanShowAd() const override {
    // Does not look at whether another ad is up, so Show can still fail after this returns true.
    return !state_->shown && !state_->released && !state_->network.expired();
  }
  ResponseInfo GetResponseInfo() const override { return state_->info; }
  void Destroy() override {
    state_->released = true;
    if (!state_->onScreen) ClearHandlers(*this);
  }
  void Show() override {
    // The empty function stands for no reward. If the network is gone, Show does nothing and
    // reports no event.
    if (auto n = state_->network.lock()) n->Present(shared_from_this(), state_, {});
  }

 private:
  std::shared_ptr<AdState> state_;
};

// Differs from the interstitial only in handing Present a reward callback; the format in its state
// is what turns the countdown on.
class HouseRewarded final : public RewardedAd, public std::enable_shared_from_this<HouseRewarded> {
 public:
  explicit HouseRewarded(std::shared_ptr<AdState> s) : state_(std::move(s)) {}
  bool CanShowAd() const override {
    return !state_->shown && !state_->released && !state_->network.expired();
  }
  ResponseInfo GetResponseInfo() const override { return state_->info; }
  void Destroy() override {
    state_->released = true;
    if (!state_->onScreen) ClearHandlers(*this);
  }
  void Show(std::function<void(const Reward&)> onUserEarnedReward) override {
    if (auto n = state_->network.lock()) n->Present(shared_from_this(), state_, std::move(onUserEarnedReward));
  }

 private:
  std::shared_ptr<AdState> state_;
};

// Keeps two facts apart: `visible_` is what the game asked for, `loaded_` whether a creative has
// arrived. The strip goes up once both hold, in whichever order they come.
class HouseBanner final : public BannerView {
 public:
  HouseBanner(std::weak_ptr<Impl> network, std::string unitId, AdSize size, AdPosition position)
      : network_(std::move(network)), unitId_(std::move(unitId)), size_(size), position_(position),
        alive_(std::make_shared<bool>(true)) {}
  ~HouseBanner() override { Destroy(); }

  void LoadAd(const AdRequest&) override {
    auto n = network_.lock();
    if (!n || destroyed_) return;
    // A newer load makes the answer of an older one moot.
    int load = ++loads_;
    // The creative is picked now, so a load that is later replaced has still used its turn.
    Impl::Fill fill = n->Choose(unitId_, AdFormat::Banner);
    std::weak_ptr<bool> alive = alive_;
    n->Post(n->catalog.loadSeconds, [this, alive, load, fill] {
      // `alive` is tested first because the banner may be destroyed, and then no member can be
      // read. With two loads in flight loads_ is 2, so the answer numbered 1 is dropped without a
      // callback.
      if (alive.expired() || destroyed_ || load != loads_) return;
      if (fill.error) {
        // A failed load leaves the creative and strip of an earlier one as they were.
        if (onBannerAdLoadFailed) onBannerAdLoadFailed(*fill.error);
        return;
      }
      creative_ = fill.creative;
      test_ = fill.test;
      loaded_ = true;
      // The old strip goes even when the banner is hidden; PutUp then builds a new one from the
      // new creative.
      RemoveStrip();
      if (visible_) PutUp();
      // Called last, after the banner's state is complete, so the handler can already call
      // IsShowing, Show or Hide.
      if (onBannerAdLoaded) onBannerAdLoaded();
    });
  }
  void Show() override {
    if (destroyed_) return;
    visible_ = true;
    // Showing a banner that is already up does nothing, so no second strip is built.
    if (loaded_ && !strip_) PutUp();
  }
  // Removes the strip's object but keeps the creative, so a later Show builds it again without a
  // new load.
  void Hide() override {
    visible_ = false;
    RemoveStrip();
  }
  void Destroy() override {
    if (destroyed_) return;
    destroyed_ = true;
    RemoveStrip();
    // Ends the token that posted callbacks watch, so those still in the queue do nothing. The
    // destructor comes through here too.
    alive_.reset();
    onBannerAdLoaded = nullptr;
    onBannerAdLoadFailed = nullptr;
    onAdPaid = nullptr;
    onAdImpressionRecorded = nullptr;
    onAdClicked = nullptr;
    onAdFullScreenContentOpened = nullptr;
    onAdFullScreenContentClosed = nullptr;
  }
  bool IsShowing() const override { return static_cast<bool>(strip_); }

 private:
  void PutUp() {
    auto n = network_.lock();
    if (!n) return;
    GameObject* go = n->Build(n->catalog.bannerTemplate);
    if (!go) {
      Log::Error("House ads: the banner screen \"" + n->catalog.bannerTemplate + "\" is missing");
      return;
    }
    // Set only after a successful build, so IsShowing stays false when the template is missing.
    strip_ = go;
    FillCreative(go, "Strip/", creative_, test_);
    if (auto* rt = PartComponent<RectTransform>(go, "Strip")) {
      rt->sizeDelta = {size_.width * HouseAdNetwork::kReferencePixelsPerDp,
                       size_.height * HouseAdNetwork::kReferencePixelsPerDp};
      // The same y serves for anchors and pivot, 1 for top and 0 for bottom, so the strip lies
      // inside the edge it is attached to.
      float y = position_ == AdPosition::Top ? 1.0f : 0.0f;
      rt->anchorMin = {0.5f, y};
      rt->anchorMax = {0.5f, y};
      rt->pivot = {0.5f, y};
    }
    std::weak_ptr<bool> alive = alive_;
    if (auto* button = PartComponent<Button>(go, "Strip"))
      button->AddListener([this, alive] {
        // The click is posted through the network like other events, so it is dropped if the
        // network has gone.
        auto n2 = network_.lock();
        if (!n2 || alive.expired()) return;
        n2->Post(0, [this, alive] {
          if (!alive.expired() && onAdClicked) onAdClicked();
        });
      });
    // Posted each time a strip is put up, so hiding and showing the banner again records another
    // impression.
    n->Post(0, [this, alive] {
      if (!alive.expired() && onAdImpressionRecorded) onAdImpressionRecorded();
    });
  }
  void RemoveStrip() {
    // Qualified, because the class's own Destroy() would otherwise hide the engine function that
    // takes an object.
    if (GameObject* go = strip_.get()) wl::Destroy(go);
    strip_ = nullptr;
  }

  std::weak_ptr<Impl> network_;
  std::string unitId_;
  AdSize size_;
  AdPosition position_;
  std::shared_ptr<bool> alive_;  // posted callbacks check it: the handle may be gone
  HouseCreative creative_;
  bool test_ = false;
  bool loaded_ = false;
  bool visible_ = false;
  bool destroyed_ = false;
  int loads_ = 0;
  Ref<GameObject> strip_;
};

}  // namespace

// --- The network --------------------------------------------------------------------------

HouseAdNetwork::HouseAdNetwork(Engine& engine) : impl_(std::make_shared<Impl>(engine)) {
  // A missing catalogue does not stop the network: haveCatalog stays false and loads are answered
  // with an internal error.
  const nlohmann::json* doc = engine.resources().LoadJson(kCatalogPath);
  if (!doc) {
    Log::Error(std::string("House ads: no catalogue at ") + kCatalogPath + ".json");
    return;
  }
  std::vector<std::string> errors;
  impl_->catalog = HouseAdsCatalog::FromJson(*doc, errors);
  impl_->haveCatalog = true;
  for (const std::string& e : errors)
    Log::Error(std::string("House ads: ") + kCatalogPath + ".json: " + e);
}

// No close event is reported here, because queued callbacks go with Impl. Only the object and its
// pause have to be undone by hand.
HouseAdNetwork::~HouseAdNetwork() {
  // A screen left up goes with the network; the game clock comes back.
  if (impl_->screen) {
    if (GameObject* go = impl_->screen->object.get()) {
      TimeScale::Unpause(go);
      Destroy(go);
    }
  }
}

namespace {

// Picks the creative now and answers after the catalogue's load time, as a real network
// would: a full-screen ad of type `Ad` holding its own state, or the fill's error.
template <typename Ad, typename Done>
void LoadFullScreen(const std::shared_ptr<HouseAdNetwork::Impl>& impl, const std::string& unitId,
                    AdFormat format, Done done) {
  // Choose runs even when `done` is empty, so such a load still takes its turn in the rotation.
  HouseAdNetwork::Impl::Fill fill = impl->Choose(unitId, format);
  std::weak_ptr<HouseAdNetwork::Impl> network = impl;
  impl->Post(impl->catalog.loadSeconds, [network, fill, format, done] {
    if (!done) return;
    if (fill.error) return done(nullptr, fill.error);
    // Each load gets a fresh state, so showing or releasing one ad does not affect another of the
    // same unit.
    auto state = std::make_shared<AdState>();
    state->network = network;
    state->format = format;
    state->info = fill.info;
    state->creative = fill.creative;
    state->test = fill.test;
    done(std::make_shared<Ad>(state), std::nullopt);
  });
}

}  // namespace

void HouseAdNetwork::Initialize(const std::string& appId, std::function<void()> done) {
  // An empty id only logs a warning; `done` still runs and loads are served.
  if (appId.empty()) Log::Warning("House ads: started without an application id");
  if (done) impl_->Post(0, std::move(done));
}

std::unique_ptr<BannerView> HouseAdNetwork::CreateBanner(const std::string& unitId, AdSize size,
                                                         AdPosition position) {
  return std::make_unique<HouseBanner>(impl_, unitId, size, position);
}

void HouseAdNetwork::LoadInterstitial(const std::string& unitId, const AdRequest&,
                                      InterstitialLoaded done) {
  LoadFullScreen<HouseInterstitial>(impl_, unitId, AdFormat::Interstitial, std::move(done));
}

void HouseAdNetwork::LoadRewarded(const std::string& unitId, const AdRequest&,
                                  RewardedLoaded done) {
  LoadFullScreen<HouseRewarded>(impl_, unitId, AdFormat::Rewarded, std::move(done));
}

void HouseAdNetwork::Poll() { impl_->Poll(); }

bool HouseAdNetwork::IsShowingFullScreen() const { return impl_->screen.has_value(); }

// True only if an ad was up and has been closed, which tells the engine to consume the key.
bool HouseAdNetwork::HandleBack() { return impl_->Close(); }

// Replaces any count still left over: a count of 2 fails the next two loads, banners included, and
// 0 ends the forced failures.
void HouseAdNetwork::FailNextLoads(int count, AdError error) {
  impl_->failCount = count;
  impl_->failError = std::move(error);
}

// Null when no full-screen ad is up. The network keeps ownership and destroys the object on close.
GameObject* HouseAdNetwork::fullScreenObject() const {
  return impl_->screen ? impl_->screen->object.get() : nullptr;
}

bool HouseAdNetwork::CloseFullScreen() { return impl_->Close(); }

const HouseAdsCatalog& HouseAdNetwork::catalog() const { return impl_->catalog; }

}  // namespace wl
