#pragma once

#include <string>

#include "tools/baker/frame/picture.h"
#include "tools/baker/world/modeller/model.h"

namespace pomvel::baker {

/// Sharp at the closest zoom: 960 pixels to 16 units.
inline constexpr float kWorldPixelsPerUnit = 60;

/// How a model is drawn.
struct View {
  float pixelsPerUnit = kWorldPixelsPerUnit;
  /// Samples along each side of a texel.
  int samples = 3;
  /// Degrees by which the finished drawing is turned, anticlockwise.
  float tilt = 0;
  /// Whether solids shade each other.
  bool ownShadows = true;
  /// Whether the model casts a soft shadow on the ground.
  bool groundShadow = true;
  bool outline = true;
};

/// A model as the map shows it, with three tones to a solid and a darker outline.
struct Projection {
  Image image;
  /// Where the model's origin lies in the image, in texels from the top left.
  ivec2 origin;
};

Projection Project(const Model& model, const View& view = {});

/// A picture of the model that is just large enough, with the model's origin as its pivot.
Picture ModelPicture(std::string name, std::string set, Model model, const View& view = {});

/// Draws the model as large as the canvas allows, in its middle.
void DrawFitted(Canvas& canvas, const Model& model, View view = {});

}  // namespace pomvel::baker
