#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/ui/label.h"
#include "platform/ui/selectable.h"

namespace wl {

/// A one-line text box: tap to focus, type, Enter or a tap elsewhere ends the edit.
class InputField : public Selectable {
 public:
  std::string text;
  /// 0 = no limit; counted in characters, not bytes.
  int characterLimit = 0;
  Ref<Label> textComponent;
  Ref<Label> placeholder;

  bool isFocused() const { return focused_; }
  void Focus();
  /// Ends the edit and runs the end-edit listeners.
  void EndEdit();
  /// Typed text (UTF-8) and editing keys, sent by the input pass while focused.
  void Type(const std::string& utf8);
  void Backspace();
  void SetText(std::string t);
  int AddEndEditListener(std::function<void(const std::string&)> listener);
  int AddValueChangedListener(std::function<void(const std::string&)> listener);

  void OnPointerUp(bool inside) override;

  static void Describe(TypeBuilder<InputField>& t) {
    t.Base<Selectable>()
        .Field("text", &InputField::text)
        .Field("characterLimit", &InputField::characterLimit)
        .Field("textComponent", &InputField::textComponent)
        .Field("placeholder", &InputField::placeholder);
  }

 protected:
  void LateUpdate() override;

 private:
  void Changed();
  bool focused_ = false;
  std::vector<std::function<void(const std::string&)>> endEdit_;
  std::vector<std::function<void(const std::string&)>> valueChanged_;
};

}  // namespace wl
