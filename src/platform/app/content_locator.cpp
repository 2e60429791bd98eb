#include "platform/app/content_locator.h"

#include <SDL.h>

// WARDLINE_INSTALLED_CONTENT comes from the build's install folders (src/platform/CMakeLists.txt).

namespace wl {

namespace fs = std::filesystem;

namespace {

bool HasScenes(const fs::path& folder) {
  std::error_code ec;
  return fs::is_directory(folder / "scenes", ec);
}

}  // namespace

const char* InstalledContentRelativePath() { return WARDLINE_INSTALLED_CONTENT; }

fs::path ExecutableFolder() {
  char* base = SDL_GetBasePath();
  if (!base) return {};
  fs::path folder(base);
  SDL_free(base);
  // SDL ends the folder with a separator; a path ending in a name is kept as it is.
  return folder.has_filename() ? folder : folder.parent_path();
}

std::string FindContentDir(const std::string& given, const fs::path& exeFolder) {
  if (!given.empty()) return HasScenes(given) ? given : "";
  if (!exeFolder.empty()) {
    // The installed layout first: an installed program never picks up a stray "content"
    // folder in the user's home or in the folder it happens to be started from.
    fs::path installed = (exeFolder / InstalledContentRelativePath()).lexically_normal();
    if (HasScenes(installed)) return installed.string();
    for (fs::path p = exeFolder; !p.empty(); p = p.parent_path()) {
      if (HasScenes(p / "content")) return (p / "content").string();
      if (p == p.parent_path()) break;
    }
  }
  if (HasScenes("content")) return "content";
  return "";
}

}  // namespace wl
