#include <SDL.h>

#include "platform/app/application.h"
#include "platform/app/in_app_review.h"
#include "platform/core/engine.h"
#include "platform/core/log.h"

namespace wl {

namespace {

// Per engine, so every test and run starts with a fresh stand-in.
class AppSystem : public EngineSystem {
 public:
  std::unique_ptr<ReviewService> review = std::make_unique<LoggingReviewService>();
};

[[maybe_unused]] const bool registered = EngineSystems::Register(
    90, [](Engine&) { return std::unique_ptr<EngineSystem>(std::make_unique<AppSystem>()); });

AppSystem* Current() {
  Engine* e = Engine::Current();
  return e ? e->GetSystem<AppSystem>() : nullptr;
}

}  // namespace

void Application::OpenURL(const std::string& url) {
  if (url.empty()) return;
  Log::Info("Open URL: " + url);
  Engine* e = Engine::Current();
  if (e && e->config().video == VideoMode::Window && SDL_OpenURL(url.c_str()) != 0)
    Log::Warning("Cannot open " + url + ": " + SDL_GetError());
}

std::string Application::version() { return WARDLINE_VERSION; }

void Application::Quit() {
  Log::Info("Application quit requested");
  if (Engine* e = Engine::Current()) e->RequestQuit();
}

void LoggingReviewService::RequestReviewFlow(RequestDone done) {
  ++requests_;
  Log::Info("Review: flow requested");
  if (done) done("", ReviewInfo{"desktop"});
}

void LoggingReviewService::LaunchReviewFlow(const ReviewInfo&, LaunchDone done) {
  ++launches_;
  Log::Info("Review: flow launched");
  if (done) done("");
}

ReviewService* InAppReview::Get() {
  AppSystem* s = Current();
  return s ? s->review.get() : nullptr;
}

void InAppReview::Set(std::unique_ptr<ReviewService> service) {
  AppSystem* s = Current();
  if (!s) return;
  s->review = service ? std::move(service) : std::make_unique<LoggingReviewService>();
}

}  // namespace wl
