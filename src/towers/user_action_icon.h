#pragma once
// One spell icon of the battle's spell bar. A tap on the ready icon arms its spell (creates
// the armed-spell object and lights the icon); any other interface tap puts it back to
// ready. Any cast spell puts every icon of the bar into its own full cooldown, during which
// the icon shows the seconds left and ignores taps. Every icon starts the battle cooling.

#include "battle/event_manager.h"
#include "platform/core/component.h"
#include "platform/core/type_registry.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"

namespace wl {

class UserActionIcon : public Component {
 public:
  enum class MyState { Active = 0, Highligted = 1, Cooldown = 2 };

  /// Seconds of game time between casts.
  float cooldown = 10;
  /// The armed-spell object (an AirStrike) created by a tap on the ready icon.
  Ref<GameObject> userActionPrefab;
  /// Shown while the spell is armed; may be none.
  Ref<GameObject> highlightIcon;
  /// Shown during cooldown; may be none. When it carries a filled image, the fill follows
  /// the share of the cooldown left.
  Ref<GameObject> cooldownIcon;
  /// Remaining whole seconds during cooldown; may be none.
  Ref<Label> cooldownText;
  MyState myState = MyState::Cooldown;
  /// The armed spell made by the last tap, until it is cast or cancelled.
  Ref<GameObject> activeUserAction;
  /// Remaining cooldown seconds.
  float cooldownCounter = 0;

  void StartCooldown();
  void StopCooldown();
  /// Called with the newly created armed spell; nothing here.
  virtual void Clicked(GameObject* effect) { (void)effect; }

  // Bus handlers.
  void UserUiClick(GameObject* sender, const Text& param, const Text& param2);
  void ActionStart(GameObject* sender, const Text& param, const Text& param2);
  void ActionCancel(GameObject* sender, const Text& param, const Text& param2);

  static void Describe(TypeBuilder<UserActionIcon>& t) {
    t.Field("cooldown", &UserActionIcon::cooldown)
        .Field("userActionPrefab", &UserActionIcon::userActionPrefab)
        .Field("highlightIcon", &UserActionIcon::highlightIcon)
        .Field("cooldownIcon", &UserActionIcon::cooldownIcon)
        .Field("cooldownText", &UserActionIcon::cooldownText)
        .State("myState", &UserActionIcon::myState)
        .State("activeUserAction", &UserActionIcon::activeUserAction)
        .State("cooldownCounter", &UserActionIcon::cooldownCounter);
  }

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void Start() override;
  void Update() override;

 private:
  void ShowCooldown(bool shown);
  void ShowHighlight(bool shown);
  void ShowCounter();
  /// The cooldown icon's filled image, found once.
  Ref<Image> cooldownFill_;
  /// The whole seconds last written to the label, so it is rewritten only when they change.
  int shownSeconds_ = -1;
};

template <>
struct EnumNames<UserActionIcon::MyState> {
  static constexpr const char* const values[] = {"Active", "Highligted", "Cooldown"};
  static constexpr const char* const* names = values;
  static constexpr int count = 3;
};

}  // namespace wl
