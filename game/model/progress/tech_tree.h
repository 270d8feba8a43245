#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/app/persist.h"
#include "game/model/config/progress_config.h"
#include "game/model/time/simulation_object.h"

namespace pomvel::game {

/// The levels of the current level's techs, and the bonuses that they add up to. Only the levels are saved.
class TechTree final : public SimulationObject, public Persist::Manager<"TechTree"> {
 public:
  using TechTreeEntryType = TechTreeEntryConfig::TechTreeEntryType;

  struct TechData {
    int level = 0;

    void Fields(auto& field) { field("level", level); }
  };

  /// The sums over all techs of one kind and parameter.
  struct BonusData {
    double ValueRel = 0;
    double ValueAbs = 0;
  };

  struct Data {
    std::optional<std::vector<std::string>> TechMapKeys;
    std::optional<std::vector<TechData>> TechMapValues;

    void Fields(auto& field) {
      field("TechMapKeys", TechMapKeys);
      field("TechMapValues", TechMapValues);
    }
  };

  /// The techs that the player has seen or bought.
  OrderedMap<std::string, TechData> TechMap;

  /// Empties the tree for a level's start.
  void Init();

  /// The map is a member, and so is never missing.
  void EnsureTechMap() {}
  TechData& GetOrCreateTech(std::string_view id) { return TechMap[id]; }
  NamedRegisters& GetVariables(const TechData& tech, int levelAdd) const;
  /// Buys one level of a tech that has a state, if the player can pay and the level is within reach. Its parent is the
  /// screen's business.
  void UpgradeTech(const std::string& techId);
  /// The number that keeps the tech's `level` out of reach (level_reach.h), or null.
  const DynamicNumber* OutOfReach(const TechTreeEntryConfig& entry, int level) const;

  /// The absolute bonus, 0 without any; or the relative one, which is at least 1.
  double GetBonus(TechTreeEntryType bonusType, std::string_view uniqueId, bool absoluteValue) const;
  void RebuildBoosterMap();
  BonusData& GetOrCreateBonus(TechTreeEntryType bonusType, std::string_view uniqueId);

  void ResetSimulationTimeTo(double, double) override {}
  std::optional<double> Simulate(double, bool) override { return std::nullopt; }

  std::string Serialize() override;
  void Deserialize(const std::string& data) override;
  void FinishDeserialization() override { RebuildBoosterMap(); }

 private:
  BonusData ValuesOf(const TechTreeEntryConfig& entry, const TechData& tech, int levelAdd) const;
  /// Throws, which makes the save unreadable, for a level that play never gets to.
  void CheckSavedLevel(std::string_view techId, const TechData& tech) const;

  /// By kind, then by parameter.
  std::array<OrderedMap<std::string, BonusData>, EnumValues<TechTreeEntryType>().size()> BonusMap;
  int idx_level = 0;
  Amounts tmpDict;
};

}  // namespace pomvel::game
