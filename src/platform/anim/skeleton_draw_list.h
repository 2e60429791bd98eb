#pragma once
// Turns a posed SkeletonInstance into textured quads for the renderer, back to front.

#include <string_view>
#include <vector>

#include "platform/core/affine2.h"
#include "platform/anim/skeleton_instance.h"
#include "platform/core/math.h"

namespace wl {

/// One image to draw. To draw it with an SDL-style quad drawer through an orthographic camera
/// that maps world units to `k` pixels with y turned downwards: the destination rectangle is
/// `quad.size` × k around the camera's image of `quad.center`, the angle (clockwise, as SDL
/// wants) is -`quad.rotation`, and `quad.flipX` becomes SDL_FLIP_HORIZONTAL.
struct SkeletonDrawItem {
  /// Image resource path, e.g. "art/units/orc_grunt/head"; points into the SkeletonData,
  /// valid while the instance lives.
  std::string_view image;
  int slot = 0;
  /// Maps the unit quad [-0.5, 0.5]² (image centre at the origin, x right, y up) to world space.
  Affine2 transform;
  /// `transform` decomposed for quad drawers that cannot skew.
  QuadPlacement quad;
  /// Slot colour × animation × tint, to multiply into the image.
  Color color;
};

/// Clears `out` and appends one item per slot, in draw order, that shows an image and is not
/// fully transparent. `root` maps skeleton space to world space (the object's transform; a
/// negative x scale there mirrors like the instance's flip). Reusing `out` from frame to frame
/// allocates nothing once it has grown to the skeleton's slot count.
void BuildDrawList(const SkeletonInstance& instance, const Affine2& root, std::vector<SkeletonDrawItem>& out);

}  // namespace wl
