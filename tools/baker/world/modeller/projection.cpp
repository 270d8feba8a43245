#include "tools/baker/world/modeller/projection.h"

#include <glm/gtc/matrix_transform.hpp>
#include <memory>

#include "tools/baker/world/modeller/depth_buffer.h"

namespace pomvel::baker {
namespace {

using glm::mat3;
using glm::vec4;

/// Towards the viewer, who looks down at 30 degrees: a square on the ground is twice as wide as it is high.
const vec3 kViewer(0.6124f, -0.6124f, 0.5f);
/// Towards the sun, for shadows.
const vec3 kSun = glm::normalize(vec3(-0.55f, -0.38f, 1.5f));
/// Where a surface faces to be brightest. It lies further forward than the sun, so that fronts are well lit.
const vec3 kBrightest = glm::normalize(vec3(-0.22f, -0.52f, 0.82f));

constexpr Colour kShadow = Rgb(0x2B2A55).Alpha(0.27f);
constexpr float kShadowSoftness = 0.07f;
constexpr float kOutlineWidth = 0.03f;
/// A solid that stands this far before another is outlined against it.
constexpr float kOutlineGap = 0.14f;
/// Room round a model for its shadow to fade in.
constexpr float kMargin = 0.16f;

/// Turns the model's space into one with x right, y down and z towards the given direction, in samples.
mat3 LookingFrom(vec3 direction, float scale, float tilt = 0) {
  const vec3 right = glm::normalize(glm::cross({0, 0, 1}, direction));
  const mat3 turn = glm::rotate(glm::mat4(1), glm::radians(-tilt), {0, 0, 1});
  return turn * glm::transpose(mat3(right, glm::cross(right, direction), direction)) * scale;
}

/// Tall things cast shorter shadows than they should, which keeps a building in the middle of its picture.
vec3 ShadowOf(vec3 point) {
  const float height = std::max(point.z, 0.f);
  return {vec2(point) - vec2(kSun) / kSun.z * (2 * std::tanh(height / 1.7f)), 0};
}

struct Extent {
  vec2 low{1e9f}, high{-1e9f};

  void Add(vec2 point) {
    low = glm::min(low, point);
    high = glm::max(high, point);
  }
};

/// The texels that a model's picture needs.
struct Frame {
  ivec2 origin, size;
};

Frame FrameOf(const Model& model, const View& view) {
  const mat3 camera = LookingFrom(kViewer, view.pixelsPerUnit, view.tilt);
  Extent extent;
  for (const Solid& solid : model.Solids()) {
    for (const Vertex& vertex : *solid.mesh) {
      const vec3 point = solid.placement * vec4(vertex.position, 1);
      extent.Add(camera * point);
      if (view.groundShadow) extent.Add(camera * ShadowOf(point));
    }
  }
  const float margin = kMargin * view.pixelsPerUnit;
  const ivec2 origin = glm::ceil(margin - extent.low);
  return {origin, origin + ivec2(glm::ceil(extent.high + margin))};
}

/// All of a model's triangles in their places.
struct Triangles {
  Mesh vertices;
  std::vector<const Solid*> owners;

  explicit Triangles(const Model& model) {
    for (const Solid& solid : model.Solids()) {
      const mat3 turn = glm::transpose(glm::inverse(mat3(solid.placement)));
      for (const auto& [position, normal, surface] : *solid.mesh) {
        vertices.push_back({solid.placement * vec4(position, 1), glm::normalize(turn * normal), surface});
      }
      owners.resize(vertices.size() / 3, &solid);
    }
  }

  std::vector<vec3> Corners(auto project) const {
    std::vector<vec3> corners(vertices.size());
    std::ranges::transform(vertices, corners.begin(), project, &Vertex::position);
    return corners;
  }
};

DepthBuffer Rasterise(const std::vector<vec3>& corners, ivec2 size) {
  DepthBuffer buffer(size);
  for (size_t i = 0; i < corners.size(); i += 3) buffer.Draw(corners[i], corners[i + 1], corners[i + 2], i / 3);
  return buffer;
}

/// The model as the sun sees it: whatever is hidden there lies in shadow.
class Sunlight {
 public:
  Sunlight(const Triangles& triangles, float scale) : camera_(LookingFrom(kSun, scale)) {
    Extent extent;
    for (const Vertex& vertex : triangles.vertices) extent.Add(camera_ * vertex.position);
    offset_ = vec3(2.f - extent.low, 0);
    buffer_ = Rasterise(triangles.Corners([&](vec3 point) { return camera_ * point + offset_; }),
                        ivec2(extent.high - extent.low) + 5);
  }

  /// From 0 in the sun to 1 in full shadow.
  float Shade(vec3 point, vec3 normal) const {
    // Lifted off its surface, so that a surface never shades itself.
    const vec3 seen = camera_ * (point + normal * 0.06f) + offset_;
    const auto hidden = [&](int right, int down) {
      return buffer_.At(int(seen.x) + right, int(seen.y) + down).height > seen.z;
    };
    return (hidden(-1, 0) + hidden(1, -1) + hidden(2, 1) + hidden(0, 2)) / 4.f;
  }

 private:
  mat3 camera_;
  vec3 offset_;
  DepthBuffer buffer_{{0, 0}};
};

Image::Texel TexelOf(vec4 premultiplied) {
  const glm::u8vec4 bytes(premultiplied * 255.f + 0.5f);
  return {bytes.b, bytes.g, bytes.r, bytes.a};
}

Image GroundShadow(const Triangles& triangles, const View& view, Frame frame) {
  const mat3 camera = LookingFrom(kViewer, view.pixelsPerUnit, view.tilt);
  const DepthBuffer cover = Rasterise(
      triangles.Corners([&](vec3 point) { return camera * ShadowOf(point) + vec3(frame.origin, 0); }), frame.size);
  const Image::Texel shade = TexelOf(vec4(kShadow.r, kShadow.g, kShadow.b, 1) * kShadow.a);
  Image shadow(frame.size);
  for (int y = 0; y < frame.size.y; ++y) {
    for (int x = 0; x < frame.size.x; ++x) {
      if (cover.At(x, y).triangle >= 0) shadow.At(x, y) = shade;
    }
  }
  shadow.Blur(kShadowSoftness * view.pixelsPerUnit);
  return shadow;
}

/// Colours the samples of one view of a model.
class Shader {
 public:
  Shader(const Triangles& triangles, const View& view, Frame frame)
      : triangles_(triangles),
        scale_(view.pixelsPerUnit * view.samples),
        outline_(view.outline ? std::max(1, int(std::lround(kOutlineWidth * scale_))) : 0),
        corners_(triangles.Corners([camera = LookingFrom(kViewer, scale_, view.tilt),
                                    origin = vec3(vec2(frame.origin * view.samples) - 0.5f, 0)](vec3 point) {
          return camera * point + origin;
        })),
        buffer_(Rasterise(corners_, frame.size * view.samples)) {
    if (view.ownShadows) sunlight_ = std::make_unique<Sunlight>(triangles, kWorldPixelsPerUnit);
  }

  /// Opaque on the model and clear beside it.
  vec4 At(int x, int y) const {
    const int triangle = buffer_.At(x, y).triangle;
    if (triangle < 0) return vec4(0);
    const Vertex* v = &triangles_.vertices[3 * triangle];
    const vec3* corner = &corners_[3 * triangle];
    const vec3 weight = CornerWeights(corner[0], corner[1], corner[2], {x, y});
    const auto blend = [&](auto Vertex::*member) {
      return v[0].*member * weight.x + v[1].*member * weight.y + v[2].*member * weight.z;
    };
    const vec3 normal = blend(&Vertex::normal);

    const float facing = glm::dot(normal, kBrightest);
    float light = glm::smoothstep(0.6f, 0.8f, facing), shade = 1 - glm::smoothstep(0.05f, 0.35f, facing);
    if (sunlight_ && shade < 1) {
      const float cast =
          sunlight_->Shade(blend(&Vertex::position), normal) * glm::smoothstep(0.f, 0.2f, glm::dot(normal, kSun));
      light *= 1 - cast;
      shade = std::max(shade, 0.55f * cast);
    }
    const Colour paint = triangles_.owners[triangle]->material.At(blend(&Vertex::surface));
    const Colour colour = paint.Lighter(0.15f * light).Darker(0.03f * (1 - light) + 0.21f * shade + Ink(x, y));
    return {colour.r, colour.g, colour.b, 1};
  }

 private:
  /// How much darker the outline makes a sample: most on the silhouette, least where two solids merely touch.
  float Ink(int x, int y) const {
    const DepthBuffer::Sample& own = buffer_.At(x, y);
    float ink = 0;
    for (ivec2 side : {ivec2(1, 0), ivec2(-1, 0), ivec2(0, 1), ivec2(0, -1)}) {
      const DepthBuffer::Sample& other = buffer_.At(x + side.x * outline_, y + side.y * outline_);
      if (other.triangle < 0) return 0.42f;
      if (triangles_.owners[other.triangle] == triangles_.owners[own.triangle]) continue;
      const float gap = (own.height - other.height) / scale_;
      ink = std::max(ink, gap > kOutlineGap ? 0.3f : gap > 0 ? 0.12f : 0);
    }
    return ink;
  }

  const Triangles& triangles_;
  float scale_;
  int outline_;
  std::vector<vec3> corners_;
  DepthBuffer buffer_;
  std::unique_ptr<Sunlight> sunlight_;
};

Image Render(const Model& model, const View& view, Frame frame) {
  const Triangles triangles(model);
  const Shader shader(triangles, view, frame);
  Image image = view.groundShadow ? GroundShadow(triangles, view, frame) : Image(frame.size);
  const int samples = view.samples;
  for (int y = 0; y < frame.size.y; ++y) {
    for (int x = 0; x < frame.size.x; ++x) {
      vec4 sum(0);
      for (int down = 0; down < samples; ++down) {
        for (int right = 0; right < samples; ++right) sum += shader.At(x * samples + right, y * samples + down);
      }
      if (sum.a == 0) continue;
      sum /= float(samples * samples);
      Image::Texel& texel = image.At(x, y);
      texel = TexelOf(sum + vec4(texel.r, texel.g, texel.b, texel.a) * ((1 - sum.a) / 255));
    }
  }
  return image;
}

}  // namespace

Projection Project(const Model& model, const View& view) {
  const Frame frame = FrameOf(model, view);
  return {Render(model, view, frame), frame.origin};
}

Picture ModelPicture(std::string name, std::string set, Model model, const View& view) {
  const Frame frame = FrameOf(model, view);
  return {.name = std::move(name),
          .set = std::move(set),
          .size = frame.size,
          .pivot = vec2(frame.origin.x, frame.size.y - frame.origin.y) / vec2(frame.size),
          .pixelsPerUnit = view.pixelsPerUnit,
          .trim = true,
          .paint = [=](Canvas& canvas) {
            canvas.Draw(Render(model, view, frame), {0, 0});
          }};
}

void DrawFitted(Canvas& canvas, const Model& model, View view) {
  const vec2 room = (canvas.Size() - 2.f) / vec2(FrameOf(model, view).size);
  view.pixelsPerUnit *= std::min(room.x, room.y);
  const Image image = Project(model, view).image;
  canvas.Draw(image, glm::floor((canvas.Size() - vec2(image.Size())) / 2.f));
}

}  // namespace pomvel::baker
