#pragma once
// Lists of records as JSON: the record reader only reads objects, so a bare array is
// wrapped as { "items": [...]} first. Records are the game's described records (a static
// Describe), read and written by the field codec.

#include <string>
#include <vector>

#include "platform/core/document_reader.h"
#include "platform/core/field_codec.h"

namespace wl {

class JsonHelper {
 public:
  /// "{ \"items\": " + jsonArray + "}".
  static std::string WrapArray(const std::string& jsonArray) {
    return "{ \"items\": " + jsonArray + "}";
  }

  /// The records of a bare JSON array; empty when it does not read. Entries that do not
  /// read as a T are left out.
  template <class T>
  static std::vector<T> FromJson(const std::string& jsonArray) {
    return FromJsonWrapped<T>(WrapArray(jsonArray));
  }
  /// The "items" of an already wrapped text; empty when it does not read.
  template <class T>
  static std::vector<T> FromJsonWrapped(const std::string& jsonObject) {
    std::vector<T> items;
    std::string error;
    const Json doc = ParseJsonText(jsonObject, error).value_or(Json());
    if (!doc.is_object() || !doc.contains("items") || !doc["items"].is_array()) return items;
    for (const Json& e : doc["items"]) {
      T item;
      LoadContext ctx("json");
      if (e.is_object() && RecordFromJson(e, item, ctx)) items.push_back(std::move(item));
    }
    return items;
  }
  /// {"items": array}, compact or (prettyPrint) indented.
  template <class T>
  static std::string ToJson(const std::vector<T>& array, bool prettyPrint = false) {
    Json items = Json::array();
    for (const T& item : array) items.push_back(RecordToJson(item));
    return Json{{"items", items}}.dump(prettyPrint ? 4 : -1);
  }
};

}  // namespace wl
