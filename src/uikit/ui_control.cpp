#include "uikit/ui_control.h"

#include <set>
#include <string>

#include "platform/core/world.h"
#include "platform/storage/storage.h"
#include "progress/data_manager.h"
#include "uikit/toast.h"
#include "uikit/words.h"

namespace wl {

Ref<UIControl> UIControl::instane;

void UIControl::Awake() {
  if (!instane) instane = this;
}

void UIControl::Start() {
  // An interface scene opened straight from the editor or a script has no progress to
  // show: send the player through the menu, which makes it.
  if (!DataManager::instance)
    if (World* world = World::Current()) world->LoadScene("MainMenu", LoadSceneMode::Single);
}

namespace {

// The notice for a lost file, by what it held; none for files the player never sees
// (the format version, the promoted apps and their icons).
const char* LostFileWord(const std::string& file, const char*& english) {
  if (file == "GameProgress.dat") {
    english = "Your saved progress was damaged and could not be restored. It starts anew.";
    return "FileLostProgress";
  }
  if (file == "GameConfigs.dat" || file == Preferences::kFileName) {
    english = "Your saved settings were damaged and could not be restored. They start anew.";
    return "FileLostSettings";
  }
  if (file == "endlesswave.kvf") {
    english = "Your best endless waves were damaged and could not be restored.";
    return "FileLostBestWaves";
  }
  if (file.ends_with(".kvf")) {
    english = "A saved battle was damaged and could not be restored. It cannot be resumed.";
    return "FileLostBattle";
  }
  return nullptr;
}

}  // namespace

void UIControl::Update() {
  if (instane.get() != this) return;
  Storage* storage = Storage::Current();
  if (!storage || !storage->Files().HasLostFiles()) return;
  std::set<std::string> shown;
  for (const std::string& file : storage->Files().TakeLostFiles()) {
    const char* english = nullptr;
    const char* word = LostFileWord(file, english);
    if (word && shown.insert(word).second) Toast::show(Words::Text(word, english), Color::White());
  }
}

WL_REGISTER_COMPONENT(UIControl);

}  // namespace wl
