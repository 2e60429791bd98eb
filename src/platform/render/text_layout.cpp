/*
 * Turns styled runs of UTF-8 text into placed glyphs and lines. LayoutRuns flattens the runs into
 * one list of measured items, cuts that list into lines by index, places each line's glyphs, and
 * shifts everything for vertical alignment once the total height is known. LayoutText feeds it
 * parsed rich text or a single plain run. LayoutTextToFit repeats the whole layout at smaller
 * scales until the text fits or the smallest scale is reached.
 */
#include "platform/render/text_layout.h"

#include <algorithm>
#include <cmath>

#include "platform/render/utf8.h"

namespace wl {

namespace {

struct Item {
  char32_t cp;
  int size;
  bool bold;
  Color color;
  float advance;
  float kern;  // with the previous item, used only when both sit on the same line
};

bool IsSpace(char32_t cp) { return cp == ' ' || cp == '\t' || cp == 0x3000 || cp == 0xA0; }

// Punctuation that must not start a line in Chinese and Japanese text.
bool NoBreakBefore(char32_t cp) {
  switch (cp) {
    case 0x3001: case 0x3002: case 0xFF0C: case 0xFF0E: case 0xFF1A: case 0xFF1B:
    case 0xFF01: case 0xFF1F: case 0xFF09: case 0x300D: case 0x300F: case 0x3011:
    case 0x300B: case 0x3009: case 0x30FC: case 0xFF5E: case 0x2026:
    case ')': case ']': case '}': case ',': case '.': case '!': case '?': case ':': case ';':
      return true;
    default: return false;
  }
}

}  // namespace

bool IsCjkCodepoint(char32_t cp) {
  return (cp >= 0x2E80 && cp <= 0x9FFF) || (cp >= 0xAC00 && cp <= 0xD7AF) ||
         (cp >= 0xF900 && cp <= 0xFAFF) || (cp >= 0xFF00 && cp <= 0xFFEF) ||
         (cp >= 0x20000 && cp <= 0x2FFFF);
}

int TextPixelSize(float size) {
  // lround has no defined result for NaN or infinity, so those become the smallest size.
  if (!std::isfinite(size)) return 1;
  return Mathf::Clamp(static_cast<int>(std::lround(size)), 1, 512);
}

TextLayout LayoutRuns(const std::vector<TextRun>& runs, const TextStyle& style, float boxWidth,
                      float boxHeight, GlyphMetricsSource& metrics) {
  TextLayout out;
  const float scale = style.scale > 0 ? style.scale : 1.0f;
  const int baseSize = TextPixelSize(style.size * scale);
  const float opacity = Mathf::Clamp01(style.opacity);

  std::vector<Item> items;
  for (const TextRun& run : runs) {
    int size = run.size > 0 ? TextPixelSize(run.size * scale) : baseSize;
    bool bold = style.bold || run.bold;
    Color color = run.color.value_or(style.color);
    color.a *= opacity;
    for (size_t pos = 0; pos < run.text.size();) {
      char32_t cp = DecodeUtf8(run.text, pos);
      if (cp == '\r') continue;
      if (cp == '\t') cp = ' ';
      Item item{cp, size, bold, color, 0, 0};
      if (cp != '\n') {
        item.advance = metrics.Advance(cp, size, bold);
        // Kerning is looked up only between neighbours of the same size and weight; otherwise it
        // stays 0.
        if (!items.empty() && items.back().size == size && items.back().bold == bold &&
            items.back().cp != '\n')
          item.kern = metrics.Kerning(items.back().cp, cp, size, bold);
      }
      items.push_back(item);
    }
  }

  const bool wrapping = style.wrap && boxWidth > 0;
  // Needs j of at least 1, since it reads the item before. In "ab cd" the only break is before c,
  // so the space stays on the upper line.
  auto canBreakBefore = [&](size_t j) {
    char32_t prev = items[j - 1].cp, cp = items[j].cp;
    if (IsSpace(cp) || NoBreakBefore(cp)) return false;
    return IsSpace(prev) || IsCjkCodepoint(cp) || IsCjkCodepoint(prev);
  };

  const float spacing = style.lineSpacing > 0 ? style.lineSpacing : 1.0f;
  float top = 0;
  size_t i = 0;
  bool emptyLastLine = false;  // text ending in '\n' has an empty line after it
  while (i < items.size() || emptyLastLine) {
    emptyLastLine = false;
    const size_t start = i;
    size_t end = items.size(), next = items.size();
    size_t lastBreak = start;
    float x = 0;
    for (size_t j = start; j < items.size(); ++j) {
      if (items[j].cp == '\n') {
        end = j;
        next = j + 1;
        break;
      }
      if (j > start && canBreakBefore(j)) lastBreak = j;
      float w = items[j].advance + (j > start ? items[j].kern : 0);
      // A line's first item is accepted whatever its width, so every pass moves forward. Spaces
      // may hang past the edge.
      if (wrapping && j > start && !IsSpace(items[j].cp) && x + w > boxWidth + 0.01f) {
        // With 10-pixel glyphs, no kerning and a box of 50, "hello world" overflows at w (60 +
        // 10). lastBreak is 6 by then, so this line takes items 0 to 5 and the next starts at w.
        // With no break found, the cut falls right before the overflowing item.
        end = next = lastBreak > start ? lastBreak : j;
        if (lastBreak == start && !IsCjkCodepoint(items[j].cp) && !IsCjkCodepoint(items[j - 1].cp))
          out.brokeWord = true;
        break;
      }
      x += w;
    }

    // Place the line's glyphs; trailing spaces take no width.
    TextLine line;
    FontLineMetrics lm{};
    bool any = false;
    float pen = 0, width = 0;
    size_t firstGlyph = out.glyphs.size();
    for (size_t j = start; j < end; ++j) {
      const Item& it = items[j];
      FontLineMetrics m = metrics.LineMetrics(it.size, it.bold);
      lm.ascent = std::max(lm.ascent, m.ascent);
      lm.descent = std::max(lm.descent, m.descent);
      lm.lineSkip = std::max(lm.lineSkip, m.lineSkip);
      any = true;
      if (j > start) pen += it.kern;
      if (!IsSpace(it.cp)) {
        // The index counts spaces and newlines too, so revealing text by index spends a step on
        // each of them.
        out.glyphs.push_back({it.cp, pen, 0, it.size, it.bold, it.color, static_cast<int>(j)});
        width = pen + it.advance;
      }
      pen += it.advance;
    }
    // An empty line, such as the middle one of "a\n\nb", still needs a height and takes it from
    // the style's own font.
    if (!any) lm = metrics.LineMetrics(baseSize, style.bold);
    line.width = width;
    line.height = lm.lineSkip * spacing;
    line.top = top;
    line.baseline = top + lm.ascent;
    // A line wider than the box gets a negative x unless left-aligned: 120 centred in 100 starts
    // at -10.
    switch (style.align) {
      case HorizontalAlign::Left: line.x = 0; break;
      case HorizontalAlign::Center: line.x = (boxWidth - width) / 2; break;
      case HorizontalAlign::Right: line.x = boxWidth - width; break;
    }
    for (size_t g = firstGlyph; g < out.glyphs.size(); ++g) {
      out.glyphs[g].x += line.x;
      out.glyphs[g].baseline = line.baseline;
    }
    out.lines.push_back(line);
    out.width = std::max(out.width, width);
    top += line.height;

    i = next;
    // A wrapped line swallows the spaces it broke at; an explicit newline keeps indents.
    if (end != items.size() && (end == next))
      while (i < items.size() && IsSpace(items[i].cp)) ++i;
    // For "a\n" the newline is item 1 and next is 2, the end of the list. The flag buys one more
    // pass, which has no items and leaves the flag cleared.
    if (next == items.size() && end != items.size() && items[end].cp == '\n') emptyLastLine = true;
  }
  out.height = top;

  float offsetY = 0;
  switch (style.verticalAlign) {
    case VerticalAlign::Top: break;
    case VerticalAlign::Middle: offsetY = (boxHeight - out.height) / 2; break;
    case VerticalAlign::Bottom: offsetY = boxHeight - out.height; break;
  }
  if (offsetY != 0) {
    for (auto& g : out.glyphs) g.baseline += offsetY;
    for (auto& l : out.lines) {
      l.top += offsetY;
      l.baseline += offsetY;
    }
  }
  return out;
}

TextLayout LayoutText(std::string_view text, const TextStyle& style, float boxWidth,
                      float boxHeight, GlyphMetricsSource& metrics) {
  if (style.richText) return LayoutRuns(ParseRichText(text), style, boxWidth, boxHeight, metrics);
  std::vector<TextRun> runs;
  if (!text.empty()) runs.push_back({std::string(text), std::nullopt, false, 0});
  return LayoutRuns(runs, style, boxWidth, boxHeight, metrics);
}

TextLayout LayoutTextToFit(std::string_view text, const TextStyle& style, float boxWidth,
                           float boxHeight, GlyphMetricsSource& metrics, float minScale) {
  // A split word counts as overflow even when the height fits. With wrapping, height matters only
  // from the second line on.
  auto overflows = [&](const TextLayout& l) {
    if (l.brokeWord) return true;
    if (!(boxWidth > 0)) return false;
    if (!style.wrap) return l.width > boxWidth + 0.5f;
    return l.lines.size() > 1 && boxHeight > 0 && l.height > boxHeight + 0.5f;
  };
  TextLayout layout = LayoutText(text, style, boxWidth, boxHeight, metrics);
  TextStyle smaller = style;
  const float floor = style.scale * minScale;
  // From scale 1 with minScale 0.8 the tries are 0.9, 0.81 and 0.8. The max lands exactly on the
  // floor, which ends the loop even if the text still overflows.
  while (overflows(layout) && smaller.scale > floor) {
    smaller.scale = std::max(floor, smaller.scale * 0.9f);
    layout = LayoutText(text, smaller, boxWidth, boxHeight, metrics);
  }
  return layout;
}

}  // namespace wl
