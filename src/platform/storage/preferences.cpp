#include "platform/storage/preferences.h"

#include "platform/core/json_number.h"

namespace wl {

namespace {
constexpr Envelope::Magic kMagic = {'W', 'L', 'P', 'R'};
}

Preferences::Preferences(FileStore& files, WriteMode mode)
    : file_(files, kFileName, kMagic, mode) {
  file_.Exists();  // reads now, so a damaged file is reported at start-up
}

int Preferences::GetInt(std::string_view key, int defaultValue) {
  const nlohmann::json* v = file_.Find(key);
  if (!v || !v->is_number_integer()) return defaultValue;
  // Only SetInt writes integers, so the value fits unless the file was edited by hand.
  auto n = v->get<std::int64_t>();
  if (n < INT32_MIN || n > INT32_MAX) return defaultValue;
  return static_cast<int>(n);
}

float Preferences::GetFloat(std::string_view key, float defaultValue) {
  const nlohmann::json* v = file_.Find(key);
  std::optional<float> f = v && v->is_number_float() ? JsonNumberAs<float>(*v) : std::nullopt;
  return f ? *f : defaultValue;
}

std::string Preferences::GetString(std::string_view key, std::string_view defaultValue) {
  const nlohmann::json* v = file_.Find(key);
  return v && v->is_string() ? v->get<std::string>() : std::string(defaultValue);
}

void Preferences::SetInt(std::string_view key, int value) { file_.Set(key, value); }
void Preferences::SetFloat(std::string_view key, float value) {
  // Stored as a float in the file even when the value is whole, so the type survives.
  file_.Set(key, nlohmann::json(static_cast<double>(value)));
}
void Preferences::SetString(std::string_view key, std::string_view value) {
  file_.Set(key, std::string(value));
}

bool Preferences::HasKey(std::string_view key) { return file_.Find(key) != nullptr; }
void Preferences::DeleteKey(std::string_view key) { file_.Erase(key); }
void Preferences::DeleteAll() { file_.Clear(); }
bool Preferences::Flush() { return file_.Flush(); }
void Preferences::Reload() { file_.Reload(); }

}  // namespace wl
