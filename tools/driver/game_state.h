#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "game/model/config/amounts.h"

namespace pomvel::game {

/// The answer to the driver's `state`. Points and rectangles are lists of numbers, and those on the screen count
/// pixels from the top left.
struct GameState {
  struct Building {
    std::string name;
    /// "Node" or "Transport".
    std::string type;
    int level = 0;
    int era = 0;
    bool locked = false;
    bool hidden = false;
    /// The middle of its picture, or a line's marker.
    std::vector<float> world;
    std::vector<float> screen;
    Amounts storage;

    void Fields(auto& field) {
      field("name", name);
      field("type", type);
      field("level", level);
      field("era", era);
      field("locked", locked);
      field("hidden", hidden);
      field("world", world);
      field("screen", screen);
      field("storage", storage);
    }
  };

  struct Land {
    std::string name;
    bool covered = false;
    std::vector<float> world;

    void Fields(auto& field) {
      field("name", name);
      field("covered", covered);
      field("world", world);
    }
  };

  struct Lesson {
    bool finished = false;
    /// Absent while no step shows.
    std::optional<std::string> step;
    /// What the arrow points at; absent while it is hidden.
    std::optional<std::vector<float>> target;

    void Fields(auto& field) {
      field("finished", finished);
      field("step", step);
      field("target", target);
    }
  };

  std::string app = "UNINITIALIZED";
  /// The level whose map is loaded.
  std::optional<std::string> level;
  double time = 0;
  int year = 0;
  int era = 0;
  /// Scene objects, recycled ones too.
  std::int64_t objects = 0;
  Amounts stock;
  Amounts produced;
  std::vector<Building> buildings;
  std::vector<Land> areas;
  Lesson tutorial;

  void Fields(auto& field) {
    field("app", app);
    field("level", level);
    field("time", time);
    field("year", year);
    field("era", era);
    field("objects", objects);
    field("stock", stock);
    field("produced", produced);
    field("buildings", buildings);
    field("areas", areas);
    field("tutorial", tutorial);
  }
};

/// Before the game has loaded its documents, and in a scene without it, only `objects` is filled in.
GameState ReadGameState();

}  // namespace pomvel::game
