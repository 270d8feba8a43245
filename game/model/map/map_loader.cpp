/*
 * Reads a level's map from a text resource and refuses a document whose lines could not be built.
 * Load parses into a local document, checks each line, and moves it into data as the last step, so
 * a throw leaves the map read before in place for the getters.
 */
#include "game/model/map/map_loader.h"

#include "engine/base/format.h"
#include "kit/core/qn_poly_line.h"
#include "services/config/text_resources.h"
#include "services/records/json.h"

namespace pomvel::game {
namespace {

/// In world units, many times across any map. Every piece of a track is a scene object.
constexpr float kLongestTrack = 2000;

}  // namespace

std::string Map::MapObject::ToString() const { return Format("[Name={0} Position={1}]", Name, ToText(Position)); }

std::string Map::MapRect::ToString() const {
  return Format("[Name={0} Position={1} Bounds={2}]", Name, ToText(Position), Bounds);
}

std::string MapLoader::GetJson(const std::string& name) { return LoadTextResource("Maps/" + name); }

void MapLoader::Load(const std::string& name) {
  const std::string file = "Maps/" + name + ".json";
  auto document = FromJson<Data>(GetJson(name), file);
  for (int index = 0; const Map::MapPolygon& line : document.Transports) {
    // Asked per line, so a map without lines may have no nodes.
    if (document.Nodes.empty()) throw DocumentError(file + ": Nodes: the lines need a node to end at");
    if (line.Points.empty())
      throw DocumentError(Format("{0}: Transports[{1}].Points: {2} has no track", file, index, line.Name));
    // Negated so that a NaN length is refused too; a plain "greater than" test would let it pass.
    if (!(QNPolyLine::CalcLength(line.Points) <= kLongestTrack))
      throw DocumentError(Format("{0}: Transports[{1}].Points: {2} is too long", file, index, line.Name));
    ++index;
  }
  data = std::move(document);
}

}  // namespace pomvel::game
