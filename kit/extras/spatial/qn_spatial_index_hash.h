#pragma once

#include <cstdint>

#include "engine/base/generator.h"
#include "engine/base/ordered_map.h"
#include "kit/core/qn_tuple.h"
#include "kit/extras/spatial/iqn_spatial_index.h"

namespace pomvel {

/// Cuts all of space into unit cubes and files an object in each that its box touches, so a query misses nothing. The
/// cost grows with the cube of a radius: it suits objects and queries a few units across.
///
/// Filing an object whose box spans more than 2^24 cells throws `ArgumentOutOfRangeError` and changes nothing. A query
/// of that size gets the contents of every cell.
class QNSpatialIndexHash final : public IQNSpatialIndex {
 public:
  static constexpr int CELL_SIZE = 1;

  static std::uint32_t CalculateHash(int x, int y, int z);
  /// x runs fastest. A box that ends on a cell's border touches the cell beyond.
  static Generator<QNTuple<int, int, int>> EnumCellXYZOfBounds(Bounds b);
  static Generator<std::uint32_t> EnumHashsOfBounds(Bounds b);
  /// The box that those cells make up.
  static Bounds ExtendBountToCells(const Bounds& b);

  void AddObject(IQNSpatialObject& o) override;
  void RemoveObject(IQNSpatialObject& o) override;
  void NotifyObjectMove(IQNSpatialObject& o, Vec3 oldPosition) override;
  /// An object comes once for each cell that it shares with the query's box.
  void Query(Vec3 pos, float radius, ObjectList& result) override;
  void DrawDebug() const override;

 private:
  /// Each object with the hash that it is filed under. Cubes of one hash share a cell, as many on opposite sides of
  /// the origin do.
  using Cell = OrderedMap<IQNSpatialObject*, std::uint32_t>;

  Cell& EnsureHash(std::uint32_t hash) { return spatialHashTable[hash]; }

  OrderedMap<std::uint32_t, Cell> spatialHashTable;
};

}  // namespace pomvel
