#pragma once
// "Rate the game": five stars. Four or five open the store page at once; three or fewer
// turn the main button into "Send to Developer", which shows a feedback panel, and a second
// press closes the dialog (the feedback goes nowhere: there is no mail service).

#include <string>

#include "platform/core/component.h"
#include "platform/core/game_object.h"
#include "platform/core/sprite.h"
#include "platform/core/type_registry.h"
#include "platform/ui/image.h"
#include "platform/ui/input_field.h"
#include "platform/ui/label.h"

namespace wl {

class DialogRate : public Component {
 public:
  static constexpr const char* kTemplate = "Brindlecove/DialogRate";
  static constexpr const char* kName = "DialogRate";

  Ref<Image> star1, star2, star3, star4, star5;
  Sprite star_Unselect;
  Sprite star_Selected;
  Ref<GameObject> panelRate;
  Ref<GameObject> panelFeedback;
  Ref<GameObject> btnClose2;
  /// The main button's caption.
  Ref<Label> tvwRate;
  Ref<InputField> editText;

  /// Opens the dialog (no fade) unless one is open or there is no interface root; sends
  /// "ToggleListUIHideWhenShowDialog" with "0".
  static void Show();
  /// A star pressed (1 … 5): lights stars 1 … number. Four or more rate at once and hide
  /// the second close button; fewer show it.
  void onRatePress(int number);
  /// The main button.
  void RateIt();
  void sendEmail();
  /// A quick answer: appended to the feedback as " - " + str.
  void addTextToFeedback(const std::string& str);
  /// Sends "ToggleListUIHideWhenShowDialog" with "1" and destroys the dialog at once.
  void Close();
  int stars() const { return starNumber; }

  static void Describe(TypeBuilder<DialogRate>& t) {
    t.Field("star1", &DialogRate::star1)
        .Field("star2", &DialogRate::star2)
        .Field("star3", &DialogRate::star3)
        .Field("star4", &DialogRate::star4)
        .Field("star5", &DialogRate::star5)
        .Field("star_Unselect", &DialogRate::star_Unselect)
        .Field("star_Selected", &DialogRate::star_Selected)
        .Field("panelRate", &DialogRate::panelRate)
        .Field("panelFeedback", &DialogRate::panelFeedback)
        .Field("btnClose2", &DialogRate::btnClose2)
        .Field("tvwRate", &DialogRate::tvwRate)
        .Field("editText", &DialogRate::editText)
        .State("starNumber", &DialogRate::starNumber)
        .Message("Show", &DialogRate::ShowMessage)
        .Message("onRatePress", &DialogRate::OnRatePressText)
        .Message("RateIt", &DialogRate::RateIt)
        .Message("sendEmail", &DialogRate::sendEmail)
        .Message("addTextToFeedback", &DialogRate::addTextToFeedback)
        .Message("Close", &DialogRate::Close);
  }

 private:
  void ShowMessage() { Show(); }
  void OnRatePressText(const std::string& number);
  std::string sendCaption() const;
  int starNumber = 5;
  bool closed_ = false;
};

}  // namespace wl
