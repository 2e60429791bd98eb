/*
 * Turns resource paths into files under the content folder, parsed JSON and template objects, and
 * caches the last two by path. LoadTemplate takes its document from LoadJson and has ContentLoader
 * build the object, which may lead back into LoadTemplate for another template. Failures are
 * cached as null, so a bad path is neither read nor logged again. The static functions at the end
 * forward to the current engine's cache.
 */
#include "platform/core/resources.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/core/content_loader.h"
#include "platform/core/document_reader.h"
#include "platform/core/engine.h"
#include "platform/core/log.h"

namespace wl {

namespace fs = std::filesystem;

ResourceCache::ResourceCache(std::string contentDir) : contentDir_(std::move(contentDir)) {}
ResourceCache::~ResourceCache() = default;

std::string ResourceCache::FilePath(const std::string& resourcePath, const char* extension) const {
  // The extension is appended as text and must bring its own dot.
  return (fs::path(contentDir_) / (resourcePath + extension)).string();
}

bool ResourceCache::Exists(const std::string& resourcePath, const char* extension) const {
  std::error_code ec;
  // The error_code overload reports a file system error as false instead of throwing.
  return fs::is_regular_file(FilePath(resourcePath, extension), ec);
}

namespace {
// Content paths are relative names inside the content folder; anything else is refused.
bool SafeResourcePath(const std::string& p) {
  if (p.empty() || p.front() == '/' || p.find('\\') != std::string::npos) return false;
  // Compares whole path parts, so "a/../b" is refused while "a..b" is an ordinary name.
  for (const auto& part : fs::path(p))
    if (part == "..") return false;
  return true;
}
}  // namespace

const nlohmann::json* ResourceCache::LoadJson(const std::string& path) {
  auto it = json_.find(path);
  // The entry may hold null from an earlier failure, which was logged then.
  if (it != json_.end()) return it->second.get();
  std::unique_ptr<nlohmann::json> doc;
  std::string file = FilePath(path, ".json");
  if (!SafeResourcePath(path)) {
    Log::Error("Content path \"" + path + "\" is not inside the content folder");
  } else {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
      Log::Error("Content file " + file + " is missing");
    } else {
      std::stringstream ss;
      ss << in.rdbuf();
      std::string why;
      auto parsed = ParseJsonText(ss.str(), why);
      if (!parsed) Log::Error("Content file " + file + " is not valid JSON: " + why);
      else doc = std::make_unique<nlohmann::json>(std::move(*parsed));
    }
  }
  const nlohmann::json* raw = doc.get();
  // Moving the pointer leaves the document where it is, so raw stays valid for as long as the
  // entry does.
  json_[path] = std::move(doc);
  return raw;
}

const GameObject* ResourceCache::LoadTemplate(const std::string& path) {
  // Must come before the templates_ lookup, because that map holds null for a template still being
  // built.
  if (auto b = building_.find(path); b != building_.end()) return b->second;
  auto it = templates_.find(path);
  if (it != templates_.end()) return it->second.get();
  const nlohmann::json* doc = LoadJson(path);
  if (!doc) {
    templates_[path] = nullptr;
    return nullptr;
  }
  // Null while its objects are made (a template copying itself finds nothing), then the
  // made object while its references resolve, so templates may refer to each other.
  templates_[path] = nullptr;
  LoadContext ctx(FilePath(path, ".json"));
  auto go = ContentLoader::BuildTemplate(*doc, ctx, *this,
                                         [&](const GameObject* made) { building_[path] = made; });
  // A leftover entry would keep winning over the finished one in templates_, since building_ is
  // checked first.
  building_.erase(path);
  for (const std::string& e : ctx.errors()) Log::Error(e);
  // Errors do not discard the template: whatever was built is still stored and returned.
  AddErrors(ctx.errors());
  const GameObject* raw = go.get();
  templates_[path] = std::move(go);
  return raw;
}

void ResourceCache::AddErrors(const std::vector<std::string>& errors) {
  errors_.insert(errors_.end(), errors.begin(), errors.end());
}

std::vector<std::string> ResourceCache::List(const std::string& folder) const {
  std::vector<std::string> out;
  if (!SafeResourcePath(folder)) return out;
  std::error_code ec;
  // If the folder can't be opened, ec is set and the iterator equals the end, so the loop body
  // never runs. Subfolders are not entered.
  for (const auto& entry : fs::directory_iterator(fs::path(contentDir_) / folder, ec)) {
    const fs::path& file = entry.path();
    if (entry.is_regular_file(ec) && file.extension() == ".json") out.push_back(folder + "/" + file.stem().string());
  }
  // Directory order is unspecified, so sorting gives the same list on every machine.
  std::sort(out.begin(), out.end());
  return out;
}

std::vector<std::string> Resources::List(const std::string& folder) {
  Engine* e = Engine::Current();
  return e ? e->resources().List(folder) : std::vector<std::string>{};
}

const GameObject* Resources::LoadTemplate(const std::string& path) {
  Engine* e = Engine::Current();
  return e ? e->resources().LoadTemplate(path) : nullptr;
}

}  // namespace wl
