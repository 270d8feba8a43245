/*
 * Draws the map of levels and lets the player enter one, go back, or see what a locked one still
 * takes. Showing the map stores the levels and the callback, then starts a routine that redraws
 * the islands once a second, so a requirement met meanwhile opens its level without another visit.
 * A tap ends either in the callback, with the map already hidden, or in the requirement popup.
 * Locked islands and the popup fill the same kind of list, which pairs each requirement with the
 * player's current figure.
 */
#include "game/ui/screens/ui_level_selection.h"

#include "game/app/global.h"
#include "game/app/translation/tr.h"
#include "game/model/economy/storage.h"
#include "game/model/economy/wf_utils.h"
#include "game/model/progress/achievements.h"
#include "game/ui/framework/ui_root.h"
#include "services/analytics/game_analytics.h"

namespace pomvel::game {
namespace {

constexpr double kRefreshSeconds = 1;
// The one requirement key that is no resource id, so it must be tested for before any lookup among
// the resources.
constexpr std::string_view kYear = "year";
constexpr std::string_view kPopup = "requirement_popup";

// Throws for an id that the config lacks, since the save's prefix comes from there.
bool HasSave(const std::string& levelId) {
  return Global::Instance()->Persist->DoesSaveExist(WFConfig::Instance().Levels.at(levelId).persistPrefix);
}

double Reached(std::string_view key) {
  const Global& global = *Global::Instance();
  return key == kYear ? global.Achievements->GetCurrentYear() : global.TotalProduction->Get(key);
}

// Entering level 3 for the first time reports level2 as complete, then level3 as started, both as
// a whole and for its first era.
void ReportFirstVisit(int number) {
  using GameAnalytics::Progression;
  GameAnalytics::ProgressionEvent(Progression::kComplete, Format("level{0}", number - 1));
  GameAnalytics::ProgressionEvent(Progression::kStart, Format("level{0}", number));
  GameAnalytics::ProgressionEvent(Progression::kStart, Format("level{0}", number), "Era1");
}

}  // namespace

void UILevelUnlockRequirementList::Show(const Amounts& requirements) {
  std::vector<Entry> rows;
  // The current figure is stored in the entry and counts in its equality, so a row whose progress
  // has moved compares as different from the one before.
  for (const auto& [key, required] : requirements) rows.push_back({key, required, Reached(key)});
  List().set(std::move(rows));
}

std::optional<Promise> UILevelUnlockRequirementList::SetContent(int, const Entry& entry, SceneObject& row) {
  UIRoot& root = *row.Find<UIRoot>();
  const bool isYear = entry.Name == kYear;
  // Years are written out in full, while amounts go through the number format of the economy.
  const auto text = [=](double value) { return isYear ? ToText(value) : WFUtils::NiceNumber(value); };
  if (isYear) {
    root.UISetText("required_text", TR::_("level_unlock_year", entry.RequiredValue));
    root.UISetSprite("requirement_icon", "icon_clock");
  } else {
    const GlobalConfig::Resource& resource = WFConfig::Instance().Global.resources.at(entry.Name);
    root.UISetText("required_text",
                   TR::_("level_unlock_requirement", text(entry.RequiredValue), resource.assetIconSmall));
    root.UISetSprite("requirement_icon", resource.assetIconXL);
  }
  root.UISetText("requirement_text", text(entry.CurrentValue) + " / " + text(entry.RequiredValue));
  // 250 of 1000 fills a quarter of the bar. A requirement of zero counts as met, which also avoids
  // dividing by it.
  root.UISetProgress("requirement_progress", UIRoot::ProgressAxis::X,
                     entry.RequiredValue > 0 ? entry.CurrentValue / entry.RequiredValue : 1);
  return std::nullopt;
}

void UILevelSelection::Show(const Levels& levels, std::string lastLevelId,
                            std::function<void(const std::string&)> onComplete) {
  Object().SetActive(true);
  _levelsConfig = levels;
  _lastLevelId = std::move(lastLevelId);
  _onComplete = std::move(onComplete);
  _uiRoot = Object().Find<UIRoot>();
  // Without this, showing the map again could leave two refresh loops running side by side.
  StopAllRoutines();
  StartRoutine(RefreshRoutine());
}

// The id is taken by value because the back button passes the member that a new call of Show
// overwrites while the callback is still running.
void UILevelSelection::LoadLevel(std::string levelId) {
  Hide();
  const auto onComplete = _onComplete;  // A level that fails to load shows this screen anew.
  onComplete(levelId);
}

void UILevelSelection::OnClickLevel(const std::string& levelId) {
  const GlobalConfig::LevelInfo& info = _levelsConfig.at(levelId);
  if (!Global::CheckRequirements(info.unlockRequirements)) return OpenRequirementPopup(levelId);
  // Having no save is what marks a first visit, so this is asked before the level is loaded.
  if (!HasSave(levelId)) ReportFirstVisit(info.integerId);
  LoadLevel(levelId);
}

void UILevelSelection::OpenRequirementPopup(const std::string& levelId) {
  const GlobalConfig::LevelInfo& info = _levelsConfig.at(levelId);
  _uiRoot->UIShow(kPopup, true);
  _uiRoot->UISetText("requirement_popup_title", TR::_(info.text));
  ListRequirements(kPopup, info);
}

Routine UILevelSelection::RefreshRoutine() {
  // Done once, ahead of the loop: a refresh that hid the popup would close it under the player
  // within a second.
  _uiRoot->UIShow(kPopup, false);
  _uiRoot->UIShow("button_back", WFConfig::Instance().Global.levels.contains(_lastLevelId));
  co_await NextFrame{};
  while (true) {
    Refresh();
    co_await Seconds{kRefreshSeconds};
  }
}

// Each element is set once, to its final state: one that was switched off and on again would lose a finger's press.
void UILevelSelection::Refresh() {
  std::string outlineId;
  for (const auto& [id, info] : _levelsConfig) {
    const bool isOpen = Global::CheckRequirements(info.unlockRequirements);
    // The save is looked up for open levels only, so a locked level never counts as played, even
    // if it has one.
    const bool isPlayed = isOpen && HasSave(id);
    // Each played level overwrites the one before, so the last in config order gets the outline.
    // With levels 1 and 2 played and 3 open but new, the outline is on 2 and the enter button on
    // 3.
    if (isPlayed) outlineId = id;
    _uiRoot->UIShow("island_" + id, true);
    _uiRoot->UISetText("requirement_desc_" + id, TR::_(info.text));
    _uiRoot->UIShow("enter_button_" + id, isOpen && !isPlayed);
    _uiRoot->UIShow("path_" + id, isOpen);
    _uiRoot->UIShow("icon_lock_" + id, !isOpen);
    _uiRoot->UIShow("requirements_" + id, !isOpen);
    if (!isOpen) ListRequirements("requirements_" + id, info);
  }
  // Needs a pass of its own, because the outlined level is known only after all have been looked
  // at.
  for (const auto& [id, info] : _levelsConfig) _uiRoot->UIShow("outline_" + id, id == outlineId);
}

void UILevelSelection::ListRequirements(std::string_view element, const GlobalConfig::LevelInfo& info) {
  _uiRoot->VisitComponents<UILevelUnlockRequirementList>(element,
                                                         [&](auto& list) { list.Show(info.unlockRequirements); });
}

}  // namespace pomvel::game
