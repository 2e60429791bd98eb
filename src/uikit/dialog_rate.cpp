/*
 * Runs the star rating dialog, whose main button changes meaning with starNumber. A press on a
 * star stores the number and repaints the row; high ratings go straight on to RateIt, low ones
 * wait for the main button. Show and Close send a matching pair of events.
 */
#include "uikit/dialog_rate.h"

#include <charconv>

#include "battle/event_manager.h"
#include "platform/storage/player_prefs.h"
#include "uikit/store_page.h"
#include "uikit/ui_kit.h"
#include "uikit/words.h"

namespace wl {

void DialogRate::Show() {
  if (!UiKit::Root() || UiKit::FindChild(kName)) return;
  EventManager::TriggerEvent("ToggleListUIHideWhenShowDialog", nullptr, std::string("0"));
  // It opens without a fade.
  UiKit::OpenDialog(kTemplate, kName);
}

void DialogRate::OnRatePressText(const std::string& number) {
  // Text that does not start with a number leaves n at 0, which lights no star.
  int n = 0;
  std::from_chars(number.data(), number.data() + number.size(), n);
  onRatePress(n);
}

void DialogRate::onRatePress(int number) {
  starNumber = number;
  Image* stars[] = {star1.get(), star2.get(), star3.get(), star4.get(), star5.get()};
  for (int i = 0; i < 5; ++i)
    if (stars[i]) stars[i]->sprite = i < number ? star_Selected : star_Unselect;
  if (number >= 4) {
    if (btnClose2) btnClose2->SetActive(false);
    RateIt();
  } else if (btnClose2) {
    btnClose2->SetActive(true);
  }
}

std::string DialogRate::sendCaption() const {
  return Words::Text("SendToDeveloper", "Send to Developer");
}

void DialogRate::RateIt() {
  // starNumber starts at 5, so the main button opens the store even before a star is pressed.
  if (starNumber > 3) {
    StorePage::Open();
    // Kept for the record; nothing reads it.
    PlayerPrefs::SetInt("Rated", 1);
    return;
  }
  // The caption doubles as the state: the first press sets it below, the next finds it and closes.
  if (tvwRate && tvwRate->text == sendCaption()) {
    Close();
    return;
  }
  if (panelRate) panelRate->SetActive(false);
  if (panelFeedback) panelFeedback->SetActive(true);
  UiKit::SetText(tvwRate.get(), sendCaption());
}

void DialogRate::addTextToFeedback(const std::string& str) {
  if (editText) editText->SetText(editText->text + " - " + str);
}

void DialogRate::sendEmail() { Close(); }

void DialogRate::Close() {
  if (closed_) return;
  closed_ = true;
  EventManager::TriggerEvent("ToggleListUIHideWhenShowDialog", nullptr, std::string("1"));
  Destroy(gameObject());
}

WL_REGISTER_COMPONENT(DialogRate);

}  // namespace wl
