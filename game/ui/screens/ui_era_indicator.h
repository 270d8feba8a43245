#pragma once

#include "engine/scene/scene_object.h"

namespace pomvel::ui {
class Image;
}

namespace pomvel::game {

class UIRoot;

/// The HUD's era badge. Its colour and "era_text" follow the era that areas have opened, and "year_text" the one that
/// the year has reached, which may be ahead.
class UIEraIndicator final : public SceneBehaviour {
 public:
  /// Listens from here on, because the application loads a level before the screens have started.
  void OnCreate() override;

 private:
  void UpdateEraDisplay();

  Ref<UIRoot> _root;
  Ref<ui::Image> _image;
};

}  // namespace pomvel::game
