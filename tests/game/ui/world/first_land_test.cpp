// The shipped levels, played through the pointer.

#include "engine/render/camera.h"
#include "tests/game/ui/world/map_test.h"

namespace pomvel::game {
namespace {

class ShippedMap : public MapTest {
 protected:
  ShippedMap() { UseShippedLevels(); }

  /// Drags the map until the building is in the upper middle of the screen, and taps it.
  void PanToAndTap(const UpgradeAndLockable& building) {
    constexpr Vec2 kMiddle{270, 400};
    for (int drags = 0; drags < 8; ++drags) {
      // Each drag covers at most 200 on either axis. A building 600 to the right takes three drags
      // if the map keeps up with the pointer; less than 100 away counts as close enough.
      const Vec2 way = glm::clamp(kMiddle - game->PointOf(MiddleOf(building)), -200.f, 200.f);
      if (glm::length(way) < 100) break;
      game->Drag(kMiddle + Vec2(0, 100), kMiddle + Vec2(0, 100) + way);
    }
    game->TapWorld(MiddleOf(building));
    game->Wait(kSettling);
  }

  void WaitUntilAffordable() {
    ASSERT_TRUE(game->WaitUntil([&] { return game->Widget("button_upgrade").tappable; }, 1200, 1));
  }

  /// The log without the funnel's reports of progress.
  std::vector<std::string> Complaints() {
    std::vector<std::string> texts;
    for (const LoggedLine& line : game->TakeLog()) {
      // Progress reports are expected in the log; what is left should be empty at the end of a
      // test.
      if (line.context != "funnel") texts.push_back(line.text);
    }
    return texts;
  }

  void ExpectLegibleLabels(const std::string& where) {
    for (const WidgetView& widget : ListWidgets()) {
      // Only popups and badges are checked; other widgets and those without text are skipped.
      if (!widget.text || !(Contains(widget.path, "/UIPopup") || Contains(widget.path, "/badge_"))) continue;
      EXPECT_FALSE(widget.object->Find<ui::Label>()->Overflows())
          << where << ": " << widget.path << ": " << *widget.text;
      // An underscore counts only ahead of the first tag: "popup_title" fails, while the name in
      // <sprite name="egg_m"> passes. Braces and numbers that are not finite fail anywhere.
      EXPECT_THAT(*widget.text, testing::Not(testing::ContainsRegex("^[^<]*_|[{}]|NaN|Infinity"))) << where;
    }
  }
};

TEST_F(ShippedMap, ANewPlayerBuildsUpgradesStoresAndRefinesWithTheMouseAlone) {
  Open();
  ASSERT_TRUE(game->WaitUntil([&] { return game->Shows("toggle_terms"); }));
  Press("toggle_terms");
  Press("button_accept");
  game->Wait(kSettling);
  Node& farm = Find("lumberjack_001");
  Transport& line = Find<Transport>("line_lumberjack_001");
  Node& refinery = Find("sawmill_001");

  const float sizeAtFirst = Camera::Main()->OrthographicSize();
  game->Wheel({270, 480}, 1);
  game->Wait(1);
  // A smaller orthographic size means that the camera has zoomed in.
  EXPECT_LT(Camera::Main()->OrthographicSize(), sizeAtFirst);

  PanToAndTap(farm);
  ASSERT_EQ(OpenPopups(), "UIPopupProduction");
  Press("upgrade");
  ASSERT_FALSE(farm.IsLocked);
  Press("close");

  // The train brings eggs, and the station pays for them.
  ASSERT_TRUE(game->WaitUntil([&] { return !line.IsEmpty(); }, 30));
  const double coinsBefore = Stock("coin0");
  // The cargo is read while the train is loaded, because it is gone once the station has paid.
  // Other income may come in meanwhile, so the coins are only compared from below.
  const double eggs = line.Storage.AmountSum();
  ASSERT_TRUE(game->WaitUntil([&] { return line.IsEmpty(); }, 30));
  EXPECT_GE(Stock("coin0"), coinsBefore + eggs);

  Pass(120);
  PanToAndTap(farm);
  // Pressed and held instead of tapped: one hold of 1.2 seconds must buy several levels.
  game->Press(game->Widget("button_upgrade").rect.Center());
  game->Wait(1.2);
  game->Release();
  EXPECT_GE(farm.Level, 4);
  Press("close");

  PanToAndTap(refinery);
  ASSERT_EQ(OpenPopups(), "UIPopupRefinery");
  WaitUntilAffordable();
  Press("upgrade");
  Press("close");

  PanToAndTap(line);
  ASSERT_EQ(OpenPopups(), "UIPopupTransport");
  Press("store");
  Press("close");
  EXPECT_TRUE(game->WaitUntil([] { return Context().TotalProduction->Get("pancakes") > 0; }, 120, 0.25));

  const int level = farm.Level;
  Play();
  game->Wait(kSettling);
  // Play has started the game again, so the buildings are looked up anew instead of through the
  // references from the run before.
  PanToAndTap(Find("lumberjack_001"));
  EXPECT_THAT(Reading("title_main"), testing::EndsWith(" " + std::to_string(level)));
  Press("close");
  PanToAndTap(Find<Transport>("line_lumberjack_001"));
  EXPECT_TRUE(game->Shows("image_store_active"));
  EXPECT_FALSE(Find("sawmill_001").IsLocked);
  EXPECT_THAT(Complaints(), testing::IsEmpty());
}

TEST_F(ShippedMap, EveryBuildingAndLineOpensItsOwnLegiblePopupLockedAndUnlocked) {
  Play();
  for (const Ref<Area>& area : Scene::Current().FindAll<Area>()) {
    // The visit goes to a point 5 units off the area's position on both axes.
    Visit(area->GetTransform().Position() - Vec3(5, 5, 0));
    EXPECT_EQ(OpenPopups(), "UIPopupArea");
    ExpectLegibleLabels(area->Name);
    Press("close");
    // Each area's clouds are cleared once its popup has been read, since buildings under clouds
    // have no badge and the next loop needs them reachable.
    area->Visible = false;
    area->FinishDeserialization();
  }

  for (const Ref<UpgradeAndLockable>& building : Scene::Current().FindAll<UpgradeAndLockable>()) {
    const std::string name = building->GetPersistId();
    // A building that still has no badge is unlocked by hand and given one, so it can be visited
    // as well.
    if (!building->InWorldUI) building->IsLocked = false, building->ResetInWorldUI();
    Visit(*building);
    ASSERT_NE(OpenPopups(), "") << name;
    const UIPopup& popup = *Scene::Current().Find<UIPopup>();
    // Comparing the source shows that the popup belongs to this very building and not to a
    // neighbour that took the tap.
    EXPECT_EQ(popup.Source.Get(), building.As<UIPopupDataSource>().Get()) << name;
    // Screen y grows downwards, so the building's middle must lie above the card's upper edge.
    EXPECT_LT(game->PointOf(MiddleOf(*building)).y, game->Widget(OpenPopups() + "/card").rect.y)
        << name << " is covered";
    ExpectLegibleLabels(name);

    if (!building->config->disableUpgradingAndUnlocking) {
      building->IsLocked = false;
      // A high level makes for long numbers, which have to fit the open popup after one frame.
      building->Level = 128;
      game->RunFrame();
      ExpectLegibleLabels(name + ", unlocked");
    }
    Press("close");
  }
  EXPECT_THAT(Complaints(), testing::IsEmpty());
}

}  // namespace
}  // namespace pomvel::game
