#pragma once
// The game data files ("/DataVersion.dat", "/GameProgress.dat", "/GameConfigs.dat"): one
// self-describing record per file, written whole.
//
// A file is a single CBOR map that any CBOR reader can inspect:
//   {"type": "GameProgressData", "fields": {...field name: value...}, "crc32": N}
// where N is the CRC-32 of the CBOR encoding of "fields". CBOR's own structure catches
// truncation and most garbage; the checksum catches damage inside a value (a flipped bit
// in the gem count) that would still parse. A file that fails either, or holds a record of
// another type, or whose fields do not convert to the caller's type, is logged with its
// path, kept aside as "<name>.corrupt" and replaced by its ".bak" when that one is good,
// else read as absent.
//
// Names are data-folder file names; a single leading '/' is accepted; the preferences
// file's name is refused. Main thread only.

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "platform/storage/file_store.h"
#include "platform/storage/write_mode.h"

namespace wl {

class RecordFile {
 public:
  /// `files` must outlive this object.
  explicit RecordFile(FileStore& files, WriteMode mode = WriteMode::WriteThrough);
  /// Writes pending records.
  ~RecordFile();
  RecordFile(const RecordFile&) = delete;
  RecordFile& operator=(const RecordFile&) = delete;

  /// Replaces `file` with one record of type `typeName`; `fields` must be an object (any
  /// type with to_json converts implicitly). In write-through mode returns whether the
  /// file was written; in deferred mode the write happens on Flush and this returns true.
  bool Write(std::string_view file, std::string_view typeName, const nlohmann::json& fields);
  /// The fields of the record in `file`, or none when the file is missing or unreadable.
  std::optional<nlohmann::json> Read(std::string_view file, std::string_view expectedType);
  /// Reads and converts the fields to T (ADL from_json); a record that does not convert
  /// counts as unreadable.
  template <typename T>
  std::optional<T> ReadAs(std::string_view file, std::string_view expectedType);

  /// Whether the file exists (counting a pending write). Says nothing of whether it reads.
  bool Exists(std::string_view file);
  /// Removes the file and its backup, and drops a pending write of it.
  bool Delete(std::string_view file);
  /// Writes pending records (deferred mode); false if a write failed (kept for retry).
  bool Flush();

  /// The bytes of a record file.
  static std::string Encode(std::string_view typeName, const nlohmann::json& fields);
  /// Unpacks a record file: "" with `fields` set, or what is wrong.
  static std::string Decode(std::string_view bytes, std::string_view expectedType,
                            nlohmann::json& fields);

 private:
  using Convert = std::function<std::string(const nlohmann::json& fields)>;
  std::optional<nlohmann::json> ReadImpl(std::string_view file, std::string_view expectedType,
                                         const Convert& convert);
  bool WriteNow(const std::string& name, std::string_view typeName, const std::string& bytes);

  struct Pending {
    std::string typeName;
    std::string bytes;
  };
  FileStore& files_;
  WriteMode mode_;
  std::map<std::string, Pending, std::less<>> pending_;
};

template <typename T>
std::optional<T> RecordFile::ReadAs(std::string_view file, std::string_view expectedType) {
  std::optional<T> out;
  ReadImpl(file, expectedType, [&out](const nlohmann::json& fields) -> std::string {
    try {
      out = fields.template get<T>();
      return "";
    } catch (const nlohmann::json::exception& e) {
      out.reset();
      return std::string("fields do not convert: ") + e.what();
    }
  });
  return out;
}

}  // namespace wl
