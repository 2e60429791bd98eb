// Wardline: the desktop game, or the same game driven headless by a script.

#include <CLI/CLI.hpp>

#include <cstdio>
#include <filesystem>
#include <iostream>
#include <string>

#include "app/app_options.h"
#include "app/game_app.h"

int main(int argc, char** argv) {
  wl::AppOptions options;
  CLI::App cli{"Wardline, a tower-defense game"};
  cli.add_option("--data-dir", options.dataDir, "Folder for the player's files");
  cli.add_flag("--headless", options.headless, "Run without a window or sound");
  cli.add_option("--seed", options.seed, "Seed of the random source");
  cli.add_option("--scene", options.scene, "Scene to start in")->capture_default_str();
  cli.add_option("--script", options.script, "Drive the game with a script (see README)");
  cli.add_option("--screenshot", options.screenshot, "Save a PNG of the last frame and quit");
  cli.add_option("--frames", options.frames, "Frames to run before --screenshot")->capture_default_str();
  cli.add_option("--window", options.window, "Window size, e.g. 1600x900")->capture_default_str();
  cli.add_option("--content", options.contentDir, "Folder with the game's content");
  cli.add_option("--stats", options.stats, "Write every frame's times (CSV) to this file at the end");
  try {
    cli.parse(argc, argv);
  } catch (const CLI::ParseError& e) {
    return cli.exit(e);
  }
  return wl::RunGame(options, argc > 0 ? argv[0] : "wardline");
}
