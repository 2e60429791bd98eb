// The promoted-apps list as a hostile or broken web server could send it. Besides never
// crashing, what the reader keeps must come back unchanged from the copy the game keeps.

#include "ads/app_list_reader.h"
#include "fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static wl::fuzz::Scratch quiet;
  const wl::AppListReader::Result first = wl::AppListReader::Read(wl::fuzz::Bytes(data, size));
  if (!first.ok) return 0;
  wl::fuzz::Require(first.apps.size() <= wl::AppListReader::kMaxApps);
  const wl::AppListReader::Result kept = wl::AppListReader::Read(wl::AppListReader::Write(first.apps));
  wl::fuzz::Require(kept.ok && kept.apps == first.apps);
  for (const wl::App& app : first.apps) {
    wl::fuzz::Require(wl::AppListReader::CleanName(app.name) == app.name);
    wl::fuzz::Require(wl::AppListReader::IsIconUrl(app.icon));
  }
  return 0;
}
