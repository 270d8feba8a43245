#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/base/strings.h"
#include "engine/render/sprite.h"

namespace pomvel::game {

/// Somewhere to look for a sprite by its exact name.
class ISprites {
 public:
  virtual Ref<Sprite> GetSprite(std::string_view name) = 0;
  virtual bool HasSprite(std::string_view name) const = 0;

 protected:
  ~ISprites() = default;
};

/// A list of sprites that are always there. It is indexed at the first `GetSprite`, and must not change after that.
class Sprites final : public ISprites {
 public:
  explicit Sprites(std::vector<Ref<Sprite>> list = {}) : List(std::move(list)) {}

  std::vector<Ref<Sprite>> List;

  /// A miss is logged only once.
  Ref<Sprite> GetSprite(std::string_view name) override;
  Ref<Sprite> GetWithoutCache(std::string_view name) const;
  bool HasSprite(std::string_view name) const override;

  // The baker leaves nothing to tidy up.
  void Optimize() {}
  void Cleanup() {}

 private:
  std::optional<StringMap<Ref<Sprite>>> cache;
};

}  // namespace pomvel::game
