/*
 * Builds the stores over one FileStore, flushes them together and holds the process-wide current
 * pointer, which it does not own.
 */
#include "platform/storage/storage.h"

namespace wl {

namespace {
Storage* current = nullptr;
}

Storage::Storage(std::filesystem::path folder, WriteMode mode)
    : mode_(mode),
      files_(std::move(folder)),
      prefs_(files_, mode),
      saves_(files_, mode),
      records_(files_, mode) {}

Storage::~Storage() {
  FlushAll();
  if (current == this) current = nullptr;
}

bool Storage::FlushAll() {
  bool ok = prefs_.Flush();
  // Flush comes before && so an earlier failure does not skip it.
  ok = saves_.Flush() && ok;
  ok = records_.Flush() && ok;
  return ok;
}

Storage* Storage::Current() { return current; }
void Storage::SetCurrent(Storage* storage) { current = storage; }

}  // namespace wl
