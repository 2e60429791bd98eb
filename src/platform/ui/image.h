#pragma once

#include "platform/core/field_codec.h"
#include "platform/core/sprite.h"
#include "platform/ui/graphic.h"

namespace wl {

/// An interface picture; the filled type draws a fraction of it (bars, cooldowns).
class Image : public Graphic {
 public:
  enum class Type { Simple, Filled };
  enum class FillMethod { Horizontal, Vertical, Radial360 };

  Sprite sprite;
  Type type = Type::Simple;
  FillMethod fillMethod = FillMethod::Horizontal;
  /// 0..1 of the picture shown from the left (bottom; twelve o'clock for radial).
  float fillAmount = 1;
  bool preserveAspect = false;

  Image() : Graphic(Kind::Image) {}

  static void Describe(TypeBuilder<Image>& t) {
    t.Base<Graphic>()
        .Field("sprite", &Image::sprite)
        .Field("imageType", &Image::type)
        .Field("fillMethod", &Image::fillMethod)
        .Field("fillAmount", &Image::fillAmount)
        .Field("preserveAspect", &Image::preserveAspect);
  }
};

template <>
struct EnumNames<Image::Type> {
  static constexpr const char* const values[] = {"Simple", "Filled"};
  static constexpr const char* const* names = values;
  static constexpr int count = 2;
};
template <>
struct EnumNames<Image::FillMethod> {
  static constexpr const char* const values[] = {"Horizontal", "Vertical", "Radial360"};
  static constexpr const char* const* names = values;
  static constexpr int count = 3;
};

}  // namespace wl
