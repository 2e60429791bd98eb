// The authored camera, info panel, touch trail and enemy tap areas of Map1 and its battle
// interface: wired, complete and in every language.

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <set>
#include <string>

#include "battle/flow_test_kit.h"
#include "combat/attack_melee.h"
#include "combat/attack_ranged.h"
#include "combat/damage_taker.h"
#include "platform/core/layer_mask.h"
#include "platform/lang/languages.h"
#include "platform/physics/box_collider_2d.h"
#include "platform/physics/circle_collider_2d.h"
#include "platform/render/camera.h"
#include "progress/quick_play.h"
#include "towers/camera_control.h"
#include "towers/defenders_spawner.h"
#include "towers/show_info.h"
#include "towers/touch_effects.h"
#include "towers/unit_info.h"

namespace wl {
namespace {

// Every template of a content folder whose file name passes `keep`, sorted.
template <typename Keep>
std::vector<std::string> Templates(const std::string& folder, Keep keep) {
  // Directory order is not fixed by the standard, so the names are sorted to give tests the same
  // order on each run. The result is the folder and the bare file stem joined by a slash, which is
  // the form LoadTemplate takes. Subfolders are not searched.
  std::vector<std::string> out;
  for (const auto& e : std::filesystem::directory_iterator(WARDLINE_SOURCE_DIR "/content/" + folder))
    if (e.path().extension() == ".json" && keep(e.path().stem().string()))
      out.push_back(folder + "/" + e.path().stem().string());
  std::sort(out.begin(), out.end());
  return out;
}

// Takes the folder as it stands, so an enemy file added there is checked by the tests below
// without being listed here.
std::vector<std::string> EnemyTemplates() {
  return Templates("templates/enemies", [](const std::string&) { return true; });
}

// The built towers: <kind>_<tier>.
std::vector<std::string> TowerTemplates() {
  // Keeps names whose last two characters are an underscore and a digit, with at least one
  // character before them. "BuildingPlaceEmpty" is left out, and so is a tier of two digits,
  // because "x_10" has a 1 where the underscore must be. The cast matters because isdigit is
  // undefined for a negative char.
  return Templates("templates/towers", [](const std::string& name) {
    return name.size() > 2 && name[name.size() - 2] == '_' && std::isdigit(static_cast<unsigned char>(name.back()));
  });
}

// Runs on the game's real content instead of scenes built by hand, so a failure here usually means
// that a map or template file has changed. The base SetUp must come first, because UseGameContent
// works on what it prepared.
class CameraTouchContentTest : public flowtest::FlowTest {
 protected:
  void SetUp() override {
    FlowTest::SetUp();
    UseGameContent();
  }
  // The sprite's path carries no extension, so ".svg" is passed separately. An empty sprite counts
  // as missing and is not looked up.
  bool ImageExists(const Sprite& s) {
    return !s.empty() && engine->resources().Exists(s.path(), ".svg");
  }
  // The preference is written before the load, so the map comes up with endless mode off whatever
  // an earlier run left behind. One frame then runs before a test looks at the scene.
  void EnterMap1() {
    OpenMenu();
    PlayerPrefs::SetInt("EndlessMode", 0);
    Load("Map1");
    engine->Frame(flowtest::kFrame);
  }
  // The argument true makes the search include inactive objects. The panel starts hidden, so
  // without it the tests would get null here. Null is also the answer when the scene has no panel.
  ShowInfo* panel() { return FindObjectOfType<ShowInfo>(true); }
};

TEST_F(CameraTouchContentTest, Map1sCameraFitsTheWholeMapHeightAndLeavesATrail) {
  EnterMap1();
  GameObject* cam = GameObject::Find("Main Camera");
  ASSERT_NE(cam, nullptr);
  auto* control = cam->GetComponent<CameraControl>();
  ASSERT_NE(control, nullptr);
  EXPECT_EQ(control->controlType, CameraControl::ControlType::ConstantHeight);
  ASSERT_TRUE(control->focusObjectRenderer);
  EXPECT_EQ(control->focusObjectRenderer->gameObject()->name, "Ground");
  // The limits describe a map 20 wide and 11.25 high, and 20 / 11.25 is 16:9. The orthographic
  // size is half the visible height, so 11.25 / 2 gives the 5.625 expected below, and half the
  // width is 5.625 × 16 / 9 = 10.
  EXPECT_FLOAT_EQ(control->maxX - control->minX, 20);
  EXPECT_FLOAT_EQ(control->maxY - control->minY, 11.25f);
  // 1280 × 720 is the map's own 16:9: the whole map, nothing to pan.
  EXPECT_NEAR(cam->GetComponent<Camera>()->orthographicSize, 5.625f, 1e-4f);

  auto* trail = cam->GetComponent<TouchEffects>();
  ASSERT_NE(trail, nullptr);
  ASSERT_TRUE(trail->touchGO);
  // The count is the reference for both checks: it must rise with the touch and be back to the
  // same number a second later. Other objects made or removed in that second would upset it, so
  // keep this scene quiet. The new spark is read as the last object of the world.
  size_t before = engine->world().objects().size();
  Vector3 screen = Camera::main()->WorldToScreenPoint({2, -1, 0});
  // TouchSwamp is given a screen position, so the world point (2, -1) is turned into pixels first.
  // Finding the spark at (2, -1) again proves the way back to world units, to within 0.001.
  trail->TouchSwamp(screen);
  ASSERT_GT(engine->world().objects().size(), before);
  GameObject* spark = engine->world().objects().back();
  EXPECT_NEAR(spark->transform()->position().x, 2, 1e-3f);
  EXPECT_NEAR(spark->transform()->position().y, -1, 1e-3f);
  // It removes itself.
  Run(1);
  EXPECT_EQ(engine->world().objects().size(), before);
}

// Each map is entered afresh from the menu, with the same order of steps as EnterMap1. A new map
// has to be added to the list by hand, and SCOPED_TRACE tells which one failed.
TEST_F(CameraTouchContentTest, EveryMapFitsItsGroundAndHasGrassPastItsEdges) {
  for (const char* map : {"Map1", "Map2"}) {
    SCOPED_TRACE(map);
    OpenMenu();
    PlayerPrefs::SetInt("EndlessMode", 0);
    Load(map);
    engine->Frame(flowtest::kFrame);
    GameObject* cam = GameObject::Find("Main Camera");
    ASSERT_NE(cam, nullptr);
    auto* control = cam->GetComponent<CameraControl>();
    ASSERT_NE(control, nullptr);
    ASSERT_TRUE(control->focusObjectRenderer);
    EXPECT_EQ(control->focusObjectRenderer->gameObject()->name, "Ground");
    EXPECT_NE(cam->GetComponent<TouchEffects>(), nullptr);
    // A pan may stop one step past an edge (a fast drag moves about half a unit a frame):
    // the stretched ground under the map fills that sliver.
    GameObject* bleed = GameObject::Find("GroundBleed");
    ASSERT_NE(bleed, nullptr);
    auto* under = bleed->GetComponent<SpriteRenderer>();
    ASSERT_NE(under, nullptr);
    const SpriteRenderer& ground = *control->focusObjectRenderer;
    // Both sprites must share a sorting layer, because the order number only ranks sprites within
    // one layer. The lower number puts the stretched ground beneath the real one.
    EXPECT_EQ(under->sortingLayerName, ground.sortingLayerName);
    EXPECT_LT(under->sortingOrder, ground.sortingOrder);
    Rect g = CameraControl::RendererBounds(ground), b = CameraControl::RendererBounds(*under);
    // The lower ground must reach at least one unit further on each of the four sides, about twice
    // the half unit of a fast drag. Under a ground of 20 by 11.25 it therefore has to measure at
    // least 22 by 13.25.
    EXPECT_LE(b.x, g.x - 1);
    EXPECT_LE(b.y, g.y - 1);
    EXPECT_GE(b.x + b.width, g.x + g.width + 1);
    EXPECT_GE(b.y + b.height, g.y + g.height + 1);
  }
}

TEST_F(CameraTouchContentTest, TheInfoPanelIsWiredWithItsOwnIconsAndStartsHidden) {
  EnterMap1();
  ShowInfo* info = panel();
  ASSERT_NE(info, nullptr);
  EXPECT_FALSE(info->gameObject()->activeSelf());
  EXPECT_TRUE(info->unitName && info->primaryText && info->secondaryText);
  EXPECT_TRUE(info->primaryIcon && info->secondaryIcon);
  // The paths go into a set, so two figures that share one picture leave fewer than five entries
  // and fail the count below, even though both images exist.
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
  // A floor on the count keeps the loop from passing on an empty or half-filled folder. More
  // enemies than seven are welcome.
  ASSERT_GE(enemies.size(), 7u);
  for (const std::string& path : enemies) {
    SCOPED_TRACE(path);
    // The checks read the template itself and spawn nothing, so the authored values are seen
    // before any game code can change them.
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
      // HasWord is asked right after each switch, so a name missing from a single table is
      // reported with its language code.
      ASSERT_TRUE(tables.SetLanguage(language.code));
      EXPECT_TRUE(tables.HasWord(unit->unitName)) << unit->unitName << " in " << language.code;
    }
  }
  // The loop leaves the last language of the list selected, and the tables are shared, so English
  // is put back.
  tables.SetLanguage("en");
}

TEST_F(CameraTouchContentTest, ATappedGoblinShowsItsNameInThePlayersLanguage) {
  EnterMap1();
  Languages::Get().SetLanguage("en");
  GameObject* goblin = Instantiate(engine->resources().LoadTemplate("templates/enemies/goblin"),
                                   Vector3{0, 0, 0}, 0.0f);
  engine->Frame(flowtest::kFrame);
  // The event is raised directly with the goblin as its object, so this test covers the panel's
  // answer to a tap and not the hit test that finds the unit.
  EventManager::TriggerEvent("UserClick", goblin, std::nullopt);
  ShowInfo* info = panel();
  ASSERT_TRUE(info->gameObject()->activeSelf());
  EXPECT_EQ(info->unitName->text, "Goblin");
  // The expected figures are read from the goblin itself, so a change of balance does not break
  // the test. Only the name is spelled out.
  EXPECT_EQ(info->primaryText->text, std::to_string(goblin->GetComponent<DamageTaker>()->hitpoints));
  EXPECT_EQ(info->primaryIcon->sprite, info->hitpointsIcon);
  // Its melee strike is the second figure.
  AttackMelee* strike = goblin->GetComponentInChildren<AttackMelee>();
  ASSERT_NE(strike, nullptr);
  EXPECT_EQ(info->secondaryText->text, std::to_string(strike->damage));
  EXPECT_EQ(info->secondaryIcon->sprite, info->meleeAttackIcon);
  // No frame runs between the switch and the check, so an open panel has to rewrite its name
  // during the switch itself.
  Languages::Get().SetLanguage("fr");
  EXPECT_EQ(info->unitName->text, "Gobelin");
  Languages::Get().SetLanguage("en");
}

TEST_F(CameraTouchContentTest, ABarracksSendsItsDefendersOutFromBelowItsTapArea) {
  // A defender born inside the tower's tap area takes the press of a tap on the tower and
  // walks off before the release: the tap would be lost.
  int barracks = 0;
  for (const std::string& path : TowerTemplates()) {
    const GameObject* tower = engine->resources().LoadTemplate(path);
    ASSERT_NE(tower, nullptr) << path;
    const auto* spawner = tower->GetComponent<DefendersSpawner>();
    // Towers without a spawner are passed over. The count at the end therefore matters: without it
    // the test would pass even if no barracks were found.
    if (!spawner) continue;
    SCOPED_TRACE(path);
    ++barracks;
    Transform* click = tower->transform()->Find("Click");
    ASSERT_NE(click, nullptr);
    const auto* box = click->gameObject()->GetComponent<BoxCollider2D>();
    ASSERT_NE(box, nullptr);
    const Vector3 c = click->localPosition();
    // Both areas are worked out in the tower's own space by adding local positions and collider
    // offsets. The sums hold while Click and the spawn point are direct children of the tower and
    // nothing on the way is scaled or turned, so keep the templates that way.
    const Vector2 centre{c.x + box->offset.x, c.y + box->offset.y};
    ASSERT_TRUE(spawner->spawnPoint && spawner->prefab);
    Transform* info = spawner->prefab->transform()->Find("Info");
    ASSERT_NE(info, nullptr);
    const auto* circle = info->gameObject()->GetComponent<CircleCollider2D>();
    ASSERT_NE(circle, nullptr);
    const Vector3 at = spawner->spawnPoint->localPosition() + info->localPosition();
    const Vector2 defender{at.x + circle->offset.x, at.y + circle->offset.y};
    // The point of the box nearest to the defender's tap circle lies outside the circle.
    const float nx = std::clamp(defender.x, centre.x - box->size.x / 2, centre.x + box->size.x / 2);
    const float ny = std::clamp(defender.y, centre.y - box->size.y / 2, centre.y + box->size.y / 2);
    const float dx = defender.x - nx, dy = defender.y - ny;
    // Squared lengths are compared, which spares a root. With a box 1 by 1 at (0, 0) and a circle
    // of radius 0.3 at (0.2, -0.9), the nearest point is (0.2, -0.5), and 0.16 > 0.09 passes. At
    // (0.2, -0.7) it is 0.04 and fails. A centre inside the box gives 0 and fails too.
    EXPECT_GT(dx * dx + dy * dy, circle->radius * circle->radius)
        << "the new defender's tap circle overlaps the tower's tap area";
  }
  EXPECT_EQ(barracks, 3);
}

TEST_F(CameraTouchContentTest, EveryBuiltTowerShowsItsNameAndTheFiguresOfItsKind) {
  EnterMap1();
  Languages::Get().SetLanguage("en");
  std::vector<std::string> towers = TowerTemplates();
  // The count is exact, so a new tower kind or a file that no longer fits the name pattern has to
  // be noted here.
  ASSERT_EQ(towers.size(), 21u);  // seven kinds, three tiers
  ShowInfo* info = panel();
  for (const std::string& path : towers) {
    SCOPED_TRACE(path);
    GameObject* tower = Instantiate(engine->resources().LoadTemplate(path), Vector3{0, 0, 0}, 0.0f);
    engine->Frame(flowtest::kFrame);
    EventManager::TriggerEvent("UserClick", tower, std::nullopt);
    ASSERT_TRUE(info->gameObject()->activeSelf());
    // Named by a word of the tables, never by the template's object name.
    const UnitInfo* unit = tower->GetComponentInChildren<UnitInfo>();
    ASSERT_NE(unit, nullptr);
    EXPECT_TRUE(Languages::Get().HasWord(unit->unitName)) << unit->unitName;
    // The shown name must differ from the object's name and also from the table key, because a
    // panel that skipped the translation would show the key itself.
    EXPECT_NE(info->unitName->text, tower->name);
    EXPECT_NE(info->unitName->text, unit->unitName);

    auto* attack = tower->GetComponentInChildren<Attack>();
    auto* spawner = tower->GetComponentInChildren<DefendersSpawner>();
    // The attack is looked for first, so a tower that had both an attack and a spawner would be
    // held to the attack's figures.
    if (attack) {
      EXPECT_NE(dynamic_cast<AttackRanged*>(attack), nullptr);
      EXPECT_EQ(info->primaryText->text, ShowInfo::DecimalText(attack->cooldown));
      EXPECT_EQ(info->primaryIcon->sprite, info->cooldownIcon);
      EXPECT_EQ(info->secondaryText->text, std::to_string(attack->damage));
      EXPECT_EQ(info->secondaryIcon->sprite, info->rangedAttackIcon);
      EXPECT_GT(attack->damage, 0);
    } else if (spawner) {
      EXPECT_EQ(info->primaryText->text, ShowInfo::DecimalText(spawner->cooldown));
      EXPECT_EQ(info->primaryIcon->sprite, info->cooldownIcon);
      EXPECT_EQ(info->secondaryText->text, std::to_string(spawner->maxNum));
      EXPECT_EQ(info->secondaryIcon->sprite, info->defendersNumberIcon);
    } else {
      // A gold mine fights nobody: its name alone.
      EXPECT_NE(path.find("goldmine"), std::string::npos);
      EXPECT_EQ(info->primaryText->text, "");
      EXPECT_FALSE(info->primaryIcon->gameObject()->activeSelf());
      EXPECT_FALSE(info->secondaryIcon->gameObject()->activeSelf());
    }
    // The tower is removed and a frame run before the next one is made, since they are all placed
    // at the origin.
    Destroy(tower);
    engine->Frame(flowtest::kFrame);
  }
  // The empty building place has no panel: a tap there is for its build ring.
  GameObject* place = Instantiate(engine->resources().LoadTemplate("templates/towers/BuildingPlaceEmpty"),
                                  Vector3{0, 0, 0}, 0.0f);
  engine->Frame(flowtest::kFrame);
  EventManager::TriggerEvent("UserClick", place, std::nullopt);
  // The name of this template does not end in a tier, so the loop above did not cover it and it is
  // loaded by its own path.
  EXPECT_FALSE(info->gameObject()->activeSelf());
}

}  // namespace
}  // namespace wl
