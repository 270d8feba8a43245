#pragma once

#include <optional>
#include <string_view>

#include "engine/base/math.h"
#include "game/model/map/train_kind.h"

/// The hand-tuned tables that lay a building's tap area over its picture. Each lookup gives the first row that fits, or
/// null; a name fits a row when it contains the row's piece.
namespace pomvel::game::TapAreaShapes {

struct Outline {
  /// Into `PomvelSingleton::clickAreas`.
  int index;
  float radius;
};

/// Relative to the building.
struct Placement {
  Vec2 position{0};
  float degrees = 0;
  Vec3 scale{1};
};

struct Building {
  TrainKind chain;
  int era;
  std::string_view namePiece;
  Placement placement;
  std::optional<Vec2> anchor = std::nullopt;
};

struct Station {
  std::string_view levelId;
  std::string_view namePiece;
  int outlineIndex;
  Placement placement;
};

const Outline* FindOutline(TrainKind chain, int era);
const Building* FindBuilding(TrainKind chain, int era, std::string_view name);
const Station* FindStation(std::string_view levelId, std::string_view name);

}  // namespace pomvel::game::TapAreaShapes
