// Plays the showcase scene in the software renderer and keeps pictures of it in the tests'
// working folder (showcase/showcase.png and showcase/showcase_fade.png) for a person to look
// at. The checks hold the scene to loading cleanly, finding every image and drawing what
// it is made of; the pictures show whether it looks right.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/input/input_system.h"
#include "platform/lang/languages.h"
#include "platform/render/particle_system.h"
#include "platform/render/render_system.h"
#include "platform/ui/slider.h"
#include "platform/ui/toggle.h"
#include "platform/ui/ui_input.h"

namespace wl {
namespace {

TEST(ShowcaseTest, PlaysCleanlyAndLeavesPictures) {
  EngineConfig config;
  config.contentDir = WARDLINE_SOURCE_DIR "/content";
  config.video = VideoMode::Offscreen;
  config.width = 1280;
  config.height = 720;
  // The language choice is stored: give the run a folder of its own.
  std::filesystem::path data = std::filesystem::temp_directory_path() / "wl_showcase_test";
  std::filesystem::remove_all(data);
  config.dataDir = data.string();
  LogCapture log;
  Engine engine(config);
  Languages::Get().SetLanguage("en");
  ASSERT_TRUE(engine.world().LoadSceneNow("Showcase", LoadSceneMode::Single));
  RenderSystem& render = *engine.GetSystem<RenderSystem>();
  InputSystem& input = *engine.GetSystem<InputSystem>();

  engine.Advance(1.5f);
  // The player's hands: fire the burst, pick "Hard", drag the music down, type a name.
  auto at = [&](const char* path) {
    Vector2 p;
    GameObject* go = engine.world().Find("UI")->transform()->Find(path)->gameObject();
    EXPECT_TRUE(UiInput::ScreenCentre(go, p)) << path;
    return p;
  };
  input.InjectTap(at("Bar/Fire"));
  engine.Advance(0.05f);
  input.InjectTap(at("Bar/Mode/Hard"));
  engine.Advance(0.05f);
  Vector2 music = at("Bar/Music");
  input.InjectDrag(music, {music.x - 60, music.y}, 3);
  engine.Advance(0.1f);
  input.InjectTap(at("Bar/Name"));
  engine.Advance(0.05f);
  input.InjectText("Grom");
  engine.Advance(0.25f);

  GameObject* ui = engine.world().Find("UI");
  EXPECT_TRUE(ui->transform()->Find("Bar/Mode/Hard")->gameObject()->GetComponent<Toggle>()->isOn);
  EXPECT_LT(ui->transform()->Find("Bar/Music")->gameObject()->GetComponent<Slider>()->value, 0.6f);
  EXPECT_FALSE(engine.world().Find("Burst")->GetComponent<ParticleSystem>()->isStopped())
      << "the button's click list played the burst";

  std::string error;
  ASSERT_TRUE(render.Screenshot("showcase/showcase.png", &error)) << error;
  const RenderStats& frame = render.device().lastFrameStats();
  EXPECT_EQ(frame.placeholders, 0) << "every image of the scene exists";
  EXPECT_GT(render.stats().drawnRenderers, 25);
  EXPECT_GT(render.stats().particles, 100);
  EXPECT_GE(render.stats().graphics, 30);
  EXPECT_GT(frame.glyphs, 200);

  engine.Advance(1.2f);  // the banner fading out
  ASSERT_TRUE(render.Screenshot("showcase/showcase_fade.png", &error)) << error;
  Languages::Get().SetLanguage("ru");
  engine.Advance(0.1f);
  ASSERT_TRUE(render.Screenshot("showcase/showcase_ru.png", &error)) << error;
  Languages::Get().SetLanguage("en");

  for (const LogLine& line : log.lines())
    EXPECT_NE(line.level, LogLevel::Error) << line.text;
}

}  // namespace
}  // namespace wl
