/*
 * Keeps one JSON object in memory in front of a FileStore file. The accessors call Load, which
 * reads the file on first use and then does nothing. Set, Erase and Clear end in Changed, which
 * marks the object dirty and, in write-through mode, flushes it at once. Flush seals the whole
 * object and clears the mark only when the write succeeds.
 */
#include "platform/storage/document_file.h"

namespace wl {

DocumentFile::DocumentFile(FileStore& files, std::string name, Envelope::Magic magic,
                           WriteMode mode)
    : files_(files), name_(std::move(name)), magic_(magic), mode_(mode) {}

DocumentFile::~DocumentFile() { Flush(); }

void DocumentFile::Load() {
  if (loaded_) return;
  // Set before the read, so a missing or unreadable file counts as loaded and empty and is not
  // read again on every access.
  loaded_ = true;
  nlohmann::json parsed;
  auto bytes = files_.ReadChecked(name_, [&](std::string_view b) {
    return Envelope::Open(b, magic_, kVersion, parsed);
  });
  exists_ = bytes.has_value();
  entries_ = exists_ ? std::move(parsed) : nlohmann::json::object();
}

bool DocumentFile::Exists() {
  Load();
  return exists_;
}

const nlohmann::json* DocumentFile::Find(std::string_view key) {
  Load();
  auto it = entries_.find(key);
  return it == entries_.end() ? nullptr : &*it;
}

const nlohmann::json& DocumentFile::Entries() {
  Load();
  return entries_;
}

void DocumentFile::Set(std::string_view key, nlohmann::json value) {
  Load();
  entries_[std::string(key)] = std::move(value);
  Changed();
}

bool DocumentFile::Erase(std::string_view key) {
  Load();
  auto it = entries_.find(key);
  if (it == entries_.end()) return false;
  entries_.erase(it);
  Changed();
  return true;
}

void DocumentFile::Clear() {
  Load();
  entries_ = nlohmann::json::object();
  Changed();
}

void DocumentFile::Delete() {
  files_.Delete(name_);
  entries_ = nlohmann::json::object();
  // Loaded, empty and not dirty: the next access does not go to the disk, and the destructor does
  // not create the file again.
  loaded_ = true;
  exists_ = false;
  dirty_ = false;
}

void DocumentFile::Changed() {
  exists_ = true;
  dirty_ = true;
  if (mode_ == WriteMode::WriteThrough) Flush();
}

bool DocumentFile::Flush() {
  if (!dirty_) return true;
  if (!files_.Write(name_, Envelope::Seal(magic_, kVersion, entries_))) return false;
  dirty_ = false;
  return true;
}

void DocumentFile::Reload() {
  // Changes that could not be written stay in memory rather than being dropped.
  if (!Flush()) return;
  loaded_ = false;
  exists_ = false;
  dirty_ = false;
  entries_ = nlohmann::json::object();
}

}  // namespace wl
