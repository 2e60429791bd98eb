/*
 * Finds font files for four faces, opens them through SDL_ttf on demand and answers questions
 * about glyphs: widths, kerning, coverage and bitmaps. The constructor settles the paths; a file
 * is read when a size of its face is first asked for. Glyph chooses between the main and the
 * fallback face and remembers the choice, and Advance, Kerning and RenderGlyph all go through it,
 * so measuring and drawing agree on the face. The caches are filled without locking, so calls must
 * not overlap across threads.
 */
#include "platform/render/font_library.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <unordered_map>

#include "platform/core/log.h"

namespace wl {

namespace {

namespace fs = std::filesystem;

// Faces by role; the bold fallback is the fallback file drawn emboldened.
enum Face { kRegular = 0, kBold = 1, kFallback = 2, kFallbackBold = 3, kFaceCount = 4 };

// File names looked for in the content's fonts folder, then full system paths. Debian's
// packages put them under /usr/share/fonts/truetype; other systems use the other folders.
const char* const kRegularNames[] = {"DejaVuSans.ttf", "Regular.ttf"};
const char* const kBoldNames[] = {"DejaVuSans-Bold.ttf", "Bold.ttf"};
const char* const kFallbackNames[] = {"wqy-microhei.ttc", "Fallback.ttf", "Fallback.ttc"};
// Searched in this order, each folder for all the names of a face before the next folder.
const char* const kSystemDirs[] = {"/usr/share/fonts/truetype/dejavu", "/usr/share/fonts/dejavu",
                                   "/usr/share/fonts/TTF", "/usr/share/fonts/truetype/wqy",
                                   "/usr/share/fonts/wqy-microhei"};

// The error_code overload reports a missing or unreadable path as false instead of throwing.
bool IsFile(const std::string& p) {
  std::error_code ec;
  return !p.empty() && fs::is_regular_file(p, ec);
}

// Tries the caller's own paths, then the content's fonts folder, then the system folders if
// allowed, and returns the first that is a regular file. An empty result means not found, which
// Has relies on.
template <size_t N>
std::string FindFont(const std::vector<std::string>& first, const std::string& contentDir,
                     const char* const (&names)[N], bool system) {
  for (const auto& p : first)
    if (IsFile(p)) return p;
  if (!contentDir.empty())
    for (const char* n : names) {
      std::string p = (fs::path(contentDir) / "fonts" / n).string();
      if (IsFile(p)) return p;
    }
  if (system)
    for (const char* dir : kSystemDirs)
      for (const char* n : names) {
        std::string p = (fs::path(dir) / n).string();
        if (IsFile(p)) return p;
      }
  return {};
}

struct FaceFile {
  std::string path;
  std::string bytes;  // the whole file, shared by every size opened from it
  // Set before the first read, so a file that cannot be read is not read again for each new size.
  bool tried = false;
  // Asks SDL_ttf to embolden the outlines when the face has no bold file of its own.
  bool synthBold = false;
};

struct GlyphInfo {
  Face face;
  float advance;
};

// Packs the weight into bit 0, the size into bits 1 to 10 and the code point above them. For 'A'
// (65) at size 16 in bold this is 133120 + 32 + 1 = 133153. Sizes must stay within 0 to 1023, or
// they run into the code point's bits.
uint64_t GlyphKey(char32_t cp, int size, bool bold) {
  return (uint64_t(cp) << 11) | (uint64_t(size) << 1) | (bold ? 1 : 0);
}

}  // namespace

struct FontLibrary::Impl {
  FaceFile files[kFaceCount];
  std::unordered_map<int, TTF_Font*> fonts;  // face * 1024 + size
  std::unordered_map<uint64_t, GlyphInfo> glyphs;
  std::unordered_map<int, FontLineMetrics> lines;  // size * 2 + bold
  bool ttfReady = false;
  bool openFailureReported = false;

  // The order matters: fonts must be closed before TTF_Quit, and both happen before the members
  // are destroyed, because open fonts still read from the bytes in files.
  ~Impl() {
    for (auto& [key, font] : fonts)
      if (font) TTF_CloseFont(font);
    if (ttfReady) TTF_Quit();
  }

  bool Has(Face f) const { return !files[f].path.empty(); }

  // Returns the open font for a face and size, opening it on first use. Null means the renderer
  // did not start, the face has no file or the open failed.
  TTF_Font* Font(Face face, int size) {
    if (!ttfReady || !Has(face)) return nullptr;
    // Sizes below 1024 keep the faces apart: fallback (2) at size 16 gives 2064, while bold (1)
    // ends at 2047.
    int key = face * 1024 + size;
    auto it = fonts.find(key);
    if (it != fonts.end()) return it->second;
    FaceFile& file = files[face];
    TTF_Font* font = nullptr;
    if (!file.tried) {
      file.tried = true;
      std::ifstream in(file.path, std::ios::binary);
      file.bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    if (!file.bytes.empty()) {
      // The memory is not copied, so file.bytes must stay unchanged for as long as any font opened
      // from it.
      SDL_RWops* rw = SDL_RWFromConstMem(file.bytes.data(), static_cast<int>(file.bytes.size()));
      // The 1 hands rw over to SDL_ttf, which frees it even when opening fails. The final 0 picks
      // the first face of a collection such as a .ttc.
      font = TTF_OpenFontIndexRW(rw, 1, size, 0);
      if (font && file.synthBold) TTF_SetFontStyle(font, TTF_STYLE_BOLD);
    }
    // One warning serves the whole library, so a broken font does not fill the log.
    if (!font && !openFailureReported) {
      openFailureReported = true;
      Log::Warning("Cannot open font " + file.path + ": " + TTF_GetError());
    }
    // A null is stored as well, so a failed size is not tried again.
    fonts.emplace(key, font);
    return font;
  }

  // Without a regular face the fallback takes over as the main one. With a regular face, kBold has
  // a path too, because the constructor borrows the regular file when no bold one is found.
  Face MainFace(bool bold) const {
    if (Has(kRegular)) return bold ? kBold : kRegular;
    return bold ? kFallbackBold : kFallback;
  }

  // Decides once per code point, size and weight which face draws it, and caches that with the
  // advance. The returned pointer outlives later insertions, since an unordered_map keeps its
  // elements in place when it rehashes.
  const GlyphInfo* Glyph(char32_t cp, int size, bool bold) {
    uint64_t key = GlyphKey(cp, size, bold);
    auto it = glyphs.find(key);
    if (it != glyphs.end()) return &it->second;
    Face main = MainFace(bold);
    Face face = main;
    TTF_Font* font = Font(main, size);
    if (font && !TTF_GlyphIsProvided32(font, cp)) {
      Face fb = bold ? kFallbackBold : kFallback;
      // When the fallback already is the main face there is no second face to ask.
      TTF_Font* other = fb != main ? Font(fb, size) : nullptr;
      if (other && TTF_GlyphIsProvided32(other, cp)) face = fb, font = other;
    }
    // A code point that neither face provides stays with the main face. The advance stays 0 if no
    // font opened or the metrics call fails.
    GlyphInfo info{face, 0};
    int minx, maxx, miny, maxy, advance;
    if (font && TTF_GlyphMetrics32(font, cp, &minx, &maxx, &miny, &maxy, &advance) == 0)
      info.advance = static_cast<float>(advance);
    return &glyphs.emplace(key, info).first->second;
  }
};

FontLibrary::FontLibrary(FontLibraryDef def) : impl_(std::make_unique<Impl>()) {
  Impl& m = *impl_;
  m.files[kRegular].path = FindFont(def.regular, def.contentDir, kRegularNames, def.systemFonts);
  m.files[kBold].path = FindFont(def.bold, def.contentDir, kBoldNames, def.systemFonts);
  m.files[kFallback].path =
      FindFont(def.fallback, def.contentDir, kFallbackNames, def.systemFonts);
  // The regular file stands in for a missing bold one, drawn emboldened. This must come after both
  // searches, so that a real bold file wins.
  if (m.files[kBold].path.empty() && !m.files[kRegular].path.empty()) {
    m.files[kBold].path = m.files[kRegular].path;
    m.files[kBold].synthBold = true;
  }
  // The same file under its own entry, because the bold style is set on the opened font and must
  // not affect the plain fallback.
  m.files[kFallbackBold].path = m.files[kFallback].path;
  m.files[kFallbackBold].synthBold = true;

  if (!available()) {
    Log::Warning("No font found (looked in the content's fonts folder" +
                 std::string(def.systemFonts ? " and the system font folders" : "") +
                 "); text will not be drawn");
    // Leaves ttfReady false, so the destructor does not call TTF_Quit without a matching TTF_Init.
    return;
  }
  if (TTF_Init() == 0) {
    m.ttfReady = true;
  } else {
    // available() still reports true here, as it looks at paths alone, but Font returns null, so
    // measures come out as zero and RenderGlyph returns false.
    Log::Warning(std::string("Cannot start the font renderer: ") + TTF_GetError());
  }
}

// Defined here rather than in the header because unique_ptr needs the complete Impl to delete it.
FontLibrary::~FontLibrary() = default;

bool FontLibrary::available() const {
  return impl_->Has(kRegular) || impl_->Has(kFallback);
}
const std::string& FontLibrary::regularPath() const { return impl_->files[kRegular].path; }
const std::string& FontLibrary::boldPath() const { return impl_->files[kBold].path; }
const std::string& FontLibrary::fallbackPath() const { return impl_->files[kFallback].path; }
size_t FontLibrary::openFonts() const {
  size_t n = 0;
  // Failed opens are kept in the map as null and must not be counted.
  for (auto& [key, font] : impl_->fonts) n += font != nullptr;
  return n;
}

// Measures the main face only, so a line's height does not change when some of its characters come
// from the fallback. Without a font the zeros are cached as well.
FontLineMetrics FontLibrary::LineMetrics(int size, bool bold) {
  int key = size * 2 + (bold ? 1 : 0);
  auto it = impl_->lines.find(key);
  if (it != impl_->lines.end()) return it->second;
  FontLineMetrics m{};
  if (TTF_Font* font = impl_->Font(impl_->MainFace(bold), size)) {
    m.ascent = static_cast<float>(TTF_FontAscent(font));
    // SDL_ttf gives the descent as a negative number below the baseline; it is turned into a
    // positive distance.
    m.descent = static_cast<float>(-TTF_FontDescent(font));
    m.lineSkip = static_cast<float>(TTF_FontLineSkip(font));
  }
  impl_->lines.emplace(key, m);
  return m;
}

float FontLibrary::Advance(char32_t codepoint, int size, bool bold) {
  if (!available()) return 0;
  return impl_->Glyph(codepoint, size, bold)->advance;
}

float FontLibrary::Kerning(char32_t previous, char32_t codepoint, int size, bool bold) {
  if (!available()) return 0;
  // This pointer stays valid although the next call may add an entry to the same map.
  const GlyphInfo* a = impl_->Glyph(previous, size, bold);
  const GlyphInfo* b = impl_->Glyph(codepoint, size, bold);
  // Kerning pairs belong to a single font, so glyphs from different faces get none.
  if (a->face != b->face) return 0;
  TTF_Font* font = impl_->Font(a->face, size);
  if (!font) return 0;
  int k = TTF_GetFontKerningSizeGlyphs32(font, previous, codepoint);
  return k < 0 || k > 0 ? static_cast<float>(k) : 0.0f;
}

bool FontLibrary::UsesFallback(char32_t codepoint, bool bold) {
  if (!available()) return false;
  // Coverage is a property of the font file rather than the size, so one fixed size serves as the
  // probe. It does open the face at 16, which openFonts then counts.
  Face f = impl_->Glyph(codepoint, 16, bold)->face;
  return f == kFallback || f == kFallbackBold;
}

bool FontLibrary::HasGlyph(char32_t codepoint, bool bold) {
  if (!available()) return false;
  Face f = impl_->Glyph(codepoint, 16, bold)->face;
  // Glyph falls back to the main face when no face has the character, so the chosen font has to be
  // asked again.
  TTF_Font* font = impl_->Font(f, 16);
  return font && TTF_GlyphIsProvided32(font, codepoint);
}

bool FontLibrary::RenderGlyph(char32_t codepoint, int size, bool bold, GlyphBitmap& out) {
  out = GlyphBitmap{};
  if (!available()) return false;
  const GlyphInfo* info = impl_->Glyph(codepoint, size, bold);
  TTF_Font* font = impl_->Font(info->face, size);
  if (!font) return false;
  out.advance = info->advance;
  // The zero start for minx keeps offsetX defined if the metrics call fails.
  int minx = 0, maxx, miny, maxy, advance;
  TTF_GlyphMetrics32(font, codepoint, &minx, &maxx, &miny, &maxy, &advance);
  SDL_Surface* s = TTF_RenderGlyph32_Blended(font, codepoint, SDL_Color{255, 255, 255, 255});
  if (!s) return true;  // no ink (a space): nothing to draw, still a valid glyph
  // RGBA32 means the byte order R, G, B, A on any machine, which is why alpha can be read at byte
  // 3.
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(s);
  if (!rgba) return true;

  // Trim to the ink so drawing touches no empty pixels.
  SDL_LockSurface(rgba);
  auto alpha = [&](int x, int y) {
    return static_cast<const uint8_t*>(rgba->pixels)[y * rgba->pitch + x * 4 + 3];
  };
  // The bounds start inside out. If no pixel has alpha, right stays -1, the test below fails and
  // the image stays empty.
  int left = rgba->w, right = -1, top = rgba->h, bottom = -1;
  for (int y = 0; y < rgba->h; ++y)
    for (int x = 0; x < rgba->w; ++x)
      if (alpha(x, y)) {
        left = std::min(left, x), right = std::max(right, x);
        top = std::min(top, y), bottom = std::max(bottom, y);
      }
  if (right >= left) {
    // Both ends are inclusive: ink in columns 2 to 7 is 6 pixels wide.
    out.image.width = right - left + 1;
    out.image.height = bottom - top + 1;
    out.image.pixels.resize(static_cast<size_t>(out.image.width) * out.image.height * 4);
    // Copied row by row, since the surface's pitch may be larger than its width in bytes while the
    // output is tightly packed.
    for (int y = 0; y < out.image.height; ++y)
      std::memcpy(&out.image.pixels[static_cast<size_t>(y) * out.image.width * 4],
                  static_cast<const uint8_t*>(rgba->pixels) + (top + y) * rgba->pitch + left * 4,
                  static_cast<size_t>(out.image.width) * 4);
    // The rendered line starts at the glyph's left bearing when that is negative, and its
    // top is the font's ascent above the baseline.
    out.offsetX = static_cast<float>(std::min(0, minx) + left);
    // With an ascent of 15 and the first ink in row 4 this is -11, so the image starts 11 pixels
    // above the baseline.
    out.offsetY = static_cast<float>(top - TTF_FontAscent(font));
  }
  SDL_UnlockSurface(rgba);
  SDL_FreeSurface(rgba);
  return true;
}

}  // namespace wl
