/*
 * Stores the last app list and its icons through the FileStore and checks the bytes again whenever
 * they are loaded. The name IconFileName derives from a URL is the only link between a list entry
 * and its icon file, so SaveIcon, LoadIcon and the clean-up in SaveList must all use it. When
 * Files() gives null, saves return false and loads return nothing.
 */
#include "ads/promo_cache.h"

#include <cstdint>
#include <set>

#include "ads/app_list_reader.h"
#include "platform/storage/storage.h"
#include "platform/web/image_header.h"

namespace wl {

namespace {

FileStore* Files() {
  Storage* s = Storage::Current();
  return s && s->Files().Ready() ? &s->Files() : nullptr;
}

// An empty result means the bytes are good. On an error `out` is left as it was.
std::string ReadListCheck(std::string_view bytes, std::vector<App>* out) {
  AppListReader::Result r = AppListReader::Read(bytes);
  if (!r.ok) return r.error;
  if (out) *out = std::move(r.apps);
  return "";
}

}  // namespace

std::string PromoCache::IconFileName(std::string_view url) {
  std::uint64_t h = 14695981039346656037ull;
  for (char c : url) {
    // Without the cast, a byte above 127 could be sign-extended where char is signed and give
    // another name for the same URL.
    h ^= static_cast<unsigned char>(c);
    h *= 1099511628211ull;
  }
  static const char kHex[] = "0123456789abcdef";
  std::string name = "AppIcon_";
  // Runs from the top four bits down and keeps leading zeros, so each name has 24 characters.
  for (int shift = 60; shift >= 0; shift -= 4) name += kHex[(h >> shift) & 0xF];
  return name;
}

bool PromoCache::IsIcon(std::string_view bytes, std::string* why, std::string* format) {
  auto fail = [why](std::string text) {
    if (why) *why = std::move(text);
    return false;
  };
  if (bytes.size() > kMaxIconBytes) return fail("icon too large (" + std::to_string(bytes.size()) + " bytes)");
  ImageHeader header;
  if (!ImageHeader::Read(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size(), header))
    return fail("not an image");
  // Vector and the rarer formats are refused: an icon is a small PNG or JPEG.
  if (header.format != "png" && header.format != "jpeg")
    return fail("icon is " + header.format + ", not png or jpeg");
  // The limit itself is allowed: 1024x1024 passes, 1025x16 does not.
  if (header.width > kMaxIconSide || header.height > kMaxIconSide)
    return fail("icon too large (" + std::to_string(header.width) + "x" +
                std::to_string(header.height) + ")");
  if (format) *format = header.format;
  return true;
}

bool PromoCache::SaveList(const std::vector<App>& apps) {
  FileStore* files = Files();
  if (!files) return false;
  // Must be read before the write below replaces the file. If it does not read, `old` stays empty
  // and no icon is deleted.
  std::vector<App> old;
  if (files->Exists(kListFile))
    files->ReadChecked(kListFile, [&old](std::string_view b) { return ReadListCheck(b, &old); });
  if (!files->Write(kListFile, AppListReader::Write(apps))) return false;
  std::set<std::string> kept;
  for (const App& a : apps) kept.insert(IconFileName(a.icon));
  // Deletes only after the new list is written, so a failed write leaves the old list with its
  // icons. Going from icons A and B to B and C deletes just A's file.
  for (const App& a : old) {
    const std::string name = IconFileName(a.icon);
    if (!kept.count(name)) files->Delete(name);
  }
  return true;
}

std::optional<std::vector<App>> PromoCache::LoadList() {
  FileStore* files = Files();
  if (!files || !files->Exists(kListFile)) return std::nullopt;
  std::vector<App> apps;
  if (!files->ReadChecked(kListFile, [&apps](std::string_view b) { return ReadListCheck(b, &apps); }))
    return std::nullopt;
  return apps;
}

std::optional<std::string> PromoCache::LoadIcon(std::string_view url) {
  FileStore* files = Files();
  const std::string name = IconFileName(url);
  if (!files || !files->Exists(name)) return std::nullopt;
  return files->ReadChecked(name, [](std::string_view b) {
    std::string why;
    return IsIcon(b, &why) ? std::string() : why;
  });
}

bool PromoCache::SaveIcon(std::string_view url, std::string_view bytes) {
  FileStore* files = Files();
  return files && files->Write(IconFileName(url), bytes);
}

}  // namespace wl
