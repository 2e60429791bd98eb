// A scene or template file as an author (or a broken generator) could write it: the
// content loader reports what is wrong and never crashes.

#include "fuzz_support.h"
#include "platform/core/content_loader.h"
#include "platform/core/document_reader.h"
#include "platform/core/engine.h"
#include "platform/core/game_object.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static wl::fuzz::Scratch quiet;
  // The game's own content, so "res:" references in the input find real templates.
  static wl::Engine engine([] {
    wl::EngineConfig config;
    config.contentDir = WARDLINE_SOURCE_DIR "/content";
    return config;
  }());
  std::string error;
  std::optional<nlohmann::json> doc = wl::ParseJsonText(wl::fuzz::Bytes(data, size), error);
  if (!doc) return 0;
  {
    wl::LoadContext ctx("fuzz.json");
    auto objects = wl::ContentLoader::BuildScene(*doc, ctx, engine.resources());
  }
  {
    wl::LoadContext ctx("fuzz.json");
    if (auto object = wl::ContentLoader::BuildTemplate(*doc, ctx, engine.resources()))
      (void)wl::ContentLoader::Clone(object.get());
  }
  return 0;
}
