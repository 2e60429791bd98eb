// Web answers are delivered on the main thread at the start of each frame; an engine
// that stops drops its transfers so no callback outlives the components that asked.

#include "platform/core/engine.h"
#include "platform/web/http.h"

namespace wl {
namespace {
class WebSystem : public EngineSystem {
 public:
  void FrameStart() override { Http::Poll(); }
  void Shutdown() override { Http::Shutdown(); }
};

[[maybe_unused]] const bool registered = EngineSystems::Register(
    10, [](Engine&) { return std::unique_ptr<EngineSystem>(std::make_unique<WebSystem>()); });
}  // namespace
}  // namespace wl
