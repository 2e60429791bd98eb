#pragma once
// The more-apps dialog: every promoted app in a grid, five per row, under the interface
// root as "DialogApps". Tapping an app opens its store page after its animation.
//
// Template layout the code relies on: `rowPrelab` rows are stacked from the top of `grid`
// (one row's height apart), `ItemPrelad` items side by side from the row's left edge; an
// item has a Button, a child "Image" (RawImage and Animator) and a child "Text" (Label).
// When the rows are taller than the grid, the grid is scaled down to hold them all.

#include <cstdint>
#include <string>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/game_object.h"
#include "platform/core/type_registry.h"

namespace wl {

class Animator;

class DialogApps : public Component {
 public:
  static constexpr const char* kTemplate = "Brindlecove/DialogApps";
  static constexpr const char* kName = "DialogApps";
  static constexpr int kPerRow = 5;

  Ref<GameObject> ItemPrelad;
  Ref<Transform> grid;
  Ref<GameObject> rowPrelab;
  /// Shown instead of the grid when there is no app to show (optional).
  Ref<GameObject> emptyText;

  /// Opens the dialog unless there is no interface root or it is open already.
  static void show();
  /// Fades out over the kit's dialog time (real time), then destroys the dialog.
  void hide();
  /// Plays `anim`, then after 0.5 s opens the store page of `package`.
  void onItemClick(const std::string& package, Animator* anim);

  static void Describe(TypeBuilder<DialogApps>& t) {
    t.Field("ItemPrelad", &DialogApps::ItemPrelad)
        .Field("grid", &DialogApps::grid)
        .Field("rowPrelab", &DialogApps::rowPrelab)
        .Field("emptyText", &DialogApps::emptyText)
        .Message("show", &DialogApps::ShowMessage)
        .Message("hide", &DialogApps::hide);
  }

 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  void ShowMessage() { show(); }
  std::vector<std::uint64_t> requests_;
  bool hiding_ = false;
};

}  // namespace wl
