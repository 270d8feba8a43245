/*
 * Builds the tech tree page: a head with the era progress and the player's stars, above two tabs
 * for achievements and techs. The lists are filled from row templates, whose buttons call methods
 * on the entry behaviour of their own row. Stars take the icon of the current level's skill point
 * resource whenever they are enabled. The HUD button shares its counter dot with the achievements
 * tab and opens the page through a `UIToggle`.
 */
#include "game/app/tutorial_object.h"
#include "game/scenes/screens/screens.h"
#include "game/scenes/theme/blocks.h"
#include "game/ui/framework/ui_toggle.h"
#include "game/ui/screens/ui_achievement_list.h"
#include "game/ui/screens/ui_tech_tree.h"
#include "game/ui/screens/ui_tech_tree_list.h"

namespace pomvel::game {
namespace {

// Stored in the HUD button's `TutorialObject`, next to the separate `tech` step.
constexpr int kHudButtonTutorialId = 15;
/// The eras' `progress_bar_width` add up to this.
constexpr float kEraBarWidth = 440;
constexpr float kEraBarHeight = 22;
// The size of a whole tech entry. The small design keeps the width but is 160 high, so centred in
// 200 it leaves 20 free above and below.
constexpr Vec2 kTechSize{156, 200};
constexpr float kSmallTechHeight = 160;
/// The techs' `ui_position` keeps within this.
constexpr float kBoardWidth = 480;

/// Each level has stars of its own colour.
class LevelsStar final : public SceneBehaviour {
 public:
  // Looks the icon up again on each enabling, so a star that stays enabled during a change of
  // level keeps its old picture until it is enabled anew.
  void OnEnable() override {
    const WFConfig& config = WFConfig::Instance();
    const auto* star =
        config.CurrentLevel ? config.Global.resources.TryGet(config.CurrentLevel->skillpointResource) : nullptr;
    // Keeps the default `icon_star` when there is no current level, when its resource is unknown
    // or when that resource has no icon. `Shows` yields a step, which is applied here at once to
    // this object.
    if (star && !star->assetIcon.empty()) Shows(star->assetIcon)(Object());
  }
};

Widget Star(float size) { return Picture("icon_star", size) | With<LevelsStar>(); }

// The head

/// Starts at its parent's left edge, as high as the parent and as wide as the code makes it.
Step FromTheLeft() {
  // With both anchors on the parent's left edge, the height follows the parent while the width
  // stays free. The left pivot makes a wider rect grow to the right only.
  return [](SceneObject& object) {
    ui::RectTransform& rect = ui::RectTransform::Of(object);
    rect.SetAnchors(anchor::kBottomLeft, anchor::kTopLeft);
    rect.SetPivot(anchor::kLeft);
  };
}

Widget EraBar() {
  Widgets marks;
  for (const char* era : {"1", "2", "3", "4"}) {
    // The first era gets an empty widget, as the bar's own edge already bounds it. Four eras thus
    // have three posts, each at the left edge of its era.
    const Widget post = marks.empty() ? Widget() : Box("post") | Filled(theme::kCream) | Width(3) | Docked(Edge::kLeft);
    marks.push_back(Stack({Outlined({}, theme::kTextSmall) | Reads(era), post}) | Height(kEraBarHeight));
  }
  // The filling and the overlay lie over the track and are sized by code, by name. The grid comes
  // last, after both, so that the era numbers are not covered by them.
  return Box("era_bar",
             {
                 Box("filling") | Named("techtree_era_progress") | Skin("bar_gold") | FromTheLeft(),
                 Box("overlay") | Named("techtree_era_overlay") | Skin("bar_white") |
                     Tinted(theme::kCocoa.WithAlpha(0.45f)) | FromTheLeft(),
                 Grid(4, marks) | Spacing(0) | Stretched(),
             }) |
         Skin("bar_track") | Size(kEraBarWidth, kEraBarHeight);
}

Widget Head() {
  // The stars sit in the title row, whose larger right padding of 36 leaves space for the close
  // button in the corner.
  const Widget stars = Pill({Star(30), Amount("skillpoints")}) | Skin("panel") | Padding({10, 4});
  return Card({
             Row({Title("techtree_era_title") | TextSize(26) | LeftAligned() | Grow(), stars}) | Padding({8, 0, 36, 0}),
             Centered(EraBar()),
             Note() | Says("techtree_hint"),
             CloseButton() | Anchored(anchor::kTopRight, {12, 12}) | Sends("close"),
         }) |
         Spacing(8);
}

// Achievements

Widget AchievementCard() {
  // The click goes to the `UIAchievementListEntry` on the row's root, so every card pays out its
  // own reward.
  const Widget collect = GoldButton("RewardButton", {Star(30), ButtonText("achievement_reward_button_text")}) |
                         Compact() | Pulses() | ClickSound("sfx_reward") |
                         Calls(&UIAchievementListEntry::OnClickPayoutReward);
  // The widget is renamed `ProgressBar`, while the filling and the text keep the names passed to
  // the function.
  const Widget bar =
      ProgressBar("achievement_progress_percentage", "bar_green", "achievement_progress_text").Renamed("ProgressBar");
  const Widget texts =
      Column({Heading("achievement_title") | LeftAligned(), Note("achievement_desc") | LeftAligned(), bar});
  return Card({Row({Icon("achievement_icon", 68), texts | Spacing(2) | Grow(), collect | Width(132)})})
             .Renamed("achievement_row") |
         MinHeight(104) | Aligned(Align::kStretch, Align::kCenter) | Root() | With<UIAchievementListEntry>();
}

Widget AchievementsPage() {
  const Widget nothingYet =
      Card({Centered(Picture("icon_trophy", 72)), Text() | Says("achievements_empty")}).Renamed("nothing_yet");
  // The `nothing_yet` card is a permanent child of the list's object, and the lambda hands it to
  // `ContentEmpty`. The lookup goes by name, so renaming the card breaks it.
  return ScrollList("achievements", {nothingYet}) | Lists<UIAchievementList>(AchievementCard()) |
         Set<UIAchievementList>(
             [](UIAchievementList& list) { list.ContentEmpty = list.Object().Descendant("nothing_yet"); });
}

/// Puts the number of achievements that wait to be collected on a button.
Widget WithCounter(Widget button) {
  // The dot is inactive at first. The button becomes a root with its own `UIButtonTechtree`, so
  // the tab and the HUD button each have their own counter.
  const Widget dot = CounterDot("achievement_finished_indicator", "achievement_finished_indicator_text");
  return button.Holding({dot | Pulses() | Inactive()}) | Root() | With<UIButtonTechtree>();
}

Widget AchievementsTab() {
  return WithCounter(TabButton("tab_achievements", "icon_trophy", "techtree_tab_achievements"));
}

// Techs

Widget TechPicture(float size) {
  // The type icon is 0.55 of the picture's size and sits slightly outside its lower right corner:
  // 30.8 for a picture of 56, 19.8 for one of 36.
  const Widget kind = Icon("tech_type_icon", size * 0.55f) | Anchored(anchor::kBottomRight, {6, -6});
  return Stack({Icon("tech_target_icon", size), kind}) | Size(size, size) | With<UITechtreeSkill>();
}

Widget TechButton() {
  // The button calls the `UITechTreeListEntry` on the root of its row, which both designs share.
  return GoButton("tech_button", {Star(26), ButtonText("techtree_tech_cost")}) | Compact() | ClickSound("sfx_upgrade") |
         Calls(&UITechTreeListEntry::OnClickEntry);
}

Widget TechBonus() { return Note("techtree_tech_bonus") | Ink(theme::kDarkMint); }

Widget TechLevel() {
  // Only a minimum width is set, so the tag can grow with a longer level text.
  return Row({Outlined("techtree_tech_lvl", theme::kTextSmall)}) | Skin("pill_white") | Tinted(theme::kRaspberry) |
         Padding({8, 0}) | MinWidth(32) | Height(26) | Anchored(anchor::kLeft, {9, 30});
}

// Title and button keep their heights and the middle part grows, so it is the middle that gives
// way in the lower design. The level tag is anchored to the card's left side, apart from the
// column.
Widget TechDesign(std::string name, Widget middle, float height) {
  const Widget title = Note("techtree_tech_title") | Ink(theme::kChocolate) | Height(40);
  return Card({title, std::move(middle) | Grow(), TechButton(), TechLevel()}) | Named(std::move(name)) |
         Padding({12, 12, 12, 12}) | Spacing(2) | Size(kTechSize.x, height) | Anchored(anchor::kCenter);
}

// Holds two designs of one tech in the same place, and nothing here hides either of them. Both
// contain children of the same names, such as `techtree_tech_title` and `tech_button`, so a search
// by name should start from `tech_normal_design` or `tech_small_design` and not from the row.
Widget Tech() {
  const Widget normal = Column({Centered(TechPicture(56)), TechBonus() | OneLine()}) | Spacing(6);
  const Widget small = Row({TechPicture(36), TechBonus() | Grow()}) | Padding({18, 0, 0, 0});
  return Box("tech_row", {TechDesign("tech_normal_design", normal, kTechSize.y),
                          TechDesign("tech_small_design", small, kSmallTechHeight)}) |
         Size(kTechSize.x, kTechSize.y) | Root() | With<UITechTreeListEntry>();
}

/// A stretch of track.
Widget TechLinkRow() {
  const auto rail = [](Edge edge) { return Box("rail") | Filled(theme::kChocolate) | Height(4) | Docked(edge, 3); };
  // Sets the height and no width, since the length depends on the distance between the techs it
  // joins.
  return Box("tech_link", {rail(Edge::kTop), rail(Edge::kBottom)}) | Filled(theme::kCaramel) | Height(24);
}

Widget TechsPage() {
  // The links layer is already a child of the board when the techs are added, so the techs come
  // after the track in the child order. The bottom margin is half a tech, 200 / 2 = 100, plus the
  // usual gap.
  const Widget board =
      Box("board", {Layer("links") | Lists<UITechTreeLinks>(TechLinkRow())}) | Lists<UITechTreeList>(Tech()) |
      Set<UITechTreeList>([](UITechTreeList& list) { list.BottomMargin = kTechSize.y / 2 + theme::kGap; });
  return ScrollList("techs", {board | Width(kBoardWidth)});
}

}  // namespace

Template TechTreeScreen() {
  // Achievements are the first tab and techs the second. The head stays outside the tabs, so it
  // remains in view on both.
  return Page("UITechTree",
              {
                  Head(),
                  Tabs({
                      {AchievementsTab(), AchievementsPage()},
                      {TabButton("tab_techs", "icon_tech", "techtree_tab_techs"), TechsPage()},
                  }),
              }) |
         With<UITechTree>() | Closable() | FadesIn() | Chimes("sfx_open") | Inactive();
}

// The canvas gives its toggle the screen.
Template TechTreeButton() {
  // `WithCounter` makes the button a root and adds `UIButtonTechtree`; the toggle and the tutorial
  // target then go on that same object.
  return WithCounter(HudButton("button_tech", "icon_tech", "hud_tech")) | With<UIToggle>() | Calls(&UIToggle::Toggle) |
         With<TutorialObject>([](TutorialObject& target) { target.tutorialObjectId = kHudButtonTutorialId; }) |
         TellsTutorial("tech");
}

}  // namespace pomvel::game
