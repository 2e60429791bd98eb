#include "battle/waves_timer.h"

#include <algorithm>
#include <cmath>

#include "battle/ui_manager.h"
#include "platform/core/time.h"
#include "platform/core/world.h"
#include "platform/storage/player_prefs.h"
#include "platform/storage/saves.h"
#include "progress/common.h"
#include "uikit/toast.h"
#include "uikit/ui_control.h"
#include "uikit/words.h"

namespace wl {

Ref<WavesTimer> WavesTimer::instane;

std::string WavesTimer::SecondsText(float seconds, float upTo) {
  if (seconds < 1 || seconds > upTo) return "";
  // std::nearbyint rounds half to even in the default rounding mode: 2.5 shows "2".
  return std::to_string(static_cast<int>(std::nearbyint(seconds)));
}

std::string WavesTimer::WaveOfTotal(int wave) const {
  return Words::Format("WaveOfTotal", "{0} of {1}",
                       {std::to_string(wave), std::to_string(getMaxWave())});
}

void WavesTimer::Awake() {
  if (!instane) instane = this;
  // The map scene is loaded together with the interface scene, so its table is there.
  wavesInfo = FindObjectOfType<WavesInfo>();
}

void WavesTimer::OnEnable() {
  EventManager::StartListening("SaveWave", this, &WavesTimer::SaveWave);
  EventManager::StartListening("StopSwampUnit", this, &WavesTimer::StopSwampUnit);
}

void WavesTimer::OnDisable() {
  EventManager::StopListening("SaveWave", this, &WavesTimer::SaveWave);
  EventManager::StopListening("StopSwampUnit", this, &WavesTimer::StopSwampUnit);
}

void WavesTimer::SetText(const Ref<Label>& label, const std::string& text) {
  if (label) label->SetText(text);
}

void WavesTimer::LoadCountdown(int index) {
  if (index < 0 || index >= static_cast<int>(waves.size())) return;
  currentTimeout = counter = waves[static_cast<size_t>(index)];
}

void WavesTimer::Start() {
  EndlessMode = PlayerPrefs::GetInt("EndlessMode", 0);
  World* world = World::Current();
  Scene* scene = world ? world->activeScene() : nullptr;
  fileNameSaveWave = (scene ? scene->name : std::string()) + ".kvf";
  if (highlightedFX) highlightedFX->SetActive(false);
  waves = wavesInfo ? wavesInfo->wavesTimeouts : std::vector<float>{};
  currentWave = 0;
  counter = 0;
  finished = false;
  LoadCountdown(0);
  SetText(InfoWaveText, endless() ? Words::Text("Endless", "Endless")
                                  : Words::Text("WaveComingNearly", "coming nearly"));
  // A resumed campaign starts again with the wave that was starting when it was saved,
  // after the first countdown.
  if (!endless() && Saves::FileExists(fileNameSaveWave))
    currentWave = Saves::Load<int>("currentWave", fileNameSaveWave, currentWave);

  if (gameSpeedToggle && gameSpeedToggle->gameObject()->activeInHierarchy()) {
    // The chosen speed lasts across battles: show it rather than a stale "x1".
    bool fast = Common::SpeedGame > 1;
    gameSpeedToggle->SetIsOnWithoutNotify(fast);
    SetText(gameSpeedToggleText, fast ? "x2" : "x1");
    gameSpeedToggle->AddListener([this](bool on) { gameSpeedChange(on); });
  }
}

void WavesTimer::FixedUpdate() {
  if (finished) return;
  float dt = Time::fixedDeltaTime();
  if (endless()) {
    if (currentWave == 0) {
      // Once: every spawn point starts its endless stream on it.
      EventManager::TriggerEvent("WaveStart", nullptr, std::string("0"));
      currentWave = 1;
    }
    counter -= dt;
    if (timeBar) timeBar->fillAmount = currentTimeout > 0 ? counter / currentTimeout : 0;
    SetText(showTime, SecondsText(counter, 5));
    return;
  }

  if (counter <= 0) {
    StartNextWave();
    if (finished) return;
  }
  counter -= dt;
  ShowCountdown(9);
}

void WavesTimer::StartNextWave() {
  EventManager::TriggerEvent("WaveStart", nullptr, std::to_string(currentWave));
  ++currentWave;
  int total = getMaxWave();
  bool last = currentWave == total;
  SetText(InfoWaveText, last ? Words::Text("FinalWave", "Final Wave") : WaveOfTotal(currentWave));
  if (highlightedFX) StartRoutine(Highlight());
  if (last && finalWaveWarning) finalWaveWarning->SetActive(true);
  if (currentWave >= total) {
    finished = true;
    if (timeBar) timeBar->fillAmount = 0;
    SetText(showTime, "");
    EventManager::TriggerEvent("TimerEnd", nullptr, std::nullopt);
    return;
  }
  LoadCountdown(currentWave);
}

void WavesTimer::ShowCountdown(float labelUpTo) {
  if (currentTimeout <= 0) {
    if (timeBar) timeBar->fillAmount = 0;
    SetText(showTime, "");
    return;
  }
  if (timeBar) timeBar->fillAmount = counter / currentTimeout;
  SetText(showTime, SecondsText(counter, labelUpTo));
}

Routine WavesTimer::Highlight() {
  highlightedFX->SetActive(true);
  co_await WaitSeconds(highlightedTO);
  if (highlightedFX) highlightedFX->SetActive(false);
}

void WavesTimer::updateWaveText(const std::string& text, float seconds) {
  SetText(showTime, "");
  SetText(InfoWaveText, text);
  currentTimeout = counter = seconds;
}

float WavesTimer::SecondsUntilCallable() const {
  if (currentWave < 0 || currentWave >= getMaxWave()) return 0;
  const float next = waves[static_cast<size_t>(currentWave)];
  if (counter <= 10 || counter < next / 3) return 0;
  return counter - std::max(10.0f, next / 3);
}

int WavesTimer::EarlyCallPay(float secondsLeft) const {
  if (secondsLeft <= 0 || earlyCallGoldPerSecond <= 0) return 0;
  return static_cast<int>(std::floor(secondsLeft * earlyCallGoldPerSecond));
}

void WavesTimer::onFinishNow() {
  if (endless() || finished) return;
  if (currentWave < 0 || currentWave >= getMaxWave()) return;
  if (const float wait = SecondsUntilCallable(); wait > 0) {
    // Said rather than ignored, so the player knows the button works and when it will.
    const int seconds = std::max(1, static_cast<int>(std::ceil(wait)));
    Toast::show(Words::Format("CallTooEarly", "Too early: the next wave can be called in {0} s",
                              {std::to_string(seconds)}),
                Color::White());
    return;
  }
  const int pay = EarlyCallPay(counter);
  counter = 0;
  SetText(showTime, "");
  if (pay <= 0) return;
  UiManager* hud = UIControl::instane ? UIControl::instane->GetComponent<UiManager>() : nullptr;
  if (!hud) return;
  hud->AddGold(pay);
  // Code 11: the gold coin beside the number.
  EventManager::TriggerEvent("EffectManager_TextCrit", gameObject(), "+" + std::to_string(pay), std::string("11"));
}

void WavesTimer::gameSpeedChange(bool isChecked) {
  SetText(gameSpeedToggleText, isChecked ? "x2" : "x1");
  Common::SpeedGame = isChecked ? Common::SpeedGame_Max : 1.0f;
  // The HUD holds the battle's speed; a paused or slowed game stays so, and the new speed
  // shows once that ends.
  if (UiManager* hud = UIControl::instane ? UIControl::instane->GetComponent<UiManager>() : nullptr)
    hud->ApplyGameSpeed();
}

void WavesTimer::reload(int wave) {
  StopAllRoutines();
  for (const char* tag : {"Enemy", "FlyingEnemy"})
    for (GameObject* go : GameObject::FindGameObjectsWithTag(tag)) Destroy(go);
  SetText(InfoWaveText, endless() ? Words::Text("Endless", "Endless") : WaveOfTotal(wave + 1));
  counter = 0;
  currentWave = wave + 1;
  LoadCountdown(currentWave);
  EventManager::TriggerEvent("WaveStart", nullptr, std::to_string(currentWave));
}

void WavesTimer::StopSwampUnit(GameObject*, const Text&, const Text&) {
  // The defeat menu leaves the world running: without this the countdown would start the
  // next wave behind it, and that wave would save the lost battle over the last good save.
  finished = true;
  if (timeBar) timeBar->fillAmount = 0;
  SetText(showTime, "");
}

void WavesTimer::SaveWave(GameObject*, const Text&, const Text&) {
  if (endless()) return;
  Saves::Save("currentWave", currentWave, fileNameSaveWave);
}

WL_REGISTER_COMPONENT(WavesTimer);

}  // namespace wl
