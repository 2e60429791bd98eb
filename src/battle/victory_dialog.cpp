/*
 * Fills the dialog that follows a win. Show only has UiKit open the template; Start then takes the
 * kill total from the HUD, the next map's card from DataManager and the remaining figures from
 * BattleResults, and finally asks for a review. Sources and widgets are null-checked separately,
 * so a missing one leaves just its own part unfilled.
 */
#include "battle/victory_dialog.h"

#include <algorithm>

#include "battle/battle_results.h"
#include "battle/ui_manager.h"
#include "platform/app/in_app_review.h"
#include "platform/core/game_object.h"
#include "platform/core/world.h"
#include "progress/data_manager.h"
#include "uikit/ui_kit.h"
#include "uikit/words.h"

namespace wl {

namespace {
// Map names are words of the tables: "Snow Pass" reads "MapSnowPass".
std::string MapWord(const std::string& name) {
  std::string word = "Map" + name;
  std::erase(word, ' ');
  return word;
}
}  // namespace

void VictoryDialog::Show() { UiKit::OpenDialog(kTemplate, kName); }

void VictoryDialog::Start() {
  UiKit::FadeIn(gameObject());
  if (UiManager* hud = FindObjectOfType<UiManager>(); hud && txtKill)
    UiKit::SetText(txtKill.get(), std::to_string(hud->getTotalKill()));
  World* world = World::Current();
  Scene* scene = world ? world->activeScene() : nullptr;
  // The won map is identified by the active scene's name, so this has to run while that map is
  // still the active scene.
  if (DataManager* data = DataManager::instance.get(); data && scene)
    if (const MapList::Level* next = data->NextLevelOfLevelPlaying(scene->name);
        next && MapList::IsBuilt(next->scene)) {
      // A next map not made yet keeps the template's "Coming soon".
      if (mapImage) mapImage->sprite = next->image;
      if (mapName) UiKit::SetText(mapName.get(), Words::Text(MapWord(next->name), next->name));
    }
  ShowResults();
  RequestReview();
}

void VictoryDialog::ShowResults() {
  const BattleResults* results = FindObjectOfType<BattleResults>();
  if (!results) return;
  if (stars) stars->SetStars(results->stars);
  if (txtLives)
    UiKit::SetText(txtLives.get(), std::to_string(results->livesKept) + "/" + std::to_string(results->lives));
  if (txtGems) UiKit::SetText(txtGems.get(), std::to_string(results->gemsCollected()));
}

void VictoryDialog::RequestReview() {
  ReviewService* review = InAppReview::Get();
  if (!review) return;
  // Launching waits for the callback because it needs the ReviewInfo delivered there. The lambda
  // captures nothing, so it stays valid if the dialog is destroyed first, and it fetches the
  // service again.
  review->RequestReviewFlow([](const std::string& error, const ReviewInfo& info) {
    if (!error.empty()) return;
    if (ReviewService* again = InAppReview::Get()) again->LaunchReviewFlow(info, {});
  });
}

WL_REGISTER_COMPONENT(VictoryDialog);

}  // namespace wl
