#pragma once

#include <string>
#include <vector>

#include "engine/base/math.h"
#include "engine/base/shapes.h"

namespace pomvel::game {
namespace Map {

/// A node, or a sprite.
struct MapObject {
  Vec3 Position{0};
  std::string Name;

  std::string ToString() const;

  void Fields(auto& field) {
    field("Position", Position);
    field("Name", Name);
  }
};

/// A line. Its track and its marker are relative to its position.
struct MapPolygon : MapObject {
  std::vector<Vec3> Points;
  Vec3 MarkerOffset{0};

  void Fields(auto& field) {
    MapObject::Fields(field);
    field("Points", Points);
    field("MarkerOffset", MarkerOffset);
  }
};

/// An area. Its bounds are in world coordinates.
struct MapRect : MapObject {
  pomvel::Bounds Bounds;

  std::string ToString() const;

  void Fields(auto& field) {
    MapObject::Fields(field);
    field("Bounds", Bounds);
  }
};

/// Says what stands where in a level.
class Loader {
 public:
  virtual const std::vector<MapObject>& GetBackgroundAssets() const = 0;
  virtual const std::vector<MapObject>& GetArtAssets() const = 0;
  virtual const std::vector<MapObject>& GetNodes() const = 0;
  virtual const std::vector<MapPolygon>& GetTransports() const = 0;
  virtual const std::vector<MapRect>& GetAreas() const = 0;

 protected:
  ~Loader() = default;
};

}  // namespace Map

/// Reads a level's map from its document.
class MapLoader final : public Map::Loader {
 public:
  struct Data {
    std::vector<Map::MapObject> Backgrounds;
    std::vector<Map::MapObject> Arts;
    std::vector<Map::MapObject> Nodes;
    std::vector<Map::MapPolygon> Transports;
    std::vector<Map::MapRect> Areas;

    void Fields(auto& field) {
      field("Backgrounds", Backgrounds);
      field("Arts", Arts);
      field("Nodes", Nodes);
      field("Transports", Transports);
      field("Areas", Areas);
    }
  };

  /// The document read last.
  Data data;

  /// Throws, naming the file and the place, when the document is missing or no level could be built from it.
  void Load(const std::string& name);
  static std::string GetJson(const std::string& name);

  const std::vector<Map::MapObject>& GetBackgroundAssets() const override { return data.Backgrounds; }
  const std::vector<Map::MapObject>& GetArtAssets() const override { return data.Arts; }
  const std::vector<Map::MapObject>& GetNodes() const override { return data.Nodes; }
  const std::vector<Map::MapPolygon>& GetTransports() const override { return data.Transports; }
  const std::vector<Map::MapRect>& GetAreas() const override { return data.Areas; }
};

}  // namespace pomvel::game
