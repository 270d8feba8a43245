#pragma once

#include "engine/base/color.h"
#include "engine/scene/scene_object.h"

// Little things for a designer to put on an object.

namespace pomvel::ui {
class Image;
}

namespace pomvel::game {

/// Removes an object that is meant for development only, as it starts.
class OnlyInEnv final : public SceneBehaviour {
 public:
  enum class ModeType { ANY, DEV, RELEASE };

  ModeType Mode = ModeType::ANY;

  bool IsAvailable() const { return Mode != ModeType::DEV; }

  void OnStart() override {
    if (!IsAvailable()) Object().Destroy();
  }
};

/// Ends its object some time after each enabling: back into the recycler if it came from one, else for good.
class DestroyIn final : public SceneBehaviour {
 public:
  float Timeout = 0;

  void OnTimeout();

  void OnEnable() override;
};

/// Draws for debugging.
class Test final : public SceneBehaviour {
 public:
  /// The diamond of an isometric tile around (x, y), for one frame.
  static void DebugDrawIsoTile(float x, float y, float w, float h, Color color);
};

// Marks without any behaviour.
class LogoFade final : public SceneBehaviour {
 public:
  Ref<ui::Image> image;
};
class ApplicationVersionChecker final : public SceneBehaviour {};
class ButtonImprover final : public SceneBehaviour {};
class Demo final : public SceneBehaviour {};
class TestCompression final : public SceneBehaviour {};

}  // namespace pomvel::game
