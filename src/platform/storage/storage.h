#pragma once
// The engine's storage service: the data folder with the preferences, the save store and
// the game data files in it. The engine owns one and makes it current at start-up; the
// static facades (PlayerPrefs, Saves) route to the current one. A test makes its own on a
// temporary folder, and destroying it (or SetCurrent(nullptr)) leaves nothing behind.
//
// Durability: in write-through mode every change is on disk when its call returns. In
// deferred mode the engine calls FlushAll() after each frame, on SDL's will-enter-background
// event and at shutdown; the destructor flushes too.

#include <filesystem>

#include "platform/storage/file_store.h"
#include "platform/storage/preferences.h"
#include "platform/storage/record_file.h"
#include "platform/storage/save_store.h"
#include "platform/storage/write_mode.h"

namespace wl {

class Storage {
 public:
  /// Opens (and creates if missing) `folder` and reads the preferences in it.
  explicit Storage(std::filesystem::path folder, WriteMode mode = WriteMode::WriteThrough);
  /// Flushes everything; stops being current if it was.
  ~Storage();
  Storage(const Storage&) = delete;
  Storage& operator=(const Storage&) = delete;

  FileStore& Files() { return files_; }
  Preferences& Prefs() { return prefs_; }
  SaveStore& Saves() { return saves_; }
  RecordFile& Records() { return records_; }
  WriteMode Mode() const { return mode_; }

  /// Writes every pending change. False if any write failed (each failure is logged and
  /// the change kept for the next flush).
  bool FlushAll();

  /// The storage the facades use; null when none is set (they then act as an empty store
  /// that keeps nothing, logging an error on every write).
  static Storage* Current();
  static void SetCurrent(Storage* storage);

 private:
  WriteMode mode_;
  FileStore files_;
  Preferences prefs_;
  SaveStore saves_;
  RecordFile records_;
};

}  // namespace wl
