#pragma once

#include <glm/glm.hpp>
#include <string_view>
#include <vector>

namespace pomvel::baker {

using glm::ivec2;
using glm::vec2;

/// An outline of lines and curves. As on the canvas, y points down and angles are clockwise degrees.
class Path {
 public:
  struct Step {
    enum Kind { kMove, kLine, kCurve, kClose } kind;
    vec2 to{}, control1{}, control2{};
  };

  Path& MoveTo(vec2 point);
  Path& LineTo(vec2 point);
  Path& CurveTo(vec2 control1, vec2 control2, vec2 point);
  Path& QuadTo(vec2 control, vec2 point);
  /// Continues along an ellipse, joined to what came before by a line.
  Path& ArcTo(vec2 centre, vec2 radii, float fromDegrees, float toDegrees);
  Path& Close();

  /// Both outlines. Where they run in opposite directions, the second cuts a hole.
  Path operator+(const Path& other) const;
  Path Moved(vec2 offset) const;
  Path Scaled(vec2 factor, vec2 centre = {0, 0}) const;
  Path Rotated(float degrees, vec2 centre = {0, 0}) const;

  const std::vector<Step>& Steps() const { return steps_; }

 private:
  Path Mapped(auto map) const;
  vec2 Current() const { return steps_.empty() ? vec2(0) : steps_.back().to; }

  std::vector<Step> steps_;
};

Path Rect(vec2 corner, vec2 size, float radius = 0);
Path Circle(vec2 centre, float radius);
Path Ellipse(vec2 centre, vec2 radii);
Path Arc(vec2 centre, float radius, float fromDegrees, float toDegrees);
Path Polyline(const std::vector<vec2>& points);
Path Polygon(const std::vector<vec2>& points);
/// A closed, smooth outline that runs just inside the polygon.
Path Blob(const std::vector<vec2>& points);
Path Star(vec2 centre, float outerRadius, float innerRadius, int points = 5);
/// Reads SVG path data made of the absolute commands M, L, H, V, Q, C and Z.
Path Svg(std::string_view data);

}  // namespace pomvel::baker
