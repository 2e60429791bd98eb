#pragma once
// An interface text. With richText, <color=#RRGGBB>, <b> and <size=N> style parts of it.
// With a word id set, it shows that word in the player's language and refreshes when the
// language changes.

#include <string>

#include "platform/core/field_codec.h"
#include "platform/render/text_layout.h"
#include "platform/ui/graphic.h"

namespace wl {

enum class TextAnchor {
  UpperLeft, UpperCenter, UpperRight,
  MiddleLeft, MiddleCenter, MiddleRight,
  LowerLeft, LowerCenter, LowerRight
};

template <>
struct EnumNames<TextAnchor> {
  static constexpr const char* const values[] = {"UpperLeft",  "UpperCenter", "UpperRight",
                                                 "MiddleLeft", "MiddleCenter", "MiddleRight",
                                                 "LowerLeft",  "LowerCenter", "LowerRight"};
  static constexpr const char* const* names = values;
  static constexpr int count = 9;
};

class Label : public Graphic {
 public:
  std::string text;
  /// Word id in the language tables; empty shows `text` as it is.
  std::string word;
  int fontSize = 36;
  bool bold = false;
  bool richText = true;
  /// Wraps at the rectangle's width; without it lines run on.
  bool wrap = true;
  TextAnchor alignment = TextAnchor::MiddleCenter;
  float lineSpacing = 1;
  /// Dark edge around the letters so text reads on any background.
  Color outline{0, 0, 0, 0};

  Label() : Graphic(Kind::Label) {}

  void SetText(std::string t) { text = std::move(t); }
  /// Shows a word of the language tables and keeps it in the current language.
  void SetWord(std::string wordId);

  static void Describe(TypeBuilder<Label>& t) {
    t.Base<Graphic>()
        .Field("text", &Label::text)
        .Field("word", &Label::word)
        .Field("fontSize", &Label::fontSize)
        .Field("bold", &Label::bold)
        .Field("richText", &Label::richText)
        .Field("wrap", &Label::wrap)
        .Field("alignment", &Label::alignment)
        .Field("lineSpacing", &Label::lineSpacing)
        .Field("outline", &Label::outline);
  }

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class RenderSystem;
  void Refresh();
  int subscription_ = 0;
  // What the render system laid out last time, so an unchanged label is not laid out again.
  struct DrawCache {
    std::string text;
    TextStyle style;
    float width = -1, height = -1;
    TextLayout layout;
  };
  DrawCache drawCache_;
};

}  // namespace wl
