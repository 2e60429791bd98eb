/*
 * Reads an ad record from JSON text through a table that pairs each key with the string member it
 * fills. Text that does not parse, or whose top level is not an object, gives a record with every
 * field empty.
 */
#include "ads/ad.h"

#include <utility>

#include "platform/core/document_reader.h"

namespace wl {

Ad Ad::CreateFromJSON(const std::string& json) {
  Ad ad;
  std::string error;
  const std::optional<Json> parsed = ParseJsonText(json, error);
  if (!parsed || !parsed->is_object()) return ad;
  const Json& doc = *parsed;
  const std::pair<const char*, std::string Ad::*> fields[] = {
      {"id", &Ad::id},           {"app_name", &Ad::app_name},     {"app_des", &Ad::app_des},
      {"app_url", &Ad::app_url}, {"app_image", &Ad::app_image},   {"app_banner", &Ad::app_banner},
      {"ad_type", &Ad::ad_type}, {"ad_priority", &Ad::ad_priority}, {"app_note", &Ad::app_note}};
  for (const auto& [key, member] : fields) {
    auto it = doc.find(key);
    // A number is skipped rather than converted: "id": 7 leaves id empty, "id": "7" fills it.
    if (it != doc.end() && it->is_string()) ad.*member = it->get<std::string>();
  }
  return ad;
}

}  // namespace wl
