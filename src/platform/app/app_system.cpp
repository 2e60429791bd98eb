/*
 * Carries out the game's requests to open an address, quit, or reach the store's review service,
 * each through the current engine. The address opener and the review service sit in one AppSystem
 * owned by the engine, and the static functions look it up afresh on every call, so a replacement
 * lasts only as long as that engine. An address is checked first, then goes to the installed
 * opener or, without one, to SDL.
 */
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
  Application::UrlOpener opener;
};

// SDL hands the address to the desktop's opener as one argument, never through a shell.
bool PlatformOpen(const std::string& url) {
  // Without an engine or a window the request counts as done and SDL is not called.
  Engine* e = Engine::Current();
  if (!e || e->config().video != VideoMode::Window) return true;
  if (SDL_OpenURL(url.c_str()) == 0) return true;
  Log::Warning("Cannot open " + url + ": " + SDL_GetError());
  return false;
}

// Only the initialiser matters: it registers the factory during static initialisation, and nothing
// needs to read the constant.
[[maybe_unused]] const bool registered = EngineSystems::Register(
    90, [](Engine&) { return std::unique_ptr<EngineSystem>(std::make_unique<AppSystem>()); });

AppSystem* Current() {
  Engine* e = Engine::Current();
  return e ? e->GetSystem<AppSystem>() : nullptr;
}

}  // namespace

void Application::OpenURL(const std::string& url) {
  if (url.empty()) return;
  if (!IsOpenableUrl(url)) {
    Log::Warning("Refused to open " + url);
    return;
  }
  Log::Info("Open URL: " + url);
  AppSystem* s = Current();
  if (s && s->opener) s->opener(url);
  else PlatformOpen(url);
}

bool Application::IsOpenableUrl(std::string_view url) {
  std::string_view rest;
  // An address holding nothing but a scheme leaves `rest` empty, so the check below refuses it
  // just like an unknown scheme.
  for (std::string_view scheme : {"https://", "market://", "itms-apps://"})
    if (url.substr(0, scheme.size()) == scheme) rest = url.substr(scheme.size());
  if (rest.empty()) return false;
  for (char c : rest) {
    // Compared as unsigned, bytes from 0x80 up (UTF-8 text) pass; a signed char would make them
    // negative and fail the 0x20 test.
    const auto u = static_cast<unsigned char>(c);
    if (u <= 0x20 || u == 0x7F || c == '"' || c == '\\' || c == '\'' || c == '`') return false;
  }
  return true;
}

void Application::SetUrlOpener(UrlOpener opener) {
  if (AppSystem* s = Current()) s->opener = std::move(opener);
}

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
  // The previous service is destroyed here, so a pointer obtained earlier from Get() must not be
  // kept across Set().
  s->review = service ? std::move(service) : std::make_unique<LoggingReviewService>();
}

}  // namespace wl
