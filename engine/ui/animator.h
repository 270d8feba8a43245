#pragma once

#include <functional>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/ordered_map.h"
#include "engine/ui/rect_transform.h"

namespace pomvel::ui {

/// A motion, as a pose for each moment.
struct Clip {
  std::function<void(RectTransform& widget, float seconds)> pose;
  /// The last pose is the one for exactly this time.
  float duration = std::numeric_limits<float>::infinity();
  /// It plays while this flag is set, and goes back to its first pose when that is cleared. Without one it just plays.
  std::string flag;
};

/// Plays clips on its widget, from their start each time it is enabled, in unscaled time.
class Animator final : public Element {
 public:
  void Add(Clip clip) { tracks_.push_back({std::move(clip)}); }

  /// A flag that was never set is false.
  bool Flag(std::string_view name) const;
  void SetFlag(std::string_view name, bool value);

  void OnEnable() override;
  void OnLateFrame() override;

 private:
  struct Track {
    Clip clip;
    float seconds = 0;
  };

  void Rewind(Track& track);

  std::vector<Track> tracks_;
  OrderedMap<std::string, bool> flags_;
};

}  // namespace pomvel::ui
