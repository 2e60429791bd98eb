/*
 * Turns resource paths, encoded bytes and ready pixels into entries behind numeric ids, and
 * entries back into RGBA pixels. Find registers an unseen path and resolves it to a file once;
 * AddEncoded and AddRgba fill or replace entries in the same name table, so an id handed out
 * earlier then shows the new picture. Rasterize works on request from what the entry holds: SVG
 * text, a file path or stored pixels. Each change of content takes a number from one shared
 * version counter, and MarkBroken is where a failed entry becomes Missing.
 */
#include "platform/render/image_library.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <charconv>
#include <cstring>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <sstream>
#include <unordered_map>
#include <vector>

#include "platform/core/log.h"

namespace wl {

namespace {

namespace fs = std::filesystem;

// Binary mode keeps the bytes as they are on disk. An empty file counts as read and gives an empty
// string.
bool ReadFile(const fs::path& file, std::string& out) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return false;
  out.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  return !in.bad();
}

// The error_code overload makes a failed query read as "not a file" instead of throwing.
bool IsFile(const fs::path& p) {
  std::error_code ec;
  return fs::is_regular_file(p, ec);
}

// A resource path must stay inside the content folder.
bool SafeRelative(std::string_view path) {
  if (path.empty() || path.front() == '/' || path.front() == '\\') return false;
  // A colon in second place is a Windows drive, as in "C:art", which would leave the content
  // folder without a leading slash.
  if (path.size() > 1 && path[1] == ':') return false;
  fs::path p{std::string(path)};
  // Whole path parts are compared, so "a/../b" is refused while a name such as "a..b" passes.
  for (const auto& part : p)
    if (part == "..") return false;
  return true;
}

// Reads a length in plain numbers or px: "120" and "120px" give 120, while "100%" gives nothing
// and sends SvgSize to the viewBox.
std::optional<float> ParseLength(std::string_view v) {
  while (!v.empty() && v.front() == ' ') v.remove_prefix(1);
  float f = 0;
  auto [end, ec] = std::from_chars(v.data(), v.data() + v.size(), f);
  if (ec != std::errc()) return std::nullopt;
  std::string_view unit(end, v.data() + v.size() - end);
  while (!unit.empty() && unit.back() == ' ') unit.remove_suffix(1);
  if (!unit.empty() && unit != "px") return std::nullopt;  // %, mm, em: use the viewBox
  // from_chars also accepts "inf" and "nan"; the negated test refuses NaN together with zero and
  // negative lengths.
  if (!(f > 0) || !std::isfinite(f)) return std::nullopt;
  return f;
}

// Finds a quoted attribute value inside one tag. The result is a view into `tag`, so it lives only
// as long as that text.
std::optional<std::string_view> Attribute(std::string_view tag, std::string_view name) {
  size_t pos = 0;
  while ((pos = tag.find(name, pos)) != std::string_view::npos) {
    // Whitespace must come before the name, otherwise a search for "width" would stop at
    // "stroke-width".
    bool boundary = pos > 0 && (tag[pos - 1] == ' ' || tag[pos - 1] == '\n' ||
                                tag[pos - 1] == '\t' || tag[pos - 1] == '\r');
    size_t eq = pos + name.size();
    while (eq < tag.size() && tag[eq] == ' ') ++eq;
    if (boundary && eq < tag.size() && tag[eq] == '=') {
      size_t q = eq + 1;
      while (q < tag.size() && tag[q] == ' ') ++q;
      if (q < tag.size() && (tag[q] == '"' || tag[q] == '\'')) {
        // The value ends at the same kind of quote that opened it, so the other kind may appear
        // inside.
        size_t close = tag.find(tag[q], q + 1);
        if (close != std::string_view::npos) return tag.substr(q + 1, close - q - 1);
      }
    }
    pos += name.size();
  }
  return std::nullopt;
}

// The natural size of an SVG as the rasteriser sees it: width and height, else the viewBox.
bool SvgSize(std::string_view text, int& w, int& h) {
  size_t start = text.find("<svg");
  if (start == std::string_view::npos) return false;
  size_t end = text.find('>', start);
  if (end == std::string_view::npos) return false;
  std::string_view tag = text.substr(start, end - start);
  std::optional<float> fw, fh;
  if (auto a = Attribute(tag, "width")) fw = ParseLength(*a);
  if (auto a = Attribute(tag, "height")) fh = ParseLength(*a);
  if (!fw || !fh) {
    auto box = Attribute(tag, "viewBox");
    if (!box) return false;
    std::string s(*box);
    // A viewBox may separate its numbers with commas or spaces; the stream extraction below only
    // skips spaces.
    std::replace(s.begin(), s.end(), ',', ' ');
    std::istringstream in(s);
    float x, y, bw, bh;
    if (!(in >> x >> y >> bw >> bh) || !(bw > 0) || !(bh > 0)) return false;
    if (!fw && !fh) {
      fw = bw, fh = bh;
    } else if (!fw) {
      // One known side sets the scale and the viewBox gives the aspect: with height 40 and a
      // viewBox of 120 by 80, the width is 40 * 120 / 80 = 60.
      fw = *fh * bw / bh;
    } else {
      fh = *fw * bh / bw;
    }
  }
  // Part pixels round up, but the small slack keeps float noise from adding one: 40.0005 gives 40,
  // 40.5 gives 41. Tiny images still get one pixel.
  w = std::max(1, static_cast<int>(std::ceil(*fw - 0.001f)));
  h = std::max(1, static_cast<int>(std::ceil(*fh - 0.001f)));
  return true;
}

// Reads the size from the first 24 bytes without decoding. The IHDR chunk comes first in a PNG,
// with width at byte 16 and height at byte 20, both big-endian.
bool PngSize(std::string_view head, int& w, int& h) {
  static const unsigned char kSig[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  if (head.size() < 24 || std::memcmp(head.data(), kSig, 8) != 0 ||
      head.substr(12, 4) != "IHDR")
    return false;
  auto be32 = [&](size_t at) {
    const auto* b = reinterpret_cast<const unsigned char*>(head.data() + at);
    return static_cast<int>((uint32_t(b[0]) << 24) | (uint32_t(b[1]) << 16) |
                            (uint32_t(b[2]) << 8) | uint32_t(b[3]));
  };
  w = be32(16), h = be32(20);
  // A size with its top bit set turns negative in the int and is refused here along with zero.
  return w > 0 && h > 0;
}

// Copies a surface into tightly packed RGBA bytes. A null surface or a failed conversion gives an
// empty image. The caller still owns `surface`; only the converted copy is freed here.
RgbaImage FromSurface(SDL_Surface* surface) {
  RgbaImage out;
  if (!surface) return out;
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0);
  if (!rgba) return out;
  out.width = rgba->w;
  out.height = rgba->h;
  out.pixels.resize(static_cast<size_t>(rgba->w) * rgba->h * 4);
  SDL_LockSurface(rgba);
  // Rows are copied one by one because a surface row may be padded: 3 pixels take 12 bytes even
  // when the pitch is 16.
  for (int y = 0; y < rgba->h; ++y)
    std::memcpy(&out.pixels[static_cast<size_t>(y) * rgba->w * 4],
                static_cast<const uint8_t*>(rgba->pixels) + static_cast<size_t>(y) * rgba->pitch,
                static_cast<size_t>(rgba->w) * 4);
  SDL_UnlockSurface(rgba);
  SDL_FreeSurface(rgba);
  return out;
}

// Builds the ascending sizes SizeBucket searches. Each is the last one times 1.125, rounded up: 9
// gives 10.125, so 11. The final step is cut to kMaxRasterSide, which also ends the loop.
std::vector<int> MakeBuckets() {
  std::vector<int> b{8};
  while (b.back() < ImageLibrary::kMaxRasterSide) {
    int next = std::max(b.back() + 1, static_cast<int>(std::ceil(b.back() * 1.125)));
    b.push_back(std::min(next, ImageLibrary::kMaxRasterSide));
  }
  return b;
}

}  // namespace

// One image and where its pixels come from. `source` tells which field matters: `file` for File,
// `bytes` for Bytes, `pixels` for Pixels. A vector file also keeps its text in `bytes`, so it can
// be drawn again at another size without reading the disk.
struct ImageLibrary::Entry {
  enum class Source { None, File, Bytes, Pixels };
  std::string path;
  ImageInfo info;
  Source source = Source::None;
  std::string file;    // full path of a file source
  std::string bytes;   // SVG text of a vector file, or encoded bytes given at run time
  RgbaImage pixels;    // pixels given at run time
  // Set at the first warning so that later failures stay quiet; replacing the entry through
  // AddEncoded or AddRgba resets it.
  bool reported = false;
};

struct ImageLibrary::Tables {
  // Entries are held by pointer, so an Entry& stays good when a later Register makes the vector
  // grow.
  std::vector<std::unique_ptr<Entry>> entries;  // index 0 is the zero id
  std::unordered_map<std::string, uint32_t> byPath;
  uint32_t nextVersion = 1;
  // Info and Path return references, and this blank entry gives them something to refer to for the
  // zero or an unknown id.
  Entry none;
};

ImageLibrary::ImageLibrary(std::string contentDir)
    : contentDir_(std::move(contentDir)), tables_(std::make_unique<Tables>()) {
  // Fills slot 0, so the first registered image gets index 1 and index 0 stays free to mean "no
  // image".
  tables_->entries.push_back(nullptr);
}

ImageLibrary::~ImageLibrary() = default;

// Counts names, including those that turned out missing; slot 0 has no name and is not counted.
size_t ImageLibrary::size() const { return tables_->byPath.size(); }

ImageLibrary::Entry* ImageLibrary::Get(ImageId id) const {
  if (id.index == 0 || id.index >= tables_->entries.size()) return nullptr;
  return tables_->entries[id.index].get();
}

const ImageInfo& ImageLibrary::Info(ImageId id) const {
  Entry* e = Get(id);
  return e ? e->info : tables_->none.info;
}

const std::string& ImageLibrary::Path(ImageId id) const {
  Entry* e = Get(id);
  return e ? e->path : tables_->none.path;
}

Vector2 ImageLibrary::NaturalSize(ImageId id) const {
  Entry* e = Get(id);
  if (!e) return {};
  if (e->info.kind == ImageKind::Missing) return {1, 1};
  return {e->info.width / kPixelsPerUnit, e->info.height / kPixelsPerUnit};
}

// Returns the id already held by `key`, or adds a blank entry that reads as Missing until the
// caller fills it. Ids are positions in `entries`, so entries must not be removed or reordered.
ImageId ImageLibrary::Register(std::string_view key) {
  std::string k(key);
  auto it = tables_->byPath.find(k);
  if (it != tables_->byPath.end()) return {it->second};
  auto e = std::make_unique<Entry>();
  e->path = k;
  uint32_t index = static_cast<uint32_t>(tables_->entries.size());
  tables_->entries.push_back(std::move(e));
  tables_->byPath.emplace(std::move(k), index);
  return {index};
}

ImageId ImageLibrary::Find(std::string_view path) {
  if (path.empty()) return {};
  auto it = tables_->byPath.find(std::string(path));
  if (it != tables_->byPath.end()) return {it->second};
  // The name is registered before the file is looked for, so a missing path keeps its id too and
  // later calls neither search the disk nor log again.
  ImageId id = Register(path);
  Resolve(*Get(id));
  return id;
}

// Makes an entry a placeholder and drops its data. The new version number lets a holder of the old
// one notice the change. Resolve, and Rasterize at a later time, both end up here on failure.
void ImageLibrary::MarkBroken(Entry& e, const std::string& why) {
  e.info.kind = ImageKind::Missing;
  e.info.width = e.info.height = 0;
  e.info.version = tables_->nextVersion++;
  e.bytes.clear();
  e.pixels = {};
  if (!e.reported) {
    e.reported = true;
    Log::Warning(why);
  }
}

void ImageLibrary::Resolve(Entry& e) {
  if (!SafeRelative(e.path)) {
    MarkBroken(e, "Bad image path (must stay inside the content folder): " + e.path);
    return;
  }
  std::vector<fs::path> candidates;
  fs::path base = fs::path(contentDir_) / e.path;
  std::string ext = fs::path(e.path).extension().string();
  // The comparison is case-sensitive and other endings count as part of the name: "tower.v2" is
  // tried as "tower.v2.svg", then "tower.v2.png".
  if (ext == ".svg" || ext == ".png" || ext == ".jpg" || ext == ".jpeg") {
    candidates.push_back(base);
  } else {
    candidates.push_back(fs::path(base.string() + ".svg"));
    candidates.push_back(fs::path(base.string() + ".png"));
  }
  for (const fs::path& file : candidates) {
    // With an empty content folder no candidate is accepted, so the path falls through to the
    // missing-image report.
    if (contentDir_.empty() || !IsFile(file)) continue;
    e.source = Entry::Source::File;
    e.file = file.string();
    e.info.version = tables_->nextVersion++;
    if (file.extension() == ".svg") {
      if (!ReadFile(file, e.bytes)) return MarkBroken(e, "Cannot read image " + e.file);
      e.info.kind = ImageKind::Vector;
      if (!SvgSize(e.bytes, e.info.width, e.info.height)) {
        // Unusual markup: let the rasteriser decide the size.
        SDL_RWops* rw = SDL_RWFromConstMem(e.bytes.data(), static_cast<int>(e.bytes.size()));
        SDL_Surface* s = IMG_LoadSVG_RW(rw);
        SDL_RWclose(rw);
        if (!s) return MarkBroken(e, "Cannot read image " + e.file + ": " + IMG_GetError());
        e.info.width = s->w;
        e.info.height = s->h;
        SDL_FreeSurface(s);
      }
    } else {
      // Must be set before the Rasterize call below, which returns nothing for an entry that still
      // reads as Missing.
      e.info.kind = ImageKind::Raster;
      std::string head;
      std::ifstream in(file, std::ios::binary);
      head.resize(24);
      in.read(head.data(), 24);
      // A short file leaves fewer than 24 bytes, and PngSize then refuses it by length.
      head.resize(static_cast<size_t>(std::max<std::streamsize>(0, in.gcount())));
      if (!PngSize(head, e.info.width, e.info.height)) {
        // JPEGs, and PNGs whose header was not understood, are decoded once just to learn their
        // size. Register finds the existing entry here and returns its id; the side of 0 is
        // ignored for rasters.
        RgbaImage img = Rasterize({Register(e.path)}, 0);
        if (img.empty()) return;  // Rasterize reported it
        e.info.width = img.width;
        e.info.height = img.height;
      }
    }
    return;
  }
  std::string tried;
  for (const fs::path& c : candidates) tried += (tried.empty() ? "" : ", ") + c.string();
  MarkBroken(e, "Missing image: " + e.path + " (looked for " + tried + ")");
}

// Uses no library state: the caller gets the pixels and nothing is registered.
RgbaImage ImageLibrary::DecodeRaster(const void* data, size_t size, std::string_view format,
                                     std::string* error) {
  auto fail = [&](std::string why) {
    if (error) *error = std::move(why);
    return RgbaImage();
  };
  // The format's own loader: IMG_LoadTyped_RW still sniffs the bytes and reads an SVG
  // that follows a JPEG marker as an SVG.
  SDL_Surface* (*load)(SDL_RWops*) = format == "png" ? IMG_LoadPNG_RW : format == "jpeg" ? IMG_LoadJPG_RW : nullptr;
  // Only the exact names "png" and "jpeg" have a loader; "jpg" is refused.
  if (!load) return fail("cannot decode " + std::string(format) + " as a raster image");
  // SDL takes the length as an int, so a larger size is refused before the cast below.
  if (!data || size == 0 || size > static_cast<size_t>(INT32_MAX)) return fail("no bytes");
  SDL_RWops* rw = SDL_RWFromConstMem(data, static_cast<int>(size));
  SDL_Surface* s = load(rw);
  SDL_RWclose(rw);
  if (!s) return fail("not a readable " + std::string(format) + ": " + IMG_GetError());
  RgbaImage out = FromSurface(s);
  SDL_FreeSurface(s);
  if (out.empty()) return fail("could not convert the pixels");
  return out;
}

bool ImageLibrary::AddEncoded(std::string_view key, const void* data, size_t size,
                              std::string* error) {
  auto fail = [&](std::string why) {
    if (error) *error = "image " + std::string(key) + ": " + why;
    return false;
  };
  if (key.empty()) return fail("empty key");
  if (!data || size == 0) return fail("no bytes");
  SDL_RWops* rw = SDL_RWFromConstMem(data, static_cast<int>(size));
  bool svg = IMG_isSVG(rw) != 0;
  // Everything is built in this separate entry and moved into place at the end, so a failure on
  // the way leaves the key untouched.
  Entry fresh;
  fresh.path = std::string(key);
  fresh.source = Entry::Source::Bytes;
  fresh.bytes.assign(static_cast<const char*>(data), size);
  if (svg) {
    fresh.info.kind = ImageKind::Vector;
    if (!SvgSize(fresh.bytes, fresh.info.width, fresh.info.height)) {
      SDL_Surface* s = IMG_LoadSVG_RW(rw);
      if (!s) {
        SDL_RWclose(rw);
        return fail(std::string("not a readable SVG: ") + IMG_GetError());
      }
      fresh.info.width = s->w;
      fresh.info.height = s->h;
      SDL_FreeSurface(s);
    }
    SDL_RWclose(rw);
  } else {
    // Decode once now: that both checks the bytes and keeps the upload cheap later.
    SDL_Surface* s = IMG_Load_RW(rw, 1);
    if (!s) return fail(std::string("not a readable image: ") + IMG_GetError());
    fresh.pixels = FromSurface(s);
    SDL_FreeSurface(s);
    if (fresh.pixels.empty()) return fail("could not convert the pixels");
    // Replaces the Bytes source set above: the pixels are now held, and the encoded copy is no
    // longer needed.
    fresh.source = Entry::Source::Pixels;
    fresh.bytes.clear();
    fresh.info.kind = ImageKind::Raster;
    fresh.info.width = fresh.pixels.width;
    fresh.info.height = fresh.pixels.height;
  }
  // Registering this late means bad bytes under a new key do not use up an id.
  Entry& e = *Get(Register(key));
  fresh.info.version = tables_->nextVersion++;
  e = std::move(fresh);
  return true;
}

// The buffer must match the size exactly: 2 by 3 pixels need 24 bytes.
bool ImageLibrary::AddRgba(std::string_view key, RgbaImage image) {
  if (key.empty() || image.empty() ||
      image.pixels.size() != static_cast<size_t>(image.width) * image.height * 4)
    return false;
  Entry& e = *Get(Register(key));
  // Clears whatever the key held before, including old SVG text, the file path and the reported
  // flag; the path is then set again.
  e = Entry{};
  e.path = std::string(key);
  e.source = Entry::Source::Pixels;
  e.info = {ImageKind::Raster, image.width, image.height, tables_->nextVersion++};
  e.pixels = std::move(image);
  return true;
}

// Stored pixels come back as a copy. Vectors are drawn and file rasters decoded anew on each call,
// since the result is not kept in the entry.
RgbaImage ImageLibrary::Rasterize(ImageId id, int longestSide) {
  Entry* e = Get(id);
  if (!e || e->info.kind == ImageKind::Missing) return {};
  if (e->source == Entry::Source::Pixels) return e->pixels;

  if (e->info.kind == ImageKind::Vector) {
    int side = Mathf::Clamp(longestSide, 1, kMaxRasterSide);
    bool wide = e->info.width >= e->info.height;
    SDL_RWops* rw = SDL_RWFromConstMem(e->bytes.data(), static_cast<int>(e->bytes.size()));
    // A side of 0 tells SDL_image to derive it from the aspect: a 200 by 100 image asked for at 50
    // passes (50, 0) and comes out 50 by 25.
    SDL_Surface* s = IMG_LoadSizedSVG_RW(rw, wide ? side : 0, wide ? 0 : side);
    SDL_RWclose(rw);
    if (!s) {
      MarkBroken(*e, "Cannot read image " + e->path + ": " + IMG_GetError());
      return {};
    }
    RgbaImage out = FromSurface(s);
    SDL_FreeSurface(s);
    return out;
  }

  SDL_Surface* s = nullptr;
  if (e->source == Entry::Source::File) {
    s = IMG_Load(e->file.c_str());
  } else {
    SDL_RWops* rw = SDL_RWFromConstMem(e->bytes.data(), static_cast<int>(e->bytes.size()));
    s = IMG_Load_RW(rw, 1);
  }
  if (!s) {
    MarkBroken(*e, "Cannot read image " + (e->file.empty() ? e->path : e->file) + ": " +
                       IMG_GetError());
    return {};
  }
  RgbaImage out = FromSurface(s);
  SDL_FreeSurface(s);
  return out;
}

int ImageLibrary::SizeBucket(float pixels) {
  static const std::vector<int> buckets = MakeBuckets();
  // Written as a negation so that NaN also gets the smallest size.
  if (!(pixels > buckets.front())) return buckets.front();
  // The slack absorbs float noise: 11.005 needs 11 and stays in that step, while 12 goes up to 13.
  // Sizes beyond the last step get the last one.
  int need = static_cast<int>(std::ceil(pixels - 0.01f));
  auto it = std::lower_bound(buckets.begin(), buckets.end(), need);
  return it == buckets.end() ? buckets.back() : *it;
}

}  // namespace wl
