// Checks every scene (with the parts it includes) and template under a content folder:
// unknown component types, unknown fields, wrong value types and references that do not
// resolve fail the check with the file and the JSON path. Skeletons, sound content and word
// tables are parsed too, and every image a scene, part or template names must exist. A map
// scene must also hold every piece its battle needs (BattleSceneCheck).

#include <CLI/CLI.hpp>

#include <filesystem>
#include <iostream>
#include <set>
#include <string>
#include <vector>

#include "battle/battle_scene_check.h"
#include "platform/audio/audio_content_loader.h"
#include "platform/anim/skeleton_data.h"
#include "platform/core/content_loader.h"
#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/lang/localization.h"

namespace fs = std::filesystem;
using wl::Json;

namespace {

std::vector<fs::path> JsonFiles(const fs::path& dir) {
  std::vector<fs::path> out;
  std::error_code ec;
  if (!fs::is_directory(dir, ec)) return out;
  for (auto& e : fs::recursive_directory_iterator(dir, ec))
    if (e.is_regular_file() && e.path().extension() == ".json") out.push_back(e.path());
  std::sort(out.begin(), out.end());
  return out;
}

std::string ResourcePath(const fs::path& file, const fs::path& content) {
  fs::path rel = fs::relative(file, content);
  rel.replace_extension();
  return rel.generic_string();
}

// Every "img:" text anywhere in a document names an image that must exist.
void CollectImages(const Json& j, std::set<std::string>& out) {
  if (j.is_string()) {
    const std::string& s = j.get_ref<const std::string&>();
    if (s.rfind("img:", 0) == 0) out.insert(s.substr(4));
  } else if (j.is_array() || j.is_object()) {
    for (auto& v : j) CollectImages(v, out);
  }
}

}  // namespace

int main(int argc, char** argv) {
  std::string content = "content";
  CLI::App cli{"Wardline content checker"};
  cli.add_option("--content", content, "Content folder")->capture_default_str();
  CLI11_PARSE(cli, argc, argv);

  std::error_code ec;
  if (!fs::is_directory(fs::path(content) / "scenes", ec)) {
    std::cerr << "content_check: " << content << " has no scenes/ folder\n";
    return 2;
  }
  wl::Log::SetEcho(false);
  std::vector<std::string> errors;
  wl::LogCapture log;
  wl::EngineConfig config;
  config.contentDir = content;
  wl::Engine engine(config);
  std::set<std::string> images;
  size_t checked = 0;

  for (const fs::path& file : JsonFiles(fs::path(content) / "templates")) {
    ++checked;
    const Json* doc = engine.resources().LoadJson(ResourcePath(file, content));
    if (!doc) continue;  // the log says why
    CollectImages(*doc, images);
    engine.resources().LoadTemplate(ResourcePath(file, content));
  }
  // Parts are checked where scenes include them; the images they name must exist too.
  for (const fs::path& file : JsonFiles(fs::path(content) / "parts"))
    if (const Json* doc = engine.resources().LoadJson(ResourcePath(file, content))) CollectImages(*doc, images);
  for (const fs::path& file : JsonFiles(fs::path(content) / "scenes")) {
    ++checked;
    const Json* doc = engine.resources().LoadJson(ResourcePath(file, content));
    if (!doc) continue;
    CollectImages(*doc, images);
    wl::LoadContext ctx(file.string());
    auto roots = wl::ContentLoader::BuildScene(*doc, ctx, engine.resources());
    errors.insert(errors.end(), ctx.errors().begin(), ctx.errors().end());
    std::vector<wl::GameObject*> objects;
    for (const auto& root : roots) objects.push_back(root.get());
    const std::string scene = file.stem().string();
    if (wl::BattleSceneCheck::IsMapScene(scene, objects)) {
      auto problems = wl::BattleSceneCheck::Problems(scene, objects, [&](const std::string& name) {
        return fs::exists(fs::path(content) / "scenes" / (name + ".json"), ec);
      });
      for (const std::string& p : problems) errors.push_back(file.string() + ": " + p);
    }
  }
  errors.insert(errors.end(), engine.resources().errors().begin(), engine.resources().errors().end());

  for (const std::string& image : images) {
    fs::path base = fs::path(content) / image;
    if (!fs::exists(base.string() + ".svg", ec) && !fs::exists(base.string() + ".png", ec))
      errors.push_back("image \"" + image + "\" is named in content but " + base.string() +
                       ".svg/.png does not exist");
  }
  for (const fs::path& file : JsonFiles(fs::path(content) / "skeletons")) {
    ++checked;
    std::string error;
    if (!wl::SkeletonData::LoadFile(file.string(), error)) errors.push_back(error);
  }
  if (fs::is_directory(fs::path(content) / "audio", ec)) {
    const std::string dir = (fs::path(content) / "audio").string();
    auto loaded = wl::AudioContentLoader::Load(dir);
    errors.insert(errors.end(), loaded.errors.begin(), loaded.errors.end());
    // Runs that play nothing take the sounds' lengths from the table: it must say what the
    // synthesiser makes.
    const std::string table = dir + "/" + wl::AudioContentLoader::kLengthsFile;
    const std::string fix = "; run wardline_audio_render --lengths " + dir;
    auto silent = wl::AudioContentLoader::LoadLengths(dir);
    for (const std::string& name : silent.measured)
      errors.push_back(table + ": no length for the current parameters of " + name + fix);
    for (const wl::AudioClip& s : silent.clips)
      for (const wl::AudioClip& c : loaded.clips)
        if (c.name() == s.name() && c.frames() != s.frames())
          errors.push_back(table + ": " + s.name() + " renders " + std::to_string(c.frames()) +
                           " frames, the table says " + std::to_string(s.frames()) + fix);
  }
  if (fs::is_directory(fs::path(content) / "lang", ec)) {
    wl::LocalizationDef def;
    def.folder = (fs::path(content) / "lang").string();
    wl::Localization tables(def);
    (void)tables;
  }
  // Anything the loaders logged as an error or warning is a content fault too.
  for (const wl::LogLine& l : log.lines())
    if (l.level != wl::LogLevel::Info) errors.push_back(l.text);

  std::set<std::string> seen;
  for (const std::string& e : errors)
    if (seen.insert(e).second) std::cerr << e << "\n";
  if (!seen.empty()) {
    std::cerr << "content_check: " << seen.size() << " problem(s) in " << content << "\n";
    return 1;
  }
  std::cout << "content_check: " << checked << " files in " << content << " are sound\n";
  return 0;
}
