#pragma once

#include <cstdint>
#include <string>

namespace wl {

struct AppOptions {
  std::string dataDir;
  bool headless = false;
  uint64_t seed = 0;  // 0: from the clock
  std::string scene = "MainMenu";
  std::string script;
  std::string screenshot;
  int frames = 60;
  std::string window = "1280x720";
  /// --window was given: the remembered window size gives way to it.
  bool windowGiven = false;
  std::string contentDir;
  /// Where to write every frame's times when the run ends (empty: nowhere).
  std::string stats;
};

/// "WxH" into numbers; false when malformed or out of 64..8192.
bool ParseWindowSize(const std::string& text, int& width, int& height);

}  // namespace wl
