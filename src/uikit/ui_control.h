#pragma once
// The interface root of a scene: the parent of every dialog, toast and pooled interface
// object of the kit, and in a battle the object that carries the HUD.

#include <vector>

#include "platform/core/component.h"
#include "platform/core/sprite.h"
#include "platform/core/type_registry.h"

namespace wl {

class UIControl : public Component {
 public:
  /// The registered interface root; empty until one is created, and again once its scene
  /// is gone.
  static Ref<UIControl> instane;

  /// Button icons, indexed by the confirm dialog's icon index.
  std::vector<Sprite> iconList;
  /// Button backgrounds, indexed by the confirm dialog's background index.
  std::vector<Sprite> buttonBgList;

  static void Describe(TypeBuilder<UIControl>& t) {
    t.Field("iconList", &UIControl::iconList).Field("buttonBgList", &UIControl::buttonBgList);
  }

 protected:
  void Awake() override;
  void Start() override;
  /// Tells the player about saved files that were damaged beyond repair (file and backup
  /// both bad): the log alone would leave them wondering where their progress went.
  void Update() override;
};

}  // namespace wl
