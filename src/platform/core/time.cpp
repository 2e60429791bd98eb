/*
 * Reads and writes the current engine's Clock, or one static idle Clock while no engine is
 * current, so these calls work without an engine.
 */
#include "platform/core/time.h"

#include "platform/core/engine.h"

namespace wl {

namespace {
Clock& C() {
  static Clock idle;
  Engine* e = Engine::Current();
  return e ? e->clock() : idle;
}
}  // namespace

float Time::deltaTime() {
  Clock& c = C();
  return c.inFixedStep ? c.fixedDeltaTime : c.deltaTime;
}
float Time::unscaledDeltaTime() { return C().unscaledDeltaTime; }
float Time::fixedDeltaTime() { return C().fixedDeltaTime; }
void Time::SetFixedDeltaTime(float seconds) {
  if (seconds > 0) C().fixedDeltaTime = seconds;
}
float Time::timeScale() { return C().timeScale; }
// A negative scale is stored as 0, so game time can stop but not run backwards.
void Time::SetTimeScale(float scale) { C().timeScale = scale < 0 ? 0 : scale; }
float Time::time() {
  Clock& c = C();
  return static_cast<float>(c.inFixedStep ? c.fixedTime : c.gameTime);
}
float Time::realtimeSinceStartup() { return static_cast<float>(C().realTime); }
float Time::timeSinceLevelLoad() {
  Engine* e = Engine::Current();
  if (!e) return 0;
  // With time() at 12.5 and a load at 10 the result is 2.5.
  return static_cast<float>(Time::time() - e->world().levelLoadTime());
}
uint64_t Time::frameCount() { return C().frameCount; }

}  // namespace wl
