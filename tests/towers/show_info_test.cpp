#include "towers/show_info.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/core/resources.h"
#include "combat/attack.h"

namespace wl {
namespace {

constexpr float kFrame = 1.0f / 60;

// An attack of a kind the panel has no icon for.
class TotemAttack : public Attack {
 public:
  static void Describe(TypeBuilder<TotemAttack>& t) { t.Base<Attack>(); }
};
WL_REGISTER_COMPONENT(TotemAttack);

class ShowInfoTest : public ::testing::Test {
 protected:
  std::unique_ptr<Engine> engine;

  void SetUp() override {
    EngineConfig config;
    config.contentDir = WARDLINE_SOURCE_DIR "/tests/fixtures";
    engine = std::make_unique<Engine>(config);
    ASSERT_TRUE(engine->world().LoadSceneNow("InfoPanelUI", LoadSceneMode::Single));
  }

  GameObject* panel() {
    for (GameObject* go : engine->world().objects())
      if (go->name == "InfoPanel") return go;
    return nullptr;
  }
  GameObject* Part(const std::string& name) {
    return panel()->transform()->Find(name)->gameObject();
  }
  std::string Text(const std::string& name) { return Part(name)->GetComponent<Label>()->text; }
  /// The picture an icon shows, or "hidden".
  std::string Icon(const std::string& name) {
    GameObject* icon = Part(name);
    return icon->activeSelf() ? icon->GetComponent<Image>()->sprite.path() : "hidden";
  }
  GameObject* Spawn(const std::string& templ, const std::string& name) {
    GameObject* go = Instantiate(Resources::LoadTemplate("templates/info/" + templ));
    go->name = name;
    return go;
  }
  void Tap(GameObject* sender) { EventManager::TriggerEvent("UserClick", sender, std::nullopt); }
  size_t Listeners() { return EventManager::instance->ListenerCount("UserClick"); }
};

TEST_F(ShowInfoTest, HiddenAndListeningFromItsFirstFrame) {
  EXPECT_EQ(Listeners(), 0u);
  engine->Frame(kFrame);
  EXPECT_EQ(Listeners(), 1u);
  EXPECT_FALSE(panel()->activeSelf());
  EXPECT_EQ(Text("Name"), "");
  EXPECT_EQ(Text("PrimaryText"), "");
  EXPECT_EQ(Text("SecondaryText"), "");
  EXPECT_EQ(Icon("PrimaryIcon"), "hidden");
  EXPECT_EQ(Icon("SecondaryIcon"), "hidden");
}

TEST_F(ShowInfoTest, EachKindOfUnitShowsItsOwnFigures) {
  struct Case {
    const char* templ;
    const char* name;
    const char* shownName;
    const char* primary;
    const char* primaryIcon;
    const char* secondary;
    const char* secondaryIcon;
  };
  const Case cases[] = {
      // Health first, then the melee strike found on a child.
      {"goblin", "Goblin", "EnemyGoblin", "45", "art/red_square", "3", "art/blue_square"},
      // A tower: cooldown and damage; no name of its own, so the object's.
      {"cannon", "Cannon", "Cannon", "1.5", "art/broken", "12", "art/cannon_tower"},
      // A barracks: the spawn cooldown and the squad size.
      {"barracks", "Barracks", "TowerBarracks", "8", "art/broken", "3", "art/gem"},
      // Texts of its own beat the figures; only the icon it gives shows.
      {"gold_mine", "GoldMine", "TowerGoldMine", "+12", "hidden", "", "art/gem"},
      // An attack without an icon of its kind: its damage, no picture.
      {"totem", "Totem", "Totem", "2.25", "art/broken", "7", "hidden"},
  };
  engine->Frame(kFrame);
  // One panel for all, in turn: nothing of the previous unit may linger.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.templ);
    Tap(Spawn(c.templ, c.name));
    ASSERT_TRUE(panel()->activeSelf());
    EXPECT_EQ(Text("Name"), c.shownName);
    EXPECT_EQ(Text("PrimaryText"), c.primary);
    EXPECT_EQ(Icon("PrimaryIcon"), c.primaryIcon);
    EXPECT_EQ(Text("SecondaryText"), c.secondary);
    EXPECT_EQ(Icon("SecondaryIcon"), c.secondaryIcon);
  }
}

TEST_F(ShowInfoTest, TapsOnAnythingWithoutInfoHideThePanel) {
  engine->Frame(kFrame);
  GameObject* goblin = Spawn("goblin", "Goblin");
  GameObject* plain = engine->world().CreateObject("Rock");
  GameObject* crate = Spawn("hidden_info", "Crate");  // its info sits on an inactive child
  for (GameObject* other : {static_cast<GameObject*>(nullptr), plain, crate}) {
    Tap(goblin);
    ASSERT_TRUE(panel()->activeSelf());
    Tap(other);
    SCOPED_TRACE(other ? other->name : "empty ground");
    EXPECT_FALSE(panel()->activeSelf());
    EXPECT_EQ(Text("Name"), "");
    EXPECT_EQ(Text("PrimaryText"), "");
    EXPECT_EQ(Icon("PrimaryIcon"), "hidden");
    EXPECT_EQ(Icon("SecondaryIcon"), "hidden");
  }
  // Hidden, it still hears the next tap.
  Tap(goblin);
  EXPECT_TRUE(panel()->activeSelf());
}

TEST_F(ShowInfoTest, ADestroyedPanelStopsListening) {
  engine->Frame(kFrame);
  GameObject* goblin = Spawn("goblin", "Goblin");
  Destroy(panel());
  engine->Frame(kFrame);
  EXPECT_EQ(Listeners(), 0u);
  Tap(goblin);  // must not reach the destroyed panel
}

TEST(ShowInfoDecimals, CooldownsReadAsShortDecimals) {
  struct Case {
    float value;
    const char* text;
  };
  const Case cases[] = {{1.5f, "1.5"}, {2, "2"}, {0.96000004f, "0.96"}, {0.8f, "0.8"},
                        {12.25f, "12.25"}, {0, "0"}, {0.004f, "0"}, {10, "10"}};
  for (const Case& c : cases) EXPECT_EQ(ShowInfo::DecimalText(c.value), c.text) << c.value;
}

}  // namespace
}  // namespace wl
