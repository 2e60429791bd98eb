#pragma once
// The victory dialog: the stars earned, the lives kept, the battle's kills and gems and,
// when the map list has one, the next map's card. Every victory also asks the store for an
// in-app review. It fades in on real time.

#include "platform/core/component.h"
#include "platform/core/type_registry.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "uikit/star_row.h"

namespace wl {

class VictoryDialog : public Component {
 public:
  static constexpr const char* kTemplate = "Brindlecove/VictoryDialog";
  static constexpr const char* kName = "VictoryDialog";

  Ref<Label> txtKill;
  Ref<Label> mapName;
  Ref<Image> mapImage;
  /// The stars of this victory, lives kept ("18/20") and gems found; each may be empty.
  Ref<StarRow> stars;
  Ref<Label> txtLives;
  Ref<Label> txtGems;

  /// Opens the dialog under the interface root unless one is open (or there is no root).
  static void Show();

  static void Describe(TypeBuilder<VictoryDialog>& t) {
    t.Field("txtKill", &VictoryDialog::txtKill)
        .Field("mapName", &VictoryDialog::mapName)
        .Field("mapImage", &VictoryDialog::mapImage)
        .Field("stars", &VictoryDialog::stars)
        .Field("txtLives", &VictoryDialog::txtLives)
        .Field("txtGems", &VictoryDialog::txtGems);
  }

 protected:
  void Start() override;

 private:
  static void RequestReview();
  void ShowResults();
};

}  // namespace wl
