#pragma once
// The confirmation before an upgrade is bought: both pictures (the subject's icon and the
// item), the price and the description. At most one is open under the interface root;
// while it is, the back key is blocked. Fades on real time.

#include <functional>
#include <string>

#include "platform/core/component.h"
#include "platform/core/game_object.h"
#include "platform/core/type_registry.h"
#include "platform/ui/label.h"

namespace wl {

class DialogUpgrade : public Component {
 public:
  static constexpr const char* kTemplate = "Brindlecove/DialogUpgrade";
  static constexpr const char* kName = "DialogUpgrade";

  Ref<Label> mess;
  Ref<Label> price;
  /// Holds the two pictures.
  Ref<Transform> iconPos;
  /// Horizontal distance of each picture from the middle of iconPos, and the icon's scale.
  float iconOffset = 50;
  float iconScale = 1.2f;
  std::function<void()> callbackYes;
  std::function<void()> callbackNo;

  /// Opens the dialog under the interface root; null without a root or while one is open.
  static DialogUpgrade* Show();
  void setText(const std::string& str);
  void setPrice(const std::string& str);
  /// Copies `icon` (the subject, without its "Lv" label) and `icon2` (the item, without
  /// its price and sparkle, not clickable) into iconPos, left and right.
  void setIcon(GameObject* icon, GameObject* icon2);
  void setAction(std::function<void()> yes, std::function<void()> no);
  /// Yes: runs callbackYes (the button's click list closes the dialog after it).
  void onConfirmPostYes();
  /// Runs callbackNo, then fades out and goes.
  void onClose();

  static void Describe(TypeBuilder<DialogUpgrade>& t) {
    t.Field("mess", &DialogUpgrade::mess)
        .Field("price", &DialogUpgrade::price)
        .Field("iconPos", &DialogUpgrade::iconPos)
        .Field("iconOffset", &DialogUpgrade::iconOffset)
        .Field("iconScale", &DialogUpgrade::iconScale)
        .Message("onConfirmPostYes", &DialogUpgrade::onConfirmPostYes)
        .Message("onClose", &DialogUpgrade::onClose);
  }

 protected:
  void Start() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  bool closing_ = false;
};

}  // namespace wl
