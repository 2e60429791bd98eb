#pragma once
// The format version of the game data files, kept in "/DataVersion.dat".

#include "platform/core/type_registry.h"

namespace wl {

struct DataVersion {
  int major = 1;
  int minor = 0;

  static void Describe(TypeBuilder<DataVersion>& t) {
    t.Field("major", &DataVersion::major).Field("minor", &DataVersion::minor);
  }
};

}  // namespace wl
