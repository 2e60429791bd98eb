/*
 * Edits a UTF-8 string by whole characters while focused and mirrors it into a label each frame. A
 * press released inside gives focus, and Type and Backspace do nothing without it. Edits and
 * SetText end in Changed, which passes the text to the value listeners; EndEdit passes it to a
 * separate list.
 */
#include "platform/ui/input_field.h"

#include <cmath>

#include "platform/core/game_object.h"
#include "platform/core/time.h"

namespace wl {

namespace {
// Counts bytes other than UTF-8 continuation bytes (10xxxxxx), so a two-byte "é" counts once.
size_t CountCodePoints(const std::string& s) {
  size_t n = 0;
  for (unsigned char c : s) n += (c & 0xC0) != 0x80;
  return n;
}
}  // namespace

void InputField::Focus() {
  if (IsInteractable()) focused_ = true;
}

void InputField::EndEdit() {
  if (!focused_) return;
  focused_ = false;
  // Focus is already off, so a listener that calls EndEdit returns at once; iterating a copy lets
  // listeners add others.
  auto copy = endEdit_;
  for (auto& l : copy) l(text);
}

void InputField::Type(const std::string& utf8) {
  if (!focused_) return;
  for (size_t i = 0; i < utf8.size();) {
    size_t len = 1;
    unsigned char c = static_cast<unsigned char>(utf8[i]);
    if (c >= 0xF0) len = 4;
    else if (c >= 0xE0) len = 3;
    else if (c >= 0xC0) len = 2;
    if (characterLimit > 0 && static_cast<int>(CountCodePoints(text)) >= characterLimit) break;
    text += utf8.substr(i, len);
    i += len;
  }
  Changed();
}

void InputField::Backspace() {
  if (!focused_ || text.empty()) return;
  // Walks back to the character's lead byte: in "aé" (3 bytes) i goes from 2 to 1, leaving "a".
  size_t i = text.size() - 1;
  while (i > 0 && (static_cast<unsigned char>(text[i]) & 0xC0) == 0x80) --i;
  text.erase(i);
  Changed();
}

void InputField::SetText(std::string t) {
  text = std::move(t);
  Changed();
}

void InputField::Changed() {
  auto copy = valueChanged_;
  for (auto& l : copy) l(text);
}

int InputField::AddEndEditListener(std::function<void(const std::string&)> listener) {
  endEdit_.push_back(std::move(listener));
  return static_cast<int>(endEdit_.size());
}

int InputField::AddValueChangedListener(std::function<void(const std::string&)> listener) {
  valueChanged_.push_back(std::move(listener));
  return static_cast<int>(valueChanged_.size());
}

void InputField::OnPointerUp(bool inside) {
  // Read first, because the base call clears the pressed flag.
  bool wasPressed = isPressed();
  Selectable::OnPointerUp(inside);
  if (wasPressed && inside) Focus();
}

void InputField::LateUpdate() {
  Selectable::LateUpdate();
  if (Label* l = textComponent.get()) {
    // A caret blinking twice a second on real time, so it blinks while the game is paused.
    bool caret = focused_ && std::fmod(Time::realtimeSinceStartup(), 1.0f) < 0.5f;
    l->text = caret ? text + "|" : text;
  }
  if (Label* p = placeholder.get()) p->gameObject()->SetActive(text.empty() && !focused_);
}

WL_REGISTER_COMPONENT(InputField);

}  // namespace wl
