/*
 * Forwards each static call to the Preferences of the current Storage. Prefs looks that object up
 * on every call and keeps no pointer, so a change of current storage takes effect at the next
 * call. Each method has to allow for the null it gives when no storage is set.
 */
#include "platform/storage/player_prefs.h"

#include "platform/core/log.h"
#include "platform/storage/storage.h"

namespace wl {

namespace {
Preferences* Prefs(std::string_view key, bool writing) {
  if (Storage* s = Storage::Current()) return &s->Prefs();
  // Reached from the three setters only: gets have a default to fall back on, and the deletes and
  // Save pass false, so they do nothing and log nothing.
  if (writing) Log::Error("PlayerPrefs: no storage; \"" + std::string(key) + "\" not saved");
  return nullptr;
}
}  // namespace

int PlayerPrefs::GetInt(std::string_view key, int defaultValue) {
  Preferences* p = Prefs(key, false);
  return p ? p->GetInt(key, defaultValue) : defaultValue;
}
float PlayerPrefs::GetFloat(std::string_view key, float defaultValue) {
  Preferences* p = Prefs(key, false);
  return p ? p->GetFloat(key, defaultValue) : defaultValue;
}
std::string PlayerPrefs::GetString(std::string_view key, std::string_view defaultValue) {
  Preferences* p = Prefs(key, false);
  // Both branches give an owned string, so the result does not depend on the buffer behind
  // defaultValue.
  return p ? p->GetString(key, defaultValue) : std::string(defaultValue);
}
void PlayerPrefs::SetInt(std::string_view key, int value) {
  if (Preferences* p = Prefs(key, true)) p->SetInt(key, value);
}
void PlayerPrefs::SetFloat(std::string_view key, float value) {
  if (Preferences* p = Prefs(key, true)) p->SetFloat(key, value);
}
void PlayerPrefs::SetString(std::string_view key, std::string_view value) {
  if (Preferences* p = Prefs(key, true)) p->SetString(key, value);
}
bool PlayerPrefs::HasKey(std::string_view key) {
  Preferences* p = Prefs(key, false);
  return p && p->HasKey(key);
}
void PlayerPrefs::DeleteKey(std::string_view key) {
  if (Preferences* p = Prefs(key, false)) p->DeleteKey(key);
}
void PlayerPrefs::DeleteAll() {
  if (Preferences* p = Prefs("", false)) p->DeleteAll();
}
void PlayerPrefs::Save() {
  if (Preferences* p = Prefs("", false)) p->Flush();
}

}  // namespace wl
