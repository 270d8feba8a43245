// Random outlines, checked against measures that owe nothing to the code under test.

#include <geos_c.h>
#include <gtest/gtest.h>

#include "engine/base/random.h"
#include "kit/extras/geometry/qn_polygon_math.h"

namespace pomvel::QNPolygonMath {
namespace {

using Outline = std::vector<Vec2>;

// Starting from the last point closes the outline, so an empty one must not come in. Keeping the
// previous point in double carries the products out in double, and the absolute value makes the
// winding irrelevant. For the unit square the terms are 0, 0, 1 and 1, which gives 2 / 2 = 1.
double ShoelaceArea(const Outline& outline) {
  double doubled = 0;
  glm::dvec2 previous = outline.back();
  for (const Vec2& point : outline) {
    doubled += previous.x * point.y - point.x * previous.y;
    previous = point;
  }
  return std::abs(doubled) / 2;
}

// Piece areas count as positive, so overlapping pieces raise the total instead of cancelling out.
double TotalArea(const auto& polygons) {
  double total = 0;
  for (const auto& polygon : polygons) total += ShoelaceArea(polygon->Points);
  return total;
}

class GeometryReference : public testing::Test {
 protected:
  ~GeometryReference() override { GEOS_finish_r(geos_); }

  float Between(float min, float max) { return min + (max - min) * static_cast<float>(random_.NextDouble()); }
  // Braces evaluate from left to right, so x is drawn before y and the seeded sequence stays the
  // same everywhere.
  Vec2 PointWithin(float reach) { return {Between(-reach, reach), Between(-reach, reach)}; }

  Outline Scatter(int count, float reach) {
    Outline points(count);
    for (Vec2& point : points) point = PointWithin(reach);
    return points;
  }

  /// Random points, with crossings undone until none is left: full of bays and spirals.
  Outline SimpleOutline(int count) {
    Outline outline = Scatter(count, 10);
    // A product below zero puts c and d on opposite sides of the line through a and b. A point
    // exactly on that line gives zero and does not count.
    const auto straddles = [](Vec2 a, Vec2 b, Vec2 c, Vec2 d) {
      return ConvexHull_turn(a, b, c) * ConvexHull_turn(a, b, d) < 0;
    };
    // The flag is read and cleared at once, so another pass runs only after a reversal. Each
    // reversal swaps two crossing edges for two with a shorter sum, so the loop cannot go round in
    // circles.
    for (bool isTangled = true; std::exchange(isTangled, false);) {
      for (int i = 0; i < count; ++i) {
        for (int j = i + 2; j < count; ++j) {
          const Vec2 a = outline[i], b = outline[i + 1], c = outline[j], d = outline[(j + 1) % count];
          if (!straddles(a, b, c, d) || !straddles(c, d, a, b)) continue;
          // Reversing points i + 1 to j replaces the edges a-b and c-d by a-c and b-d, which no
          // longer cross.
          std::reverse(outline.begin() + i + 1, outline.begin() + j + 1);
          isTangled = true;
        }
      }
    }
    return outline;
  }

  /// Columns of random whole heights, with a point at every unit of their floor and roofs: many in a row.
  Outline Skyline(int columns) {
    Outline outline;
    // The floor runs from right to left and the roofs back from left to right. Neighbours of equal
    // height repeat a point, so the outlines include duplicates too.
    for (int x = columns; x >= 0; --x) outline.emplace_back(x, 0);
    for (int x = 0; x < columns; ++x) {
      const int height = random_.Next(1, 4);
      outline.insert(outline.end(), {Vec2(x, height), Vec2(x + 1, height)});
    }
    return outline;
  }

  // The deleter carries its own copy of the context handle, so the result must go before the
  // fixture finishes that context.
  auto Own(GEOSGeometry* geometry) const {
    const auto destroy = [geos = geos_](GEOSGeometry* owned) { GEOSGeom_destroy_r(geos, owned); };
    return std::unique_ptr<GEOSGeometry, decltype(destroy)>(geometry, destroy);
  }

  /// The area that the hull of the points shares with the rectangle.
  double GeosArea(const Outline& points, const Rect& rect) const {
    const std::vector<glm::dvec2> chain(points.begin(), points.end());
    // The line string takes over the coordinate sequence, so only the line needs an owner here.
    const auto line =
        Own(GEOSGeom_createLineString_r(geos_, GEOSCoordSeq_copyFromBuffer_r(geos_, &chain[0].x, chain.size(), 0, 0)));
    const auto hull = Own(GEOSConvexHull_r(geos_, line.get()));
    const auto box = Own(GEOSGeom_createRectangle_r(geos_, rect.x, rect.y, rect.Max().x, rect.Max().y));
    // If no area gets written, -1 stays and cannot pass for a real one.
    double area = -1;
    GEOSArea_r(geos_, Own(GEOSIntersection_r(geos_, hull.get(), box.get())).get(), &area);
    return area;
  }

  // GoogleTest builds a new fixture for each test, so the fixed seed repeats the same outlines on
  // every run.
  Random random_{2024};
  GEOSContextHandle_t geos_ = GEOS_init_r();
};

TEST_F(GeometryReference, TrianglesAddUpToTheirOutline) {
  for (int round = 0; round < 400; ++round) {
    const Polygon polygon(round % 4 == 0 ? Skyline(random_.Next(1, 12)) : SimpleOutline(random_.Next(4, 40)));
    SCOPED_TRACE(polygon.ToString());
    const Triangles triangles = polygon.Triangulate();
    // A gap and an overlap of equal size would cancel in the sum, hence the further check that
    // each triangle's position lies inside the outline.
    ASSERT_NEAR(TotalArea(triangles), ShoelaceArea(polygon.Points), 1e-6);
    for (const auto& triangle : triangles) {
      ASSERT_TRUE(SimplePolygonContainsPoint(polygon.Points, triangle->EnclosingSpherePosition));
    }
  }
}

TEST_F(GeometryReference, HullsAgreeWithGeos) {
  for (int round = 0; round < 200; ++round) {
    const Outline points = Scatter(random_.Next(4, 30), 10);
    // The rectangle reaches from -10 to 10 both ways, which covers all scattered points and leaves
    // the hull uncut.
    ASSERT_NEAR(ShoelaceArea(ConvexHull(points, 1e-4f)), GeosArea(points, {-10, -10, 20, 20}), 1e-4);
  }
}

TEST_F(GeometryReference, ClippedAreasAgreeWithGeos) {
  for (int round = 0; round < 300; ++round) {
    const Outline hull = ConvexHull(Scatter(random_.Next(4, 30), 10), 1e-4f);
    const Vec2 corner = PointWithin(10) - 3.f;
    const Rect rect{corner.x, corner.y, Between(1, 15), Between(1, 15)};
    // Even rounds allow one step and odd ones 1000. Both must give the same area, however many
    // pieces come back.
    const int maxSteps = round % 2 == 0 ? 1 : 1000;
    ASSERT_NEAR(TotalArea(IntersectPolygonWithAABB(hull, rect, 0.001f, maxSteps)), GeosArea(hull, rect), 0.01) << round;
  }
}

}  // namespace
}  // namespace pomvel::QNPolygonMath
