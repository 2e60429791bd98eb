/*
 * Fills the defeat menu once, as it starts, from the battle's results; without them the badge is
 * hidden and the wave text stays untouched.
 */
#include "battle/defeat_menu.h"

#include "battle/battle_results.h"
#include "uikit/ui_kit.h"
#include "uikit/words.h"

namespace wl {

void DefeatMenu::Show() { UiKit::OpenDialog(kTemplate, kName); }

void DefeatMenu::Start() {
  UiKit::FadeIn(gameObject());
  const BattleResults* results = FindObjectOfType<BattleResults>();
  if (newBest) newBest->SetActive(results && results->newEndlessBest);
  if (!results || !txtWave) return;
  const std::string wave = std::to_string(results->waveReached);
  // Without a positive waveCount the total is left out: "Wave reached: 7" instead of "Wave
  // reached: 7 of 20".
  UiKit::SetText(txtWave.get(), results->waveCount > 0
                                    ? Words::Format("WaveReachedOf", "Wave reached: {0} of {1}",
                                                    {wave, std::to_string(results->waveCount)})
                                    : Words::Format("WaveReached", "Wave reached: {0}", {wave}));
}

WL_REGISTER_COMPONENT(DefeatMenu);

}  // namespace wl
