// A battle save (".kvf") as a damaged disk could leave it, read the way a resumed battle
// reads it.

#include "battle/enemy_save.h"
#include "fuzz_support.h"
#include "platform/storage/storage.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static wl::fuzz::Scratch scratch;
  const auto& folder = scratch.Fresh();
  scratch.Put("Map1.kvf", wl::fuzz::EnvelopeFile(wl::fuzz::Bytes(data, size), "WLKV"));
  wl::Storage storage(folder);
  wl::SaveStore& saves = storage.Saves();
  for (const char* key : {"goldAmount", "defeatAttempts", "currentWave", "Spawn", "BuildingPlace1"}) {
    (void)saves.Load<int>(key, "Map1.kvf", 0);
    (void)saves.Load<float>(key, "Map1.kvf", 0);
    (void)saves.Load<std::string>(key, "Map1.kvf", "");
    nlohmann::json list = saves.Load<nlohmann::json>(key, "Map1.kvf", nlohmann::json());
    if (!list.is_array()) continue;
    for (const nlohmann::json& entry : list) {
      try {
        (void)entry.get<wl::EnemySave>();
      } catch (const nlohmann::json::exception&) {
        // a bad entry is skipped by the game, as here
      }
    }
  }
  saves.Save("currentWave", 3, "Map1.kvf");
  wl::fuzz::Require(storage.FlushAll());
  return 0;
}
