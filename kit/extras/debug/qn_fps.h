#pragma once

/// A frame-rate meter on scaled time. It counts only the frames in which it is asked, and starts over every 30 of them.
namespace pomvel::QNFps {

/// Counts this frame, once however often it is called, and returns `AvgFps`.
float CalculateFps();

/// The mean rate since the meter last started over.
float AvgFps();
/// The extremes of that mean. The minimum stays 0 until the meter has started over once.
float MinFps();
float MaxFps();

}  // namespace pomvel::QNFps
