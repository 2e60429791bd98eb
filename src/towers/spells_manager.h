#pragma once
// Fills the battle's spell bar: the placeholder icons of the interface scene give way to
// one icon per spell the map allows, in the map's order, set in a row from the bar's left
// edge with `spacing` reference pixels between them.

#include "platform/core/component.h"
#include "platform/core/type_registry.h"

namespace wl {

class SpellsManager : public Component {
 public:
  /// The bar's container: the icons are made its children.
  Ref<GameObject> spellsFolder;
  /// Gap between two icons of the row, in reference pixels.
  float spacing = 20;

  static void Describe(TypeBuilder<SpellsManager>& t) {
    t.Field("spellsFolder", &SpellsManager::spellsFolder).Field("spacing", &SpellsManager::spacing);
  }

 protected:
  void Start() override;
};

}  // namespace wl
