#pragma once

#include <algorithm>
#include <cstdint>
#include <deque>

#include "engine/base/color.h"
#include "engine/base/generator.h"
#include "engine/render/gizmos.h"
#include "kit/extras/math/qn_math_helper.h"
#include "kit/extras/math/qn_spline.h"

namespace pomvel {

/// A smooth path through points in time, such as the recent positions of a remote player. Each point carries a `T` of
/// the caller's. Whatever needs a point throws `IndexOutOfRangeError` while there is none.
template <class T>
class QNHermitePathAndTime {
 public:
  struct PointInTime {
    float Time;
    Vec3 Point;
    T Param;
  };

  float TimeBegin() const { return At(0).Time; }
  float TimeEnd() const { return At(Last()).Time; }

  /// Points may come out of order, but one before `TimeBegin` throws `IndexOutOfRangeError`.
  void AddPointInTime(float time, Vec3 point, T param) {
    const int place = points.empty() ? 0 : FindIndexOfBiggestTimeLowerThan(time) + 1;
    points.insert(points.begin() + place, {time, point, std::move(param)});
    ++changes_;
  }

  /// Always leaves enough points to interpolate between.
  void SafeRemovePointsBefore(float time) {
    for (; points.size() > kFewestKept && TimeBegin() < time; ++changes_) points.pop_front();
  }

  /// The path rests at its ends before `TimeBegin` and after `TimeEnd`.
  Vec3 GetPointAt(float time) const {
    if (points.size() == 1 || time <= TimeBegin()) return At(0).Point;
    if (time >= TimeEnd()) return At(Last()).Point;
    const int i = FindIndexOfBiggestTimeLowerThan(time);
    return Curve(i - 1, i, i + 1, i + 2, QNMathHelper::MapIntoRange(time, At(i).Time, At(i + 1).Time, 0.f, 1.f));
  }

  /// The start of a stretch that holds `time`, ends included, or the last point when `time` is after it.
  int FindIndexOfBiggestTimeLowerThan(float time) const {
    if (TimeEnd() < time) return Last();
    for (int low = 0, high = Last(); low <= high;) {
      const int middle = low + (high - low) / 2;
      if (At(middle).Time <= time && time <= At(middle + 1).Time) return middle;
      if (At(middle).Time < time) {
        low = middle + 1;
      } else {
        high = middle - 1;
      }
    }
    throw IndexOutOfRangeError();
  }

  PointInTime GetClampedAtIndex(int i) const { return At(i); }

  /// The walk throws `InvalidOperationError` when the path changes under it.
  Generator<PointInTime> EnumPoints() const { return Generator<PointInTime>(&QNHermitePathAndTime::WalkPoints, this); }

  /// Gizmos: `steps` lines for each stretch, and a sphere at each point.
  void DrawDebug(int steps, float radius, Color lineColor, Color /*textColor*/) const {
    if (points.size() < 2) return;
    Gizmos::SetColor(lineColor);
    for (int i = 0; i <= Last(); ++i) {
      DrawDebugStep(i - 1, i, i + 1, i + 2, steps);
      Gizmos::DrawSphere(points[i].Point, radius);
    }
  }

  /// The stretch from point `i1` to point `i2`.
  void DrawDebugStep(int i0, int i1, int i2, int i3, int steps) const {
    const auto after = [&](int step) {
      return Curve(i0, i1, i2, i3, static_cast<float>(step) / static_cast<float>(steps));
    };
    for (int step = 0; step < steps; ++step) Gizmos::DrawLine(after(step), after(step + 1));
  }

 private:
  Generator<PointInTime> WalkPoints() const {
    const std::uint64_t changesAtStart = changes_;
    for (int i = 0; i <= Last(); ++i) {
      co_yield points[i];
      if (changes_ != changesAtStart) throw InvalidOperationError("the path changed while it was enumerated");
    }
  }

  static constexpr std::size_t kFewestKept = 5;

  int Last() const { return static_cast<int>(points.size()) - 1; }

  const PointInTime& At(int i) const {
    if (points.empty()) throw IndexOutOfRangeError();
    return points[std::clamp(i, 0, Last())];
  }

  Vec3 Curve(int i0, int i1, int i2, int i3, float mu) const {
    return QNSpline::HermiteInterpolate(At(i0).Point, At(i1).Point, At(i2).Point, At(i3).Point, mu, 0, 0);
  }

  std::deque<PointInTime> points;  // In order of time.
  std::uint64_t changes_ = 0;
};

}  // namespace pomvel
