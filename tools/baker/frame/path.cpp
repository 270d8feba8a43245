/*
 * Builds outlines as a list of move, line, curve and close steps. Arcs and quadratic curves are
 * turned into cubic ones, so a reader of the steps meets no other kind of curve. The shape
 * functions chain these calls, the transforms return a changed copy, and Svg feeds parsed text
 * into the same calls.
 */
#include "tools/baker/frame/path.h"

#include <charconv>
#include <cmath>
#include <stdexcept>
#include <string>

namespace pomvel::baker {
namespace {

vec2 Direction(float degrees) { return {std::cos(glm::radians(degrees)), std::sin(glm::radians(degrees))}; }

}  // namespace

Path& Path::MoveTo(vec2 point) {
  steps_.push_back({Step::kMove, point});
  return *this;
}

Path& Path::LineTo(vec2 point) {
  // The first point of an empty path becomes a move, which lets shapes start with LineTo or ArcTo.
  steps_.push_back({steps_.empty() ? Step::kMove : Step::kLine, point});
  return *this;
}

Path& Path::CurveTo(vec2 control1, vec2 control2, vec2 point) {
  steps_.push_back({Step::kCurve, point, control1, control2});
  return *this;
}

Path& Path::QuadTo(vec2 control, vec2 point) {
  // A quadratic curve equals the cubic whose controls lie two thirds of the way from each end to
  // its control point.
  return CurveTo(glm::mix(Current(), control, 2.f / 3), glm::mix(point, control, 2.f / 3), point);
}

Path& Path::ArcTo(vec2 centre, vec2 radii, float fromDegrees, float toDegrees) {
  LineTo(centre + radii * Direction(fromDegrees));
  // A cubic only approximates an arc, and does so well for short ones, hence pieces of at most 90
  // degrees: 0 to 270 makes three. Equal angles make none and leave just the line to the start.
  const int pieces = int(std::ceil(std::abs(toDegrees - fromDegrees) / 90));
  for (int i = 0; i < pieces; ++i) {
    const float sweep = (toDegrees - fromDegrees) / pieces, from = fromDegrees + i * sweep, to = from + sweep;
    // About 0.5523 of the radius for a quarter turn. It takes the sign of the sweep, so arcs can
    // also run backwards.
    const float handle = 4.f / 3 * std::tan(glm::radians(sweep) / 4);
    CurveTo(centre + radii * (Direction(from) + handle * Direction(from + 90)),
            centre + radii * (Direction(to) - handle * Direction(to + 90)), centre + radii * Direction(to));
  }
  return *this;
}

Path& Path::Close() {
  steps_.push_back({Step::kClose, Current()});
  return *this;
}

Path Path::operator+(const Path& other) const {
  Path both = *this;
  both.steps_.insert(both.steps_.end(), other.steps_.begin(), other.steps_.end());
  return both;
}

Path Path::Mapped(auto map) const {
  Path mapped = *this;
  for (Step& step : mapped.steps_) step = {step.kind, map(step.to), map(step.control1), map(step.control2)};
  return mapped;
}

Path Path::Moved(vec2 offset) const {
  return Mapped([&](vec2 point) { return point + offset; });
}

Path Path::Scaled(vec2 factor, vec2 centre) const {
  return Mapped([&](vec2 point) { return centre + (point - centre) * factor; });
}

Path Path::Rotated(float degrees, vec2 centre) const {
  // The columns are where the x and y axes land. At 90 degrees (1, 0) goes to (0, 1), which is
  // clockwise as y points down.
  const glm::mat2 turn(Direction(degrees), Direction(degrees + 90));
  return Mapped([&](vec2 point) { return centre + turn * (point - centre); });
}

Path Rect(vec2 corner, vec2 size, float radius) {
  // A radius above half the shorter side is cut to that half: 10 by 4 with radius 5 gets 2.
  const vec2 radii(std::min({radius, size.x / 2, size.y / 2}));
  const vec2 low = corner + radii, high = corner + size - radii;
  return Path()
      .ArcTo(low, radii, 180, 270)
      .ArcTo({high.x, low.y}, radii, 270, 360)
      .ArcTo(high, radii, 0, 90)
      .ArcTo({low.x, high.y}, radii, 90, 180)
      .Close();
}

Path Circle(vec2 centre, float radius) { return Ellipse(centre, vec2(radius)); }

Path Ellipse(vec2 centre, vec2 radii) { return Path().ArcTo(centre, radii, 0, 360).Close(); }

Path Arc(vec2 centre, float radius, float fromDegrees, float toDegrees) {
  return Path().ArcTo(centre, vec2(radius), fromDegrees, toDegrees);
}

Path Polyline(const std::vector<vec2>& points) {
  Path path;
  for (vec2 point : points) path.LineTo(point);
  return path;
}

Path Polygon(const std::vector<vec2>& points) { return Polyline(points).Close(); }

Path Blob(const std::vector<vec2>& points) {
  Path path;
  // The points serve as controls, and the curves meet in the middle of the sides, where both
  // follow the side's direction, so no corner shows. There must be at least one point, as an empty
  // vector has no front or back.
  path.MoveTo((points.back() + points.front()) / 2.f);
  for (size_t i = 0; i < points.size(); ++i)
    path.QuadTo(points[i], (points[i] + points[(i + 1) % points.size()]) / 2.f);
  return path.Close();
}

Path Star(vec2 centre, float outerRadius, float innerRadius, int points) {
  Path path;
  for (int i = 0; i < 2 * points; ++i) {
    // -90 degrees is straight up. Five points give ten corners, 36 degrees apart, the even ones on
    // the outer radius.
    path.LineTo(centre + (i % 2 ? innerRadius : outerRadius) * Direction(180.f * i / points - 90));
  }
  return path.Close();
}

Path Svg(std::string_view data) {
  const char *next = data.data(), *end = next + data.size();
  const auto more = [&] {
    while (next != end && (*next == ' ' || *next == ',' || *next == '\n')) ++next;
    return next != end;
  };
  const auto fail = [&] { throw std::invalid_argument("Bad path data: " + std::string(data)); };
  const auto number = [&] {
    more();
    float value = 0;
    const auto [rest, error] = std::from_chars(next, end, value);
    if (error != std::errc()) fail();
    next = rest;
    return value;
  };
  // Braces evaluate from left to right, so x is read before y. Function arguments have no such
  // order, which is why the branches below read the controls into variables first.
  const auto point = [&] { return vec2{number(), number()}; };

  Path path;
  // A command repeats for as long as numbers follow it.
  for (char command = 0; more();) {
    // Digits, minus signs and decimal points sort before 'A', so a number leaves the last command
    // in force.
    if (*next >= 'A') command = *next++;
    if (command == 'M') {
      path.MoveTo(point());
      command = 'L';
    } else if (command == 'Z') {
      path.Close();
      // A number straight after Z has no command to repeat and ends in fail().
      command = 0;
    } else if (path.Steps().empty()) {
      fail();
    } else if (command == 'L') {
      path.LineTo(point());
    } else if (command == 'H') {
      path.LineTo({number(), path.Steps().back().to.y});
    } else if (command == 'V') {
      path.LineTo({path.Steps().back().to.x, number()});
    } else if (command == 'Q') {
      const vec2 control = point();
      path.QuadTo(control, point());
    } else if (command == 'C') {
      const vec2 control1 = point(), control2 = point();
      path.CurveTo(control1, control2, point());
    } else {
      fail();
    }
  }
  return path;
}

}  // namespace pomvel::baker
