// The authored camera, info panel, touch trail and enemy tap areas of Map1 and its battle
// interface: wired, complete and in every language.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <set>
#include <string>

#include "battle/flow_test_kit.h"
#include "combat/attack_melee.h"
#include "combat/damage_taker.h"
#include "platform/core/layer_mask.h"
#include "platform/lang/languages.h"
#include "platform/physics/circle_collider_2d.h"
#include "platform/render/camera.h"
#include "progress/quick_play.h"
#include "towers/camera_control.h"
#include "towers/show_info.h"
#include "towers/touch_effects.h"
#include "towers/unit_info.h"

namespace wl {
namespace {

// Every enemy template of the roster.
std::vector<std::string> EnemyTemplates() {
  std::vector<std::string> out;
  for (const auto& e : std::filesystem::directory_iterator(WARDLINE_SOURCE_DIR "/content/templates/enemies"))
    if (e.path().extension() == ".json") out.push_back("templates/enemies/" + e.path().stem().string());
  std::sort(out.begin(), out.end());
  return out;
}

class CameraTouchContentTest : public flowtest::FlowTest {
 protected:
  void SetUp() override {
    FlowTest::SetUp();
    engine.reset();
    EngineConfig config;
    config.contentDir = WARDLINE_SOURCE_DIR "/content";
    config.dataDir = data.string();
    engine = std::make_unique<Engine>(config);
  }
  bool ImageExists(const Sprite& s) {
    return !s.empty() && engine->resources().Exists(s.path(), ".svg");
  }
  void EnterMap1() {
    OpenMenu();
    PlayerPrefs::SetInt("EndlessMode", 0);
    Load("Map1");
    engine->Frame(flowtest::kFrame);
  }
  ShowInfo* panel() { return FindObjectOfType<ShowInfo>(true); }
};

TEST_F(CameraTouchContentTest, Map1sCameraFitsTheWholeMapWidthAndLeavesATrail) {
  EnterMap1();
  GameObject* cam = GameObject::Find("Main Camera");
  ASSERT_NE(cam, nullptr);
  auto* control = cam->GetComponent<CameraControl>();
  ASSERT_NE(control, nullptr);
  EXPECT_EQ(control->controlType, CameraControl::ControlType::ConstantWidth);
  ASSERT_TRUE(control->focusObjectRenderer);
  EXPECT_EQ(control->focusObjectRenderer->gameObject()->name, "Ground");
  EXPECT_FLOAT_EQ(control->maxX - control->minX, 20);
  EXPECT_FLOAT_EQ(control->maxY - control->minY, 11.25f);
  // 1280 × 720 is the map's own 16:9: the whole map, nothing to pan.
  EXPECT_NEAR(cam->GetComponent<Camera>()->orthographicSize, 5.625f, 1e-4f);

  auto* trail = cam->GetComponent<TouchEffects>();
  ASSERT_NE(trail, nullptr);
  ASSERT_TRUE(trail->touchGO);
  size_t before = engine->world().objects().size();
  Vector3 screen = Camera::main()->WorldToScreenPoint({2, -1, 0});
  trail->TouchSwamp(screen);
  ASSERT_GT(engine->world().objects().size(), before);
  GameObject* spark = engine->world().objects().back();
  EXPECT_NEAR(spark->transform()->position().x, 2, 1e-3f);
  EXPECT_NEAR(spark->transform()->position().y, -1, 1e-3f);
  // It removes itself.
  Run(1);
  EXPECT_EQ(engine->world().objects().size(), before);
}

TEST_F(CameraTouchContentTest, TheInfoPanelIsWiredWithItsOwnIconsAndStartsHidden) {
  EnterMap1();
  ShowInfo* info = panel();
  ASSERT_NE(info, nullptr);
  EXPECT_FALSE(info->gameObject()->activeSelf());
  EXPECT_TRUE(info->unitName && info->primaryText && info->secondaryText);
  EXPECT_TRUE(info->primaryIcon && info->secondaryIcon);
  std::set<std::string> icons;
  for (const Sprite* s : {&info->hitpointsIcon, &info->meleeAttackIcon, &info->rangedAttackIcon,
                          &info->defendersNumberIcon, &info->cooldownIcon}) {
    EXPECT_TRUE(ImageExists(*s)) << s->path();
    icons.insert(s->path());
  }
  EXPECT_EQ(icons.size(), 5u);
  // A press on the panel is the interface's, so it does not count as a tap on the map.
  EXPECT_TRUE(info->gameObject()->GetComponent<Image>()->raycastTarget);
}

TEST_F(CameraTouchContentTest, EveryEnemyCanBeTappedAndIsNamedInEveryLanguage) {
  EnterMap1();
  Localization& tables = Languages::Get();
  std::vector<std::string> enemies = EnemyTemplates();
  ASSERT_GE(enemies.size(), 7u);
  for (const std::string& path : enemies) {
    SCOPED_TRACE(path);
    const GameObject* t = engine->resources().LoadTemplate(path);
    ASSERT_NE(t, nullptr);
    Transform* area = t->transform()->Find("Info");
    ASSERT_NE(area, nullptr);
    EXPECT_EQ(area->gameObject()->tag, "UnitInfo");
    EXPECT_EQ(area->gameObject()->layer, LayerMask::NameToLayer("UI"));
    auto* collider = area->gameObject()->GetComponent<CircleCollider2D>();
    ASSERT_NE(collider, nullptr);
    EXPECT_GE(collider->radius, 0.38f);  // a fingertip's worth at least
    auto* unit = area->gameObject()->GetComponent<UnitInfo>();
    ASSERT_NE(unit, nullptr);
    EXPECT_FALSE(unit->HasFigures());  // the figures come from the enemy itself
    for (const LanguageInfo& language : tables.Languages()) {
      ASSERT_TRUE(tables.SetLanguage(language.code));
      EXPECT_TRUE(tables.HasWord(unit->unitName)) << unit->unitName << " in " << language.code;
    }
  }
  tables.SetLanguage("en");
}

TEST_F(CameraTouchContentTest, ATappedGoblinShowsItsNameInThePlayersLanguage) {
  EnterMap1();
  Languages::Get().SetLanguage("en");
  GameObject* goblin = Instantiate(engine->resources().LoadTemplate("templates/enemies/goblin"),
                                   Vector3{0, 0, 0}, 0.0f);
  engine->Frame(flowtest::kFrame);
  EventManager::TriggerEvent("UserClick", goblin, std::nullopt);
  ShowInfo* info = panel();
  ASSERT_TRUE(info->gameObject()->activeSelf());
  EXPECT_EQ(info->unitName->text, "Goblin");
  EXPECT_EQ(info->primaryText->text, std::to_string(goblin->GetComponent<DamageTaker>()->hitpoints));
  EXPECT_EQ(info->primaryIcon->sprite, info->hitpointsIcon);
  // Its melee strike is the second figure.
  AttackMelee* strike = goblin->GetComponentInChildren<AttackMelee>();
  ASSERT_NE(strike, nullptr);
  EXPECT_EQ(info->secondaryText->text, std::to_string(strike->damage));
  EXPECT_EQ(info->secondaryIcon->sprite, info->meleeAttackIcon);
  Languages::Get().SetLanguage("fr");
  EXPECT_EQ(info->unitName->text, "Gobelin");
  Languages::Get().SetLanguage("en");
}

}  // namespace
}  // namespace wl
