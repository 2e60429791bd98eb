// The stored preferences file as a damaged disk could leave it.

#include "fuzz_support.h"
#include "platform/storage/storage.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static wl::fuzz::Scratch scratch;
  const auto& folder = scratch.Fresh();
  // Input that already starts with "WLPR" is stored as it is, header and all; anything else
  // becomes the payload under a matching header.
  scratch.Put(wl::Preferences::kFileName, wl::fuzz::EnvelopeFile(wl::fuzz::Bytes(data, size), "WLPR"));
  wl::Storage storage(folder);
  wl::Preferences& prefs = storage.Prefs();
  for (const char* key : {"LoadingGamePlay", "EndlessMode", "SoundEffect", "MusicBG", "Language"}) {
    (void)prefs.HasKey(key);
    (void)prefs.GetInt(key, 0);
    (void)prefs.GetFloat(key, 0);
    (void)prefs.GetString(key, "");
  }
  // Setting a value before FlushAll makes the run also require that saving works after a damaged
  // read.
  prefs.SetInt("EndlessMode", 1);
  wl::fuzz::Require(storage.FlushAll());
  return 0;
}
