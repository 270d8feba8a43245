/*
 * Tests the widgets that hang over map objects, the storage lists inside them and the resource
 * bar. Badges spawns a badge through the UIInWorld layer for a target object, and a Frame lets it
 * follow the target or hide. StorageLists builds on that badge and connects its list to a
 * StorageData, so a change to the stock shows up in the labels after a frame. ResourceBars stands
 * apart and wires up the managers that the bar reads.
 */
#include "engine/render/camera.h"
#include "engine/ui/label.h"
#include "game/app/global.h"
#include "game/app/translation/tr.h"
#include "game/model/config/wf_config.h"
#include "game/model/economy/production_prediction.h"
#include "game/model/economy/storage.h"
#include "game/model/map/node.h"
#include "game/scenes/theme/blocks.h"
#include "game/ui/framework/ui_follow_object.h"
#include "game/ui/framework/ui_in_world.h"
#include "game/ui/framework/ui_resources.h"
#include "game/ui/framework/ui_storage.h"
#include "tests/support/widget_test.h"

namespace pomvel::game {
namespace {

using testing::ElementsAre;

Widget List() {
  // The entry finds its parts by child index, so the icon must stay first in the row and the
  // amount second.
  const Template row = Row({Icon("icon"), Amount("amount")}) | With<UIStorageEntry>([](UIStorageEntry& entry) {
                         entry.Icon = entry.Object().Child(0).Find<ui::Image>();
                         entry.TextAmount = entry.Object().Child(1).Find<ui::Label>();
                       });
  return Column({}).Renamed("list") | Lists<UIStorage>(row);
}

Widget Badge() {
  return Box("badge", {Box("holder", {Bubble({List()})})}) | Root() |
         With<UIFollowObject>([](UIFollowObject& follower) {
           // What gets hidden is the holder, not the badge itself, so the follower stays active
           // and can notice when its object comes back into view.
           follower.HideObj = follower.Object().Child(0);
           follower.OffsetWorld = {0, 1, 0};
         });
}

class VisibilityCounter final : public SceneBehaviour, public UIEventInWorldVisible {
 public:
  int Count = 0;

  void OnUIEventInWorldVisible() override { ++Count; }
};

/// A badge over the world's origin, seen at 96 pixels to the unit.
class Badges : public WidgetTest {
 protected:
  Badges() {
    SceneObject::Create().Add<QNObjectRecycler>();
    // The layer carries the UIInWorld that Instance() returns, so it is shown before the spawn.
    Show({Layer("layer") | With<UIInWorld>()});
    UIInWorld::Instance()->Spawn(target, Badge());
  }

  UIFollowObject& Follower() const { return Part<UIFollowObject>("badge"); }
  Vec2 Position() const { return glm::round(Widget("badge").GetTransform().Position()); }

  Camera& camera = SceneObject::Create().Add<Camera>();
  // Members are initialised before the constructor's body runs, so camera and target already exist
  // when the badge is spawned.
  SceneObject& target = SceneObject::Create();
};

TEST_F(Badges, FollowTheirObjectAndScaleWithTheCanvas) {
  Screen::SetSize(1920, 1920);
  target.GetTransform().SetPosition({1, 0, 0});
  Frame();
  // The view is ten units high, so 1920 pixels give 192 to the unit. The target is one unit to the
  // right of the centre and OffsetWorld adds one unit upwards, hence 960 + 192 on both axes.
  EXPECT_EQ(Position(), Vec2(960 + 192, 960 + 192));
  EXPECT_EQ(Widget("badge").GetTransform().Scale().x, 2);
}

TEST_F(Badges, HideAndStandStillWhenOutOfViewOrFarAway) {
  const struct {
    float size;
    float offset;
    // The badge stands at x 270. An offset of -270 brings the tested point to 0, which still
    // counts as in view, while -271 and 270 do not. The offset affects the test of view but not
    // the position. Size 10 counts as too far away.
    bool isVisible;
  } cases[] = {{5, -270, true}, {5, 270, false}, {5, -271, false}, {10, 0, false}};
  for (const auto& [size, offset, isVisible] : cases) {
    camera.SetOrthographicSize(size);
    Follower().OffsetScreen.x = offset;
    Frame();
    EXPECT_EQ(Widget("bubble").IsActive(), isVisible) << size << " " << offset;
    // At size 10 a unit has only 48 pixels, which would put the badge at 480 + 48 = 528. It stays
    // at 576 because a hidden badge is not moved.
    EXPECT_EQ(Position(), Vec2(270, 576));
  }
}

TEST_F(Badges, TellTheirObjectWhileTheyAreInViewWithTheHolderOff) {
  const int& count = target.Add<VisibilityCounter>().Count;
  Frame();
  EXPECT_EQ(count, 0);
  // With the holder switched off the target is told once a frame, so three frames give three
  // calls; while the holder was on it was told nothing.
  Widget("holder").SetActive(false);
  Wait(3 * kFrame);
  EXPECT_EQ(count, 3);
}

TEST_F(Badges, AreRecycled) {
  SceneObject& badge = Widget("badge");
  UIInWorld::Instance()->Despawn(badge);
  EXPECT_FALSE(badge.IsActive());
  EXPECT_FALSE(Follower().FollowObj);
  // Badge() builds a new description for each call, yet the despawned object must be the one that
  // comes back, now following the camera's object.
  EXPECT_EQ(&UIInWorld::Instance()->Spawn(camera.Object(), Badge()), &badge);
  EXPECT_EQ(Follower().FollowObj.Get(), &camera.Object());
}

class StorageLists : public Badges {
 protected:
  StorageLists() {
    for (const auto& [id, order] : {std::pair("egg", 2), {"milk", 1}, {"cake", 2}}) {
      WFConfig::Instance().Global.resources[id].order = order;
    }
    // The stock's own order is egg, cake, milk. Milk has the lowest order and moves to the front,
    // while egg and cake share order 2 and stay as they are, giving 2, 1, 3.
    stock.Set({{"egg", 1}, {"cake", 3}, {"milk", 2}});
    list.SetWatchedStorage(stock);
  }

  /// After a frame.
  std::vector<std::string> Rows() {
    // The labels are brought up to date during a frame, so reading them straight after a change
    // would return the old texts.
    Frame();
    std::vector<std::string> texts;
    for (const Ref<ui::Label>& label : list.Object().FindAllInChildren<ui::Label>()) texts.push_back(label->Text());
    return texts;
  }

  StorageData stock;
  // Looked up after the base constructor has finished, which is when the badge and its list exist.
  UIStorage& list = Part<UIStorage>("list");
};

TEST_F(StorageLists, SortByOrderAndOtherwiseKeepTheStoragesOwn) {
  stock.Set("mystery", 4);
  // An id without a configured order sorts before milk's 1 and is still shown, with a warning.
  EXPECT_THAT(Rows(), ElementsAre("4 ", "2 ", "1 ", "3 "));
  EXPECT_THAT(log.warnings, testing::Contains("unknown resource id mystery"));

  // Amounts given to the list directly keep the order they came in, although milk would sort
  // first, and they end the watching: the 9 put into the stock must not appear.
  list.Set({{"egg", 5}, {"milk", 6}});
  stock.Set("egg", 9);
  EXPECT_THAT(Rows(), ElementsAre("5 ", "6 "));
}

TEST_F(StorageLists, Filter) {
  list.HideZeroEntries = true;
  list.OnlyShowResourceIds = {"egg", "milk"};
  // Milk is on both lists and hiding wins. Cake is missing from the list of allowed ids, so egg is
  // the one row left.
  list.HideResourceIds = {"milk"};
  EXPECT_TRUE(list.IsResourceVisible("egg", 0.0001));
  EXPECT_FALSE(list.IsResourceVisible("egg", 0));
  EXPECT_THAT(Rows(), ElementsAre("1 "));
}

TEST_F(StorageLists, ShowRatesPerMinute) {
  list.ShowStats = true;
  WFConfig::Instance().Global.statsBinTimeout = 5;
  // 2.5 eggs in a bin of 5 seconds are 0.5 a second, or 30 a minute. CheckStats at 10 comes after
  // that bin has ended.
  stock.Inc(1, "egg", 2.5, false);
  stock.CheckStats(10);
  EXPECT_THAT(Rows(), ElementsAre("0 /min", "30 /min", "0 /min"));
}

TEST_F(StorageLists, NeverKeepAnAmountThatHasChanged) {
  stock.Restore({{"egg", 1}});
  EXPECT_THAT(Rows(), ElementsAre("1 "));
  for (int step = 1; step <= 100; ++step) {
    // One step of 0.0005 is too small to change the two decimals shown, but a hundred of them add
    // up to 0.05. A list that compared each amount with the previous one and skipped small
    // differences would stay at 1.
    stock.Set("egg", 1 + step * 0.0005);
    Frame();
  }
  EXPECT_THAT(Rows(), ElementsAre("1.05 "));
  stock.Restore({{"egg", 7}});
  EXPECT_THAT(Rows(), ElementsAre("7 "));
  stock.Clear();
  EXPECT_THAT(Rows(), ElementsAre());
}

TEST_F(StorageLists, InAStationsBadgeShowItsTwoAmountsUntilTheBadgeChangesHands) {
  LevelConfig::Node config;
  config.stationInfo.emplace();
  SceneObject& object = SceneObject::Create("station");
  object.SetActive(false);
  Node& station = object.Add<Node>();
  station.Name = "station1";
  station.Config = config;
  station.storage1 = "one";
  Follower().source = station;
  // The stock still supplies three rows, but in a station's badge the first two show storage1 and
  // storage2 and the third stays blank.
  EXPECT_THAT(Rows(), ElementsAre("one", "", ""));
  station.storage2 = "two";
  EXPECT_THAT(Rows(), ElementsAre("one", "two", ""));

  // Config keeps its stationInfo, so it is the new name together with watching the stock again
  // that brings the amounts back.
  station.Name = "farm";
  list.SetWatchedStorage(stock);
  EXPECT_THAT(Rows(), ElementsAre("2 ", "1 ", "3 "));
}

using ResourceBars = WidgetTest;

TEST_F(ResourceBars, ShowTheStockAndThePrediction) {
  SceneObject& managers = SceneObject::Create();
  Global& global = managers.Add<Global>();
  global.MetaStorage = managers.Add<Storage>();
  global.ProductionPrediction = managers.Add<ProductionPrediction>();
  // Switched off so that the 60 written into its map below is not recalculated.
  global.ProductionPrediction->SetEnabled(false);
  global.MetaStorage->Set("coin", 1500);
  global.ProductionPrediction->ProductionPredictionMap["coin"] = 60;
  TR::SetTranslations(TRSettings{}, {{"per_min", "a minute"}});
  Show({Row({Amount("coins"), Amount("coins_change"), Amount("cash")}) | Root() | With<UIResources>()});
  // No level is set yet, so the bar does not know which resource to show and leaves the label
  // empty.
  EXPECT_EQ(Part<ui::Label>("coins").Text(), "");

  WFConfig& config = WFConfig::Instance();
  config.Global.resources.try_emplace("coin");
  config.CurrentLevel = config.Levels["level0"];
  config.CurrentLevel->uiResourcesCoins = "coin";
  Frame();
  EXPECT_EQ(Part<ui::Label>("coins").Text(), "1.5 k");
  EXPECT_EQ(Part<ui::Label>("coins_change").Text(), "60 a minute");
  // No resource was assigned to the cash label, which gives a plain zero rather than an empty
  // text.
  EXPECT_EQ(Part<ui::Label>("cash").Text(), "0 ");
}

}  // namespace
}  // namespace pomvel::game
