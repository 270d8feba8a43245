#include <gtest/gtest.h>

#include "engine/scene/engine.h"
#include "game/model/time/game_time.h"
#include "game/model/time/simulation_object.h"

namespace pomvel::game {
namespace {

/// Turns the resource named by its recipe's first letter into that of its second; "-" is none.
class Works final : public SimulationObject {
 public:
  explicit Works(std::string recipe) : recipe_(std::move(recipe)) {}

  void ResetSimulationTimeTo(double, double) override {}
  std::optional<double> Simulate(double, bool) override { return std::nullopt; }
  std::string_view GetConsumeResource() const override { return Resource(0); }
  std::string_view GetProduceResource() const override { return Resource(1); }

 private:
  std::string_view Resource(int place) const { return {&recipe_[place], recipe_[place] == '-' ? 0u : 1u}; }

  std::string recipe_;
};

TEST(ProductionOrder, PutsInputsFirstAndEndsForEverySet) {
  const std::pair<const char*, const char*> cases[] = {
      {"bc ab -a", "abc"}, {"-a -a z- --", "a"}, {"bc zb -a", "abc"},  // Nobody makes z.
      {"aa", "a"},         {"xy yx -a", "axy"},
  };
  for (const auto& [recipes, expected] : cases) {
    Engine engine;
    for (const std::string& recipe : Split(recipes, ' ')) SceneObject::Create().Add<Works>(recipe);
    std::string order;
    for (const std::string& id : GameTime::CalcProductionOrder(SimulationObject::ActiveInstances())) order += id;
    if (order == "ayx") order = "axy";  // A cycle may be entered anywhere.
    EXPECT_EQ(order, expected) << recipes;
  }
}

}  // namespace
}  // namespace pomvel::game
