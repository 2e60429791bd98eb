/*
 * Raises the size to at least 1 by 1, so 0 by -5 becomes 1 by 1, and answers a pixel read with an
 * empty picture and failure.
 */
#include "platform/render/null_render_device.h"

#include <algorithm>

namespace wl {

NullRenderDevice::NullRenderDevice(const RenderDeviceDef& def)
    : RenderDevice(RenderBackend::Null, def),
      width_(std::max(1, def.width)),
      height_(std::max(1, def.height)) {}

bool NullRenderDevice::OnReadPixels(RgbaImage& out, std::string* error) {
  out = {};
  if (error)
    *error = "the null render device keeps no pixels (draw with the offscreen device to take "
             "screenshots)";
  return false;
}

}  // namespace wl
