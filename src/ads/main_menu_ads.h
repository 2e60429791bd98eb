#pragma once
// The strip of promoted apps on the main menu. Once the list is there (looked for once a
// second) each slot shows the app at its index, or, on some visits, one slot (on the very
// first run with bonus kinds, every slot) becomes a bonus tile. Tapping an app tile opens
// its store page after the tile's animation.
//
// Slot layout the code relies on: the slot object has an Animator (state "Show"), a Button
// and an appaditem; its child "Image" a RawImage (clear until its picture arrives) with an
// Animator, and its child "Text" a Label (plain text) with an Animator.

#include <cstdint>
#include <string>
#include <vector>

#include "ads/app.h"
#include "platform/core/component.h"
#include "platform/core/game_object.h"
#include "platform/core/sprite.h"
#include "platform/core/type_registry.h"

namespace wl {

class Animator;

class MainMenuAds : public Component {
 public:
  /// A bonus kind. The click carries its name and amount; nothing in the game credits them
  /// yet, so the menu's content defines no bonus kinds.
  struct Bonus {
    std::string name;
    Sprite img;
    int MinBonus = 1;
    int MaxBonus = 1;
    static void Describe(TypeBuilder<Bonus>& t) {
      t.Field("name", &Bonus::name)
          .Field("img", &Bonus::img)
          .Field("MinBonus", &Bonus::MinBonus)
          .Field("MaxBonus", &Bonus::MaxBonus);
    }
  };

  static constexpr const char* kFirstStartPreference = "friststartads";
  /// The Animator state the tiles play.
  static constexpr const char* kAnimState = "Show";

  /// The tile slots, in display order.
  std::vector<Ref<GameObject>> listApp;
  std::vector<Bonus> listBous;
  /// Shown on a bonus tile once it is taken.
  Sprite taked;
  int TYPE_BONUS = 1;
  int TYPE_ADS = 2;
  bool loaded = false;
  bool isShowAppName = true;
  bool isFullBonus = false;
  /// Next whole second of scene time at which to look for the list.
  int time = 0;

  /// Fills the slots from the loaded list; does nothing while there is no app.
  void LoadAppsToUI();
  /// A tile tapped: plays `anim`, then after 0.5 s opens the store page of `package` (an
  /// app tile) or, for a bonus tile, turns its pictures into `taked` (its click handlers
  /// go at once: a bonus is taken only once).
  void onItemClick(GameObject* item, const std::string& package, Animator* anim, int type,
                   const std::string& bonusName, int bonusNumber);

  static void Describe(TypeBuilder<MainMenuAds>& t) {
    t.Field("listApp", &MainMenuAds::listApp)
        .Field("listBous", &MainMenuAds::listBous)
        .Field("taked", &MainMenuAds::taked)
        .Field("TYPE_BONUS", &MainMenuAds::TYPE_BONUS)
        .Field("TYPE_ADS", &MainMenuAds::TYPE_ADS)
        .Field("isShowAppName", &MainMenuAds::isShowAppName)
        .State("loaded", &MainMenuAds::loaded)
        .State("isFullBonus", &MainMenuAds::isFullBonus)
        .State("time", &MainMenuAds::time);
  }

 protected:
  void Start() override;
  void Update() override;
  void OnEnable() override;
  void OnDestroy() override;

 private:
  void ShowBonus(GameObject* slot, const Bonus& bonus);
  void ShowApp(GameObject* slot, const App& app);
  void FetchIcon(GameObject* slot, const std::string& url);
  std::vector<std::uint64_t> requests_;
  bool wasStarted_ = false;
};

}  // namespace wl
