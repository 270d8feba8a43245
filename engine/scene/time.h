#pragma once

#include <cstdint>
#include <functional>

namespace pomvel {

/// The running game's clocks, in seconds since it started. All but `RealNow` stand still within a frame.
class Time {
 public:
  static constexpr float kPhysicsStep = 0.02f;

  /// Scaled time, which waits and delayed calls count in.
  static double Now();
  /// The last frame's duration in scaled time.
  static float Delta();
  /// `Delta` with its jitter evened out.
  static float SmoothDelta();
  static float UnscaledDelta();
  static double RealNow();
  /// 1 in the first frame.
  static std::int64_t Frame();

  static float Scale();
  static void SetScale(float scale);

 private:
  friend class Engine;

  /// Without a source of real time, real time is the sum of the frames.
  static void Start(std::function<double()> realTime);
  static void BeginFrame(double duration);
};

}  // namespace pomvel
