// Gives every engine with a data folder its storage: made current at start-up, flushed
// after each frame (writes are deferred so a wave start that saves many keys costs one
// write per file) and at shutdown.

#include "platform/core/engine.h"
#include "platform/storage/storage.h"

namespace wl {

namespace {
class StorageSystem : public EngineSystem {
 public:
  explicit StorageSystem(const std::string& folder)
      : storage_(folder, WriteMode::Deferred), previous_(Storage::Current()) {
    Storage::SetCurrent(&storage_);
  }
  ~StorageSystem() override {
    storage_.FlushAll();
    if (Storage::Current() == &storage_) Storage::SetCurrent(previous_);
  }
  void EndOfFrame() override { storage_.FlushAll(); }
  void Shutdown() override { storage_.FlushAll(); }

 private:
  Storage storage_;
  Storage* previous_;
};

[[maybe_unused]] const bool registered = EngineSystems::Register(0, [](Engine& e) {
  // An engine without a data folder (most unit tests) keeps nothing on disk.
  std::unique_ptr<EngineSystem> s;
  if (!e.config().dataDir.empty()) s = std::make_unique<StorageSystem>(e.config().dataDir);
  return s;
});
}  // namespace

}  // namespace wl
