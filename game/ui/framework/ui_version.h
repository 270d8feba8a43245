#pragma once

#include <string>
#include <string_view>

#include "engine/scene/scene_object.h"

namespace pomvel::game {

/// Which build this is.
struct Version {
  static constexpr int Nr = 153;
  static constexpr std::string_view Time = "2020-07-10.10:58";

  static constexpr std::string_view Env() { return "RELEASE"; }
  static std::string Id();
};

/// Shows the build's id in the label on its object.
class UIVersion final : public SceneBehaviour {
 public:
  std::string Format = "{0}";

  void OnFrame() override;
};

}  // namespace pomvel::game
