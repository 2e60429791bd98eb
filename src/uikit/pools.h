#pragma once
// Per-scene pools of short-lived display objects (toasts, floating numbers, bubbles,
// coins): made once, reused. A copy is free while inactive and in use while active; the
// caller of GetObjectPool places, fills and activates it, and gives it back by deactivating
// it. Lists own their copies and drop them only through DestroyALl.

#include <string>
#include <vector>

#include "battle/event_manager.h"
#include "platform/core/component.h"
#include "platform/core/game_object.h"
#include "platform/core/type_registry.h"

namespace wl {

class Pools : public Component {
 public:
  using List = std::vector<Ref<GameObject>>;

  /// The registered pool manager; empty until the first one starts, and once its scene is
  /// gone.
  static Ref<Pools> instane;

  /// Templates, set in the scene: the coin picture and the three toast kinds.
  Ref<GameObject> coin;
  Ref<GameObject> toast;
  Ref<GameObject> toastBG;
  Ref<GameObject> toastInfo;

  List UI_Toast;
  List UI_ToastInfo;
  List UI_ToastBG;
  List UI_CritText;
  /// Reserved for touch effects; nothing fills it.
  List touchEffectList;
  List MessageBubbles;
  List Coins;

  Pools() = default;
  /// A copy has the same templates and empty lists.
  Pools(const Pools& other);

  /// The first inactive copy in `list`, unchanged; else a new inactive copy of `prefab` at
  /// the scene root, named `name` when it is not empty, appended to `list`. Null when
  /// `prefab` is null and no copy is free.
  GameObject* GetObjectPool(List& list, const GameObject* prefab, const std::string& name);
  /// As GetObjectPool, a new copy made a child of `parent`.
  GameObject* GetObjectPool_UI(List& list, const GameObject* prefab, const std::string& name,
                               Transform* parent);
  /// A coin from Coins moved to `pos` and activated (a new one named "Coin" when none is
  /// free). Null when none is free and `coin` is not set.
  GameObject* GetObjectPool_Coin(Vector3 pos);
  /// Pre-warms a pool with `size` inactive copies under the interface root (nothing
  /// without one).
  void createUI_Box(List& list, const GameObject* prefab, int size, const std::string& name);
  /// Pre-warms a pool with `size` inactive copies at the scene root.
  void createGO_Box(List& list, const GameObject* prefab, int size, const std::string& name);
  /// Destroys every copy in `list` and empties it.
  void DestroyALl(List& list);
  /// Destroys every object of the loaded scenes that carries `tag`.
  void DestroyALl(const std::string& tag);
  /// "Clear" on the bus: empties the rising numbers, the crit texts and the coins.
  void Clear(GameObject* sender, const Text& param, const Text& param2);

  static void Describe(TypeBuilder<Pools>& t) {
    t.Field("coin", &Pools::coin)
        .Field("toast", &Pools::toast)
        .Field("toastBG", &Pools::toastBG)
        .Field("toastInfo", &Pools::toastInfo)
        .State("UI_Toast", &Pools::UI_Toast)
        .State("UI_ToastInfo", &Pools::UI_ToastInfo)
        .State("UI_ToastBG", &Pools::UI_ToastBG)
        .State("UI_CritText", &Pools::UI_CritText)
        .State("MessageBubbles", &Pools::MessageBubbles)
        .State("Coins", &Pools::Coins);
  }

 protected:
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  GameObject* Take(List& list, const GameObject* prefab, const std::string& name,
                   Transform* parent);
  GameObject* MakeCopy(List& list, const GameObject* prefab, const std::string& name,
                       Transform* parent);
};

}  // namespace wl
