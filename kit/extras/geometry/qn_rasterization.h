#pragma once

#include <functional>
#include <utility>

#include "engine/base/generator.h"
#include "engine/base/math.h"
#include "engine/base/ref.h"
#include "kit/core/qn_tuple.h"

namespace pomvel {
class Collider3D;
}

/// Turns shapes into grid cells and sample points.
namespace pomvel::QNRasterization {

/// x and y.
using Cell = QNTuple<int, int>;
using SampleCallback = std::function<void(float x, float y)>;

/// Bresenham's line from the first cell to the second, with diagonal steps.
Generator<Cell> Line(int x0, int y0, int x1, int y1);
/// Every cell that the segment between the two cells' centres touches, if only at a corner.
Generator<Cell> BresenhamSuperCoverLine(int x1, int y1, int x2, int y2);
/// Row by row, and some cells more than once. Those beyond the range of `int` are moved to its edge.
Generator<Cell> CircleFilled(int x0, int y0, int radius);

/// Samples a triangle on rows `delta` apart, at points `delta` apart; the row of its middle corner may come twice.
/// Throws `ArgumentError` when `delta` is not positive, or too small to move the corners' coordinates.
void RasterTriangle2D(Vec2 v1, Vec2 v2, Vec2 v3, float delta, const SampleCallback& callback);
/// `v1` is the top, above the level edge from `v2` to `v3`.
void RasterTriangle2D_fillBottomFlatTriangle(Vec2 v1, Vec2 v2, Vec2 v3, float delta, const SampleCallback& callback);
/// `v3` is the bottom, below the level edge from `v1` to `v2`.
void RasterTriangle2D_fillTopFlatTriangle(Vec2 v1, Vec2 v2, Vec2 v3, float delta, const SampleCallback& callback);

// These cast rays along +z through the collider's box, grown by `border`, and yield where they hit the collider.

/// On a grid that spans the box, column by column.
Generator<Vec3> RasterColliderXYCount(Ref<Collider3D> c, int countX, int countY, float border);
Generator<Vec3> RasterColliderXYStep(Ref<Collider3D> c, float stepSize, float border);
/// `count` rays; a miss is not made up for.
Generator<Vec3> RasterColliderXYRandom(Ref<Collider3D> c, int count, float border);

template <class T>
void Swap(T& a, T& b) {
  std::swap(a, b);
}

}  // namespace pomvel::QNRasterization
