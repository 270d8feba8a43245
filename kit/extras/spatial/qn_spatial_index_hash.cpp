/*
 * Turns a box into a block of unit cubes, hashes each cube's coordinates and keeps one table entry
 * per hash with the objects filed there. Adding, removing and moving walk the block of the
 * object's box, worked out anew each time, so the radius must be the one used at filing. `Query`
 * walks its own block and only reads the table, while the others go through `EnsureHash`; entries
 * that become empty stay in the table.
 */
#include "kit/extras/spatial/qn_spatial_index_hash.h"

#include "engine/render/gizmos.h"
#include "kit/core/qn_debug.h"
#include "kit/extras/spatial/cells.h"

namespace pomvel {
namespace {

using IQNSpatialObjectExtension::SpatialBounds;

/// The cubes that a box touches, numbered with x running fastest.
class Block {
 public:
  explicit Block(const Bounds& box) : x_(Along(box, 0)), y_(Along(box, 1)), z_(Along(box, 2)) {}

  bool IsEmpty() const { return Count() == 0; }
  bool IsTooLarge() const { return Count() > cells::kTooMany; }

  glm::ivec3 First() const { return {x_.first, y_.first, z_.first}; }

  /// Returns false, leaving `cube` at the first, when it was the last.
  bool Advance(glm::ivec3& cube) const { return Advance(cube.x, x_) || Advance(cube.y, y_) || Advance(cube.z, z_); }

  void ForEachHash(const auto& visit) const {
    // The loop below visits before it tests, so an empty block has to leave here.
    if (IsEmpty()) return;
    glm::ivec3 cube = First();
    do {
      visit(QNSpatialIndexHash::CalculateHash(cube.x, cube.y, cube.z));
    } while (Advance(cube));
  }

  bool operator==(const Block&) const = default;

 private:
  static cells::Range Along(const Bounds& box, int axis) {
    // Both ends are floored and both cells count: -0.5 to 1 gives the cells -1, 0 and 1.
    return {cells::Floor(box.Min()[axis]), cells::Floor(box.Max()[axis])};
  }

  // Works like one digit of an odometer: past the last cell it returns to the first and reports
  // false, which makes the `||` in the caller carry into the next axis. With x and y both running
  // from 0 to 1, (1, 0) becomes (0, 1).
  static bool Advance(int& cell, cells::Range range) {
    const bool hasMore = cell < range.last;
    cell = hasMore ? cell + 1 : static_cast<int>(range.first);
    return hasMore;
  }

  // Multiplied as doubles, since three ranges of up to 2^32 cells would overflow 64 bits.
  double Count() const { return x_.Count() * y_.Count() * z_.Count(); }

  cells::Range x_;
  cells::Range y_;
  cells::Range z_;
};

Block BlockToFile(const Bounds& box) {
  const Block block(box);
  if (block.IsTooLarge()) throw ArgumentOutOfRangeError("the object is too large for a hashed index");
  return block;
}

void UseColorOf(std::uint32_t hash) { Gizmos::SetColor(QNDebug::GetColor(static_cast<int>(hash))); }

// Takes the box by value, so the suspended coroutine keeps its own copy.
Generator<QNTuple<int, int, int>> WalkCells(Bounds b) {
  const Block block(b);
  glm::ivec3 cube = block.First();
  for (bool hasMore = !block.IsEmpty(); hasMore; hasMore = block.Advance(cube)) {
    co_yield QNTuple<int, int, int>(cube.x, cube.y, cube.z);
  }
}

Generator<std::uint32_t> WalkHashes(Bounds b) {
  for (const auto& cube : WalkCells(b)) co_yield QNSpatialIndexHash::CalculateHash(cube.a, cube.b, cube.c);
}

}  // namespace

std::uint32_t QNSpatialIndexHash::CalculateHash(int x, int y, int z) {
  constexpr std::uint32_t kSeed = 0x050C5D1F;
  constexpr std::uint32_t kPrime = 16777619;
  // Unsigned arithmetic wraps and negative coordinates convert modulo 2^32, so every input has a
  // defined hash. Multiplying between the xors makes the order of the coordinates matter.
  return ((((kSeed ^ x) * kPrime) ^ y) * kPrime) ^ z;
}

Generator<QNTuple<int, int, int>> QNSpatialIndexHash::EnumCellXYZOfBounds(Bounds b) {
  return Generator<QNTuple<int, int, int>>(WalkCells, b);
}

Generator<std::uint32_t> QNSpatialIndexHash::EnumHashsOfBounds(Bounds b) {
  return Generator<std::uint32_t>(WalkHashes, b);
}

Bounds QNSpatialIndexHash::ExtendBountToCells(const Bounds& b) {
  // Adding 1 after the floor takes in the whole last cube: a side from 0.2 to 2 becomes 0 to 3.
  return Bounds::FromCorners(glm::floor(b.Min()), glm::floor(b.Max()) + 1.f);
}

void QNSpatialIndexHash::AddObject(IQNSpatialObject& o) {
  // Two cubes of one block may share a hash; `try_emplace` then keeps the single entry that is
  // there.
  BlockToFile(SpatialBounds(o)).ForEachHash([&](std::uint32_t hash) { EnsureHash(hash).try_emplace(&o, hash); });
}

void QNSpatialIndexHash::RemoveObject(IQNSpatialObject& o) {
  const Block block(SpatialBounds(o));
  // Filing refuses a block this large, so there is nothing to erase.
  if (!block.IsTooLarge()) block.ForEachHash([&](std::uint32_t hash) { EnsureHash(hash).erase(&o); });
}

void QNSpatialIndexHash::NotifyObjectMove(IQNSpatialObject& o, Vec3 oldPosition) {
  const Block before = BlockToFile({oldPosition, Vec3(o.SpatialRadius())});
  // Both blocks have passed the size check before anything is erased, so a move that throws leaves
  // the old filing in place.
  if (before == BlockToFile(SpatialBounds(o))) return;
  before.ForEachHash([&](std::uint32_t hash) { EnsureHash(hash).erase(&o); });
  AddObject(o);
}

void QNSpatialIndexHash::Query(Vec3 pos, float radius, ObjectList& result) {
  const auto collect = [&](const Cell& cell) {
    for (const auto& [object, hash] : cell) result.Add(object);
  };
  const Block block({pos, Vec3(radius)});
  // Going through the table costs no more than what it holds, whereas the block would need over
  // 2^24 lookups.
  if (block.IsTooLarge()) {
    for (const auto& [hash, cell] : spatialHashTable) collect(cell);
    return;
  }
  block.ForEachHash([&](std::uint32_t hash) {
    if (const Cell* cell = spatialHashTable.TryGet(hash)) collect(*cell);
  });
}

void QNSpatialIndexHash::DrawDebug() const {
  for (const auto& [hash, cell] : spatialHashTable) {
    UseColorOf(hash);
    for (const auto& [object, filedUnder] : cell) {
      Gizmos::DrawSphere(object->SpatialPosition(), 1.1f * object->SpatialRadius());
      for (const auto& cube : EnumCellXYZOfBounds(SpatialBounds(*object))) {
        UseColorOf(CalculateHash(cube.a, cube.b, cube.c));
        // Cube numbers are low corners in world units, because a cell is 1 wide; 0.5 leads to the
        // centre.
        Gizmos::DrawWireCube(Vec3(cube.a, cube.b, cube.c) + 0.5f, Vec3(CELL_SIZE));
      }
    }
  }
}

}  // namespace pomvel
