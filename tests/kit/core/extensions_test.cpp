/*
 * Checks helpers for scene trees, strings and lines of points, mostly where a reader could expect
 * another answer: whether a search includes its starting object, how overlaps are counted, and
 * what happens beyond the ends of a line.
 */
#include <gmock/gmock.h>

#include "engine/base/format.h"
#include "engine/render/mesh.h"
#include "engine/scene/engine.h"
#include "kit/core/qn_poly_line.h"
#include "kit/core/qn_scene_object_extension.h"
#include "kit/core/qn_string_extension.h"

namespace pomvel {
namespace {

TEST(QNSceneObjectExtension, WalksInPreOrderAndSearchesFromTheRightPlace) {
  using namespace QNSceneObjectExtension;
  const Engine engine;
  SceneObject& root =
      Template("r", {Template("a", {Template("r") | Inactive()}), Template("", {Template("leaf")})}).Instantiate();

  std::vector<std::string> paths;
  for (const Ref<SceneObject>& object : EnumChildsDeep(root)) paths.push_back(PrintPathToRoot(object));
  // The walk leaves out the root, includes inactive objects and prints a missing name as a
  // question mark.
  EXPECT_THAT(paths, testing::ElementsAre("r.a", "r.a.r", "r.?", "r.?.leaf"));

  SceneObject& innerR = *FindChildByNameDeep(root.Child(0), "r");
  EXPECT_EQ(FindChildByNameDeep(root, "r").Get(), &root);
  // The search downwards begins with the object itself, so the root finds itself. The search
  // upwards begins with the parent, so the inner r finds the root.
  EXPECT_EQ(FindParentByName(innerR, "r").Get(), &root);
  EXPECT_TRUE(HasParentWithName(root, "r") && IsChildOfParent(innerR, root) && !IsChildOfParent(root, innerR));

  EXPECT_THROW(GetAABBMeshCenter(root), Error);
  EnsureComponent<MeshHolder>(root).mesh = std::make_shared<Mesh>(Mesh{{{1, 1, 1}, {3, 1, 1}, {3, 5, 1}}});
  root.GetTransform().SetPosition({10, 0, 0});
  // The box from (1, 1, 1) to (3, 5, 1) has its middle at (2, 3, 1), and the object's position
  // adds 10 to x. The mean of the corners would differ.
  EXPECT_EQ(GetAABBMeshCenter(root), Vec3(12, 3, 1));
}

TEST(QNStringExtension, CountsOverlapsAndStripsOnlyTheLastExtension) {
  // Matches begin at 0 and at 1, sharing the middle letter.
  EXPECT_EQ(QNStringExtension::CountSubstring("aaa", "aa"), 2);
  const std::pair<const char*, const char*> cases[] = {{"a.b.c", "a.b"}, {"a.", "a"}, {".a", ""}, {"a", "a"}};
  for (const auto& [name, stem] : cases) EXPECT_EQ(QNStringExtension::StripFileExtension(name), stem);
}

TEST(QNPolyLine, SamplesByLengthAndRepeatedPointsChangeNothing) {
  const std::vector<Vec3> lines[] = {{{0, 0, 0}, {10, 0, 0}, {10, 10, 0}},
                                     {{0, 0, 0}, {0, 0, 0}, {10, 0, 0}, {10, 0, 0}, {10, 10, 0}, {10, 10, 0}}};
  // The line is 20 long, so 0.75 means 15: the first leg of 10 and half of the second. Without
  // clamping, -0.1 goes 2 back along the first leg and 1.1 goes 2 on along the last.
  const std::tuple<float, bool, Vec2> cases[] = {{0.25f, true, {5, 0}},   {0.75f, true, {10, 5}},
                                                 {-0.1f, true, {0, 0}},   {1.1f, true, {10, 10}},
                                                 {-0.1f, false, {-2, 0}}, {1.1f, false, {10, 12}}};
  for (const auto& line : lines) {
    for (const auto& [t, isClamped, point] : cases) {
      EXPECT_LT(glm::distance(Vec2(QNPolyLine::GetPoint(line, t, isClamped)), point), 1e-4f) << t;
    }
  }

  const std::vector<Vec3> dot(2, Vec3(3));
  // A line without length has no direction to go on in, so even an unclamped t stays on the point.
  for (const float t : {-1.f, 0.5f, 2.f}) EXPECT_EQ(QNPolyLine::GetPoint(dot, t, false), Vec3(3));
  EXPECT_THROW(QNPolyLine::GetPoint(std::span(dot).first(1), 0, true), ArgumentError);
}

}  // namespace
}  // namespace pomvel
