// Enemies of the real content fight back: a defender on the road stops a goblin, which
// strikes it on its cooldown until it falls, then walks on to where it was going.

#include <gtest/gtest.h>

#include "combat/ai_behavior.h"
#include "combat/ai_state_attack.h"
#include "combat/ai_state_patrol.h"
#include "combat/combat_test_kit.h"
#include "combat/nav_agent.h"
#include "platform/core/layer_mask.h"
#include "platform/core/resources.h"
#include "platform/physics/circle_collider_2d.h"

namespace wl {
namespace {

TEST(EnemyMeleeContent, AGoblinStopsAtADefenderFightsItAndWalksOn) {
  Engine engine(combattest::RealContent());
  engine.clock().fixedDeltaTime = combattest::kStep;
  testkit::MakeBus(engine);
  Pathway* road = testkit::MakePath(engine, "Road", {{-3, 0}, {6, 0}});
  GameObject* goblin = Instantiate(Resources::LoadTemplate("templates/enemies/goblin"), Vector3{-3, 0, 0}, 0.0f);
  goblin->GetComponent<AiStatePatrol>()->path = road;
  GameObject* knight = engine.world().CreateObject("Knight");
  knight->SetActive(false);
  knight->tag = "Defender";
  knight->layer = LayerMask::NameToLayer("Defender");
  knight->transform()->SetPosition({0, 0, 0});
  knight->AddComponent<CircleCollider2D>()->radius = 0.2f;
  // The defender is destroyed at the end of the frame it falls in: held by handle.
  Ref<DamageTaker> health(knight->AddComponent<DamageTaker>());
  health->hitpoints = health->currentHitpoints = 20;
  knight->SetActive(true);

  auto* ai = goblin->GetComponent<AiBehavior>();
  auto* nav = goblin->GetComponent<NavAgent>();
  auto* fight = goblin->GetComponent<AiStateAttack>();
  bool stopped = false;
  float stopX = 0;
  for (int i = 0; i < 50 * 12 && health && health->currentHitpoints > 0; ++i) {
    engine.Frame(combattest::kStep);
    if (!stopped && ai->currentState.get() == fight) {
      stopped = true;
      stopX = goblin->transform()->position().x;
    }
  }
  ASSERT_TRUE(stopped) << "the defender stopped the walk";
  EXPECT_FALSE(nav->move || goblin->transform()->position().x > stopX + 0.01f) << "it stood to fight";
  EXPECT_LT(stopX, 0) << "met in front of the defender";
  EXPECT_TRUE(!health || health->currentHitpoints == 0) << "7 blows of 3";
  engine.Advance(3, combattest::kStep);
  EXPECT_EQ(ai->currentState.get(), goblin->GetComponent<AiStatePatrol>()) << "back to its walk";
  EXPECT_GT(goblin->transform()->position().x, 1) << "and on along the road";
}

}  // namespace
}  // namespace wl
