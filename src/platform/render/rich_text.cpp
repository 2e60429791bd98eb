/*
 * Turns marked-up text into styled runs in one pass over the bytes. Characters gather in a pending
 * string until a tag takes effect; the string then becomes a run in the style that held before the
 * tag. Whatever is not accepted as a tag passes through as plain text.
 */
#include "platform/render/rich_text.h"

#include <charconv>
#include <cmath>

namespace wl {

namespace {

// The last entry of each stack is the style in force, so closing a tag brings back the enclosing
// one. Bold has no value to restore, so a depth count is enough.
struct Style {
  std::vector<Color> colors;
  std::vector<float> sizes;
  int bold = 0;
};

enum class TagKind { None, Bold, BoldEnd, Color, ColorEnd, Size, SizeEnd };

struct Tag {
  TagKind kind = TagKind::None;
  Color color;
  float size = 0;
};

std::string_view Unquote(std::string_view v) {
  // The length check keeps a lone quote from counting as both the opening and the closing one.
  if (v.size() >= 2 && v.front() == '"' && v.back() == '"') return v.substr(1, v.size() - 2);
  return v;
}

// Reads the inside of <...>; returns a tag of kind None when it is not one we know.
Tag ReadTag(std::string_view body) {
  Tag tag;
  if (body == "b") tag.kind = TagKind::Bold;
  else if (body == "/b") tag.kind = TagKind::BoldEnd;
  else if (body == "/color") tag.kind = TagKind::ColorEnd;
  else if (body == "/size") tag.kind = TagKind::SizeEnd;
  else if (body.starts_with("color=")) {
    std::string value(Unquote(body.substr(6)));
    if (Color::FromHex(value.c_str(), tag.color)) tag.kind = TagKind::Color;
  } else if (body.starts_with("size=")) {
    std::string_view value = Unquote(body.substr(5));
    float size = 0;
    auto [end, ec] = std::from_chars(value.data(), value.data() + value.size(), size);
    // The whole value must be a number, so "12px" is refused, as are "inf", zero and negative
    // sizes.
    if (ec == std::errc() && end == value.data() + value.size() && std::isfinite(size) &&
        size > 0) {
      tag.kind = TagKind::Size;
      tag.size = size;
    }
  }
  return tag;
}

// Applies the tag to the style; false when it cannot apply (closing what is not open).
bool Apply(const Tag& tag, Style& style) {
  switch (tag.kind) {
    case TagKind::Bold: ++style.bold; return true;
    case TagKind::BoldEnd:
      if (style.bold == 0) return false;
      --style.bold;
      return true;
    case TagKind::Color: style.colors.push_back(tag.color); return true;
    case TagKind::ColorEnd:
      if (style.colors.empty()) return false;
      style.colors.pop_back();
      return true;
    case TagKind::Size: style.sizes.push_back(tag.size); return true;
    case TagKind::SizeEnd:
      if (style.sizes.empty()) return false;
      style.sizes.pop_back();
      return true;
    case TagKind::None: return false;
  }
  return false;
}

}  // namespace

std::vector<TextRun> ParseRichText(std::string_view text) {
  std::vector<TextRun> runs;
  Style style;
  std::string pending;

  auto flush = [&] {
    if (pending.empty()) return;
    TextRun run;
    run.text = std::move(pending);
    // A moved-from string has unspecified contents, so it is cleared before reuse.
    pending.clear();
    if (!style.colors.empty()) run.color = style.colors.back();
    run.bold = style.bold > 0;
    run.size = style.sizes.empty() ? 0 : style.sizes.back();
    // Tags that change nothing visible do not split the text: "a<b></b>c" gives the single run
    // "ac".
    if (!runs.empty() && runs.back().color == run.color && runs.back().bold == run.bold &&
        runs.back().size == run.size) {
      runs.back().text += run.text;
    } else {
      runs.push_back(std::move(run));
    }
  };

  size_t i = 0;
  while (i < text.size()) {
    if (text[i] == '<') {
      // A tag ends at the first '>'; a '<' before it means this one is literal.
      size_t close = text.find_first_of("<>", i + 1);
      if (close != std::string_view::npos && text[close] == '>') {
        Tag tag = ReadTag(text.substr(i + 1, close - i - 1));
        if (tag.kind != TagKind::None) {
          // The tag is tried on a copy because the pending text must still be flushed with the old
          // style, and a refused tag must leave that style untouched.
          Style before = style;
          if (Apply(tag, before)) {
            flush();
            style = std::move(before);
            i = close + 1;
            continue;
          }
        }
      }
    }
    // Only this one character is taken as text, so a real tag later in the string is still found.
    pending += text[i];
    ++i;
  }
  flush();
  return runs;
}

std::string StripRichText(std::string_view text) {
  std::string out;
  for (auto& run : ParseRichText(text)) out += run.text;
  return out;
}

}  // namespace wl
