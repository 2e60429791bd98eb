#include "platform/core/sprite.h"

#include <mutex>
#include <unordered_map>

namespace wl {

Sprite Sprite::FromPath(const std::string& path) {
  // Interned, so equal images share one text and compare cheaply.
  static std::unordered_map<std::string, std::shared_ptr<const std::string>> interned;
  Sprite s;
  if (path.empty()) return s;
  auto& slot = interned[path];
  if (!slot) slot = std::make_shared<const std::string>(path);
  s.path_ = slot;
  return s;
}

const std::string& Sprite::path() const {
  static const std::string none;
  return path_ ? *path_ : none;
}

}  // namespace wl
