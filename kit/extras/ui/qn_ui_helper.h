#pragma once

#include <vector>

#include "engine/render/camera.h"

namespace pomvel {

/// Pins the objects of a head-up display to the corners, edges or middle of the screen, and remembers them for when
/// the screen changes size. The display's root belongs at the centre of an unrotated orthographic camera. Misuse is
/// logged as an error and changes nothing.
class QNUIHelper {
 public:
  enum class Align {
    LeftTop,
    LeftMiddle,
    LeftBottom,
    CenterTop,
    CenterMiddle,
    CenterBottom,
    RightTop,
    RightMiddle,
    RightBottom
  };

  struct UpdateInformation {
    Ref<Transform> transform;
    /// In pixels from the anchor, with y up.
    Vec2 position;
    Align align;
  };

  static QNUIHelper& Instance();

  /// Comes first. A second call keeps the placements.
  void Init(Camera& cam);
  void SetPosition(Transform& trans, Vec2 pos, Align align);
  /// Places everything again. Nobody calls it but the owner, say once a frame with true.
  void UpdatePositions(bool justOnScreenSizeChange);

  void UpdateAspectValues();
  /// From the middle of the screen, in world units.
  Vec2 GetAlignOffset(Align align) const;
  /// Places without remembering.
  void positionTransform(const UpdateInformation& ui) const;

 private:
  bool CheckCamera() const;

  int screenWidthOld = 0;
  int screenHeightOld = 0;
  Ref<Camera> cameraHud;
  float units = 0;
  float pixelsPerUnit = 0;
  float unitsPerPixel = 0;
  float aspect = 0;
  std::vector<UpdateInformation> autoUpdateList;
};

}  // namespace pomvel
