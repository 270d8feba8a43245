#include "kit/extras/geometry/delaunay.h"

#define GEOS_USE_ONLY_R_API
#include <geos_c.h>

#include <memory>
#include <string>

#include "engine/base/errors.h"

namespace pomvel {
namespace {

/// A GEOS context of its own, so that calls on different threads share nothing. It turns failures into exceptions.
class Triangulator {
 public:
  Triangulator() {
    const auto remember = [](const char* message, void* text) { *static_cast<std::string*>(text) = message; };
    GEOSContext_setErrorMessageHandler_r(context_, remember, &lastError_);
  }
  Triangulator(const Triangulator&) = delete;
  Triangulator& operator=(const Triangulator&) = delete;
  ~Triangulator() { GEOS_finish_r(context_); }

  std::vector<std::array<Vec2, 3>> Run(std::span<const Vec2> outline) {
    Geometry region = PolygonOf(outline);
    if (GEOSisValid_r(context_, region.get()) != 1) region = Own(GEOSMakeValid_r(context_, region.get()));
    const Geometry mesh = Own(GEOSConstrainedDelaunayTriangulation_r(context_, region.get()));

    std::vector<std::array<Vec2, 3>> triangles;
    for (int i = 0; i < GEOSGetNumGeometries_r(context_, mesh.get()); ++i) {
      triangles.push_back(CornersOf(GEOSGetGeometryN_r(context_, mesh.get(), i)));
    }
    return triangles;
  }

 private:
  struct Destroy {
    GEOSContextHandle_t context;
    void operator()(GEOSGeometry* geometry) const { GEOSGeom_destroy_r(context, geometry); }
  };
  using Geometry = std::unique_ptr<GEOSGeometry, Destroy>;

  template <class T>
  T* Checked(T* result) const {
    if (!result) throw Error("cannot triangulate: " + lastError_);
    return result;
  }

  Geometry Own(GEOSGeometry* geometry) const { return {Checked(geometry), {context_}}; }

  Geometry PolygonOf(std::span<const Vec2> outline) const {
    std::vector<glm::dvec2> ring(outline.begin(), outline.end());
    ring.push_back(outline.front());
    // Each of these takes over the one before.
    auto* points = Checked(GEOSCoordSeq_copyFromBuffer_r(context_, &ring.front().x, ring.size(), false, false));
    auto* shell = Checked(GEOSGeom_createLinearRing_r(context_, points));
    return Own(GEOSGeom_createPolygon_r(context_, shell, nullptr, 0));
  }

  std::array<Vec2, 3> CornersOf(const GEOSGeometry* triangle) const {
    const auto* ring = Checked(GEOSGeom_getCoordSeq_r(context_, Checked(GEOSGetExteriorRing_r(context_, triangle))));
    std::array<Vec2, 3> corners;
    for (unsigned i = 0; i < corners.size(); ++i) {
      glm::dvec2 corner;
      GEOSCoordSeq_getXY_r(context_, ring, i, &corner.x, &corner.y);
      corners[i] = corner;
    }
    return corners;
  }

  GEOSContextHandle_t context_ = GEOS_init_r();
  std::string lastError_;
};

}  // namespace

std::vector<std::array<Vec2, 3>> ConstrainedDelaunay(std::span<const Vec2> outline) {
  if (outline.size() < 3) return {};
  for (const Vec2& point : outline) {
    if (!std::isfinite(point.x) || !std::isfinite(point.y))
      throw ArgumentError("cannot triangulate an endless outline");
  }
  return Triangulator().Run(outline);
}

}  // namespace pomvel
