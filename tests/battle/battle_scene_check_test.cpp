/*
 * Checks that a battle map with a piece left out yields one message for exactly that piece, and
 * that map scenes are told apart from other scenes. Map builds the pieces in a bare engine, leaves
 * out the named one and returns the root objects. The tests pass those roots to BattleSceneCheck
 * with a scene name and, for Problems, a function that answers whether a scene exists. The
 * returned messages are then compared with the expected text.
 */
#include "battle/battle_scene_check.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "audio/audio_manager.h"
#include "battle/capture_point.h"
#include "battle/level_manager.h"
#include "battle/spawn_point.h"
#include "battle/waves_info.h"
#include "platform/audio/playlist_controller.h"
#include "platform/core/engine.h"
#include "platform/core/game_object.h"

namespace wl {
namespace {

// A map made of one object per piece, leaving out the piece named `without`.
std::vector<GameObject*> Map(Engine& engine, const std::string& without) {
  World& w = engine.world();
  std::vector<GameObject*> roots;
  // Creates the piece and records it as a root, or returns null for the one left out, so that the
  // ifs below skip its component. An empty `without` matches no piece and gives the whole map.
  auto piece = [&](const std::string& name) -> GameObject* {
    if (name == without) return nullptr;
    roots.push_back(w.CreateObject(name));
    return roots.back();
  };
  if (GameObject* go = piece("LevelManager")) go->AddComponent<LevelManager>()->levelUiSceneName = "BattleUI";
  if (GameObject* go = piece("WavesInfo")) go->AddComponent<WavesInfo>();
  if (GameObject* go = piece("Audio")) go->AddComponent<AudioManager>();
  if (GameObject* go = piece("Music")) go->AddComponent<PlaylistController>()->playlist = "BGGame";
  if (GameObject* path = piece("Path")) {
    // Spawn points sit below their pathway.
    GameObject* spawn = w.CreateObject("Spawn");
    spawn->transform()->SetParent(path->transform());
    spawn->AddComponent<SpawnPoint>();
  }
  if (GameObject* go = piece("Goal")) go->AddComponent<CapturePoint>();
  return roots;
}

TEST(BattleSceneCheck, EveryMissingPieceIsNamed) {
  struct Case {
    const char* without;
    const char* problem;  // "" for none
  };
  const Case cases[] = {
      {"", ""},
      {"LevelManager", "map scene Map9 has no LevelManager"},
      {"WavesInfo", "map scene Map9 has no WavesInfo"},
      {"Audio", "map scene Map9 has no AudioManager"},
      {"Music", "map scene Map9 has no music"},
      {"Path", "map scene Map9 has no SpawnPoint"},
      {"Goal", "map scene Map9 has no CapturePoint"},
  };
  Engine engine;
  auto exists = [](const std::string& scene) { return scene == "BattleUI"; };
  for (const Case& c : cases) {
    // The engine is shared by the cases, so the complete map of the first one is still in the
    // world here. A piece is reported missing only because the check goes by the roots it is
    // given.
    std::vector<std::string> problems = BattleSceneCheck::Problems("Map9", Map(engine, c.without), exists);
    if (!*c.problem) {
      EXPECT_TRUE(problems.empty()) << problems.front();
      continue;
    }
    // Exactly one problem: a missing piece must not set off messages about the others. The text is
    // compared as a prefix, so a message may go on after it.
    ASSERT_EQ(problems.size(), 1u) << c.without;
    EXPECT_EQ(problems[0].rfind(c.problem, 0), 0u) << problems[0];
  }
}

TEST(BattleSceneCheck, TheInterfaceSceneMustBeNamedAndExist) {
  Engine engine;
  std::vector<GameObject*> roots = Map(engine, "");
  auto none = [](const std::string&) { return false; };
  EXPECT_EQ(BattleSceneCheck::Problems("Map9", roots, none),
            std::vector<std::string>{"map scene Map9: its interface scene \"BattleUI\" does not exist"});
  // The first root is the LevelManager because Map creates it first and nothing was left out.
  roots[0]->GetComponent<LevelManager>()->levelUiSceneName.clear();
  EXPECT_EQ(BattleSceneCheck::Problems("Map9", roots, none),
            std::vector<std::string>{
                "map scene Map9 has no interface scene (LevelManager.levelUiSceneName is empty)"});
}

TEST(BattleSceneCheck, MapsAreKnownByNameOrByTheirLevelManager) {
  Engine engine;
  std::vector<GameObject*> none;
  EXPECT_TRUE(BattleSceneCheck::IsMapScene("Map12", none));
  EXPECT_FALSE(BattleSceneCheck::IsMapScene("MainMenu", none));
  // "Map" alone and "MapEditor" fail because the prefix needs a number after it; "Sandbox" below
  // passes through the LevelManager among its roots.
  EXPECT_FALSE(BattleSceneCheck::IsMapScene("Map", none));
  EXPECT_FALSE(BattleSceneCheck::IsMapScene("MapEditor", none));
  EXPECT_TRUE(BattleSceneCheck::IsMapScene("Sandbox", Map(engine, "")));
}

}  // namespace
}  // namespace wl
