/*
 * Reads typed, range-checked values out of one JSON object and remembers only the first failure.
 * Each reader fetches its value through Find, checks it and writes the output only on success. A
 * failure goes through Fail, which clears ok_ and so turns the later reads into no-ops.
 */
#include "platform/audio/json_fields.h"

#include <cmath>
#include <sstream>
#include <utility>

namespace wl {

// Both the JSON value and the error string are held by reference and must outlive the reader.
JsonFields::JsonFields(const nlohmann::json& j, std::string where, std::string& error)
    : j_(j), where_(std::move(where)), error_(error) {
  if (!j_.is_object()) Fail("", "expected an object");
}

std::string JsonFields::Path(const std::string& key) const {
  if (where_.empty()) return key;
  if (key.empty()) return where_;
  return where_ + "." + key;
}

// Returns false in every case, so callers can report and leave in one statement.
bool JsonFields::Fail(const std::string& key, const std::string& reason) {
  if (!ok_) return false;
  ok_ = false;
  std::string path = Path(key);
  error_ = path.empty() ? reason : path + ": " + reason;
  return false;
}

bool JsonFields::Only(std::initializer_list<const char*> keys) {
  if (!ok_) return false;
  for (auto it = j_.begin(); it != j_.end(); ++it) {
    bool known = false;
    for (const char* k : keys) known = known || it.key() == k;
    if (!known) return Fail("", "unknown key '" + it.key() + "'");
  }
  return true;
}

bool JsonFields::Has(const char* key) const { return ok_ && j_.contains(key); }

const nlohmann::json* JsonFields::Find(const char* key, bool required) {
  if (!ok_) return nullptr;
  auto it = j_.find(key);
  if (it == j_.end()) {
    if (required) Fail(key, "missing");
    return nullptr;
  }
  return &*it;
}

namespace {
std::string Range(double min, double max) {
  std::ostringstream s;
  s << "expected a number from " << min << " to " << max;
  return s.str();
}
}  // namespace

bool JsonFields::Number(const char* key, float& out, float min, float max, bool required) {
  const nlohmann::json* v = Find(key, required);
  // An absent optional key leaves ok_ true; for a missing required one Find has already failed, so
  // this returns false.
  if (!v) return ok_;
  if (!v->is_number()) return Fail(key, Range(min, max));
  double d = v->get<double>();
  if (!std::isfinite(d) || d < min || d > max) return Fail(key, Range(min, max));
  out = static_cast<float>(d);
  return true;
}

bool JsonFields::Int(const char* key, int& out, int min, int max, bool required) {
  const nlohmann::json* v = Find(key, required);
  if (!v) return ok_;
  // A number written as 4.0 is stored as floating point and is refused here.
  if (!v->is_number_integer()) return Fail(key, "expected a whole number");
  // Read wide so that a value too big for int meets the range check before it is narrowed.
  long long d = v->get<long long>();
  if (d < min || d > max) return Fail(key, Range(min, max));
  out = static_cast<int>(d);
  return true;
}

bool JsonFields::String(const char* key, std::string& out, bool required) {
  const nlohmann::json* v = Find(key, required);
  if (!v) return ok_;
  if (!v->is_string()) return Fail(key, "expected a text");
  out = v->get<std::string>();
  return true;
}

bool JsonFields::Bool(const char* key, bool& out) {
  const nlohmann::json* v = Find(key, false);
  if (!v) return ok_;
  if (!v->is_boolean()) return Fail(key, "expected true or false");
  out = v->get<bool>();
  return true;
}

}  // namespace wl
