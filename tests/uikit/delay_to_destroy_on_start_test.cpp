/*
 * Checks on a bare engine that a component destroys its object after a delay in scaled game time.
 */
#include "uikit/delay_to_destroy_on_start.h"

#include <gtest/gtest.h>

#include "platform/core/engine.h"
#include "platform/core/game_object.h"

namespace wl {
namespace {

// The delay is 0.5 s: 0.35 s after the pause leaves the object alive, and 0.2 s more passes it.
TEST(DelayToDestroyOnStart, RemovesItsObjectTheGivenGameSecondsAfterItsFirstFrame) {
  Engine engine;
  GameObject* puff = engine.world().CreateObject("Puff");
  puff->AddComponent<DelayToDestroyOnStart>()->time = 0.5f;
  Ref<GameObject> ref(puff);
  engine.Frame(0.1f);  // first frame: the count starts here
  engine.clock().timeScale = 0;
  engine.Advance(2, 0.1f);
  EXPECT_TRUE(ref) << "paused game time does not count";
  engine.clock().timeScale = 1;
  engine.Advance(0.35f, 0.05f);
  EXPECT_TRUE(ref);
  engine.Advance(0.2f, 0.05f);
  EXPECT_FALSE(ref);
}

}  // namespace
}  // namespace wl
