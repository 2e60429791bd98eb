/*
 * Keeps one DocumentFile per normalized file name in open_ and sends every key and file operation
 * through Open. The typed Save and Load templates arrive here as SaveJson and LoadJson. When Open
 * refuses a name it returns null, and the callers then store nothing, find nothing or answer
 * false.
 */
#include "platform/storage/save_store.h"

#include "platform/storage/preferences.h"

namespace wl {

namespace {
constexpr Envelope::Magic kMagic = {'W', 'L', 'K', 'V'};
}

SaveStore::SaveStore(FileStore& files, WriteMode mode) : files_(files), mode_(mode) {}

DocumentFile* SaveStore::Open(std::string_view file) {
  std::string why;
  if (!FileStore::IsValidName(file, &why)) {
    Log::Error("SaveStore: rejected file name \"" + std::string(file) + "\": " + why);
    return nullptr;
  }
  // Spellings that normalize alike must share one DocumentFile; two objects on one file would each
  // hold their own copy of its contents.
  std::string name = FileStore::Normalize(file);
  if (name == Preferences::kFileName) {
    Log::Error("SaveStore: rejected file name \"" + std::string(file) +
               "\": it is the preferences file");
    return nullptr;
  }
  auto it = open_.find(name);
  if (it == open_.end())
    it = open_.emplace(name, std::make_unique<DocumentFile>(files_, name, kMagic, mode_)).first;
  return it->second.get();
}

void SaveStore::WarnWrongType(std::string_view key, std::string_view file,
                              const nlohmann::json& v, const char* why) {
  Log::Warning("SaveStore: " + std::string(file) + ": key \"" + std::string(key) + "\" holds " +
               v.type_name() + " (" + why + "); using the default");
}

void SaveStore::SaveJson(std::string_view key, nlohmann::json value, std::string_view file) {
  if (DocumentFile* doc = Open(file)) doc->Set(key, std::move(value));
}

std::optional<nlohmann::json> SaveStore::LoadJson(std::string_view key, std::string_view file) {
  DocumentFile* doc = Open(file);
  const nlohmann::json* v = doc ? doc->Find(key) : nullptr;
  if (!v) return std::nullopt;
  // Returns a copy, so the caller's value does not change with later edits to the document.
  return *v;
}

bool SaveStore::KeyExists(std::string_view key, std::string_view file) {
  DocumentFile* doc = Open(file);
  return doc && doc->Find(key);
}

bool SaveStore::FileExists(std::string_view file) {
  DocumentFile* doc = Open(file);
  return doc && doc->Exists();
}

void SaveStore::DeleteKey(std::string_view key, std::string_view file) {
  if (DocumentFile* doc = Open(file)) doc->Erase(key);
}

void SaveStore::DeleteFile(std::string_view file) {
  // The DocumentFile stays in open_, so a later save to this name uses the same object.
  if (DocumentFile* doc = Open(file)) doc->Delete();
}

bool SaveStore::Flush() {
  bool ok = true;
  // Flush stands left of && so that it runs for every file, even after an earlier one has failed.
  for (auto& [name, doc] : open_) ok = doc->Flush() && ok;
  return ok;
}

void SaveStore::Reload() {
  for (auto& [name, doc] : open_) doc->Reload();
}

}  // namespace wl
