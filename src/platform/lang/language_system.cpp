#include <filesystem>

#include "platform/core/engine.h"
#include "platform/lang/languages.h"
#include "platform/storage/player_prefs.h"
#include "platform/storage/storage.h"

namespace wl {
namespace {
constexpr const char* kLanguageKey = "Language";

class LanguageSystem : public EngineSystem {
 public:
  explicit LanguageSystem(const Engine& e) : tables_(Def(e)) {}
  Localization& tables() { return tables_; }

 private:
  static LocalizationDef Def(const Engine& e) {
    LocalizationDef def;
    def.folder = (std::filesystem::path(e.config().contentDir) / "lang").string();
    def.loadChoice = [] { return PlayerPrefs::GetString(kLanguageKey, ""); };
    // An engine without a data folder keeps the choice for its own run only.
    def.saveChoice = [](const std::string& code) {
      if (Storage::Current()) PlayerPrefs::SetString(kLanguageKey, code);
    };
    return def;
  }
  Localization tables_;
};

// After storage, which holds the player's choice.
[[maybe_unused]] const bool registered = EngineSystems::Register(5, [](Engine& e) {
  std::error_code ec;
  std::unique_ptr<EngineSystem> s;
  // Engines over content without word tables (small test fixtures) get the stand-in.
  if (std::filesystem::is_directory(std::filesystem::path(e.config().contentDir) / "lang", ec))
    s = std::make_unique<LanguageSystem>(e);
  return s;
});
}  // namespace

Localization& Languages::Get() {
  static Localization standIn;
  Engine* e = Engine::Current();
  if (!e) return standIn;
  auto* s = e->GetSystem<LanguageSystem>();
  return s ? s->tables() : standIn;
}

}  // namespace wl
