/*
 * Routes the static save calls to the SaveStore of the current Storage, which Store looks up again
 * on each call. Without one, tests answer false and deletes do nothing.
 */
#include "platform/storage/saves.h"

namespace wl {

SaveStore* Saves::Store(std::string_view key, bool writing) {
  if (Storage* s = Storage::Current()) return &s->Saves();
  // Logged only when writing is true; the deletes below pass false.
  if (writing) Log::Error("Saves: no storage; \"" + std::string(key) + "\" not saved");
  return nullptr;
}

bool Saves::KeyExists(std::string_view key, std::string_view file) {
  SaveStore* s = Store(key, false);
  return s && s->KeyExists(key, file);
}
bool Saves::FileExists(std::string_view file) {
  SaveStore* s = Store("", false);
  return s && s->FileExists(file);
}
void Saves::DeleteKey(std::string_view key, std::string_view file) {
  if (SaveStore* s = Store(key, false)) s->DeleteKey(key, file);
}
void Saves::DeleteFile(std::string_view file) {
  if (SaveStore* s = Store("", false)) s->DeleteFile(file);
}

}  // namespace wl
