/*
 * Turns dimensions into triangle meshes in one of two ways. Box, Taper, Slab, Prism and Vault
 * reduce to two matching outlines, which Loft joins and AddFace splits into flat-shaded triangles.
 * The round shapes hand an outline of radius and height to Lathe, which spins it and blends
 * normals across gentle bends. Loft needs anticlockwise outlines and Lathe needs them from the
 * bottom up, or faces point inwards.
 */
#include "tools/baker/world/modeller/solids.h"

#include <algorithm>
#include <cmath>

namespace pomvel::baker {
namespace {

/// Faces that meet at a smaller angle than this cosine's are shaded as one curved surface.
constexpr float kSmoothCosine = 0.8f;

vec2 Direction(float degrees) { return {std::cos(glm::radians(degrees)), std::sin(glm::radians(degrees))}; }

// Gives steps + 1 points with both ends included, so a full circle ends on a repeat of its first
// point.
std::vector<vec2> Curve(vec2 centre, vec2 radii, float fromDegrees, float toDegrees, int steps) {
  std::vector<vec2> points;
  for (int i = 0; i <= steps; ++i)
    points.push_back(centre + radii * Direction(glm::mix(fromDegrees, toDegrees, float(i) / steps)));
  return points;
}

/// Small things need few facets, and trains are drawn a thousand times.
int StepsPerQuarter(float radius) { return std::clamp(int(std::ceil(7 * std::sqrt(radius))), 3, 12); }

/// A flat convex face, anticlockwise from outside. Patterns lie level on it and run up its slope.
void AddFace(Mesh& mesh, const std::vector<vec3>& corners) {
  vec3 normal(0);
  // The sum points along the normal and is twice as long as the face's area, wherever the origin
  // lies.
  for (size_t i = 0; i < corners.size(); ++i) normal += glm::cross(corners[i], corners[(i + 1) % corners.size()]);
  // A face without area has no normal. Such faces arise where an outline repeats a corner, as in a
  // Vault without walls.
  if (glm::length(normal) < 1e-6f) return;
  normal = glm::normalize(normal);
  // On a level face the cross product with z would vanish, so x is taken instead.
  const vec3 across = std::abs(normal.z) > 0.999f ? vec3(1, 0, 0) : glm::normalize(glm::cross({0, 0, 1}, normal));
  const vec3 up = glm::cross(normal, across);
  // A fan from the first corner, which covers the face properly only if it is convex.
  for (size_t i = 2; i < corners.size(); ++i) {
    for (vec3 corner : {corners[0], corners[i - 1], corners[i]}) {
      mesh.push_back({corner, normal, {glm::dot(corner, across), glm::dot(corner, up)}});
    }
  }
}

/// Joins two outlines with as many corners each, and closes both ends.
Model Loft(std::vector<vec3> from, const std::vector<vec3>& to, const Material& material) {
  Mesh mesh;
  // Corners are paired by index, and both outlines must run anticlockwise as seen from the side of
  // the second.
  for (size_t i = 0; i < from.size(); ++i) {
    const size_t next = (i + 1) % from.size();
    AddFace(mesh, {from[i], from[next], to[next], to[i]});
  }
  AddFace(mesh, to);
  std::ranges::reverse(from);
  AddFace(mesh, from);
  return {std::move(mesh), material};
}

std::vector<vec3> Rectangle(vec2 size, float z) {
  const vec2 half = size / 2.f;
  return {{-half.x, -half.y, z}, {half.x, -half.y, z}, {half.x, half.y, z}, {-half.x, half.y, z}};
}

/// The outward normal of an outline's edge at one of its ends, blended with that of the edge beyond if the bend is
/// gentle.
vec2 EdgeNormal(const std::vector<vec2>& outline, size_t edge, size_t beyond) {
  const auto normal = [&](size_t i) {
    return glm::normalize(vec2(outline[i + 1].y - outline[i].y, outline[i].x - outline[i + 1].x));
  };
  // For the first edge, edge - 1 wraps round to the largest size_t and fails the bounds test, as
  // does the index past the last edge. The test must come first, as normal(beyond) would read
  // outside the outline.
  const bool smooth = beyond < outline.size() - 1 && glm::dot(normal(edge), normal(beyond)) > kSmoothCosine;
  return smooth ? glm::normalize(normal(edge) + normal(beyond)) : normal(edge);
}

}  // namespace

Model Box(vec3 size, const Material& material) { return Taper(size, size, material); }

Model Taper(vec3 size, vec2 top, const Material& material) {
  return Loft(Rectangle(size, 0), Rectangle(top, size.z), material);
}

Model Slab(vec3 size, float radius, const Material& material) {
  std::vector<vec3> bottom, top;
  // Rectangle starts at the corner with the least x and y, whose arc runs from 180 to 270 degrees.
  // Each further corner takes the next quarter, and the gaps between arcs become the straight
  // sides.
  float degrees = 180;
  for (vec3 centre : Rectangle(vec2(size) - 2 * radius, 0)) {
    for (vec2 point : Curve(centre, vec2(radius), degrees, degrees + 90, StepsPerQuarter(radius))) {
      bottom.emplace_back(point, 0);
      top.emplace_back(point, size.z);
    }
    degrees += 90;
  }
  return Loft(bottom, top, material);
}

Model Prism(const std::vector<vec2>& outline, float length, const Material& material) {
  std::vector<vec3> back, front;
  for (vec2 point : outline) {
    back.emplace_back(-length / 2, point);
    front.emplace_back(length / 2, point);
  }
  return Loft(back, front, material);
}

Model Vault(vec3 size, const Material& material) {
  // With a depth of 2, a height of 3 gives walls of 2 and a rise of 1, while a height of .5
  // flattens the arch to a rise of .5.
  const float radius = size.y / 2, rise = std::min(radius, size.z);
  std::vector<vec2> outline = Curve({0, size.z - rise}, {radius, rise}, 0, 180, 2 * StepsPerQuarter(radius));
  outline.insert(outline.end(), {{-radius, 0}, {radius, 0}});
  return Prism(outline, size.x, material);
}

Model Lathe(const std::vector<vec2>& outline, const Material& material) {
  // Sets the number of facets for the whole height. With a radius of 1 and a pattern size of .5,
  // 12.57 repeats round to 13 and girth becomes 6.5.
  const float widest = std::ranges::max(outline, {}, [](vec2 point) { return point.x; }).x;
  // A whole number of repeats, so that the pattern has no seam.
  const float girth = material.size * std::max(1.f, std::round(glm::radians(360.f) * widest / material.size));
  const std::vector<vec2> spokes = Curve({0, 0}, {1, 1}, 0, 360, 4 * StepsPerQuarter(widest));
  Mesh mesh;
  float climbed = 0;
  for (size_t edge = 0; edge + 1 < outline.size(); ++edge) {
    const vec2 normals[] = {EdgeNormal(outline, edge, edge - 1), EdgeNormal(outline, edge, edge + 1)};
    const float length = glm::distance(outline[edge], outline[edge + 1]);
    const auto vertex = [&](size_t spoke, int end) {
      const vec2 point = outline[edge + end], normal = normals[end];
      return Vertex{{spokes[spoke] * point.x, point.y},
                    {spokes[spoke] * normal.x, normal.y},
                    {girth * spoke / (spokes.size() - 1), climbed + end * length}};
    };
    for (size_t i = 0; i + 1 < spokes.size(); ++i) {
      // Where one end of the edge lies on the axis, one triangle of the quad has no area and is
      // left out.
      if (outline[edge].x > 1e-4f) mesh.insert(mesh.end(), {vertex(i, 0), vertex(i + 1, 0), vertex(i + 1, 1)});
      if (outline[edge + 1].x > 1e-4f) mesh.insert(mesh.end(), {vertex(i, 0), vertex(i + 1, 1), vertex(i, 1)});
    }
    climbed += length;
  }
  return {std::move(mesh), material};
}

Model Cylinder(float radius, float height, const Material& material) {
  return Lathe({{0, 0}, {radius, 0}, {radius, height}, {0, height}}, material);
}

Model Cone(float radius, float height, const Material& material) {
  return Lathe({{0, 0}, {radius, 0}, {radius / 2, height / 2}, {0, height}}, material);
}

// The outline starts at the rim, not on the axis, so the dome is open underneath.
Model Dome(float radius, float height, const Material& material) {
  return Lathe(Curve({0, 0}, {radius, height}, 0, 90, StepsPerQuarter(radius)), material);
}

Model Ball(float radius, const Material& material) {
  return Lathe(Curve({0, 0}, vec2(radius), -90, 90, 2 * StepsPerQuarter(radius)), material);
}

Model Torus(float radius, float thickness, const Material& material) {
  return Lathe(Curve({radius, 0}, vec2(thickness), -90, 270, 4 * StepsPerQuarter(thickness)), material);
}

Model Disc(float radius, float thickness, const Material& material) {
  return Cylinder(radius, thickness, material).Up(-thickness / 2).Rolled(90);
}

Model Rod(vec3 from, vec3 to, float radius, const Material& material) {
  const vec3 span = to - from;
  // Pitch is the angle from upright and turn is the heading: a span of (1, 0, 1) gives 45 and 0
  // degrees. The move comes last, so that the rod turns about its own start.
  return Cylinder(radius, glm::length(span), material)
      .Pitched(glm::degrees(std::atan2(glm::length(vec2(span)), span.z)))
      .Turned(glm::degrees(std::atan2(span.y, span.x)))
      .At(from.x, from.y, from.z);
}

}  // namespace pomvel::baker
