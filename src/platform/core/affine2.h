#pragma once
// 2D affine transforms: object transforms, skeleton bones and whoever draws them.

#include "platform/core/math.h"

namespace wl {

/// A 2D affine transform: x' = a·x + c·y + tx, y' = b·x + d·y + ty. The columns (a, b) and
/// (c, d) are the images of the x and y axes. World space is y up; rotations are degrees,
/// counter-clockwise positive.
struct Affine2 {
  float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

  static constexpr Affine2 Identity() { return {}; }
  static constexpr Affine2 Translation(Vector2 t) { return {1, 0, 0, 1, t.x, t.y}; }
  static constexpr Affine2 Scale(float sx, float sy) { return {sx, 0, 0, sy, 0, 0}; }
  static Affine2 Rotation(float degrees);
  /// Translation · Rotation · Scale, the local transform of a bone or an object.
  static Affine2 FromTRS(Vector2 translation, float degrees, Vector2 scale);

  /// `this` applied after `o`: (A·B)(p) = A(B(p)).
  constexpr Affine2 operator*(const Affine2& o) const {
    return {a * o.a + c * o.b,       b * o.a + d * o.b,       a * o.c + c * o.d,
            b * o.c + d * o.d,       a * o.tx + c * o.ty + tx, b * o.tx + d * o.ty + ty};
  }
  constexpr Vector2 TransformPoint(Vector2 p) const {
    return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty};
  }
  /// Applies only the linear part (no translation), for directions and extents.
  constexpr Vector2 TransformVector(Vector2 v) const { return {a * v.x + c * v.y, b * v.x + d * v.y}; }
  constexpr float Determinant() const { return a * d - b * c; }
  constexpr Vector2 translation() const { return {tx, ty}; }
  /// The inverse map; a degenerate transform gives the identity.
  Affine2 Inverse() const;
};

/// The placement of a textured quad as a quad drawer without skew takes it (SDL_RenderCopyEx):
/// the image is mirrored horizontally first when `flipX`, then scaled to `size`, turned by
/// `rotation` about its centre and moved to `center`.
struct QuadPlacement {
  Vector2 center;
  Vector2 size;          ///< Width and height, never negative.
  float rotation = 0;    ///< Degrees, counter-clockwise in the space the transform maps to.
  bool flipX = false;
  /// The transform shears the quad, which a quad drawer cannot show; it is drawn as if the
  /// axes were perpendicular. Authored skeletons keep bone scales uniform to avoid it.
  bool skewed = false;
};

/// Decomposes a transform that maps the unit quad [-0.5, 0.5]² (image centre at the origin,
/// x right, y up) into a QuadPlacement. A mirroring transform (negative determinant) comes out
/// as `flipX` with a matching rotation, so no vertical flip is ever needed.
QuadPlacement DecomposeQuad(const Affine2& m);

}  // namespace wl
