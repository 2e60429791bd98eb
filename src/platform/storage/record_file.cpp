/*
 * Packs named fields into checksummed CBOR records and moves them through FileStore. Write encodes
 * at once, then either writes the bytes or parks them in pending_ under the normalized name until
 * Flush or the destructor. Reads look in pending_ before the disk, so a deferred record is visible
 * straight away. Decode is the common test for both directions: it checks what is read and also
 * the old file before it is replaced.
 */
#include "platform/storage/record_file.h"

#include "platform/core/document_reader.h"
#include "platform/core/log.h"
#include "platform/storage/checksum.h"
#include "platform/storage/preferences.h"

namespace wl {

namespace {
// The checksum covers a fresh encoding of the parsed fields, not the raw bytes of the file. Encode
// and Decode must therefore both use this function, and a change to the encoding would make
// existing files fail their check.
std::uint32_t FieldsChecksum(const nlohmann::json& fields) {
  std::vector<std::uint8_t> cbor = nlohmann::json::to_cbor(fields);
  return Crc32(std::string_view(reinterpret_cast<const char*>(cbor.data()), cbor.size()));
}
// A record call on the preferences file would set the player's preferences aside as a
// record of the wrong type.
bool Usable(std::string_view file) {
  std::string why;
  if (!FileStore::IsValidName(file, &why)) {
    Log::Error("RecordFile: rejected file name \"" + std::string(file) + "\": " + why);
    return false;
  }
  // Compares the normalized name, the same form that keys pending_, so another spelling that
  // normalizes to the preferences file is refused too.
  if (FileStore::Normalize(file) == Preferences::kFileName) {
    Log::Error("RecordFile: rejected file name \"" + std::string(file) +
               "\": it is the preferences file");
    return false;
  }
  return true;
}

}  // namespace

RecordFile::RecordFile(FileStore& files, WriteMode mode) : files_(files), mode_(mode) {}

RecordFile::~RecordFile() { Flush(); }

std::string RecordFile::Encode(std::string_view typeName, const nlohmann::json& fields) {
  nlohmann::json record = {
      {"type", std::string(typeName)}, {"fields", fields}, {"crc32", FieldsChecksum(fields)}};
  std::vector<std::uint8_t> cbor = nlohmann::json::to_cbor(record);
  return std::string(reinterpret_cast<const char*>(cbor.data()), cbor.size());
}

// Checks run from the outside in, since each later one relies on the earlier: the type text and
// the checksum are read only once their presence and JSON kinds are known. `fields` is assigned
// only after everything has passed, so a failure leaves it as it was.
std::string RecordFile::Decode(std::string_view bytes, std::string_view expectedType,
                               nlohmann::json& fields) {
  if (bytes.empty()) return "empty file";
  std::string why;
  std::optional<nlohmann::json> parsed = ParseCbor(bytes, why);
  if (!parsed) return "not a CBOR record (" + why + ")";
  nlohmann::json& record = *parsed;
  if (!record.is_object()) return std::string("holds a CBOR ") + record.type_name() + ", not a record";
  auto type = record.find("type");
  auto body = record.find("fields");
  auto crc = record.find("crc32");
  if (type == record.end() || !type->is_string() || body == record.end() || !body->is_object() ||
      crc == record.end() || !crc->is_number_unsigned())
    return "not a record: needs a type, fields and a checksum";
  if (type->get_ref<const std::string&>() != expectedType)
    return "holds a " + type->get<std::string>() + " record, expected " + std::string(expectedType);
  // Compared at 64 bits, so an oversized stored number cannot wrap into a match: 4294967296 plus
  // the right checksum is still a mismatch.
  if (crc->get<std::uint64_t>() != FieldsChecksum(*body)) return "checksum mismatch";
  fields = std::move(*body);
  return "";
}

bool RecordFile::WriteNow(const std::string& name, std::string_view typeName,
                          const std::string& bytes) {
  // The file about to become the backup must be a good record, or a later recovery would
  // bring back garbage; a bad one is set aside (and its own good backup restored) first.
  nlohmann::json ignored;
  // Called for its effect on the old file; the result does not matter, as a first write has no
  // file to check. A good record of another type fails this test as well.
  files_.ReadChecked(name, [&](std::string_view b) { return Decode(b, typeName, ignored); });
  return files_.Write(name, bytes);
}

bool RecordFile::Write(std::string_view file, std::string_view typeName,
                       const nlohmann::json& fields) {
  if (!Usable(file)) return false;
  if (!fields.is_object()) {
    Log::Error("RecordFile: " + std::string(file) + ": a " + std::string(typeName) +
               " record needs named fields, got " + fields.type_name());
    return false;
  }
  std::string name = FileStore::Normalize(file);
  std::string bytes = Encode(typeName, fields);
  if (mode_ == WriteMode::Deferred) {
    // The bytes are already encoded, so later changes to the caller's fields have no effect. A
    // second write to the same name replaces the first, and only the last one reaches the disk.
    pending_[name] = Pending{std::string(typeName), std::move(bytes)};
    return true;
  }
  return WriteNow(name, typeName, bytes);
}

std::optional<nlohmann::json> RecordFile::Read(std::string_view file,
                                               std::string_view expectedType) {
  return ReadImpl(file, expectedType, {});
}

std::optional<nlohmann::json> RecordFile::ReadImpl(std::string_view file,
                                                   std::string_view expectedType,
                                                   const Convert& convert) {
  if (!Usable(file)) return std::nullopt;
  std::string name = FileStore::Normalize(file);
  nlohmann::json fields;
  auto check = [&](std::string_view bytes) {
    std::string problem = Decode(bytes, expectedType, fields);
    // Conversion is part of the check, so for a file on disk a failed conversion is handled like
    // damage. Read passes an empty Convert, which skips this step.
    if (problem.empty() && convert) problem = convert(fields);
    return problem;
  };
  if (auto it = pending_.find(name); it != pending_.end()) {
    // Not yet on disk: a mismatch here is the caller's mistake, not damage to set aside.
    std::string problem = check(it->second.bytes);
    if (!problem.empty()) {
      Log::Error("RecordFile: " + name + ": " + problem);
      return std::nullopt;
    }
    return fields;
  }
  if (!files_.ReadChecked(file, check)) return std::nullopt;
  return fields;
}

bool RecordFile::Exists(std::string_view file) {
  return pending_.contains(FileStore::Normalize(file)) || files_.Exists(file);
}

bool RecordFile::Delete(std::string_view file) {
  // The pending write has to go too, or the next Flush would create the file again.
  pending_.erase(FileStore::Normalize(file));
  return files_.Delete(file);
}

bool RecordFile::Flush() {
  bool ok = true;
  for (auto it = pending_.begin(); it != pending_.end();) {
    // A failed record stays in the map and the loop goes on. With three pending and the second
    // failing, the first and third are written and erased, the second waits for the next Flush,
    // and the result is false.
    if (WriteNow(it->first, it->second.typeName, it->second.bytes)) {
      it = pending_.erase(it);
    } else {
      ok = false;
      ++it;
    }
  }
  return ok;
}

}  // namespace wl
