/*
 * Builds the board of techs and the lines between them from the current level's config. `Refresh`
 * works out one entry per tech from its level in the `TechTree`, sizes the board and hands the
 * entries to the table, whose `SetContent` fills a row from each. It runs when the list is enabled
 * and at each "TechTreeUpdated" message. A row keeps its id and price in its
 * `UITechTreeListEntry`, which handles the click and checks in each frame whether the player can
 * pay. The links are rebuilt only when their table is enabled.
 */
#include "game/ui/screens/ui_tech_tree_list.h"

#include <cmath>

#include "engine/ui/rect_transform.h"
#include "game/app/global.h"
#include "game/app/translation/tr.h"
#include "game/model/economy/storage.h"
#include "game/model/progress/tech_tree.h"
#include "game/ui/framework/ui_root.h"
#include "kit/core/qn_messenger.h"

namespace pomvel::game {
namespace {

/// `position` counts from the parent's top left corner, with y up.
void Place(ui::RectTransform& rect, Vec2 position) {
  rect.SetInsetAndSize(ui::Edge::kLeft, position.x, rect.Size().x);
  rect.SetInsetAndSize(ui::Edge::kTop, position.y, rect.Size().y);
  rect.SetAnchoredPosition(position);
}

/// To hundredths, which a number this large has none of, nor could be scaled to without overflowing.
double ShownBonus(const TechTreeRow& tech) {
  constexpr double kAlwaysWhole = 1e15;
  // An absolute bonus above zero is shown in preference to the relative one.
  const double bonus = tech.BonusValueAbs > 0 ? tech.BonusValueAbs : tech.BonusValueRel;
  // 0.1234 becomes 12.34, then 12, and is shown as 0.12.
  return std::abs(bonus) < kAlwaysWhole ? std::nearbyint(bonus * 100) / 100 : bonus;
}

}  // namespace

void UITechTreeList::OnStart() {
  QNMessenger::AddListener("TechTreeUpdated", Object(), [this] { Refresh(); });
}

void UITechTreeList::Refresh() {
  const Ref<LevelConfig> level = WFConfig::Instance().CurrentLevel;
  if (!level) return;
  TechTree& tree = *Global::Instance()->TechTree;
  std::vector<Entry> entries;
  float depth = 0;
  for (const auto& [id, config] : level->techTreeEntrys) {
    const TechTree::TechData& tech = tree.GetOrCreateTech(id);
    // Asks about the level after the present one; a result other than null means that it cannot be
    // had.
    const bool isAtTop = tree.OutOfReach(config, tech.level + 1) != nullptr;
    // At the top, the bonus that it has, and no price.
    const NamedRegisters& registers = tree.GetVariables(tech, isAtTop ? 0 : 1);
    entries.push_back(
        {.Config = config,
         .Id = id,
         .Level = tech.level,
         .IsAtTop = isAtTop,
         .UpgradeCost = isAtTop ? 0 : DynamicNumber::EvalDictToFirstNonZero(config.upgradeCost, registers),
         .BonusValueAbs = config.bonus_value_abs.Eval(registers),
         .BonusValueRel = config.bonus_value_rel.Eval(registers)});
    // Positions run downwards from zero, so y is negative on the board. With the lowest tech at
    // -900 and a margin of 100, the board becomes 1000 high.
    depth = std::max(depth, -config.ui_position.y);
  }
  ui::RectTransform::Of(Object()).SetHeight(depth + BottomMargin);
  List().set(std::move(entries));
}

// Fills a row in two parts: first the state that `UITechTreeListEntry` needs later for its click
// and its button, then what the player sees.
std::optional<Promise> UITechTreeList::SetContent(int, const Entry& entry, SceneObject& row) {
  const LevelConfig::TechTreeEntry& config = *entry.Config;
  TechTree& tree = *Global::Instance()->TechTree;
  UITechTreeListEntry& node = *row.Find<UITechTreeListEntry>();
  node.techId = entry.Id;
  node.isAtTop = entry.IsAtTop;
  if (entry.IsAtTop) {
    node.Price.clear();
  } else {
    // The button is checked against the whole price, resource by resource, whereas the label shows
    // the single figure in `UpgradeCost`.
    DynamicNumber::EvalDict(config.upgradeCost, tree.GetVariables(tree.GetOrCreateTech(entry.Id), 1), node.Price);
  }

  UIRoot& root = *row.Find<UIRoot>();
  root.UIShow("tech_small_design", config.small_design);
  root.UIShow("tech_normal_design", !config.small_design);
  Place(ui::RectTransform::Of(row), config.ui_position);
  root.UISetSprite("tech_type_icon", config.bonus_icon);
  root.UISetSprite("tech_target_icon", config.bonus_target_icon);
  root.UISetText("techtree_tech_title", TR::_("techtree_tech_" + entry.Id));
  root.UISetText("techtree_tech_lvl", ToText(entry.Level));
  root.UISetText("techtree_tech_cost",
                 entry.IsAtTop ? TR::_("top_level") : Format(TR::Lines("techtree_tech_costs"), entry.UpgradeCost));
  // Matches the registers used in `Refresh`: a tech at level 3 shows the bonus of level 4, but at
  // its top that of level 3 itself.
  const int shownLevel = entry.IsAtTop ? entry.Level : entry.Level + 1;
  root.UISetText("techtree_tech_bonus", Format(TR::Lines("techtree_tech_bonus"), shownLevel, ShownBonus(entry)));
  return std::nullopt;
}

// The record and the level decide; the cost and the bonuses are not compared.
bool UITechTreeList::IsContentEntryEqual(const Entry& a, const Entry& b) const {
  return a.Config == b.Config && a.Level == b.Level;
}

void UITechTreeListEntry::OnClickEntry() {
  const std::string id = techId;  // The upgrade refills this row.
  Global::Instance()->TechTree->UpgradeTech(id);
}

// Checked in each frame, because the balance can change without any change to the tech.
void UITechTreeListEntry::OnLateFrame() {
  Object().Find<UIRoot>()->UIEnable("tech_button", !isAtTop && Global::Instance()->MetaStorage->HasAtLeast(Price));
}

void UITechTreeLinks::OnEnable() {
  const Ref<LevelConfig> level = WFConfig::Instance().CurrentLevel;
  if (!level) return;
  std::vector<TechLink> links;
  for (const auto& [id, tech] : level->techTreeEntrys) {
    // A tech whose parent is not among the level's techs, such as a root, gets no link.
    if (const auto* parent = level->techTreeEntrys.TryGet(tech.parent_id)) {
      links.push_back({parent->ui_position, tech.ui_position});
    }
  }
  List().set(std::move(links));
}

// The row is as long as the distance, sits halfway and is turned along the way. From (100, -100)
// to (400, -500) the way is (300, -400): width 500, place (250, -300), turned by about -53
// degrees.
std::optional<Promise> UITechTreeLinks::SetContent(int, const TechLink& link, SceneObject& row) {
  const Vec2 way = link.to - link.from;
  ui::RectTransform& rect = ui::RectTransform::Of(row);
  rect.SetWidth(glm::length(way));
  Place(rect, link.from + way / 2.f);
  row.GetTransform().SetLocalRotation(EulerRotation({0, 0, glm::degrees(std::atan2(way.y, way.x))}));
  return std::nullopt;
}

}  // namespace pomvel::game
