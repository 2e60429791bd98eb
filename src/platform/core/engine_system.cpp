/*
 * Keeps the process-wide list of system factories, sorted on each registration, which the Engine
 * constructor walks to make its systems.
 */
#include "platform/core/engine_system.h"

#include <algorithm>

namespace wl {

namespace {
std::vector<EngineSystems::Entry>& Entries() {
  // Built on first use, so registering during static initialisation works in whatever order source
  // files initialise.
  static std::vector<EngineSystems::Entry> entries;
  return entries;
}
}  // namespace

bool EngineSystems::Register(int order, Factory factory) {
  auto& e = Entries();
  e.push_back({order, std::move(factory)});
  // Stable: equal orders keep their registration order.
  std::stable_sort(e.begin(), e.end(),
                   [](const Entry& a, const Entry& b) { return a.order < b.order; });
  return true;
}

const std::vector<EngineSystems::Entry>& EngineSystems::All() { return Entries(); }

}  // namespace wl
