#pragma once

#include <memory>

#include "platform/ui/graphic.h"

namespace wl {

class Texture;

/// An interface picture from pixels made at run time (a downloaded icon).
class RawImage : public Graphic {
 public:
  std::shared_ptr<const Texture> texture;

  RawImage() : Graphic(Kind::RawImage) {}

  static void Describe(TypeBuilder<RawImage>& t) { t.Base<Graphic>(); }
};

}  // namespace wl
