#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/base/color.h"
#include "engine/base/strings.h"
#include "engine/render/pixel_texture.h"

namespace pomvel {

/// How a surface or a line looks.
class Material {
 public:
  /// The property that `mainTexture` is known by.
  static constexpr std::string_view kMainTexture = "_MainTex";
  /// The resource that leaves lines their own colours.
  static constexpr std::string_view kDebugLines = "DebugLineMat";

  /// One of the engine's own materials; null for any other name.
  static std::shared_ptr<Material> Load(std::string_view name) {
    return name == kDebugLines ? std::make_shared<Material>() : nullptr;
  }

  /// Where the shown piece of a texture begins, as a fraction of it from its bottom left corner.
  Vec2 TextureOffset(std::string_view property) const {
    const auto found = offsets_.find(property);
    return found == offsets_.end() ? Vec2(0) : found->second;
  }
  void SetTextureOffset(std::string_view property, Vec2 offset) { offsets_[std::string(property)] = offset; }

  Color tint = colors::kWhite;
  std::shared_ptr<PixelTexture> mainTexture;
  /// The size of the shown piece, as a fraction of the main texture.
  Vec2 mainTextureTiling{1};

 private:
  StringMap<Vec2> offsets_;
};

}  // namespace pomvel
