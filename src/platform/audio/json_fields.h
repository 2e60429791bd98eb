#pragma once
// Strict reading of one JSON object of audio content: only known keys, right types, values
// in range. The first problem is kept as a reason naming its key path; later calls on a
// failed reader do nothing, so a parser can read every field and check once at the end.

#include <nlohmann/json.hpp>

#include <initializer_list>
#include <string>

namespace wl {

class JsonFields {
 public:
  /// `where` names the object in reasons ("" for the file's top level).
  JsonFields(const nlohmann::json& j, std::string where, std::string& error);

  bool ok() const { return ok_; }
  /// Fails when the value is not an object or has a key outside `keys`.
  bool Only(std::initializer_list<const char*> keys);
  bool Has(const char* key) const;
  /// Absent keys leave `out` unchanged and succeed unless `required`.
  bool Number(const char* key, float& out, float min, float max, bool required = false);
  bool Int(const char* key, int& out, int min, int max, bool required = false);
  bool String(const char* key, std::string& out, bool required = false);
  bool Bool(const char* key, bool& out);
  /// "where.key", or "key" at the top level.
  std::string Path(const std::string& key) const;
  /// Records a failure with `reason` about `key` (empty key: the object itself).
  bool Fail(const std::string& key, const std::string& reason);
  const nlohmann::json& json() const { return j_; }

 private:
  const nlohmann::json* Find(const char* key, bool required);

  const nlohmann::json& j_;
  std::string where_;
  std::string& error_;
  bool ok_ = true;
};

}  // namespace wl
