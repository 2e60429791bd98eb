// The progress and settings records (".dat") as a damaged disk could leave them, read the
// way the data manager reads them.

#include "fuzz_support.h"
#include "platform/storage/storage.h"
#include "progress/game_configurations.h"
#include "progress/game_progress_data.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static wl::fuzz::Scratch scratch;
  const auto& folder = scratch.Fresh();
  scratch.Put("GameProgress.dat", wl::fuzz::Bytes(data, size));
  scratch.Put("GameConfigs.dat", wl::fuzz::Bytes(data, size));
  wl::Storage storage(folder);
  if (auto fields = storage.Records().Read("/GameProgress.dat", "GameProgressData")) {
    wl::GameProgressData progress;
    wl::LoadContext ctx("GameProgress.dat");
    wl::RecordFromJson(*fields, progress, ctx);
    // What was read is written back whole on the next save.
    wl::fuzz::Require(storage.Records().Write("/GameProgress.dat", "GameProgressData", wl::RecordToJson(progress)));
  }
  if (auto fields = storage.Records().Read("/GameConfigs.dat", "GameConfigurations")) {
    wl::GameConfigurations configs;
    wl::LoadContext ctx("GameConfigs.dat");
    wl::RecordFromJson(*fields, configs, ctx);
  }
  return 0;
}
