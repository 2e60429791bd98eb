#pragma once
// Engine modules (physics, tweens, rendering, audio, input, web) plug into the frame
// loop as systems. Each module registers a factory once; every engine makes one of each.

#include <functional>
#include <memory>

namespace wl {

class Engine;

class EngineSystem {
 public:
  virtual ~EngineSystem() = default;
  /// Start of the frame, before any component runs (input, web deliveries).
  virtual void FrameStart() {}
  /// After the FixedUpdate calls and fixed-step routines of one step (physics).
  virtual void FixedStep(float /*dt*/) {}
  /// After Update and the time routines (tweens).
  virtual void AfterUpdate() {}
  /// After pending destroys and scene loads.
  virtual void EndOfFrame() {}
  virtual void Render() {}
  /// Before the world is cleared at engine shutdown.
  virtual void Shutdown() {}
};

/// Registration of system factories, in the order they run within each phase.
class EngineSystems {
 public:
  using Factory = std::function<std::unique_ptr<EngineSystem>(Engine&)>;
  /// Lower `order` runs first.
  static bool Register(int order, Factory factory);
  struct Entry {
    int order;
    Factory factory;
  };
  static const std::vector<Entry>& All();
};

}  // namespace wl
