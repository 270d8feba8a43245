/*
 * Taps the small map and reads back which popup is open. Visit moves the camera before it taps and
 * then waits, while game->Tap and game->TapWorld leave the camera where it is, so a test can aim
 * at something under a popup. Edits to the level's table come before PlaySmallLevel, which starts
 * the game.
 */
#include "engine/physics/collider_2d.h"
#include "game/app/pomvel_singleton.h"
#include "game/model/map/train_visual.h"
#include "tests/game/ui/world/map_test.h"

namespace pomvel::game {
namespace {

class MapTaps : public MapTest {
 protected:
  // Gives the level a tap sound, so that the times it is heard count the taps that were taken.
  MapTaps() { Edit(kLevel0, "  initialLevel: 1\n", "  initialLevel: 1\n  sfxTap: sfx_whistle\n"); }

  int TapsTaken() const { return game->TimesHeard("sfx_whistle"); }
  static Vec2 Selected() { return Context().Selection->GetTransform().Position(); }
};

TEST_F(MapTaps, PictureBadgeAndTrainEachOpenTheirPopupOnce) {
  PlaySmallLevel();
  Node& farm = Find("farm");
  Transport& line = Find<Transport>("line_farm");

  Visit(farm);
  EXPECT_EQ(OpenPopups(), "UIPopupProduction");
  EXPECT_EQ(TapsTaken(), 1);
  EXPECT_EQ(Selected(), MiddleOf(farm));
  Press("close");

  // OnBadge brings the camera to the bakery and runs a frame first, so the rectangle fits the view
  // that the tap goes to. Visit's wait is missing here and follows by hand, because the close
  // button needs time to wake.
  game->Tap(OnBadge(Find("bakery"), "cost")->rect.Center());
  EXPECT_EQ(OpenPopups(), "UIPopupRefinery");
  EXPECT_EQ(TapsTaken(), 2);
  game->Wait(kSettling);
  Press("close");

  Pass(5);
  Visit(line.TrainVisuals[0]->GetTransform().Position() - Vec3(0, 0.5f, 0));
  EXPECT_EQ(OpenPopups(), "UIPopupTransport");
  EXPECT_EQ(TapsTaken(), 3);
  // The train was tapped, but the selection goes to the middle of its line.
  EXPECT_EQ(Selected(), MiddleOf(line));
}

TEST_F(MapTaps, APopupKeepsItsTapsGivesWayToAnotherAndGoesWithATapOnBareGround) {
  PlaySmallLevel();
  Visit(Find("station1"));
  game->Look({10, 12});  // The farm now lies under the popup.
  game->TapWorld(MiddleOf(Find("farm")));
  EXPECT_EQ(OpenPopups(), "UIPopupStation");

  Visit(Find("farm"));
  EXPECT_EQ(OpenPopups(), "UIPopupProduction");
  Visit(Find("farm"));
  EXPECT_EQ(OpenPopups(), "UIPopupProduction");
  Visit(Find("dairy"));
  EXPECT_EQ(OpenPopups(), "UIPopupArea") << "what is under clouds takes no taps";
  Visit({20, 10});
  EXPECT_EQ(OpenPopups(), "");
}

TEST_F(MapTaps, TheCloseButtonsTapDoesNotReachTheBuildingBehindIt) {
  PlaySmallLevel();
  Visit(Find("station1"));
  const Vec2 button = game->Widget("button_close").rect.Center();
  // Screen y grows downwards and world y upwards, so only x changes its sign for the camera. If
  // the button is 100 pixels right of the farm and 50 below it, at 50 pixels a unit, the camera
  // moves by (-2, 1) and the farm ends up behind the button.
  const Vec2 shift = (button - game->PointOf(MiddleOf(Find("farm")))) / Camera::Main()->PixelsPerUnit();
  game->Look(Vec2(Camera::Main()->GetTransform().Position()) + Vec2(-shift.x, shift.y));
  game->Tap(button);
  EXPECT_EQ(OpenPopups(), "");
}

TEST_F(MapTaps, TheMapMovesUpWhenThePopupWouldCoverTheBuilding) {
  PlaySmallLevel();
  game->Look({10, 10});
  game->TapWorld(MiddleOf(Find("farm")));
  game->Wait(kSettling);
  EXPECT_LT(game->PointOf(MiddleOf(Find("farm")) - Vec2(0, 2)).y, game->Widget("UIPopupProduction/card").rect.y);
}

TEST_F(MapTaps, AnUnclickableBuildingIsReachedOnlyByItsColliderAndNotPastAPopup) {
  Edit(kLevel0, "    initiallyLocked: false\n", "    initiallyLocked: false\n    clickable: false\n");
  PlaySmallLevel();
  Visit(Find("station1"));
  Visit(Find("farm"));
  EXPECT_EQ(OpenPopups(), "UIPopupStation");
  Press("close");
  // The same tap that the station's popup held back opens the farm now that nothing is open.
  Visit(Find("farm"));
  EXPECT_EQ(OpenPopups(), "UIPopupProduction");
}

TEST_F(MapTaps, ATapAreaTakesItsShapeFromTheTablesAndLosesItWhenRecycled) {
  PlaySmallLevel();
  Node& node = Find("farm");
  const SceneObject& tapArea = node.Object().Child(6);
  const auto reshape = [&](std::string name, TrainKind chain, int era) {
    // The node is off while its fields change, so that turning it on picks the shape anew. The
    // plain circle comes back at once and gives way to the new shape within 0.4 seconds.
    node.Object().SetActive(false);
    node.Name = std::move(name);
    node.EraLevel = era;
    node.NearestTransport->nodeType = chain;
    node.Object().SetActive(true);
    EXPECT_TRUE(tapArea.Find<CircleCollider2D>()->IsEnabled());
    game->Wait(0.4);
    EXPECT_FALSE(tapArea.Find<CircleCollider2D>()->IsEnabled());
  };

  reshape("field_04", TrainKind::Sugar, 1);
  EXPECT_EQ(node.Object().Child(5).GetTransform().LocalPosition(), Vec3(8.12f, 1.16f, 0));
  EXPECT_EQ(tapArea.GetTransform().LocalPosition(), Vec3(1.5f, 2.52f, 0));
  EXPECT_EQ(tapArea.GetTransform().LocalRotation(), EulerRotation({0, 0, 231.71f}));

  reshape("dairy", TrainKind::EggsAndMilk, 2);
  EXPECT_EQ(tapArea.Find<EdgeCollider2D>()->EdgeRadius, 2.22f);
  // Equal matrices mean that the offset and the turn left by field_04 are gone.
  EXPECT_EQ(tapArea.GetTransform().LocalToWorld(), node.GetTransform().LocalToWorld());

  PomvelSingleton::Instance()->levelID = "level2";
  reshape("station1", TrainKind::Nuts, 1);
  EXPECT_EQ(tapArea.GetTransform().LocalPosition(), Vec3(-0.07f, -1.975f, 0));
}

}  // namespace
}  // namespace pomvel::game
