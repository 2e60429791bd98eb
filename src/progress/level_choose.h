#pragma once
// The paged level choice of the main menu: three map cards a page, a toggle per page, next
// and previous page buttons. A card shows its map's name and picture and a play button
// ("Locked" until the map is opened, "Resume" when its campaign is saved) that opens the
// mode selection for the map.

#include <string>
#include <vector>

#include "battle/event_manager.h"
#include "platform/core/component.h"
#include "platform/core/game_object.h"
#include "platform/core/type_registry.h"
#include "progress/map_list.h"

namespace wl {

class ModeSelectPanel;

class LevelChoose : public Component {
 public:
  static constexpr int kCardsPerPage = 3;

  /// The registered level choice (the first live one).
  static Ref<LevelChoose> instane;

  /// Parent of the cards.
  Ref<Transform> levelPanel;
  Ref<wl::ModeSelectPanel> ModeSelectPanel;
  /// Parent of the page toggles; carries their ToggleGroup.
  Ref<Transform> togglesFolder;
  Ref<GameObject> TogglePrefab;
  /// A card: direct children "Header" (Label), "Comingsoon", "LevelImage" (Image) and
  /// "btnPlay" (Button) with a child "Text" (Label); optionally "Stars" (StarRow).
  Ref<GameObject> LevelPrefab;
  /// Distance between the centres of neighbouring cards, and of page toggles, in reference
  /// pixels.
  float cardSpacing = 560;
  float toggleSpacing = 80;

  /// The map list, page shown and number of pages (set at the first frame).
  std::vector<MapList::Level> levels;
  int page = 0;
  int Maxpage = 0;

  /// Replaces the cards with those of `page`.
  void loadPage(int page);
  /// Replaces the page toggles, the current page's on.
  void DisplayToggles();
  /// A page toggle switched: on shows that page and remembers it for this visit.
  void TogglesSelected(bool isChecked, int page);
  /// Next / previous page; nothing past the last or before the first.
  void DisplayNextLevel();
  void DisplayPrevLevel();
  /// Opens the mode selection for one map.
  void GoToLevel(const MapList::Level& level);

  static void Describe(TypeBuilder<LevelChoose>& t) {
    t.Field("levelPanel", &LevelChoose::levelPanel)
        .Field("ModeSelectPanel", &LevelChoose::ModeSelectPanel)
        .Field("togglesFolder", &LevelChoose::togglesFolder)
        .Field("TogglePrefab", &LevelChoose::TogglePrefab)
        .Field("LevelPrefab", &LevelChoose::LevelPrefab)
        .Field("cardSpacing", &LevelChoose::cardSpacing)
        .Field("toggleSpacing", &LevelChoose::toggleSpacing)
        .State("page", &LevelChoose::page)
        .State("Maxpage", &LevelChoose::Maxpage)
        .Message("DisplayNextLevel", &LevelChoose::DisplayNextLevel)
        .Message("DisplayPrevLevel", &LevelChoose::DisplayPrevLevel);
  }

 protected:
  void Awake() override;
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  /// A new language: the cards' names and captions are written by code, so the page is
  /// made again in it.
  void LanguageChanged(GameObject*, const Text&, const Text&);
  void ShowPage(int newPage);
  void SetUpCard(GameObject* card, const MapList::Level& level);
};

}  // namespace wl
