#pragma once
// Where the game's content is, for a program run from its build folder and for an installed
// one (bin/wardline beside share/wardline/content), whatever folder it is started from.

#include <filesystem>
#include <string>

namespace wl {

/// The installed layout: the content folder relative to the program's own folder.
/// The build sets it from its install folders ("../share/wardline/content" by default).
const char* InstalledContentRelativePath();

/// The folder of the running program's file, links resolved; empty when the platform
/// cannot tell.
std::filesystem::path ExecutableFolder();

/// The content folder: `given` when it is one (empty when it is not); else the installed
/// layout beside `exeFolder`; else "content" in `exeFolder` or one of its parents (a build
/// folder inside the checkout); else "content" in the working folder. A folder counts when
/// it has a scenes/ folder. Empty when none is found.
std::string FindContentDir(const std::string& given, const std::filesystem::path& exeFolder);

}  // namespace wl
