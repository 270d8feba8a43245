#pragma once

#include "engine/ui/label.h"
#include "game/app/camera_move_limit.h"
#include "game/model/map/area.h"
#include "game/model/map/transport.h"
#include "tests/support/running_game.h"

namespace pomvel::game {

/// Plays on the map, with the shipped texts: the small level, or after `UseShippedLevels` the real ones.
class MapTest : public RunningGame {
 protected:
  MapTest() { CopyShipped("Configs/loca_en.yaml"); }

  /// Without the tutorial, which would keep every tap but one away.
  void UseShippedLevels() {
    CopyShipped("Configs");
    CopyShipped("Maps");
    Edit(kGlobal, "defaultTutorialType: shortArrow", "defaultTutorialType: none");
    Edit(kGlobal, "\ntutorials:", "\ntutorials:\n  none: {}");
  }

  /// The small level lies beyond where the camera may go.
  void PlaySmallLevel() {
    Play();
    Scene::Current().Find<CameraMoveLimit>()->SetEnabled(false);
    game->Wait(kSettling);
  }

  static Vec2 MiddleOf(const UpgradeAndLockable& building) { return building.Marker->GetTransform().Position(); }

  /// Looks at a point, taps it, and waits for the popup to come to rest.
  void Visit(Vec2 world) {
    game->Look(world + Vec2(0, -3));
    game->TapWorld(world);
    game->Wait(kSettling, 0.05);
  }
  void Visit(const UpgradeAndLockable& building) { Visit(MiddleOf(building)); }
  void Press(std::string_view button) {
    game->TapWidget(button);
    game->RunFrame();
  }

  /// The names of the open popups, joined by "+".
  static std::string OpenPopups() {
    std::string names;
    for (const Ref<SceneObject>& popup : Context().Popups) {
      if (popup->IsActive()) names += (names.empty() ? "" : "+") + popup->Name();
    }
    return names;
  }

  /// What the open popup shows in an element, without its icons and the blanks around them.
  std::string Reading(const std::string& element) const {
    std::string text = game->TextOf(OpenPopups() + "/" + element);
    for (std::size_t tag; (tag = text.find('<')) != text.npos;) text.erase(tag, text.find('>') + 1 - tag);
    while (Contains(text, "  ")) text = Replace(text, "  ", " ");
    return std::string(Trim(text));
  }

  /// An element of a badge as it shows with the camera on it; nothing when it is hidden.
  std::optional<WidgetView> OnBadge(const auto& owner, std::string_view element) {
    game->Look(owner.Marker->GetTransform().Position());
    game->RunFrame();
    for (const WidgetView& widget : game->FindWidgets(element)) {
      for (Ref<SceneObject> above = widget.object; above; above = above->Parent()) {
        if (above == owner.InWorldUI) return widget;
      }
    }
    return std::nullopt;
  }

  /// Longer than it takes the tap areas to get their shapes, and a close button to wake.
  static constexpr double kSettling = 0.6;

 private:
  void CopyShipped(const std::string& path) const {
    using enum std::filesystem::copy_options;
    std::filesystem::copy(shipped_ / path, content.Path() / path, recursive | overwrite_existing);
  }

  /// The folder that the baked sheets are borrowed from.
  const std::filesystem::path shipped_ = std::filesystem::read_symlink(content.Path() / "Sheets").parent_path();
};

}  // namespace pomvel::game
