#pragma once
// Places every canvas in front of the main camera and lays its rect transforms out, parents
// before children. Runs at the start of each frame (so taps see the current layout) and
// before drawing.

#include <vector>

#include "platform/core/engine_system.h"
#include "platform/core/object.h"

namespace wl {

class Canvas;
class GameObject;

class UiLayout : public EngineSystem {
 public:
  void FrameStart() override { LayoutAll(); }
  void EndOfFrame() override { LayoutAll(); }

  void LayoutAll();
  /// Enabled canvases, lowest sorting order first (stable).
  std::vector<Canvas*> Canvases() const;
  /// The same into `out` (cleared first), allocating nothing once `out` has grown.
  void Canvases(std::vector<Canvas*>& out) const;

  static UiLayout* Get();
  void Add(Canvas* c);
  void Remove(Canvas* c);

 private:
  std::vector<Ref<Canvas>> canvases_;
  std::vector<Canvas*> scratch_;
};

}  // namespace wl
