#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/scene/scene_behaviour.h"

namespace pomvel {
class Camera;
class CameraZoom;
}  // namespace pomvel

namespace pomvel::game {

/// Remembers where the map's camera was in each level, and glides it to a point on request. Keys are level ids.
class CameraPosition final : public SceneBehaviour {
 public:
  struct Data {
    std::optional<Vec3> pos;
    float size = 0;

    void Fields(auto& field) {
      field("pos", pos);
      field("size", size);
    }
  };

  static std::string Key(const std::string& key) { return "cam_data_" + key; }

  /// False, with the camera untouched, when there is no record or a bad one.
  bool TryToRestore(const std::string& key);
  /// The current level's. The zoom stays.
  void SetDefaultPosition();
  void Save(const std::string& key);

  /// Both take effect at once, and the gestures go on from there.
  void JumpTo(Vec3 position);
  void SetSize(float size);

  /// `speed` is in world units a second, for the zoom too. The move ends on arrival, or when a timer of any call does.
  void SetMoveToPosition(Vec2 moveToPosition, float zoom, float speed);
  Routine MovceCameraFalse();

  void OnCreate() override;
  void OnFrame() override;

 private:
  Ref<Camera> cam;
  Ref<CameraZoom> zoom;
  Vec3 _moveToPosition{0};
  float _moveToZoom = 0;
  float _cameraMoveSpeed = 50;
  std::int64_t movedInFrame_ = -1;
  bool _moveCameraPosition = false;
};

}  // namespace pomvel::game
