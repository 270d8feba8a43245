/*
 * Brings a new game to a chosen level and era by changing the model directly instead of playing
 * there. The level is opened and entered first, because stock, buildings and eras are then looked
 * up for the level in play. A huge sum of coins pays for the buildings era by era, and only at the
 * end is it replaced by the wealth asked for.
 */
#include "tests/torture/head_start.h"

#include <fmt/format.h>

#include "game/app/tutorial.h"
#include "game/model/progress/achievements.h"
#include "game/ui/screens/ui_level_selection.h"
#include "game/ui/screens/ui_new_era_intro.h"
#include "tests/game/play/hands.h"
#include "tests/game/play/sight.h"

namespace pomvel::game::torture {
namespace {

constexpr double kFortune = 1e40;

Global& Context() { return *Global::Instance(); }

void PassOverTutorial() {
  for (auto& [id, step] : Context().Tutorial->TutorialStepMap) {
    step.state = Tutorial::TutorialStepData::TutorialState::SOLVED;
  }
  App::Instance()->DoFinishTutorial();
}

void OpenLevelsUpTo(int last) {
  for (int level = 0; level <= last; ++level) {
    for (const auto& [id, amount] : WFConfig::Instance().Global.levels.at(LevelId(level)).unlockRequirements) {
      Context().TotalProduction->Set(id, amount);
    }
  }
}

void OpenNextEra(Harness& game) {
  // Read before UpdateEraData, as the points required are those of the era being left.
  const int era = Context().Achievements->CurrentEraLevel;
  const double points = sight::Level().eras.at(fmt::format("era{}", era)).era_points_required;
  Context().TotalProduction->Inc(0, sight::Level().eraResource, points);
  Context().Achievements->UpdateEraData();
  sight::NextClouds()->DoUnlock();
  game.RunFrame();
  Context().UINewEraIntro->Object().SetActive(false);
}

/// Returns the price of the dearest building.
double BuildAllInView(const Progress& progress) {
  double dearest = 0;
  for (const Ref<Node>& building : sight::Uncovered()) {
    // Refineries are left out on request, along with whatever can't be unlocked at the moment.
    if (!building->CanUnlock(true) || (building->Config->canConsumeResource && !progress.hasRefineries)) continue;
    // The price is taken before the purchase and converted to coins, so that prices in different
    // resources can be compared.
    dearest = std::max(dearest, sight::InCoins(building->GetUnlockCost()));
    building->DoUnlock(false);
  }
  for (const Ref<UpgradeAndLockable>& property : sight::Uncovered<UpgradeAndLockable>()) {
    property->DoEraUpgrade();
    // Sets the level outright instead of buying the steps one at a time. Locked lines and those
    // that can't be upgraded keep theirs.
    if (!property->IsLocked && property->CanUpgrade(true)) property->Level = progress.upgrades;
  }
  return dearest;
}

}  // namespace

void GiveHeadStart(Harness& game, const Progress& progress) {
  Hands(game).Arrive();
  PassOverTutorial();
  OpenLevelsUpTo(progress.level);
  TravelTo(game, progress.level);

  Storage& stock = *Context().MetaStorage;
  stock.Set(sight::Level().uiResourcesCoins, kFortune);
  double dearest = BuildAllInView(progress);
  for (int era = 1; era < progress.era; ++era) {
    OpenNextEra(game);
    // Replaces the earlier value, so wealth is measured by what the last era added. If its dearest
    // building costs 5000 and wealth is 2, the game is left with 10000 coins.
    dearest = BuildAllInView(progress);
  }
  stock.Set(sight::Level().uiResourcesCoins, dearest * progress.wealth);
  stock.Set(sight::Level().uiResourcesCash, progress.gems);
}

void TravelTo(Harness& game, int level) {
  // Goes out to the level selection first, which also lets a level be entered afresh from itself,
  // as MakeSaves does.
  App::Instance()->OnBack();
  game.RunFrame();
  Context().UILevelSelection->LoadLevel(LevelId(level));
  Hands(game).Arrive();
}

}  // namespace pomvel::game::torture
