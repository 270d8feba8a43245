/*
 * Checks where the map camera comes to rest: held inside its bounds, gliding to a goal, or
 * restored from a saved record. Positions are worked out from the orthographic size, which is half
 * the height of the view. The default position is edited into the level document before Play, so a
 * fallback to it can be told from the scene's origin.
 */
#include "engine/render/screen.h"
#include "game/app/camera_move_limit.h"
#include "game/app/camera_position.h"
#include "tests/support/running_game.h"

namespace pomvel::game {
namespace {

class MapCamera : public RunningGame {
 protected:
  MapCamera() {
    Edit(kLevel0, "defaultCameraPosition: [0, 0, -10]", "defaultCameraPosition: [20, 5, -10]");
    Play();
  }

  static Vec3 Position() { return Camera::Main()->GetTransform().Position(); }
};

TEST_F(MapCamera, StaysWithinItsBoundsAndIsCentredWhereTheViewIsLarger) {
  CameraMoveLimit::Instance()->Bounds = Bounds::FromSize({0, 0, 0}, {60, 100, 100});
  // The view reaches 20 up and 10 across, so within 60 by 100 the centre can go to x = 30 - 10 =
  // 20 and y = -50 + 20 = -30.
  Screen::SetSize(500, 1000);
  game->Look({500, -500}, 20);
  EXPECT_LT(glm::distance(Position(), Vec3(20, -30, -10)), 1e-3);

  // Half the view is now 40 wide, more than the 30 on each side, so x settles on the middle while
  // y stays free.
  Screen::SetSize(2000, 1000);
  game->Look({-500, 10}, 20);
  EXPECT_LT(glm::distance(Position(), Vec3(0, 10, -10)), 1e-3);
}

TEST_F(MapCamera, GlidesUntilItArrivesOrTwoSecondsAreOver) {
  Context().CameraPosition->SetMoveToPosition({30, 5}, 9, 10);
  game->Wait(1.5);
  EXPECT_NEAR(Position().x, 30, 0.1);
  EXPECT_NEAR(Camera::Main()->OrthographicSize(), 10, 0.2) << "the zoom stops where it is";

  game->Wait(1);
  Context().CameraPosition->SetMoveToPosition({30, 45}, 10, 10);
  game->Wait(5);
  // At speed 10 the two seconds cover 20 of the 40 units from y = 5, so the glide ends at 25.
  EXPECT_NEAR(Position().y, 25, 0.4);
}

TEST_F(MapCamera, FollowsARoutineThatRepeatsItsMoveInStepWithTheTimers) {
  // Static so that the routine can use it without a capture and it outlives the test body; a
  // lambda's captures live in the closure, not in the coroutine.
  static Vec2 goal;
  const auto repeat = []() -> Routine {
    while (true) {
      // Asking for the same move every frame must not start it over, or the camera would never get
      // far.
      Context().CameraPosition->SetMoveToPosition(goal, 10, 10);
      co_await NextFrame{};
    }
  };
  goal = Position();
  Context().CameraPosition->StartRoutine(repeat());
  Pass(3);
  goal = {30, 5};
  Pass(3);
  EXPECT_NEAR(Position().x, 30, 0.1);
}

TEST_F(MapCamera, TakesTheDefaultPositionWhenItsRecordIsBad) {
  // One good record, then one cut short, one with a size of zero and one with no position.
  const std::pair<const char*, Vec3> cases[] = {
      {R"({"pos":{"x":31.5,"y":-2,"z":-10},"size":9})", {31.5, -2, -10}},
      {R"({"pos":{"x":31.5)", {20, 5, -10}},
      {R"({"pos":{"x":31.5,"y":-2,"z":-10},"size":0})", {20, 5, -10}},
      {R"({"size":9})", {20, 5, -10}},
  };
  for (const auto& [record, position] : cases) {
    Open();
    // Must come between Open and Boot, as the record is read while the level loads.
    Stored().SetString("cam_data_level0", record);
    Boot();
    EXPECT_EQ(Position(), position) << record;
  }
}

}  // namespace
}  // namespace pomvel::game
