#pragma once

#include <memory>

#include "engine/base/signal.h"
#include "engine/render/camera.h"
#include "engine/render/pixel_texture.h"

namespace pomvel {

/// Paints a palette onto a plane, with the hues from left to right and white to black from the bottom up, and reports
/// the colour under the mouse while the left button is down. With an unusable plane it warns once and does nothing.
class QNColorPicker final : public SceneBehaviour {
 public:
  using EventColorPicker = Signal<Color>;
  using EventColorPickerRelease = Signal<>;

  /// Needs a `Collider3D` and a `Renderer`.
  Ref<SceneObject> planeForPicker;
  Ref<Camera> cameraForRayCast;
  int textureSize = 128;
  /// The steps from one of the six pure hues to the next.
  int resolution = 21;

  /// These two are raised over the palette only.
  EventColorPicker onPress;
  EventColorPicker onMove;
  EventColorPickerRelease onRelease;

  /// Of the last press, or the last move while somebody listens for moves. Clear when that missed the palette.
  Color lastPickedColor = colors::kClear;

  void CreateTexture();
  /// Under the mouse; clear when the plane is not the first thing there.
  Color GetColor() const;
  /// What sticks out follows the texture's wrapping. Uploading is up to the caller, whatever `apply` says.
  static void drawRect(PixelTexture& tex, int xpos, int ypos, int width, int height, Color color, bool apply);

  void OnStart() override;
  void OnFrame() override;

 private:
  void Reject(std::string_view warning);
  void Pick(EventColorPicker& event);

  std::shared_ptr<PixelTexture> mTexture;
  bool mHasUsableTransform = true;
};

}  // namespace pomvel
