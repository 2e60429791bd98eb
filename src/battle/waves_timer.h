#pragma once
// The battle interface's clock of waves. Campaign: counts down the map's wave timeouts,
// fires "WaveStart" for each wave, shows "n of m" or "Final Wave", and lets the player
// call the next wave early. Endless: starts the endless stream once and shows the cycles
// the spawn points drive. Owns the x1/x2 game-speed toggle.

#include <string>
#include <vector>

#include "battle/event_manager.h"
#include "battle/waves_info.h"
#include "platform/core/component.h"
#include "platform/core/game_object.h"
#include "platform/core/type_registry.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "platform/ui/toggle.h"

namespace wl {

class WavesTimer : public Component {
 public:
  /// The first timer created while none is alive.
  static Ref<WavesTimer> instane;

  /// Filled image: the remaining share of the countdown.
  Ref<Image> timeBar;
  Ref<Label> InfoWaveText;
  /// May be empty.
  Ref<Toggle> gameSpeedToggle;
  Ref<Label> gameSpeedToggleText;
  /// The seconds of the countdown, near its end.
  Ref<Label> showTime;
  /// Shown for highlightedTO seconds when a wave starts; may be empty.
  Ref<GameObject> highlightedFX;
  float highlightedTO = 0.2f;
  /// Activated when the final wave starts (a WarningManager); may be empty.
  Ref<GameObject> finalWaveWarning;

  Ref<WavesInfo> wavesInfo;
  std::vector<float> waves;
  /// Index of the next wave to start.
  int currentWave = 0;
  float currentTimeout = 0;
  /// Seconds left of the countdown.
  float counter = 0;
  bool finished = false;
  /// Gold paid for each second of countdown a call skips (0: calling early pays nothing).
  float earlyCallGoldPerSecond = 0;
  std::string fileNameSaveWave;
  int EndlessMode = 0;

  int getCurrentWave() const { return currentWave; }
  int CurrentWave() const { return currentWave; }
  int getMaxWave() const { return static_cast<int>(waves.size()); }

  /// Shows `text` and restarts the countdown display at `seconds` (endless spawn points).
  void updateWaveText(const std::string& text, float seconds);
  /// Starts the next wave now when its countdown is nearly over (10 s or less, or under a
  /// third of that wave's timeout) and pays earlyCallGoldPerSecond for each second skipped,
  /// rising as a number from the call button; earlier, a toast says how long to wait.
  /// Does nothing in endless mode or after the last wave.
  void onFinishNow();
  /// The gold a call pays when `secondsLeft` of the countdown remain.
  int EarlyCallPay(float secondsLeft) const;
  /// Seconds until the call is allowed (0 when it is now).
  float SecondsUntilCallable() const;
  /// On: "x2" and the fast speed; off: "x1" and normal speed.
  void gameSpeedChange(bool isChecked);
  /// Restarts from wave `wave` + 1, clearing the field.
  void reload(int wave);

  void SaveWave(GameObject* sender, const Text& param, const Text& param2);
  /// The battle is over (defeat or victory): no further wave starts.
  void StopSwampUnit(GameObject* sender, const Text& param, const Text& param2);

  /// The countdown's seconds as the label shows them: rounded half to even while
  /// 1 ≤ seconds ≤ `upTo`, else empty.
  static std::string SecondsText(float seconds, float upTo);

  static void Describe(TypeBuilder<WavesTimer>& t) {
    t.Field("timeBar", &WavesTimer::timeBar)
        .Field("InfoWaveText", &WavesTimer::InfoWaveText)
        .Field("gameSpeedToggle", &WavesTimer::gameSpeedToggle)
        .Field("gameSpeedToggleText", &WavesTimer::gameSpeedToggleText)
        .Field("showTime", &WavesTimer::showTime)
        .Field("highlightedFX", &WavesTimer::highlightedFX)
        .Field("highlightedTO", &WavesTimer::highlightedTO)
        .Field("finalWaveWarning", &WavesTimer::finalWaveWarning)
        .Field("earlyCallGoldPerSecond", &WavesTimer::earlyCallGoldPerSecond)
        .State("waves", &WavesTimer::waves)
        .State("currentWave", &WavesTimer::currentWave)
        .State("currentTimeout", &WavesTimer::currentTimeout)
        .State("counter", &WavesTimer::counter)
        .State("finished", &WavesTimer::finished)
        .State("EndlessMode", &WavesTimer::EndlessMode)
        .Message("onFinishNow", &WavesTimer::onFinishNow);
  }

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Start() override;
  void FixedUpdate() override;

 private:
  bool endless() const { return EndlessMode == 1; }
  /// "3 of 12".
  std::string WaveOfTotal(int wave) const;
  void LoadCountdown(int index);
  void StartNextWave();
  void ShowCountdown(float labelUpTo);
  void SetText(const Ref<Label>& label, const std::string& text);
  Routine Highlight();
};

}  // namespace wl
