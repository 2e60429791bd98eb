#pragma once
// A gem dropped on the map by a killed enemy: a single gem or a chest worth several. A tap
// on it, or the collector touching it, collects it once: its value goes straight into the
// stored gem total, and it flies to the HUD's gem bag, which slides into view.

#include "battle/event_manager.h"
#include "platform/core/component.h"
#include "platform/core/game_object.h"
#include "platform/core/math.h"
#include "platform/core/sprite.h"
#include "platform/core/type_registry.h"
#include "platform/render/sprite_renderer.h"

namespace wl {

class Gem : public Component {
 public:
  /// Seconds the collected gem waits before it flies, and the flight's length.
  static constexpr float kFlyDelay = 0.5f;
  static constexpr float kFlySeconds = 2.0f;

  /// Gems granted when collected.
  int amount = 1;
  /// Value of a chest; drawn again at drop time (setRandom).
  int amountChest = 5;
  /// The gem's picture; may be empty.
  Ref<SpriteRenderer> img;
  /// Picture used when the drop is a chest.
  Sprite chest;
  /// The HUD's gem bag (with GemBag), set at drop time; may be empty.
  Ref<GameObject> bag;
  /// Set once the gem has been collected.
  bool isAdd = false;
  /// Where a collected gem flies when its bag has no show marker. With a marker it flies
  /// to where the bag shows, which follows the camera.
  Vector3 gemBagPos{8, 0, 0};

  void setBag(GameObject* b) { bag = b; }
  /// Draws amountChest from amountChest − 1 to amountChest + 1; with chance 1 in `random`
  /// the gem becomes a chest worth that much.
  void setRandom(int random);
  /// Collects the gem when `obj` is this gem's object and it was not collected before.
  void collect(GameObject* obj);
  /// The floating "+amount" in gem style.
  void showText();
  bool isChest() const { return amount >= amountChest; }

  /// "UserClick" / "UserUiClick": a tap on this gem collects it.
  void UserClick(GameObject* sender, const Text& param, const Text& param2);

  static void Describe(TypeBuilder<Gem>& t) {
    t.Field("amount", &Gem::amount)
        .Field("amountChest", &Gem::amountChest)
        .Field("img", &Gem::img)
        .Field("chest", &Gem::chest)
        .Field("gemBagPos", &Gem::gemBagPos)
        .State("isAdd", &Gem::isAdd);
  }

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void Start() override;

 private:
  Vector3 FlightTarget() const;
  void Arrived();
};

}  // namespace wl
