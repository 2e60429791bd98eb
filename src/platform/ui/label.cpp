/*
 * Keeps text equal to the current language's entry for a non-empty word id while enabled; the
 * subscription's callback captures this, so OnDisable has to end it.
 */
#include "platform/ui/label.h"

#include "platform/lang/languages.h"

namespace wl {

void Label::SetWord(std::string wordId) {
  word = std::move(wordId);
  Refresh();
}

void Label::Refresh() {
  if (!word.empty()) text = Languages::Text(word);
}

void Label::OnEnable() {
  Refresh();
  subscription_ = Languages::Get().Subscribe([this](const LanguageInfo&) { Refresh(); });
}

void Label::OnDisable() {
  if (subscription_) Languages::Get().Unsubscribe(subscription_);
  subscription_ = 0;
}

WL_REGISTER_COMPONENT(Label);

}  // namespace wl
