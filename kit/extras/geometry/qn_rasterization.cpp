/*
 * Walks lines, circles, triangles and collider boxes, and hands out cells or points one at a time.
 * The public functions for cells and colliders wrap the coroutines above them in generators, while
 * the triangle functions run at once and report through a callback. Cell walks keep their error
 * terms in 64-bit integers. Triangle sampling steps in floats, so it first checks that a step
 * really changes a coordinate.
 */
#include "kit/extras/geometry/qn_rasterization.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <limits>

#include "engine/base/format.h"
#include "engine/base/random.h"
#include "engine/physics/collider_3d.h"
#include "kit/extras/math/qn_math_helper.h"

namespace pomvel::QNRasterization {
namespace {

using QNMathHelper::MapIntoRange;

/// Differences of cell coordinates, and twice those, do not fit an `int`.
using Wide = std::int64_t;

// Widened before the subtraction: from the lowest `int` to the highest is 4294967295, which an
// `int` cannot hold.
Wide Distance(int from, int to) { return std::abs(Wide{to} - from); }

Cell NearestCell(Wide x, Wide y) { return {Truncate(static_cast<double>(x)), Truncate(static_cast<double>(y))}; }

void RequireUsableStep(float delta, std::array<Vec2, 3> corners) {
  // Written as a negation so that NaN is rejected too.
  if (!(delta > 0)) throw ArgumentError("delta <= 0");
  float largest = 0;
  for (const Vec2& corner : corners) largest = std::max({largest, std::abs(corner.x), std::abs(corner.y)});
  const float gapToNextFloat = std::nextafter(largest, std::numeric_limits<float>::infinity()) - largest;
  // A step of half the gap or less can round back to where it started, and the loops would not
  // advance. At 16777216 the next float is 2 away, so a `delta` of 1 is refused. An infinite
  // corner makes the gap NaN and is refused as well.
  if (!(delta > gapToNextFloat / 2))
    throw ArgumentError(Format("delta {0} is too small to step from {1}", delta, largest));
}

/// A level edge of a trapezoid.
struct Row {
  float y;
  float left;
  float right;

  static Row Between(Vec2 a, Vec2 b) { return b.x < a.x ? Row{b.y, b.x, a.x} : Row{a.y, a.x, b.x}; }
};

// Goes up from the bottom row, interpolating both ends. From a base of 0 to 4 at y = 0 to a tip at
// (2, 4), the row at y = 2 runs from 1 to 3; a `delta` of 1 samples it at 1, 2 and 3.
void FillTrapezoid(Row bottom, Row top, float delta, const SampleCallback& callback) {
  for (float y = bottom.y; y <= top.y; y += delta) {
    const float right = MapIntoRange(y, bottom.y, top.y, bottom.right, top.right);
    float x = MapIntoRange(y, bottom.y, top.y, bottom.left, top.left);
    // Interpolating between huge corners can overflow, and nothing steps on from infinity.
    for (; x <= right && x + delta != x; x += delta) callback(x, y);
  }
}

/// The rays that sample one collider.
class Probe {
 public:
  Probe(Ref<Collider3D> collider, float border) : collider_(collider) {
    const Bounds box = collider->WorldBounds();
    min = box.Min() - border;
    max = box.Max() + border;
    // Rays start at the near face of the grown box, so they need its depth plus the border on both
    // sides to reach the far face.
    depth_ = box.Size().z + 2 * border;
  }

  /// The coordinate that lies `step` of `steps` across the box.
  float Across(int axis, float step, float steps) const { return MapIntoRange(step, 0.f, steps, min[axis], max[axis]); }

  std::optional<RaycastHit> Cast(float x, float y) const {
    return collider_->Raycast({Vec3(x, y, min.z), Vec3(0, 0, 1)}, depth_);
  }

  Vec3 min;
  Vec3 max;

 private:
  Ref<Collider3D> collider_;
  float depth_;
};

// `error` weighs the two axes against each other, and one pass may step along both. From (0,0) to
// (3,1) it starts at 2 and yields (0,0), (1,0), (2,1), (3,1).
Generator<Cell> WalkLine(int x0, int y0, int x1, int y1) {
  const Wide dx = Distance(x0, x1);
  const Wide dy = Distance(y0, y1);
  const int stepX = x0 < x1 ? 1 : -1;
  const int stepY = y0 < y1 ? 1 : -1;
  Wide error = dx - dy;
  co_yield Cell(x0, y0);
  while (x0 != x1 || y0 != y1) {
    const Wide doubled = 2 * error;
    if (doubled > -dy) {
      error -= dy;
      x0 += stepX;
    }
    // The x step may just have reached the last cell. A y step from there would leave it, and the
    // loop ends only on that exact cell.
    if (doubled < dx && (x0 != x1 || y0 != y1)) {
      error += dx;
      y0 += stepY;
    }
    co_yield Cell(x0, y0);
  }
}

Generator<Cell> WalkSuperCoverLine(int x1, int y1, int x2, int y2) {
  const Wide dx = Distance(x1, x2);
  const Wide dy = Distance(y1, y2);
  const glm::ivec2 stepX(x2 < x1 ? -1 : 1, 0);
  const glm::ivec2 stepY(0, y2 < y1 ? -1 : 1);
  // Naming the longer axis lets one loop serve flat and steep lines. It moves along that axis on
  // every pass, so `major` passes reach the end, and equal cells yield just the first.
  const glm::ivec2 majorStep = dx >= dy ? stepX : stepY;
  const glm::ivec2 minorStep = dx >= dy ? stepY : stepX;
  const Wide major = std::max(dx, dy);
  const Wide minor = std::min(dx, dy);
  const auto cell = [](glm::ivec2 at) { return Cell(at.x, at.y); };

  glm::ivec2 at(x1, y1);
  co_yield cell(at);
  // `error` is the height within the current cell, in units where a cell is `2 * major` high; it
  // starts at the centre. Passing the top means a step along the minor axis.
  for (Wide taken = 0, error = major; taken < major; ++taken) {
    const Wide previousError = error;
    at += majorStep;
    error += 2 * minor;
    if (error > 2 * major) {
      at += minorStep;
      error -= 2 * major;
      // A diagonal step passes one side of the corner or the other, or right through it.
      if (error + previousError <= 2 * major) co_yield cell(at - minorStep);
      // Both tests hold when the sum is exactly `2 * major`, which is a pass through the corner.
      // From (0,0) to (1,1) this yields (1,0) and (0,1) before (1,1).
      if (error + previousError >= 2 * major) co_yield cell(at - majorStep);
    }
    co_yield cell(at);
  }
}

Generator<Cell> WalkCircle(int x0, int y0, int radius) {
  struct Span {
    Wide row;
    Wide halfWidth;
  };
  // Follows one eighth of the outline, from y = 0 to the diagonal, and mirrors it into four rows.
  // Radius 1 gives rows 1 and -1 with one cell apiece and row 0 twice with three. A negative
  // radius yields nothing.
  for (Wide x = radius, y = 0, error = 1 - x; x >= y;) {
    const Span spans[] = {{x, y}, {y, x}, {-y, x}, {-x, y}};
    for (const Span& span : spans) {
      for (Wide i = -span.halfWidth; i <= span.halfWidth; ++i) co_yield NearestCell(x0 + i, y0 + span.row);
    }
    ++y;
    if (error < 0) {
      error += 2 * y + 1;
    } else {
      --x;
      error += 2 * (y - x + 1);
    }
  }
}

Generator<Vec3> WalkColliderGrid(Ref<Collider3D> c, int countX, int countY, float border) {
  const Probe probe(c, border);
  // Without rows there is nothing to cast, so the test on `countY` saves running through all
  // columns.
  for (int column = 0; column < countX && countY > 0; ++column) {
    for (int row = 0; row < countY; ++row) {
      // Dividing by one less than the count puts the outer rays on the box's edges: three columns
      // lie at its left, middle and right.
      const auto hit = probe.Cast(probe.Across(0, column, countX - 1), probe.Across(1, row, countY - 1));
      if (hit) co_yield hit->point;
    }
  }
}

Generator<Vec3> WalkColliderSteps(Ref<Collider3D> c, float stepSize, float border) {
  const Probe probe(c, border);
  for (const float x : QNMathHelper::EnumValuesBetween(probe.min.x, probe.max.x, stepSize)) {
    for (const float y : QNMathHelper::EnumValuesBetween(probe.min.y, probe.max.y, stepSize)) {
      if (const auto hit = probe.Cast(x, y)) co_yield hit->point;
    }
  }
}

Generator<Vec3> WalkColliderAtRandom(Ref<Collider3D> c, int count, float border) {
  const Probe probe(c, border);
  for (int i = 0; i < count; ++i) {
    // Separate variables fix the order of the two draws, x before y; as arguments of one call
    // their order would be unspecified.
    const float x = probe.Across(0, RandomValue(), 1);
    const float y = probe.Across(1, RandomValue(), 1);
    if (const auto hit = probe.Cast(x, y)) co_yield hit->point;
  }
}

}  // namespace

Generator<Cell> Line(int x0, int y0, int x1, int y1) { return Generator<Cell>(WalkLine, x0, y0, x1, y1); }

Generator<Cell> BresenhamSuperCoverLine(int x1, int y1, int x2, int y2) {
  return Generator<Cell>(WalkSuperCoverLine, x1, y1, x2, y2);
}

Generator<Cell> CircleFilled(int x0, int y0, int radius) { return Generator<Cell>(WalkCircle, x0, y0, radius); }

void RasterTriangle2D(Vec2 v1, Vec2 v2, Vec2 v3, float delta, const SampleCallback& callback) {
  RequireUsableStep(delta, {v1, v2, v3});
  // Three swaps sort the corners by falling y, so `v1` ends up highest and `v3` lowest.
  if (v1.y < v2.y) Swap(v1, v2);
  if (v2.y < v3.y) Swap(v2, v3);
  if (v1.y < v2.y) Swap(v1, v2);

  if (v2.y == v3.y) {
    RasterTriangle2D_fillBottomFlatTriangle(v1, v2, v3, delta, callback);
  } else if (v1.y == v2.y) {
    RasterTriangle2D_fillTopFlatTriangle(v1, v2, v3, delta, callback);
  } else {
    // The point on the long side level with the middle corner. With corners (0,4), (5,1) and (4,0)
    // it is 0 + 4 * 0.75 = 3, so (3,1). The heights differ here, so the divisor is not zero.
    const Vec2 split(v1.x + (v3.x - v1.x) * ((v2.y - v1.y) / (v3.y - v1.y)), v2.y);
    RasterTriangle2D_fillBottomFlatTriangle(v1, v2, split, delta, callback);
    RasterTriangle2D_fillTopFlatTriangle(v2, split, v3, delta, callback);
  }
}

void RasterTriangle2D_fillBottomFlatTriangle(Vec2 v1, Vec2 v2, Vec2 v3, float delta, const SampleCallback& callback) {
  RequireUsableStep(delta, {v1, v2, v3});
  // The tip is passed as a row of no width, which lets both kinds of triangle share one fill.
  FillTrapezoid(Row::Between(v2, v3), Row::Between(v1, v1), delta, callback);
}

void RasterTriangle2D_fillTopFlatTriangle(Vec2 v1, Vec2 v2, Vec2 v3, float delta, const SampleCallback& callback) {
  RequireUsableStep(delta, {v1, v2, v3});
  FillTrapezoid(Row::Between(v3, v3), Row::Between(v1, v2), delta, callback);
}

Generator<Vec3> RasterColliderXYCount(Ref<Collider3D> c, int countX, int countY, float border) {
  return Generator<Vec3>(WalkColliderGrid, c, countX, countY, border);
}

Generator<Vec3> RasterColliderXYStep(Ref<Collider3D> c, float stepSize, float border) {
  return Generator<Vec3>(WalkColliderSteps, c, stepSize, border);
}

Generator<Vec3> RasterColliderXYRandom(Ref<Collider3D> c, int count, float border) {
  return Generator<Vec3>(WalkColliderAtRandom, c, count, border);
}

}  // namespace pomvel::QNRasterization
