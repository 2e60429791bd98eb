#pragma once
// The victory dialog: the battle's kills and, when the map list has one, the next map's
// card. Every victory also asks the store for an in-app review. It fades in on real time.

#include "platform/core/component.h"
#include "platform/core/type_registry.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"

namespace wl {

class VictoryDialog : public Component {
 public:
  static constexpr const char* kTemplate = "Brindlecove/VictoryDialog";
  static constexpr const char* kName = "VictoryDialog";

  Ref<Label> txtKill;
  Ref<Label> mapName;
  Ref<Image> mapImage;

  /// Opens the dialog under the interface root unless one is open (or there is no root).
  static void Show();

  static void Describe(TypeBuilder<VictoryDialog>& t) {
    t.Field("txtKill", &VictoryDialog::txtKill)
        .Field("mapName", &VictoryDialog::mapName)
        .Field("mapImage", &VictoryDialog::mapImage);
  }

 protected:
  void Start() override;

 private:
  static void RequestReview();
};

}  // namespace wl
