// A word table as a translator (or a broken merge) could leave it: a table that does not
// read leaves its language out, and what reads is served safely.

#include "fuzz_support.h"
#include "platform/lang/localization.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static wl::fuzz::Scratch scratch;
  const auto& folder = scratch.Fresh();
  scratch.Put("languages.json",
              R"({"languages": [{"code": "xx", "name": "Test", "nativeName": "Test"}]})");
  scratch.Put("xx.json", wl::fuzz::Bytes(data, size));
  wl::LocalizationDef def;
  def.folder = folder.string();
  wl::Localization tables(def);
  for (const char* word : {"Play", "BestWave", "LevelUp", "NotEnoughGem", "xx"}) {
    (void)tables.HasWord(word);
    (void)tables.Text(word);
    (void)tables.Format(word, {"12", "{1}", ""});
  }
  return 0;
}
