#pragma once

#include <string>

#include "platform/core/component.h"
#include "platform/core/game_object.h"
#include "platform/core/math.h"
#include "platform/core/sprite.h"
#include "platform/core/type_registry.h"

namespace wl {

/// Lists the languages of the word tables and switches the current one. At its first frame
/// it makes one item per language under `grid`, in the tables' order, named by the
/// language's name ("English", "ChineseSimplified"); the current one shows
/// `itemColorSelected`. A tap on an item makes that language current and fires
/// "LevelTextupdateUI" (sender: the dialog); labels showing words switch by themselves.
class DialogLanguage : public Component {
 public:
  /// Template of one item: an Image (its background), a Button, a child "text" (Label).
  Ref<GameObject> itemsPrelad;
  /// The items' parent.
  Ref<Transform> grid;
  Sprite itemColorDefault;
  Sprite itemColorSelected;
  /// Items per row of the grid, and the gap between items in reference pixels; the grid
  /// is centred on `grid`.
  int columns = 3;
  Vector2 spacing{24, 24};

  /// Makes the language named `item` current (even when it already is), fires
  /// "LevelTextupdateUI", then gives the item of the current language the selected
  /// sprite and every other item the default one. An unknown name changes nothing.
  void onItemClick(const std::string& item);
  /// Destroys the dialog.
  void Close();

  static void Describe(TypeBuilder<DialogLanguage>& t) {
    t.Field("itemsPrelad", &DialogLanguage::itemsPrelad)
        .Field("grid", &DialogLanguage::grid)
        .Field("itemColorDefault", &DialogLanguage::itemColorDefault)
        .Field("itemColorSelected", &DialogLanguage::itemColorSelected)
        .Field("columns", &DialogLanguage::columns)
        .Field("spacing", &DialogLanguage::spacing)
        .Message("onItemClick", &DialogLanguage::onItemClick)
        .Message("Close", &DialogLanguage::Close);
  }

 protected:
  void Start() override;

 private:
  void ShowSelection();
};

}  // namespace wl
