#pragma once

#include <string>

#include "game/model/config/level_config.h"
#include "kit/core/qn_ui_table.h"

namespace pomvel::game {

/// A tech, with the price and the bonuses of its next level; at its top, with the bonuses that it has.
struct TechTreeRow {
  Ref<const LevelConfig::TechTreeEntry> Config;
  std::string Id;
  int Level = 0;
  /// Its next level is out of reach, and so not for sale.
  bool IsAtTop = false;
  double UpgradeCost = 0;
  double BonusValueAbs = 0;
  double BonusValueRel = 0;
};

/// The level's techs, each at its configured place on a board that is made high enough for all of them.
class UITechTreeList final : public QNUITable<TechTreeRow> {
 public:
  using Entry = TechTreeRow;

  /// How far the board goes on below the middle of the lowest tech.
  float BottomMargin = 0;

  void Refresh();

  void OnEnable() override { Refresh(); }
  void OnStart() override;

 private:
  std::optional<Promise> SetContent(int index, const Entry& entry, SceneObject& row) override;
  bool IsContentEntryEqual(const Entry& a, const Entry& b) const override;
};

/// One tech. Its "tech_button" is usable while the next level is for sale and the player can pay for it.
class UITechTreeListEntry final : public SceneBehaviour {
 public:
  std::string techId;
  bool isAtTop = false;
  Amounts Price;

  void OnClickEntry();

  void OnLateFrame() override;
};

/// Where a tech and its parent stand.
struct TechLink {
  Vec2 from{0};
  Vec2 to{0};
};

/// Joins each tech to its parent: a row is stretched and turned so that it runs from the one to the other.
class UITechTreeLinks final : public QNUITable<TechLink> {
 public:
  void OnEnable() override;

 private:
  std::optional<Promise> SetContent(int index, const TechLink& link, SceneObject& row) override;
  bool IsContentEntryEqual(const TechLink& a, const TechLink& b) const override {
    return a.from == b.from && a.to == b.to;
  }
};

}  // namespace pomvel::game
