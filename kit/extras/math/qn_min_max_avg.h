#pragma once

#include <algorithm>
#include <cstdint>
#include <string>

#include "engine/base/format.h"

namespace pomvel {

/// Running statistics of a stream of samples, which start over with each window.
class QNMinMaxAvg {
 public:
  explicit QNMinMaxAvg(int resetCount = 100) : ResetCount(resetCount) {}

  /// A window holds one sample more than this. With 0 or less there is only one window.
  int ResetCount;

  void Add(float f) {
    if (ResetCount >= 1 && _count > ResetCount) Reset();
    const bool isFirst = _count++ == 0;
    _min = isFirst ? f : std::min(_min, f);
    _max = isFirst ? f : std::max(_max, f);
    _sum = isFirst ? f : _sum + f;
    _last = f;
  }

  /// Ends the window. All but `Count` and `Avg` keep their values until the next sample.
  void Reset() { _count = 0; }

  float Min() const { return _min; }
  float Max() const { return _max; }
  float Last() const { return _last; }
  float Sum() const { return _sum; }
  float Count() const { return static_cast<float>(_count); }
  float Avg() const { return _count > 0 ? _sum / Count() : 0; }

  std::string ToString() const {
    return Format("[MinMaxAvg: Min={0:0.0}, Max={1:0.0}, Avg={2:0.0}, Last={3:0.0}]", _min, _max, Avg(), _last);
  }

 private:
  float _min = 0;
  float _max = 0;
  float _last = 0;
  float _sum = 0;
  std::int64_t _count = 0;
};

}  // namespace pomvel
