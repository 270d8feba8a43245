#pragma once

#include <string_view>
#include <vector>

#include "engine/scene/template.h"

namespace pomvel::game {

/// The templates that the game spawns by name. A name that nobody has gives the missing template and an error line.
class Templates final : public SceneBehaviour {
 public:
  std::vector<Template> List;

  /// Answers from one cache for the whole game, which the first list to be asked fills. A miss is logged only once.
  Template Get(std::string_view name) const;
  Template GetWithoutCache(std::string_view name) const;
};

}  // namespace pomvel::game
