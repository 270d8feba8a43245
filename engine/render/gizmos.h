#pragma once

#include <vector>

#include "engine/base/color.h"

namespace pomvel {

/// Lines in the world, drawn over the sprites for one frame. Call these from `OnCameraRendered`, or from
/// `OnDrawGizmos`, which is called in the editor only.
class Gizmos {
 public:
  struct Line {
    Vec3 from;
    Vec3 to;
    Color color;
  };

  /// For the shapes that follow.
  static void SetColor(Color color);

  static void DrawLine(Vec3 from, Vec3 to);
  static void DrawRay(Vec3 from, Vec3 direction) { DrawLine(from, from + direction); }
  static void DrawWireSphere(Vec3 center, float radius);
  static void DrawWireCube(Vec3 center, Vec3 size);
  /// The solid shapes are hatched.
  static void DrawSphere(Vec3 center, float radius);
  static void DrawCube(Vec3 center, Vec3 size);

  /// For whoever draws the frame: the lines since the last call. The colour goes back to white.
  static std::vector<Line> Take();
};

}  // namespace pomvel
