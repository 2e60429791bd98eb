#include "platform/core/engine.h"

#include <algorithm>

namespace wl {

namespace {
Engine* g_current = nullptr;
}

Engine::Engine(EngineConfig config)
    : config_(std::move(config)),
      random_(config_.seed),
      resources_(std::make_unique<ResourceCache>(config_.contentDir)) {
  previous_ = g_current;
  g_current = this;
  world_ = std::make_unique<World>(*this);
  for (const auto& entry : EngineSystems::All())
    if (auto system = entry.factory(*this)) AddSystem(std::move(system));
}

Engine::~Engine() {
  g_current = this;
  for (auto it = systems_.rbegin(); it != systems_.rend(); ++it) (*it)->Shutdown();
  world_->Clear();
  routines_.Clear();
  world_.reset();
  // Systems go last: components may have talked to them while being destroyed.
  while (!systems_.empty()) systems_.pop_back();
  g_current = previous_;
}

Engine* Engine::Current() { return g_current; }

void Engine::AddSystem(std::unique_ptr<EngineSystem> system) {
  EngineSystem* raw = system.get();
  systemsByType_[typeid(*raw)] = raw;
  systems_.push_back(std::move(system));
}

void Engine::Frame(float realSeconds) {
  Engine* outer = g_current;
  g_current = this;
  Clock& c = clock_;
  c.unscaledDeltaTime = realSeconds;
  c.realTime += realSeconds;
  c.deltaTime = std::min(realSeconds, c.maximumDeltaTime) * c.timeScale;
  c.gameTime += c.deltaTime;
  ++c.frameCount;

  for (auto& s : systems_) s->FrameStart();
  world_->RunStarts();

  c.fixedAccumulator += c.deltaTime;
  // A small tolerance keeps float dust from dropping a step at exact multiples.
  while (c.fixedDeltaTime > 0 && c.fixedAccumulator >= c.fixedDeltaTime - 1e-7) {
    c.fixedAccumulator -= c.fixedDeltaTime;
    c.fixedTime += c.fixedDeltaTime;
    ++c.fixedStepCount;
    c.inFixedStep = true;
    world_->RunStarts();
    world_->RunFixedUpdate();
    routines_.RunFixedStep(c.fixedStepCount);
    for (auto& s : systems_) s->FixedStep(c.fixedDeltaTime);
    c.inFixedStep = false;
  }

  world_->RunStarts();
  world_->RunUpdate();
  routines_.RunFrame(c.frameCount, c.gameTime, c.realTime);
  for (auto& s : systems_) s->AfterUpdate();
  world_->RunLateUpdate();
  world_->EndOfFrame(c.gameTime);
  // Requests of objects destroyed this frame (a scene left, say) end with them.
  TimeScale::DropGone();
  for (auto& s : systems_) s->EndOfFrame();
  for (auto& s : systems_) s->Render();
  g_current = outer;
}

void Engine::SetApplicationPaused(bool paused) {
  // Focus loss and going to the background often come together: one call per change.
  if (paused == applicationPaused_) return;
  applicationPaused_ = paused;
  Engine* outer = g_current;
  g_current = this;
  world_->ApplicationPause(paused);
  g_current = outer;
}

void Engine::Advance(float realSeconds, float frameSeconds) {
  // Whole frames; the remainder below half a frame is dropped.
  int frames = static_cast<int>(realSeconds / frameSeconds + 0.5f);
  for (int i = 0; i < frames && !quitRequested_; ++i) Frame(frameSeconds);
}

}  // namespace wl
