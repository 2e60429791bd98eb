#pragma once
// One of our own key-value files (preferences, a save-store file) held in memory: read
// once on first use, checked, and written back whole in its envelope whenever it changes
// (or on Flush, in deferred mode). The shared engine of Preferences and SaveStore.

#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "platform/storage/envelope.h"
#include "platform/storage/file_store.h"
#include "platform/storage/write_mode.h"

namespace wl {

class DocumentFile {
 public:
  /// `name` must be a valid FileStore name; `files` must outlive this object.
  DocumentFile(FileStore& files, std::string name, Envelope::Magic magic, WriteMode mode);
  /// Writes pending changes.
  ~DocumentFile();
  DocumentFile(const DocumentFile&) = delete;
  DocumentFile& operator=(const DocumentFile&) = delete;

  const std::string& Name() const { return name_; }
  /// Whether the file exists, counting changes not yet flushed.
  bool Exists();
  /// The stored value, or null when the key is absent. Valid until the next change.
  const nlohmann::json* Find(std::string_view key);
  /// All entries (an object).
  const nlohmann::json& Entries();
  void Set(std::string_view key, nlohmann::json value);
  /// Returns whether the key was there.
  bool Erase(std::string_view key);
  /// Removes every key; the file stays (empty).
  void Clear();
  /// Deletes the file and its backup now, and drops pending changes.
  void Delete();
  /// Writes pending changes. Returns false if a write failed (it is retried on the next
  /// change or Flush).
  bool Flush();
  /// Flushes, then forgets what was read, so the next use reads the file again. When the
  /// flush fails the unsaved contents are kept instead.
  void Reload();

  static constexpr std::uint32_t kVersion = 1;

 private:
  void Load();
  void Changed();

  FileStore& files_;
  std::string name_;
  Envelope::Magic magic_;
  WriteMode mode_;
  nlohmann::json entries_ = nlohmann::json::object();
  bool loaded_ = false;
  bool exists_ = false;
  bool dirty_ = false;
};

}  // namespace wl
