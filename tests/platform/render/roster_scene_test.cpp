// Plays the roster parade and keeps a picture of it (roster/roster.png in the tests' working
// folder) for a person to look at. The checks hold it to what the picture must show: every
// kind of the enemy table as its own figure, posed and walking, with its name in the
// player's language under it.

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cctype>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>

#include "platform/anim/skeleton_animation.h"
#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/lang/languages.h"
#include "platform/render/render_system.h"
#include "platform/ui/label.h"

namespace wl {
namespace {

// "Stone giant" -> "StoneGiant": the kind's object in the parade and its word "Enemy<...>".
std::string ObjectName(const std::string& name) {
  std::string out;
  bool start = true;
  for (char c : name) {
    if (c == ' ') {
      start = true;
      continue;
    }
    out += start ? static_cast<char>(std::toupper(static_cast<unsigned char>(c))) : c;
    start = false;
  }
  return out;
}

TEST(RosterSceneTest, EveryKindWalksAsItsOwnFigureWithItsName) {
  std::ifstream in(WARDLINE_SOURCE_DIR "/tables/enemies.json");
  const auto table = nlohmann::json::parse(in, nullptr, false);
  ASSERT_FALSE(table.is_discarded());
  const auto& kinds = table.at("enemies");
  ASSERT_EQ(kinds.size(), 27u);

  EngineConfig config;
  config.contentDir = WARDLINE_SOURCE_DIR "/content";
  config.video = VideoMode::Offscreen;
  config.width = 1920;
  config.height = 1080;
  std::filesystem::path data = std::filesystem::temp_directory_path() / "wl_roster_test";
  std::filesystem::remove_all(data);
  config.dataDir = data.string();
  LogCapture log;
  Engine engine(config);
  Languages::Get().SetLanguage("de");
  ASSERT_TRUE(engine.world().LoadSceneNow("Roster", LoadSceneMode::Single));
  engine.Advance(1.0f);

  Transform* names = engine.world().Find("UI")->transform()->Find("Names");
  ASSERT_NE(names, nullptr);
  std::set<std::string> figures, texts;
  for (const auto& kind : kinds) {
    const std::string object = ObjectName(kind.at("name").get<std::string>());
    SCOPED_TRACE(object);
    GameObject* walker = engine.world().Find(object);
    ASSERT_NE(walker, nullptr);
    Transform* figure = walker->transform()->Find("Figure");
    ASSERT_NE(figure, nullptr) << "a figure, not the kill-table face";
    auto* anim = figure->gameObject()->GetComponent<SkeletonAnimation>();
    ASSERT_NE(anim, nullptr);
    EXPECT_NE(anim->instance(), nullptr) << anim->skeletonData << " loads";
    EXPECT_EQ(anim->AnimationName(), "move");
    figures.insert(anim->skeletonData + "/" + anim->initialSkin);

    Transform* name = names->Find(object);
    ASSERT_NE(name, nullptr);
    auto* label = name->gameObject()->GetComponent<Label>();
    EXPECT_EQ(label->word, "Enemy" + object);
    EXPECT_FALSE(label->text.empty());
    EXPECT_NE(label->text, label->word) << "the word is in the German table";
    texts.insert(label->text);
  }
  EXPECT_EQ(figures.size(), kinds.size()) << "no two kinds share a figure";
  EXPECT_EQ(texts.size(), kinds.size()) << "no two kinds share a name";

  RenderSystem& render = *engine.GetSystem<RenderSystem>();
  std::string error;
  ASSERT_TRUE(render.Screenshot("roster/roster.png", &error)) << error;
  EXPECT_EQ(render.device().lastFrameStats().placeholders, 0) << "every image of the parade exists";
  Languages::Get().SetLanguage("en");
  for (const LogLine& line : log.lines())
    EXPECT_NE(line.level, LogLevel::Error) << line.text;
}

}  // namespace
}  // namespace wl
