#pragma once
// The promoted apps of one run, in the order they are shown.

#include <vector>

#include "ads/app.h"

namespace wl {

class AppData {
 public:
  /// Day of the month (1 … 31) on which the list was processed.
  int id = 0;
  std::vector<App> listApp;
};

}  // namespace wl
