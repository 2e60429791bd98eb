#pragma once
// The book: every enemy kind (those not met yet as a dark "?") and every tower type with
// its tiers, numbers and skill, read from the game's templates when it opens. A grid of
// entries on the left, the chosen one's picture, name, what it does and its numbers on
// the right; two tabs switch between enemies and towers. Opened from the main menu, or in a
// battle from the card that names a new enemy, where it pauses the game until closed.

#include <cstdint>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/game_object.h"
#include "platform/core/type_registry.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "platform/ui/rect_transform.h"
#include "towers/book_catalog.h"

namespace wl {

class UnitBook : public Component {
 public:
  static constexpr const char* kTemplate = "Brindlecove/UnitBook";
  static constexpr const char* kName = "UnitBook";
  enum Tab { Enemies = 0, Towers = 1 };

  /// Parent of the entries, laid out from its top centre.
  Ref<RectTransform> grid;
  /// An entry: a Button with children "Icon" (Image) and "Unknown" (shown for a kind not met).
  Ref<GameObject> itemPrefab;
  /// Shown on the chosen entry.
  Ref<GameObject> selection;
  Ref<Image> picture;
  Ref<Label> title;
  Ref<Label> role;
  Ref<Label> numbers;
  /// Tab buttons' images: the open tab's is lit.
  Ref<Image> enemiesTab;
  Ref<Image> towersTab;
  int columns = 5;
  /// Distance between entry centres, in reference pixels; shrunk when the rows do not fit.
  float cellSize = 150;
  float gridHeight = 600;

  int tab = Enemies;
  int selected = 0;

  /// Opens the book (one at a time) on `tab` with the entry of kind or tower type `id`
  /// chosen (the first when there is none); null when it could not open.
  static UnitBook* Show(int tab = Enemies, int id = 0);

  void ShowEnemies();
  void ShowTowers();
  /// Chooses entry `index` of the open tab.
  void Select(int index);
  void Close();

  static void Describe(TypeBuilder<UnitBook>& t) {
    t.Field("grid", &UnitBook::grid)
        .Field("itemPrefab", &UnitBook::itemPrefab)
        .Field("selection", &UnitBook::selection)
        .Field("picture", &UnitBook::picture)
        .Field("title", &UnitBook::title)
        .Field("role", &UnitBook::role)
        .Field("numbers", &UnitBook::numbers)
        .Field("enemiesTab", &UnitBook::enemiesTab)
        .Field("towersTab", &UnitBook::towersTab)
        .Field("columns", &UnitBook::columns)
        .Field("cellSize", &UnitBook::cellSize)
        .Field("gridHeight", &UnitBook::gridHeight)
        .State("tab", &UnitBook::tab)
        .State("selected", &UnitBook::selected)
        .Message("ShowEnemies", &UnitBook::ShowEnemies)
        .Message("ShowTowers", &UnitBook::ShowTowers)
        .Message("Close", &UnitBook::Close);
  }

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Start() override;
  void Update() override;

 private:
  void Open(int newTab, int id);
  void Fill();
  void ShowEnemy(const BookEnemy& e);
  void ShowTower(const BookTower& t);
  bool Met(int kind) const;

  std::vector<BookEnemy> enemies_;
  std::vector<BookTower> towers_;
  std::vector<Ref<GameObject>> items_;
  bool closing_ = false;
  uint64_t openedFrame_ = 0;
};

}  // namespace wl
