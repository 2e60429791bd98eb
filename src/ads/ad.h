#pragma once
// A house-ad record of the publisher's older list format; kept for that format, no screen
// shows it.

#include <string>

#include "platform/core/field_codec.h"
#include "platform/core/type_registry.h"

namespace wl {

class Ad {
 public:
  std::string id, app_name, app_des, app_url, app_image, app_banner, ad_type, ad_priority, app_note;

  /// The record read from `json`; fields that are missing or not text stay empty.
  static Ad CreateFromJSON(const std::string& json);

  static void Describe(TypeBuilder<Ad>& t) {
    t.Field("id", &Ad::id)
        .Field("app_name", &Ad::app_name)
        .Field("app_des", &Ad::app_des)
        .Field("app_url", &Ad::app_url)
        .Field("app_image", &Ad::app_image)
        .Field("app_banner", &Ad::app_banner)
        .Field("ad_type", &Ad::ad_type)
        .Field("ad_priority", &Ad::ad_priority)
        .Field("app_note", &Ad::app_note);
  }
};

}  // namespace wl
