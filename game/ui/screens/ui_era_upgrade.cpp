/*
 * Fills a popup with the price and conditions of one era upgrade. `Open` picks the config of a
 * line or a building and starts a routine, which draws the picture and titles once and rereads the
 * requirements every second. Each reading sets the button and hands the list a fresh set of rows.
 * The upgrade itself is left to the callback given to `Open`.
 */
#include "game/ui/screens/ui_era_upgrade.h"

#include "game/app/global.h"
#include "game/app/translation/tr.h"
#include "game/model/config/wf_config.h"
#include "game/model/economy/storage.h"
#include "game/model/economy/wf_utils.h"
#include "game/ui/framework/ui_root.h"

namespace pomvel::game {
namespace {

using RequirementTypes = EraUpgradeRequirement::RequirementTypes;

constexpr std::string_view kTransport = "Transport";
constexpr double kRefreshSeconds = 1;

/// The trains that have a picture for each kind of line, and the number that those pictures end in.
constexpr std::pair<std::string_view, int> kTrainSuffixes[] = {{"dampflok", 2}, {"diesellok", 3}, {"schnellzug", 4}};

/// Empty when there is no picture to show.
std::string TrainSprite(const std::string& train, TrainKind kind) {
  // A listed train is drawn per kind of line, as prefix plus number: "diesellok" gives the prefix
  // followed by 3. A train that is not listed has one picture for all kinds, named like the train.
  const std::string_view prefix = TrainSpritePrefix(kind);
  for (const auto& [name, suffix] : kTrainSuffixes) {
    if (name == train) return prefix.empty() ? "" : Format("{0}{1}", prefix, suffix);
  }
  return train;
}

/// Empty for a value that is no year of any era.
std::string Band(double value) {
  for (int era = 1; era <= kEraCount; ++era) {
    // Both ends belong to the era. If the first year were 1800 and an era lasted 50 years, era 2
    // would run from 1850 to 1899, and 1900 would already be era 3.
    const int first = kFirstYear + (era - 1) * kYearsPerEra;
    if (value >= first && value <= first + kYearsPerEra - 1) return Format("Era {0}", era);
  }
  return {};
}

}  // namespace

std::optional<Promise> UIEraUpgradeRequirementList::SetContent(int, const Entry& entry, SceneObject& row) {
  const std::string text = entry.RequirementType == RequirementTypes::Condition
                               ? TR::_("requirement_" + entry.Name) + ": " + Band(entry.Value)
                               : TR::_("building_era_upgrade_cost", WFUtils::NiceNumber(entry.Value), entry.Name);
  UIRoot& root = *row.Find<UIRoot>();
  root.UIShow("requirement_reached_check", entry.Fulfilled);
  root.UISetText("requirement_text", text, entry.Fulfilled ? colors::kBlue : colors::kGrey);
  return std::nullopt;
}

bool UIEraUpgradeRequirementList::IsContentEntryEqual(const Entry& a, const Entry& b) const {
  // `Fulfilled` has to be compared too, because the check mark and the text colour can change
  // while name and value stay the same.
  return a.Name == b.Name && a.Value == b.Value && a.Fulfilled == b.Fulfilled;
}

void UIEraUpgrade::Open(TrainKind nodeType, std::string persistType, std::string_view persistId, int eraLevel,
                        std::function<void()> onUpgrade) {
  // Ends the refresh loop of an earlier opening, which would otherwise go on beside the new one.
  StopAllRoutines();
  const LevelConfig& level = *WFConfig::Instance().CurrentLevel;
  if (persistType == kTransport) {
    _config = level.transports.at(persistId);
  } else {
    _config = level.nodes.at(persistId);
  }
  // Moves the argument away, so the comparison with `kTransport` has to stay above.
  _persistType = std::move(persistType);
  _eraLevel = eraLevel;
  _onUpgrade = std::move(onUpgrade);
  Object().SetActive(true);
  _uiRoot = Object().Find<UIRoot>();
  _requirementList = Object().Find<UIEraUpgradeRequirementList>();
  StartRoutine(RefreshRoutine(nodeType));
}

void UIEraUpgrade::OnUIEvent(std::string_view command, bool) {
  if (command == "close") Object().SetActive(false);
  if (command == "eraUpgrade") OnClickUpgrade();
}

void UIEraUpgrade::OnClickUpgrade() {
  // Without a callback the click merely closes the popup.
  if (_onUpgrade) _onUpgrade();
  Object().SetActive(false);
}

void UIEraUpgrade::UpdateRequirementList() {
  // Requirements and costs are filed under the era being left, the train under the one being
  // entered. At level 2 these two lines use the key of 2, and `ShowTrain` that of 3.
  const Amounts& requirements = _config->GetEraUpgradeRequierementsByEra(Era());
  const Amounts& costs = _config->GetEraUpgradeCostsByEra(Era());
  const Storage& stock = *Global::Instance()->MetaStorage;
  _uiRoot->UISetInteractable("button_era_upgrade", Global::CheckRequirements(requirements) && stock.HasAtLeast(costs));

  std::vector<EraUpgradeRequirement> rows;
  for (const auto& [key, value] : requirements) {
    // Each row tests its own entry alone, so that the player sees which one is missing, while the
    // button above needs all of them together.
    rows.push_back({key, value, Global::CheckRequirements({{key, value}}), RequirementTypes::Condition});
  }
  for (const auto& [id, amount] : costs) {
    rows.push_back({id, amount, stock.HasAtLeast({{id, amount}}), RequirementTypes::Cost});
  }
  _requirementList->List().set(std::move(rows));
}

Routine UIEraUpgrade::RefreshRoutine(TrainKind nodeType) {
  co_await NextFrame{};
  UpdateRequirementList();
  // Picture and titles depend on what `Open` was given, so once is enough. The requirements follow
  // the stock and the year, and need the loop.
  if (_persistType == kTransport) {
    ShowTrain(nodeType);
  } else {
    ShowBuilding();
  }
  while (true) {
    co_await Seconds{kRefreshSeconds};
    UpdateRequirementList();
  }
}

void UIEraUpgrade::ShowTrain(TrainKind nodeType) {
  // Needs an entry for the next era, so a line that is already in the level's last one must not
  // get here.
  const std::string& train = WFConfig::Instance().CurrentLevel->eras.at(NextEra()).train;
  const std::string sprite = TrainSprite(train, nodeType);
  if (!sprite.empty()) _uiRoot->UISetSprite("image_main", sprite);
  _uiRoot->UISetText("title_main", TR::_(train));
  _uiRoot->UISetText("button_era_upgrade_text", TR::_("era_upgrade_button", TR::_(train)));
}

void UIEraUpgrade::ShowBuilding() {
  const std::string name = TR::_(_config->popupTitleMain);
  _uiRoot->UISetSprite("image_main", _config->previewSprite);
  _uiRoot->UISetText("title_main", TR::_("era_upgrade_new_building", name));
  _uiRoot->UISetText("button_era_upgrade_text", TR::_("era_upgrade_button_building", name));
}

}  // namespace pomvel::game
