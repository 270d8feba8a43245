/*
 * Pairs a sprite renderer with a behaviour that fetches the sprite by name whenever the object is
 * enabled, rather than when the template is built.
 */
#include "game/scenes/world/world_picture.h"

#include "engine/render/sprite_renderer.h"
#include "game/app/assets/asset_manager.h"

namespace pomvel::game {
namespace {

class NamedSprite final : public SceneBehaviour {
 public:
  // Copied into the template's step, so the caller's string need not outlive the call.
  std::string Name;

  void OnEnable() override { Object().Find<SpriteRenderer>()->SetSprite(AssetManager::Instance()->GetSprite(Name)); }
};

}  // namespace

Template WorldPicture(const std::string& sprite) {
  return Template(sprite) | With<SpriteRenderer>() |
         With<NamedSprite>([sprite](NamedSprite& named) { named.Name = sprite; });
}

}  // namespace pomvel::game
