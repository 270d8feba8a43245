#pragma once

#include "engine/base/color.h"
#include "engine/base/shapes.h"
#include "engine/scene/scene_object.h"

namespace pomvel {

/// Looks along its object's z axis and fills the screen. A screen or viewport point's z is its distance in front of
/// the camera. Only the main camera draws, and only when it is orthographic; any camera converts points.
class Camera final : public SceneBehaviour {
 public:
  /// Of the running cameras, the one that has run longest.
  static Ref<Camera> Main();

  Color BackgroundColor = colors::kBlack;

  /// Half the view's height in world units.
  float OrthographicSize() const { return size_; }
  /// Ignores a size that is not a positive number.
  void SetOrthographicSize(float size);
  bool IsOrthographic() const { return isOrthographic_; }
  void SetOrthographic(bool isOrthographic) { isOrthographic_ = isOrthographic; }

  int PixelWidth() const;
  int PixelHeight() const;
  /// Screen pixels to a world unit, in an orthographic view.
  float PixelsPerUnit() const;

  Vec3 WorldToScreenPoint(Vec3 world) const;
  Vec3 ScreenToWorldPoint(Vec3 screen) const;
  /// From 0 to 1 across the screen.
  Vec3 WorldToViewportPoint(Vec3 world) const;
  Ray ScreenPointToRay(Vec2 screen) const;

  void OnEnable() override;
  void OnDisable() override;

 private:
  float PixelsPerUnitAt(float depth) const;

  float size_ = 5;
  bool isOrthographic_ = true;
};

}  // namespace pomvel
