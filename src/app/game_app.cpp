/*
 * Turns the options into an engine configuration, loads the start scene and runs the game in one
 * of three ways: by script, for a fixed number of headless frames, or in a window until the player
 * quits. Unusable content, window size or start scene gives exit code 2, a device error in window
 * mode gives 1, and a script run returns the driver's own result.
 */
#include "app/game_app.h"

#include <chrono>
#include <cstdio>
#include <iostream>

#include "platform/app/content_locator.h"
#include "platform/app/window_memory.h"
#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/input/input.h"
#include "platform/render/frame_overlay.h"
#include "platform/render/render_system.h"
#include "platform/script/script_driver.h"
#include "platform/storage/file_store.h"

namespace wl {

bool ParseWindowSize(const std::string& text, int& width, int& height) {
  int w = 0, h = 0;
  char x = 0, extra = 0;
  // The fourth conversion catches trailing text: "1280x720" yields three values, "1280x720p"
  // yields four and is refused. The outputs are written only after both checks pass.
  if (std::sscanf(text.c_str(), "%d%c%d%c", &w, &x, &h, &extra) != 3 || (x != 'x' && x != 'X'))
    return false;
  if (w < 64 || h < 64 || w > 8192 || h > 8192) return false;
  width = w;
  height = h;
  return true;
}

int RunGame(const AppOptions& options) {
  EngineConfig config;
  config.contentDir = FindContentDir(options.contentDir, ExecutableFolder());
  if (config.contentDir.empty()) {
    std::cerr << "wardline: no game content found"
              << (options.contentDir.empty() ? "" : " in " + options.contentDir)
              << "; pass --content DIR (the folder with scenes/ and templates/)\n";
    return 2;
  }
  config.dataDir = options.dataDir.empty() ? FileStore::DefaultFolder().string() : options.dataDir;
  config.seed = options.seed ? options.seed
                             : static_cast<uint64_t>(
                                   std::chrono::steady_clock::now().time_since_epoch().count());
  if (!ParseWindowSize(options.window, config.width, config.height)) {
    std::cerr << "wardline: --window takes WIDTHxHEIGHT, e.g. 1600x900\n";
    return 2;
  }
  // A script counts as wanting pictures because it can contain screenshot commands. A headless run
  // with neither option gets no video at all.
  bool wantsPictures = !options.screenshot.empty() || !options.script.empty();
  if (options.headless) {
    config.video = wantsPictures ? VideoMode::Offscreen : VideoMode::None;
    config.audio = false;
  } else {
    config.video = VideoMode::Window;
    config.audio = true;
  }

  Engine engine(config);
  if (options.headless) {
    // Pictures are taken now and then: only those frames are drawn.
    if (RenderSystem* render = engine.GetSystem<RenderSystem>()) render->SetDrawEveryFrame(false);
  }
  FrameOverlay* frameTimes = engine.GetSystem<FrameOverlay>();
  if (frameTimes && !options.stats.empty()) frameTimes->KeepSamples();
  // The frame times go out however the run ends.
  struct StatsWriter {
    FrameOverlay* times;
    const std::string& file;
    // Runs on every return below and, being declared after `engine`, before the engine is
    // destroyed, so the overlay still exists. A failed write is printed but leaves the exit code
    // unchanged.
    ~StatsWriter() {
      std::string error;
      if (times && !file.empty() && !times->WriteStats(file, &error)) std::cerr << "wardline: " << error << "\n";
    }
  } statsWriter{frameTimes, options.stats};
  if (!engine.world().LoadSceneNow(options.scene, LoadSceneMode::Single)) {
    std::cerr << "wardline: the start scene \"" << options.scene << "\" is missing\n";
    return 2;
  }

  // Tested before `headless`, so a script also drives a windowed run; neither the frame count nor
  // the window loop then applies.
  if (!options.script.empty()) {
    ScriptDriver driver(engine);
    return driver.RunFile(options.script);
  }
  if (options.headless) {
    // Headless without a script: run the frames asked for (a smoke run, or a screenshot).
    for (int i = 0; i < options.frames && !engine.quitRequested(); ++i) engine.Frame(1.0f / 60);
    if (!options.screenshot.empty()) {
      ScriptDriver driver(engine);
      return driver.Run("screenshot \"" + options.screenshot + "\"", "--screenshot");
    }
    return 0;
  }
  if (RenderSystem* render = engine.GetSystem<RenderSystem>(); render && !render->deviceError().empty()) {
    std::cerr << "wardline: " << render->deviceError() << "\n";
    return 1;
  }
  // The window as the player left it; F11 toggles fullscreen; the size is kept at the end.
  WindowMemory::Restore(options.windowGiven);
  // With a window, frames follow the wall clock (vsync paces them) until the player quits.
  auto last = std::chrono::steady_clock::now();
  while (!engine.quitRequested()) {
    auto now = std::chrono::steady_clock::now();
    // Measured from one loop start to the next, so it includes the time the previous frame took to
    // run.
    float seconds = std::chrono::duration<float>(now - last).count();
    last = now;
    engine.Frame(seconds);
    if (Input::GetKeyDown(Key::F11)) WindowMemory::ToggleFullscreen();
  }
  WindowMemory::Remember();
  return 0;
}

}  // namespace wl
