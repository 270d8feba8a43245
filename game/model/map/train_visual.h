#pragma once

#include <optional>
#include <span>

#include "engine/scene/scene_behaviour.h"
#include "game/model/config/level_config.h"
#include "game/model/map/train_kind.h"

namespace pomvel {
class SpriteRenderer;
}

namespace pomvel::game {

class Transport;

/// A locomotive or a wagon. Its line places it on the track, and it picks the sprite that fits the line's chain and
/// era, its cargo, and the way the track runs there.
class TrainVisual final : public SceneBehaviour {
 public:
  Ref<SpriteRenderer> FrontSprite;
  /// From the point on the track to the visual.
  Vec3 Offset{0, 0, -2};
  /// How far ahead and behind the track is sampled for its direction, as a fraction of its length.
  float DirectionClacOffset = 0.01f;
  Ref<LevelConfig::Train> Config;
  /// While the train travels, it points against the motion.
  Vec3 direction{0};
  // These two take a direction on the map into the frame that the sprites are numbered in.
  float angleOffset = 0;
  Vec2 factor{1, -0.5f};
  Ref<Transport> parentTransport;
  int dirIdx = 0;
  Ref<SceneObject> shadowTransform;

  /// Starts afresh as part of a line's train.
  void Attach(Transport& line, LevelConfig::Train& train);
  void SetConfig(LevelConfig::Train& config);
  /// At the fraction `f` of a track whose points are relative to `offset`.
  void SetPosition(float f, Vec3 offset, std::span<const Vec3> points, float dirMultiplier);

  void Refresh();
  /// Also turns the visual, for the two directions whose sprites lie a little askew.
  int GetSpriteIndex(Vec3 direction, int numDirections);
  void SetSprite();
  void SetShadow();

  void OnFrame() override;
  void OnDrawGizmos() override;

 private:
  /// All that a sprite's name depends on.
  struct Look {
    TrainKind kind;
    int era;
    bool isLoaded;
    int dirIdx;

    bool operator==(const Look&) const = default;
    /// Nothing for a kind or an era without art.
    std::optional<std::string> SpriteName() const;
  };

  Vec2 ScaledDirection(Vec3 direction) const { return Normalized(factor * Vec2(direction)); }

  std::optional<Look> shown_;
};

}  // namespace pomvel::game
