#pragma once

#include "app/app_options.h"

namespace wl {

/// Runs the game with the given options; returns the process exit code.
int RunGame(const AppOptions& options);

}  // namespace wl
