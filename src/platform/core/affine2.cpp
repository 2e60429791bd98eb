/*
 * Builds rotation and translate-rotate-scale matrices from degrees, takes a matrix apart into a
 * quad's placement, and inverts a matrix.
 */
#include "platform/core/affine2.h"

#include <cmath>

namespace wl {

Affine2 Affine2::Rotation(float degrees) {
  float r = degrees * kDeg2Rad;
  float cs = std::cos(r), sn = std::sin(r);
  return {cs, sn, -sn, cs, 0, 0};
}

Affine2 Affine2::FromTRS(Vector2 translation, float degrees, Vector2 scale) {
  float r = degrees * kDeg2Rad;
  float cs = std::cos(r), sn = std::sin(r);
  return {cs * scale.x, sn * scale.x, -sn * scale.y, cs * scale.y, translation.x, translation.y};
}

QuadPlacement DecomposeQuad(const Affine2& m) {
  QuadPlacement q;
  q.center = {m.tx, m.ty};
  float width = std::sqrt(m.a * m.a + m.b * m.b);
  float height = std::sqrt(m.c * m.c + m.d * m.d);
  q.size = {width, height};
  q.flipX = m.Determinant() < 0;
  // Mirrored: the x column is R·(-w, 0), so the rotation is that of the negated column.
  float ax = q.flipX ? -m.a : m.a;
  float ay = q.flipX ? -m.b : m.b;
  // A zero-width x column has no direction, so the angle then comes from the y column, which a
  // rotation by r turns to (-sin r, cos r).
  q.rotation = (width > 0) ? std::atan2(ay, ax) * kRad2Deg
                           : std::atan2(-m.c, m.d) * kRad2Deg;
  // The guard keeps the division below away from zero.
  if (width > 1e-9f && height > 1e-9f) {
    float cosAngle = (m.a * m.c + m.b * m.d) / (width * height);
    q.skewed = std::fabs(cosAngle) > 1e-3f;
  }
  return q;
}

Affine2 Affine2::Inverse() const {
  float det = Determinant();
  if (std::fabs(det) < 1e-12f) return {};
  float id = 1.0f / det;
  Affine2 r{d * id, -b * id, -c * id, a * id, 0, 0};
  // Undoing p' = L·p + t gives a translation of -(L⁻¹·t), so r's linear part must be filled in
  // first.
  r.tx = -(r.a * tx + r.c * ty);
  r.ty = -(r.b * tx + r.d * ty);
  return r;
}

}  // namespace wl
