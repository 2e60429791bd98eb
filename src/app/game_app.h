#pragma once

#include "app/app_options.h"

namespace wl {

/// Runs the game with the given options; returns the process exit code.
int RunGame(const AppOptions& options, const char* argv0);

/// The content folder: the given one, else "content" next to the executable or in one of
/// its parent folders, else "content" in the working folder. Empty when none has scenes.
std::string FindContentDir(const std::string& given, const char* argv0);

}  // namespace wl
