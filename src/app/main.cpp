#include "platform/core/log.h"

int main() {
  wl::Log::Info("Wardline");
  return 0;
}
