#pragma once
// Drives a game from a text script, one command a line ('#' starts a comment):
//   scene NAME                load a scene (as the only one) and run the frame that loads it
//   wait SECONDS              run frames of 1/60 s of real time for that long
//   frames N                  run N frames
//   tap ui PATH               tap the interface object at PATH (names from its canvas down)
//   tap world X Y             tap the world point (x, y)
//   drag X1 Y1 X2 Y2          drag across the world from one point to the other
//   key back                  press the back key
//   pref set KEY VALUE        store a preference (a whole number is stored as int)
//   pref get KEY [VALUE]      print it; with VALUE, fail unless it is equal
//   dump FILE                 write the live scene as JSON
//   screenshot FILE           save the current frame as PNG
//   log FILE                  write the log lines so far
//   expect log TEXT           fail unless a log line so far contains TEXT
//   expect nolog TEXT         fail if a log line so far contains TEXT
//   quit                      stop here (exit 0)
// An unknown command, bad arguments or a missing target stop the run with a message naming
// the line, and a non-zero exit. Game subsystems add their own commands with Add().

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/log.h"

namespace wl {

class Engine;

class ScriptDriver {
 public:
  using Args = std::vector<std::string>;
  /// Returns "" on success or what went wrong.
  using Command = std::function<std::string(const Args& args)>;

  explicit ScriptDriver(Engine& engine);

  /// Adds or replaces a command.
  void Add(const std::string& name, Command command);
  /// Runs a script file; 0 when every line succeeded (or it quit), else 1.
  int RunFile(const std::string& path);
  /// Runs script text; `source` names it in messages.
  int Run(const std::string& text, const std::string& source);
  /// Runs one command as a script line would (for commands built from others, such as a
  /// tap); returns "" on success or what went wrong, naming an unknown command.
  std::string Call(const std::string& name, const Args& args);

  Engine& engine() { return engine_; }
  const LogCapture& log() const { return log_; }
  /// Runs frames of 1/60 s until `seconds` of real time have passed.
  void Wait(float seconds);

  /// Commands registered by game code at start-up (e.g. a "damage" cheat for tests).
  static void RegisterGlobal(const std::string& name,
                             std::function<std::string(ScriptDriver&, const Args&)> command);

 private:
  void AddBuiltins();
  Engine& engine_;
  std::map<std::string, Command> commands_;
  LogCapture log_;
  bool quit_ = false;
};

/// Splits a line into words; "double quotes" keep spaces inside one word.
std::vector<std::string> SplitScriptLine(const std::string& line);

}  // namespace wl
