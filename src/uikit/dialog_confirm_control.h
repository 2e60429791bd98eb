#pragma once
// The controller on the confirm dialog's template. Yes and No run their callback at once,
// then the dialog fades out on real time (it works while the game is paused) and is
// destroyed; once one of them is pressed the dialog takes no further press.

#include <functional>
#include <string>

#include "battle/event_manager.h"
#include "platform/core/component.h"
#include "platform/core/game_object.h"
#include "platform/core/type_registry.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"

namespace wl {

class DialogConfirmControl : public Component {
 public:
  Ref<GameObject> buttonClose;
  Ref<GameObject> buttonYes;
  Ref<GameObject> buttonNo;
  Ref<Label> title;
  Ref<Label> content;
  Ref<Label> btnYes_txt;
  Ref<Label> btnNo_txt;
  Ref<Image> btnYes_icon;
  Ref<Image> btnNo_icon;

  /// Stores both callbacks (either may be empty); an empty `n` hides the No button.
  void setAction(std::function<void()> y, std::function<void()> n);
  void setButtonYes(const Text& text, int iconIndex, int bgIndex);
  /// None hides the No button and changes nothing else.
  void setButtonNo(const Text& text, int iconIndex, int bgIndex);
  /// None leaves the content as it is.
  void setText(const Text& str);
  void setTitle(const std::string& str);
  void setVisiableButtonClose(bool isShow);
  void onConfirmPostYes();
  void onConfirmPostNo();
  /// The close button: fades out without running either callback.
  void Close();
  bool closing() const { return closing_; }

  static void Describe(TypeBuilder<DialogConfirmControl>& t) {
    t.Field("buttonClose", &DialogConfirmControl::buttonClose)
        .Field("buttonYes", &DialogConfirmControl::buttonYes)
        .Field("buttonNo", &DialogConfirmControl::buttonNo)
        .Field("title", &DialogConfirmControl::title)
        .Field("content", &DialogConfirmControl::content)
        .Field("btnYes_txt", &DialogConfirmControl::btnYes_txt)
        .Field("btnNo_txt", &DialogConfirmControl::btnNo_txt)
        .Field("btnYes_icon", &DialogConfirmControl::btnYes_icon)
        .Field("btnNo_icon", &DialogConfirmControl::btnNo_icon)
        .Message("onConfirmPostYes", &DialogConfirmControl::onConfirmPostYes)
        .Message("onConfirmPostNo", &DialogConfirmControl::onConfirmPostNo)
        .Message("Close", &DialogConfirmControl::Close);
  }

 protected:
  void Start() override;

 private:
  void SetButton(GameObject* button, Label* caption, Image* icon, const Text& text,
                 int iconIndex, int bgIndex);
  void Finish(const std::function<void()>& action);

  std::function<void()> actionYes;
  std::function<void()> actionNo;
  bool closing_ = false;
};

}  // namespace wl
