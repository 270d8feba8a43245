/*
 * Sample records shared by the tests of the JSON and YAML readers. A record lists its fields once,
 * in a template that takes a visitor, and the same list serves reading and writing; its order is
 * the order of the written JSON.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/enum_names.h"
#include "engine/base/ordered_map.h"
#include "engine/base/shapes.h"
#include "services/records/document.h"
#include "services/records/record.h"

namespace pomvel::sample {

enum class Size { SMALL, LARGE };
// The names must stand in the order of the enumerators. YAML uses these names, while JSON uses the
// numbers.
constexpr auto EnumNames(Size) { return Names("SMALL", "LARGE"); }

struct Thing {
  std::string name = "nameless";
  int count = 1;

  void Fields(auto& field) {
    field("name", name);
    field("count", count);
  }
};

struct Crate : Thing {
  double weight = 0;
  float tilt = 0;
  bool isOpen = false;
  Size size = Size::SMALL;
  std::int64_t stamp = 0;
  std::optional<Vec2> anchor;
  Bounds box;
  std::vector<Thing> things;
  OrderedMap<std::string, Thing> byName;
  std::unique_ptr<Crate> inner;

  void Fields(auto& field) {
    Thing::Fields(field);
    field("weight", weight, kNotNegative);
    field("tilt", tilt);
    field("isOpen", isOpen);
    field("size", size);
    field("stamp", stamp);
    field("anchor", anchor);
    field("box", box);
    field("things", things);
    // The rule reaches the numbers inside the map: `byName.b.count` of -1 is refused, while the
    // crate's own `count` may be negative.
    field("byName", byName, kNotNegative);
    field("inner", inner);
  }
};

/// The message of the `DocumentError` that `read` throws; empty when it throws none.
std::string ComplaintOf(auto read) {
  try {
    read();
    return {};
  } catch (const DocumentError& error) {
    return error.what();
  }
}

}  // namespace pomvel::sample
