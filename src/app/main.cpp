// Wardline: the desktop game, or the same game driven headless by a script.

#include <CLI/CLI.hpp>

#include <iostream>
#include <string>

#include "app/app_options.h"
#include "app/game_app.h"
#include "platform/app/application.h"

namespace {

// Exit code of a command line the game cannot use, as other command-line programs have it.
constexpr int kUsageError = 2;

}  // namespace

int main(int argc, char** argv) {
  wl::AppOptions options;
  CLI::App cli{"Wardline, a tower-defense game", "wardline"};
  cli.set_version_flag("--version", "wardline " + wl::Application::version(),
                       "Print the version and exit");
  cli.add_option("--data-dir", options.dataDir,
                 "Folder for the player's files (default $XDG_DATA_HOME/wardline, else "
                 "~/.local/share/wardline)")
      ->type_name("DIR");
  cli.add_flag("--headless", options.headless, "Run without a window or sound");
  cli.add_option("--seed", options.seed, "Seed of the random source")->type_name("N");
  cli.add_option("--scene", options.scene, "Scene to start in")->type_name("NAME")->capture_default_str();
  cli.add_option("--script", options.script, "Drive the game with a script (see README)")
      ->type_name("FILE");
  cli.add_option("--screenshot", options.screenshot, "Save a PNG of the last frame and quit")
      ->type_name("FILE");
  cli.add_option("--frames", options.frames, "Frames to run before --screenshot")
      ->type_name("N")->capture_default_str();
  CLI::Option* window = cli.add_option("--window", options.window, "Window size, e.g. 1600x900")
      ->type_name("WxH")->capture_default_str();
  cli.add_option("--content", options.contentDir,
                 "Folder with the game's content (default: the installed one, or content/ "
                 "of the checkout the program was built in)")
      ->type_name("DIR");
  cli.add_option("--stats", options.stats, "Write every frame's times (CSV) to this file at the end")
      ->type_name("FILE");
  try {
    cli.parse(argc, argv);
  } catch (const CLI::Success& e) {  // --help or --version: printed, exit 0
    return cli.exit(e);
  } catch (const CLI::ParseError& e) {
    // One line, as `ls` or `cp` would say it; the full usage is one --help away.
    std::cerr << "wardline: " << e.what() << " (try wardline --help)\n";
    return kUsageError;
  }
  options.windowGiven = window->count() > 0;
  return wl::RunGame(options);
}
