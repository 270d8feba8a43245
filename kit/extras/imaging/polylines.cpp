/*
 * Measures and repairs polylines: it finds nearest points, connects the ends of lines, and
 * untangles lines that cross themselves. The searches share `Cost`, and the joining of ends builds
 * on `FindNearest` by way of `NearestOnOtherLine`. The repairs reorder points within a line and
 * never add or remove any, so point indexes stay in range.
 */
#include "kit/extras/imaging/polylines.h"

#include <algorithm>
#include <limits>
#include <optional>

#include "engine/base/format.h"
#include "kit/extras/math/qn_math_helper.h"

namespace pomvel::QNImageVectorization {
namespace {

using QNMathHelper::GetWrapped;

constexpr float kFarthest = std::numeric_limits<float>::max();

bool SegmentsMeet(Vec2 a0, Vec2 a1, Vec2 b0, Vec2 b1) {
  return QNMathHelper::IntersectLines(a0, a1, b0, b1, true).has_value();
}

float Cost(Vec2 p, Vec2 q, const AdditionalDistance& additional) {
  return (additional ? additional(p, q) : 0) + glm::distance(q, p);
}

struct PointOfLine {
  int line = 0;
  int point = 0;
  float distance = kFarthest;
};

PointOfLine NearestOnOtherLine(std::span<const Line> lines, int ignored, Vec2 p) {
  PointOfLine nearest;
  for (int line = 0; line < std::ssize(lines); ++line) {
    // `FindNearest` answers 0 for an empty line too, which would then be read out of range.
    if (line == ignored || lines[line].empty()) continue;
    // A zero direction cancels the bonus for lying ahead, which leaves plain distance to decide.
    const int point = FindNearest(lines[line], p, Vec2(0));
    const float distance = glm::distance(p, lines[line][point]);
    if (distance < nearest.distance) nearest = {line, point, distance};
  }
  return nearest;
}

}  // namespace

std::string Connection::ToString() const {
  return Format("[Connection LIA={0} LIB{1} PIA={2} PIB{3}]", LineIndexA, LineIndexB, PointIndexA, PointIndexB);
}

int FindNearest(std::span<const Vec2> l, Vec2 p, Vec2 preferredDir, const AdditionalDistance& additionalDistanceFun) {
  int nearest = 0;
  float least = kFarthest;
  for (int i = 0; i < std::ssize(l); ++i) {
    // With `p` at (0,0) and direction (1,0), the point (0,1) scores 1 - 0 + 2 = 3 and (1.4,0)
    // scores 1 - 1 + 2.8 = 2.8, so the farther one wins. The direction should have length 1, or
    // the bonus grows with it.
    const float score = 1 - glm::dot(Normalized(l[i] - p), preferredDir) + 2 * Cost(p, l[i], additionalDistanceFun);
    // The strict comparison keeps the first of equal points, and a NaN score never wins.
    if (score < least) {
      least = score;
      nearest = i;
    }
  }
  return nearest;
}

QNTuple<int, int> FindLineInDist(std::span<const Line> lines, int ignoreThisLineIndex, Vec2 p) {
  const PointOfLine nearest = NearestOnOtherLine(lines, ignoreThisLineIndex, p);
  return {nearest.line, nearest.point};
}

std::vector<Connection> internal::ConnectEnds(std::span<const Line> lines, float maxDistance) {
  std::vector<Connection> connections;
  for (int k = 0; k < std::ssize(lines) && lines.size() > 1; ++k) {
    if (lines[k].empty()) continue;
    const PointOfLine start = NearestOnOtherLine(lines, k, lines[k].front());
    const PointOfLine end = NearestOnOtherLine(lines, k, lines[k].back());
    // On a tie between rivals the end wins. A line of one point is its own rival at equal
    // distance, and so gets one connection instead of two.
    const bool areRivals = start.line == end.line && start.point == end.point;
    const bool isStartNearer = start.distance < end.distance;
    if (start.distance < maxDistance && (!areRivals || isStartNearer)) {
      connections.push_back({k, start.line, 0, start.point});
    }
    if (end.distance < maxDistance && (!areRivals || !isStartNearer)) {
      connections.push_back({k, end.line, static_cast<int>(lines[k].size()) - 1, end.point});
    }
  }
  return connections;
}

int internal::CountNearest(std::span<const Vec2> l, Vec2 p, Vec2 preferredDir,
                           const AdditionalDistance& additionalDistanceFun) {
  Line ordered(l.begin(), l.end());
  const auto isAhead = [](float a, float b) { return std::weak_order(a, b) > 0; };  // An order even among NaNs.
  std::ranges::stable_sort(ordered, isAhead, [&](Vec2 q) { return glm::dot(q - p, preferredDir); });

  int count = 0;
  float least = kFarthest;
  for (const Vec2& q : ordered) {
    const float cost = Cost(p, q, additionalDistanceFun);
    // A tie leaves `least` as it was, so near ties are measured against the first of their run,
    // and the sorted order can affect the count. Costs of 5, 3, 3 count 1, 1, 2.
    if (std::abs(cost - least) <= QNMathHelper::kFloatEpsilon) {
      ++count;
    } else if (cost < least) {
      least = cost;
      count = 1;
    }
  }
  return count;
}

void internal::RemoveCrossings(Line& line) {
  const int count = static_cast<int>(line.size());
  if (count < 4) return;
  for (int i = 0; i < count; ++i) {
    for (int j = i + 2; j < count; ++j) {
      // Reversing points i + 1 to j replaces the two meeting segments with i to j and i + 1 to j +
      // 1. For (0,0), (1,1), (1,0), (0,1), segments 0 and 2 cross, and flipping points 1 to 2
      // gives (0,0), (1,0), (1,1), (0,1).
      if (SegmentsMeet(line[i], line[i + 1], line[j], GetWrapped(line, j + 1))) FlipPart(line, i + 1, j);
    }
  }
  // Exchanging the end points uncrosses the first and last segments. In a closed outline, where
  // both are equal, it changes nothing.
  if (SegmentsMeet(line[0], line[1], line[count - 1], line[count - 2])) std::swap(line.front(), line.back());
}

void internal::RemoveTwists(Line& line) {
  for (int k = 0; k + 1 < std::ssize(line); ++k) {
    // In (0,0), (2,1), (1,1), (3,0) the outer segments cross at (1.5,0.75). Swapping the middle
    // points gives (0,0), (1,1), (2,1), (3,0).
    if (SegmentsMeet(GetWrapped(line, k - 1), line[k], line[k + 1], GetWrapped(line, k + 2))) {
      std::swap(line[k], line[k + 1]);
    }
  }
}

void internal::FlipPart(Line& line, int a, int b) {
  // This comes before the range check, so an empty or backward range does nothing even when its
  // indexes are out of range.
  if (a >= b) return;
  if (a < 0 || b >= std::ssize(line)) throw IndexOutOfRangeError();
  std::reverse(line.begin() + a, line.begin() + b + 1);
}

bool internal::IsSegmentIntersectingLine(Vec2 a0, Vec2 a1, int lBegin, int lEnd, std::span<const Vec2> l) {
  // Segment i runs from point i to i + 1, so 1 and 3 test the segments 1-2 and 2-3. Bounds beyond
  // the line are clipped, and a line of fewer than two points has nothing to meet.
  for (int i = std::max(lBegin, 0); i < lEnd && i < std::ssize(l) - 1; ++i) {
    if (SegmentsMeet(a0, a1, l[i], l[i + 1])) return true;
  }
  return false;
}

}  // namespace pomvel::QNImageVectorization
