#pragma once
// An image by resource path ("art/towers/cannon_1"). Cheap to copy; the render layer
// turns it into pixels at the size it is drawn.

#include <memory>
#include <string>

namespace wl {

class Sprite {
 public:
  Sprite() = default;
  /// `path` is relative to the content folder, without extension.
  static Sprite FromPath(const std::string& path);

  bool empty() const { return !path_; }
  explicit operator bool() const { return !empty(); }
  const std::string& path() const;
  bool operator==(const Sprite& o) const { return path() == o.path(); }

 private:
  std::shared_ptr<const std::string> path_;
};

}  // namespace wl
