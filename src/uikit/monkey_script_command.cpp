// The monkey: seeded random play, for end-to-end tests and bug hunts. Nothing in the game
// reaches it.
//
//   monkey SEED SECONDS [only PATH] [until TEXT] [scenes NAME...]
//
// For SECONDS of frames (1/60 s each) it taps live buttons, toggles and sliders (active and
// interactable, through the real input path, so modality and raycasts are exercised), taps
// and drags random screen points (the world under the interface), presses back and, when
// scenes are named, now and then loads one of them.
//   only PATH    taps only the controls under PATH besides the world, and never presses
//                back: a battle it is steered through is not left (e.g. only the wave
//                timer's buttons, so it calls waves early)
//   until TEXT   stops once a log line contains TEXT, and fails if none did in SECONDS
// The same seed on the same script plays the same run; WARDLINE_MONKEY_SEED, when set, is
// added to every seed, to look for new runs without editing scripts. The seed is printed.
//
// It fails, naming the seed and the second, on a stuck state:
//   - the time scale stays 0 for a second with no dialog (or ad screen) open;
//   - a dialog stays open after back with no live button left to close it;
//   - a dialog that the back key closes (settings, pause, mode choice, rankings) is still
//     open a second after back was pressed on it.
// A crash, a sanitizer report or a hang fail the run around it (the test's timeout).

#include <array>
#include <cstdint>
#include <cstdlib>
#include <iostream>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "platform/ads/ad_network.h"
#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/core/time.h"
#include "platform/input/input_system.h"
#include "platform/render/camera.h"
#include "platform/render/screen.h"
#include "platform/script/script_driver.h"
#include "platform/script/script_number.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/selectable.h"
#include "platform/ui/ui_layout.h"
#include "platform/ui/ui_raycast.h"
#include "uikit/ui_kit.h"

namespace wl {
namespace {

using Args = ScriptDriver::Args;
constexpr float kFrame = 1.0f / 60.0f;

// The dialogs the back key closes (each handles the key itself); the others close by their
// buttons, and back may rightly do nothing on them (the exit question, the victory).
constexpr std::array<std::string_view, 4> kClosedByBack = {"DialogSetting", "DialogPause",
                                                           "ModeSelectPanel", "DialogRankList"};

bool ClosedByBack(const GameObject* dialog) {
  for (std::string_view name : kClosedByBack)
    if (dialog->name == name) return true;
  return false;
}

bool Covered() { return UiKit::AnyDialogOpen() || Ads::Network().IsShowingFullScreen(); }

// The topmost open dialog under the interface root, or null.
GameObject* TopDialog() {
  GameObject* root = UiKit::Root();
  if (!root || !UiKit::AnyDialogOpen()) return nullptr;
  for (Transform* child : root->transform()->children())
    if (UiKit::IsTopDialog(child->gameObject())) return child->gameObject();
  return nullptr;
}

bool IsUnder(const GameObject* go, const GameObject* ancestor) {
  for (Transform* t = go->transform(); t; t = t->parent())
    if (t->gameObject() == ancestor) return true;
  return false;
}

std::string PathOf(const GameObject* go) {
  std::string path = go->name;
  for (Transform* t = go->transform()->parent(); t; t = t->parent())
    path = t->gameObject()->name + "/" + path;
  return path;
}

class Monkey {
 public:
  struct Options {
    std::string only;   // steered: controls under this path only, no back
    std::string until;  // stop at this log text
    std::vector<std::string> scenes;
  };
  Monkey(ScriptDriver& driver, uint64_t seed, Options options)
      : driver_(driver), rng_(seed), seed_(seed), options_(std::move(options)) {}

  std::string Run(float seconds) {
    const long frames = static_cast<long>(seconds / kFrame + 0.5f);
    while (frame_ < frames && error_.empty() && !Reached()) {
      Act();
      long rest = Below(20);
      for (long i = 0; i < rest && error_.empty(); ++i) Step();
    }
    // A quit asked for in the last frames would end the script early, its checks unrun.
    if (driver_.engine().quitRequested()) driver_.engine().CancelQuit();
    if (error_.empty() && !options_.until.empty() && !Reached())
      Fail("no log line contains \"" + options_.until + "\"");
    Log::Info("Monkey: " + std::to_string(taps_) + " taps, " + std::to_string(drags_) + " drags, " +
              std::to_string(backs_) + " back presses, " + std::to_string(scenesLoaded_) +
              " scene loads in " + std::to_string(frame_ / 60) + " s (seed " + std::to_string(seed_) +
              ")");
    return error_;
  }

 private:
  bool Reached() const { return !options_.until.empty() && driver_.log().Contains(options_.until); }

  long Below(long n) { return n <= 0 ? 0 : static_cast<long>(rng_() % static_cast<uint64_t>(n)); }
  float Unit() { return static_cast<float>(rng_() % 1000000) / 1000000.0f; }

  void Fail(const std::string& what) {
    if (error_.empty())
      error_ = what + " (seed " + std::to_string(seed_) + ", after " +
               std::to_string(frame_ * kFrame) + " s)";
  }

  // One frame, then the stuck-state checks.
  void Step() {
    driver_.engine().Frame(kFrame);
    ++frame_;
    // Saying yes to quitting is a fair move; the monkey plays on.
    if (driver_.engine().quitRequested()) {
      driver_.engine().CancelQuit();
      Log::Info("Monkey: the game asked to quit; playing on");
    }
    if (Time::timeScale() == 0 && !Covered()) {
      if (++stoppedFrames_ > 60) Fail("the time scale is 0 with no dialog open");
    } else {
      stoppedFrames_ = 0;
    }
    if (watched_.get()) {
      if (!watched_->activeSelf() || sceneAtBack_ != driver_.engine().world().activeScene()) {
        watched_ = {};
      } else if (frame_ - backFrame_ > 60) {
        if (ClosedByBack(watched_.get()))
          Fail("back does not close " + PathOf(watched_.get()));
        else if (!HasWayOut(watched_.get()) && !graced_) {
          // A dialog that a tap just closed takes no presses while it fades out: look again.
          graced_ = true;
          backFrame_ = frame_;
          return;
        } else if (!HasWayOut(watched_.get()))
          Fail(PathOf(watched_.get()) + " stays open: back does not close it and it has no live button");
        watched_ = {};
      }
    }
  }

  static bool HasWayOut(const GameObject* dialog) {
    for (Selectable* s : FindObjectsOfType<Selectable>())
      if (s->gameObject()->activeInHierarchy() && s->IsInteractable() && IsUnder(s->gameObject(), dialog))
        return true;
    return false;
  }

  void Act() {
    long roll = Below(100);
    if (!options_.only.empty()) {
      if (roll < 40) TapControl();
      else if (roll < 80) TapScreen();
      else Drag();
      return;
    }
    if (roll < 60) TapControl();
    else if (roll < 80) TapScreen();
    else if (roll < 90) Drag();
    else if (roll < 97 || options_.scenes.empty()) Back();
    else LoadScene();
  }

  void Tap(Vector2 screen) {
    if (InputSystem* input = InputSystem::Current()) input->InjectTap(screen);
    ++taps_;
    Step();
    Step();
  }

  Vector2 RandomScreenPoint() {
    Vector2 p{Unit() * static_cast<float>(Screen::width()), Unit() * static_cast<float>(Screen::height())};
    // Steered, the world is the target: a point on the interface (the pause button, a
    // dialog's way out of the battle) is drawn again.
    for (int tries = 0; tries < 8 && !options_.only.empty() && UiRaycast::IsPointerOverUI(p); ++tries)
      p = {Unit() * static_cast<float>(Screen::width()), Unit() * static_cast<float>(Screen::height())};
    return p;
  }

  void TapScreen() {
    Vector2 p = RandomScreenPoint();
    if (!options_.only.empty() && UiRaycast::IsPointerOverUI(p)) return;
    Tap(p);
  }

  void TapControl() {
    if (UiLayout* layout = UiLayout::Get()) layout->LayoutAll();
    std::vector<Selectable*> live;
    for (Selectable* s : FindObjectsOfType<Selectable>())
      if (s->gameObject()->activeInHierarchy() && s->IsInteractable() &&
          (options_.only.empty() || PathOf(s->gameObject()).rfind(options_.only + "/", 0) == 0))
        live.push_back(s);
    Camera* cam = Camera::main();
    if (live.empty() || !cam) return TapScreen();
    Selectable* target = live[static_cast<size_t>(Below(static_cast<long>(live.size())))];
    RectTransform* rt = target->gameObject()->GetComponent<RectTransform>();
    Vector3 p = target->transform()->position();
    Vector2 at{p.x, p.y};
    if (rt) {
      // Somewhere inside the control, not only its centre: overlaps get their share.
      Vector2 min, max;
      rt->GetWorldCorners(min, max);
      at = {min.x + (max.x - min.x) * (0.2f + 0.6f * Unit()), min.y + (max.y - min.y) * (0.2f + 0.6f * Unit())};
    }
    Vector3 screen = cam->WorldToScreenPoint({at.x, at.y, 0});
    Tap({screen.x, screen.y});
  }

  void Drag() {
    InputSystem* input = InputSystem::Current();
    if (!input) return;
    constexpr int kSteps = 10;
    Vector2 from = RandomScreenPoint();
    if (!options_.only.empty() && UiRaycast::IsPointerOverUI(from)) return;
    input->InjectDrag(from, RandomScreenPoint(), kSteps);
    ++drags_;
    for (int i = 0; i < kSteps + 2; ++i) Step();
  }

  void Back() {
    Ref<GameObject> top = TopDialog();  // held by handle: the key's frames may close it
    std::string error = driver_.Call("key", {"back"});
    if (!error.empty()) return Fail("back: " + error);
    ++backs_;
    frame_ += 2;  // the key command ran two frames
    if (top.get() && !watched_.get()) {
      watched_ = top;
      graced_ = false;
      backFrame_ = frame_;
      sceneAtBack_ = driver_.engine().world().activeScene();
    }
  }

  void LoadScene() {
    const auto& scenes = options_.scenes;
    const std::string& name = scenes[static_cast<size_t>(Below(static_cast<long>(scenes.size())))];
    watched_ = {};
    World& world = driver_.engine().world();
    world.LoadScene(name, LoadSceneMode::Single);
    Step();
    ++scenesLoaded_;
    // A load the game had already asked for (the loading screen's map, a button's scene)
    // may come after ours: that is the game's call, not a fault.
    const Scene* active = world.activeScene();
    if (!active) return Fail("no scene is active after loading \"" + name + "\"");
    if (active->name != name) Log::Info("Monkey: " + active->name + " came after " + name);
  }

  ScriptDriver& driver_;
  std::mt19937_64 rng_;
  uint64_t seed_;
  Options options_;
  long frame_ = 0;
  long stoppedFrames_ = 0;
  Ref<GameObject> watched_;  // the top dialog back was pressed on
  long backFrame_ = 0;
  bool graced_ = false;
  const Scene* sceneAtBack_ = nullptr;
  long taps_ = 0, drags_ = 0, backs_ = 0, scenesLoaded_ = 0;
  std::string error_;
};

std::string MonkeyCommand(ScriptDriver& driver, const Args& a) {
  const std::string usage = "usage: monkey SEED SECONDS [only PATH] [until TEXT] [scenes NAME...]";
  long seed = 0;
  float seconds = 0;
  if (a.size() < 2 || !ScriptNumber::Parse(a[0], seed) || !ScriptNumber::Parse(a[1], seconds) ||
      seconds < 0)
    return usage;
  Monkey::Options options;
  size_t i = 2;
  if (i + 1 < a.size() && a[i] == "only") options.only = a[i + 1], i += 2;
  if (i + 1 < a.size() && a[i] == "until") options.until = a[i + 1], i += 2;
  if (i < a.size()) {
    if (a[i] != "scenes" || i + 1 == a.size()) return usage;
    options.scenes.assign(a.begin() + static_cast<long>(i) + 1, a.end());
  }
  if (const char* extra = std::getenv("WARDLINE_MONKEY_SEED")) {
    long add = 0;
    if (!ScriptNumber::Parse(extra, add)) return "WARDLINE_MONKEY_SEED is not a whole number";
    seed += add;
  }
  std::cout << "monkey: seed " << seed << ", " << a[1] << " s\n";
  Log::Info("Monkey: seed " + std::to_string(seed));
  Monkey monkey(driver, static_cast<uint64_t>(seed), std::move(options));
  return monkey.Run(seconds);
}

[[maybe_unused]] const bool registered = [] {
  ScriptDriver::RegisterGlobal("monkey", MonkeyCommand);
  return true;
}();

}  // namespace
}  // namespace wl
