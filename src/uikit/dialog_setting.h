#pragma once
// The settings dialog: the music and sound switches, the colour-blind-safe look
// (ColourSafe), the language button, rating the game and closing. What the switches do (stored choice, muted buses) belongs to the
// kit's shared settings (CommonLib_ToastandDialog); this is the frame around them.
//
// Show is also a message, so a button anywhere can open the dialog through a
// DialogSetting on its own object (that carrier has no toggles and no fade of its own).

#include <cstdint>

#include "platform/core/component.h"
#include "platform/core/type_registry.h"
#include "platform/ui/toggle.h"

namespace wl {

class DialogSetting : public Component {
 public:
  static constexpr const char* kTemplate = "Brindlecove/DialogSetting";
  static constexpr const char* kName = "DialogSetting";

  Ref<Toggle> toggleMusic;
  Ref<Toggle> toggleSoundEffect;
  Ref<Toggle> toggleColourSafe;

  /// Opens the dialog under the interface root unless one is open (or there is no root);
  /// sends "ToggleListUIHideWhenShowDialog" with "0".
  static void Show();
  /// Sends "ToggleListUIHideWhenShowDialog" with "1", fades out, then destroys the dialog.
  void Close();
  void onToggleMusicBG(bool isChecked);
  void onToggleSoundEffect(bool isChecked);
  void onToggleColourSafe(bool isChecked);
  /// Opens this game's store page.
  void rateGame();

  static void Describe(TypeBuilder<DialogSetting>& t) {
    t.Field("toggleMusic", &DialogSetting::toggleMusic)
        .Field("toggleSoundEffect", &DialogSetting::toggleSoundEffect)
        .Field("toggleColourSafe", &DialogSetting::toggleColourSafe)
        .Message("Show", &DialogSetting::ShowMessage)
        .Message("Close", &DialogSetting::Close)
        .Message("onToggleMusicBG", &DialogSetting::OnToggleMusicText)
        .Message("onToggleSoundEffect", &DialogSetting::OnToggleSoundText)
        .Message("onToggleColourSafe", &DialogSetting::OnToggleColourText)
        .Message("rateGame", &DialogSetting::rateGame);
  }

 protected:
  void Awake() override;
  void Start() override;
  void Update() override;

 private:
  void ShowMessage() { Show(); }
  void OnToggleMusicText(const std::string& on) { onToggleMusicBG(on == "True"); }
  void OnToggleSoundText(const std::string& on) { onToggleSoundEffect(on == "True"); }
  void OnToggleColourText(const std::string& on) { onToggleColourSafe(on == "True"); }
  bool isDialog() const;
  bool closing_ = false;
  uint64_t openedFrame_ = 0;
};

}  // namespace wl
