#pragma once
// One running game: clocks, the world of scenes and objects, routines, resources, the
// random source and the engine systems. Tests make one with a manual clock and call
// Frame(); the app makes one and drives it from the window's loop or a script.
//
// Frame order: systems' FrameStart (input) → zero or more fixed steps (each: FixedUpdate,
// fixed-step routines, physics step and its trigger reports) → Update → routines waiting
// on time → AfterUpdate (tweens) → LateUpdate → delayed and pending destroys, scene loads →
// Render.

#include <cstdint>
#include <memory>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "platform/core/engine_system.h"
#include "platform/core/random.h"
#include "platform/core/resources.h"
#include "platform/core/routine.h"
#include "platform/core/time.h"
#include "platform/core/time_scale.h"
#include "platform/core/world.h"

namespace wl {

enum class VideoMode { None, Offscreen, Window };

struct EngineConfig {
  /// Folder holding scenes/, templates/, art/, audio/, lang/.
  std::string contentDir = "content";
  /// Player files. Empty keeps nothing on disk (unit tests); the app passes the player's
  /// folder (--data-dir, else the default of FileStore::DefaultFolder).
  std::string dataDir;
  uint64_t seed = 1;
  /// None draws nothing; Offscreen renders in software for screenshots; Window opens one.
  VideoMode video = VideoMode::None;
  bool audio = false;
  int width = 1280;
  int height = 720;
};

class Engine {
 public:
  explicit Engine(EngineConfig config = {});
  ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  /// The most recently made engine that still lives; null when none.
  static Engine* Current();

  const EngineConfig& config() const { return config_; }
  Clock& clock() { return clock_; }
  /// What holds the time scale paused, slowed or sped (see TimeScale).
  TimeScale::Requests& timeScaleRequests() { return timeScaleRequests_; }
  World& world() { return *world_; }
  RoutineScheduler& routines() { return routines_; }
  ResourceCache& resources() { return *resources_; }
  RandomSource& random() { return random_; }

  /// Runs one frame that took `realSeconds` of real time.
  void Frame(float realSeconds);
  /// Runs frames of `frameSeconds` until `realSeconds` of real time have passed.
  void Advance(float realSeconds, float frameSeconds = 1.0f / 60.0f);

  /// The system of type T, or null.
  template <class T>
  T* GetSystem() const {
    auto it = systemsByType_.find(typeid(T));
    return it == systemsByType_.end() ? nullptr : static_cast<T*>(it->second);
  }
  void AddSystem(std::unique_ptr<EngineSystem> system);

  /// Set by the app when the player or a script asked to quit.
  bool quitRequested() const { return quitRequested_; }
  void RequestQuit() { quitRequested_ = true; }
  /// Takes a quit request back (a test that plays on after the player chose to quit).
  void CancelQuit() { quitRequested_ = false; }

  /// The app lost the focus or went to the background (true), or came back (false): every
  /// running component hears OnApplicationPause once per change.
  void SetApplicationPaused(bool paused);
  bool applicationPaused() const { return applicationPaused_; }

 private:
  EngineConfig config_;
  Clock clock_;
  TimeScale::Requests timeScaleRequests_;
  RandomSource random_;
  RoutineScheduler routines_;
  std::unique_ptr<ResourceCache> resources_;
  std::unique_ptr<World> world_;
  std::vector<std::unique_ptr<EngineSystem>> systems_;
  std::unordered_map<std::type_index, EngineSystem*> systemsByType_;
  Engine* previous_ = nullptr;
  bool quitRequested_ = false;
  bool applicationPaused_ = false;
};

}  // namespace wl
