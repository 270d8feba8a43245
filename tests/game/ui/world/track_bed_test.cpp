/*
 * Checks the pieces that TrackBed::Plan lays along a line: first the rails in order, then one
 * buffer stop for each end.
 */
#include "game/ui/world/track_bed.h"

#include <gtest/gtest.h>

namespace pomvel::game {
namespace {

TEST(TrackBed, FollowsABendWithoutGapsAndEndsInBufferStops) {
  // To the lower right, then straight down. The repeated point must do no harm.
  const Vec3 points[] = {{0, 0, 0}, {4, -2, 0}, {4, -2, 0}, {4, -5, 0}};
  const std::vector<TrackBed::Piece> pieces = TrackBed::Plan(points);
  const std::span rails(pieces.begin(), pieces.end() - 2);

  EXPECT_EQ(rails.front().Sprite, "rail_27");
  EXPECT_EQ(rails.back().Sprite, "rail_18");
  // The rails run on past both ends of the line, which lie at x 0 and y -5.
  EXPECT_LT(rails.front().Position.x, -1);
  EXPECT_LT(rails.back().Position.y, -5.7f);
  for (std::size_t i = 1; i < rails.size(); ++i) {
    // Height counts double, so a step straight down is only about 0.3 units of y.
    EXPECT_NEAR(glm::length(Vec2(rails[i].Position - rails[i - 1].Position) * Vec2(1, 2)), 0.6f, 0.05f) << i;
  }
  EXPECT_EQ(pieces[rails.size()].Sprite, "rail_stop_3");
  EXPECT_EQ(pieces.back().Sprite, "rail_stop_6");
}

TEST(TrackBed, LaysNothingForALineWithoutLength) {
  EXPECT_TRUE(TrackBed::Plan({}).empty());
  EXPECT_TRUE(TrackBed::Plan(std::vector(2, Vec3(1, 2, 0))).empty());
}

}  // namespace
}  // namespace pomvel::game
