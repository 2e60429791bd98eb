#pragma once
// A battle of the small fixture map ("FlowMap" with its interface "FlowUI") on a fresh
// player folder, entered through the fixture main menu so the data manager exists.

#include <functional>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "battle/level_manager.h"
#include "battle/ui_manager.h"
#include "battle/waves_timer.h"
#include "combat/unit_test_kit.h"
#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/input/input_system.h"
#include "platform/storage/player_prefs.h"
#include "platform/storage/saves.h"
#include "platform/storage/temp_folder.h"
#include "progress/common.h"
#include "progress/data_manager.h"

namespace wl::flowtest {

inline constexpr float kFrame = 1.0f / 60;

/// The param of the first recorded `event` (handlers that run first may nest other events
/// before the recorder hears this one).
inline Text ParamOf(const testkit::EventRecorder* rec, const std::string& event) {
  for (const auto& e : rec->entries)
    if (e.event == event) return e.param;
  return Text("<not recorded>");
}

class FlowTest : public test::TempFolderTest {
 protected:
  std::unique_ptr<Engine> engine;

  void SetUp() override {
    TempFolderTest::SetUp();
    Common::SpeedGame = 1;
    DataManager::localTimeNow = [] { return std::string("2030-05-17T10:20:30"); };
    EngineConfig config;
    config.contentDir = WARDLINE_SOURCE_DIR "/tests/fixtures";
    config.dataDir = data.string();
    engine = std::make_unique<Engine>(config);
  }
  void TearDown() override {
    engine.reset();
    Common::SpeedGame = 1;
    TempFolderTest::TearDown();
  }

  /// Swaps the fixture engine for one on the game's own content, on the same player folder.
  void UseGameContent() {
    engine.reset();
    EngineConfig config;
    config.contentDir = WARDLINE_SOURCE_DIR "/content";
    config.dataDir = data.string();
    engine = std::make_unique<Engine>(config);
  }
  World& world() { return engine->world(); }
  void Load(const std::string& scene) { ASSERT_TRUE(world().LoadSceneNow(scene, LoadSceneMode::Single)); }
  void OpenMenu() { Load("MainMenu"); }
  DataManager* dm() { return DataManager::instance.get(); }

  /// Opens the fixture battle in the given mode (through the menu first when no data
  /// manager exists yet), lets `beforeStart` change the loaded scenes, and runs the
  /// battle's first frame.
  void StartBattle(bool endless = false, const std::function<void()>& beforeStart = {}) {
    if (!dm()) OpenMenu();
    PlayerPrefs::SetInt("EndlessMode", endless ? 1 : 0);
    Load("FlowMap");
    if (beforeStart) beforeStart();
    engine->Frame(kFrame);
  }
  LevelManager* level() { return FindObjectOfType<LevelManager>(); }
  UiManager* hud() { return FindObjectOfType<UiManager>(); }
  WavesTimer* timer() { return FindObjectOfType<WavesTimer>(); }
  std::string LabelText(const std::string& path) {
    GameObject* go = GameObject::Find(path);
    Label* label = go ? go->GetComponent<Label>() : nullptr;
    return label ? label->text : "<no label at " + path + ">";
  }
  testkit::EventRecorder* Record(const std::vector<std::string>& events) {
    return testkit::MakeRecorder(*engine, events);
  }
  /// A key pressed and released, then two frames run.
  void PressKey(Key key) {
    InputSystem* input = InputSystem::Current();
    input->InjectKey(key, true);
    input->InjectFrameBreak();
    input->InjectKey(key, false);
    engine->Frame(kFrame);
    engine->Frame(kFrame);
  }
  /// The device's back key.
  void PressBack() { PressKey(Key::Escape); }
  /// Runs frames for `seconds` of real time.
  void Run(float seconds) { engine->Advance(seconds, kFrame); }
};

}  // namespace wl::flowtest
