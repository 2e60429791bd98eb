#pragma once
// The kit's fixture: an interface root with its icon lists, a pool manager with the kit's
// toast templates, the crit texts, celebrations and bubbles ("KitUI"), entered after the
// fixture main menu so the data manager exists. The templates are the game's own
// (tests/fixtures/templates/Brindlecove is the content folder).

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/core/time.h"
#include "platform/input/input_system.h"
#include "platform/storage/temp_folder.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/label.h"
#include "uikit/pools.h"
#include "uikit/ui_control.h"

namespace wl::kittest {

inline constexpr float kFrame = 1.0f / 60;

class KitTest : public test::TempFolderTest {
 protected:
  std::unique_ptr<Engine> engine;

  void SetUp() override {
    TempFolderTest::SetUp();
    EngineConfig config;
    config.contentDir = WARDLINE_SOURCE_DIR "/tests/fixtures";
    config.dataDir = data.string();
    engine = std::make_unique<Engine>(config);
    Load("MainMenu");
    Load("KitUI");
    engine->Frame(kFrame);
  }
  void TearDown() override {
    engine.reset();
    TempFolderTest::TearDown();
  }

  World& world() { return engine->world(); }
  void Load(const std::string& scene) {
    ASSERT_TRUE(world().LoadSceneNow(scene, LoadSceneMode::Single));
  }
  /// Runs frames for `seconds` of real time.
  void Run(float seconds) { engine->Advance(seconds, kFrame); }
  GameObject* Root() { return UIControl::instane->gameObject(); }
  std::vector<GameObject*> Children(const std::string& name) {
    std::vector<GameObject*> out;
    for (Transform* child : Root()->transform()->children())
      if (child->gameObject()->name == name) out.push_back(child->gameObject());
    return out;
  }
  GameObject* Child(const std::string& name) {
    std::vector<GameObject*> all = Children(name);
    return all.empty() ? nullptr : all.front();
  }
  Pools* pools() { return Pools::instane.get(); }
  /// Removes the pool manager: the kit falls back to loading its templates.
  void WithoutPools() {
    Destroy(GameObject::Find("Pools"));
    engine->Frame(kFrame);
    ASSERT_EQ(pools(), nullptr);
  }
  /// The device's back key, pressed and released.
  void PressBack() {
    InputSystem* input = InputSystem::Current();
    input->InjectKey(Key::Escape, true);
    input->InjectFrameBreak();
    input->InjectKey(Key::Escape, false);
    engine->Frame(kFrame);
    engine->Frame(kFrame);
  }
  static float Alpha(GameObject* go) { return go->GetComponent<CanvasGroup>()->alpha(); }
  static std::string LabelText(GameObject* go, const std::string& path = "") {
    GameObject* at = path.empty() ? go : go->transform()->Find(path)->gameObject();
    return at->GetComponent<Label>()->text;
  }
  static void Click(GameObject* dialog, const std::string& path) {
    Transform* t = dialog->transform()->Find(path);
    ASSERT_NE(t, nullptr) << path;
    t->gameObject()->GetComponent<Button>()->Click();
  }
};

}  // namespace wl::kittest
