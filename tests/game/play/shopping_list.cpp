/*
 * Plans purchases on a copy of the land's production chains, without touching the game. ReadChains
 * groups the unlocked lines and their buildings into stages, BestOffer picks one upgrade at a
 * time, and ShoppingList applies it to the copy and asks again, since the narrowest place may have
 * moved.
 */
#include "tests/game/play/shopping_list.h"

#include <algorithm>
#include <map>

#include "game/model/economy/game_resources.h"
#include "tests/game/play/sight.h"

namespace pomvel::game {
namespace {

// If the best offer earns 0.04 coins a second per coin spent, nothing below 0.01 is bought.
constexpr double kWorstBargain = 0.25;

/// A building or a line, as it will be after the upgrades planned so far. Rates are in goods made a second.
struct Link {
  // The load turns what a target moves into finished goods: a line that carries 6 a second to a
  // building that needs 2 per good counts as 3.
  Link(UpgradeAndLockable& target, double loadPerGood) : planned{target}, loadPerGood(loadPerGood) { ReadPopup(); }

  void PlanUpgrade() {
    ++planned.count;
    ReadPopup();
  }

  void ReadPopup() {
    UpgradeAndLockable& target = *planned.target;
    rate = target.getProductionPerSecond(planned.count) / loadPerGood;
    gain = target.getProductionPerSecond(planned.count + 1) / loadPerGood - rate;
    price = DynamicNumber::EvalDictToFirstNonZero(target.GetUpgradeCosts(), target.GetVariables(planned.count));
  }

  Upgrades planned;
  double loadPerGood;
  double rate = 0;
  double gain = 0;
  double price = 0;
};

struct Site {
  Link building;
  Link line;

  // The slower of the two limits the site, so widening the other would gain nothing. A tie goes to
  // the building.
  Link& Weaker() { return line.rate < building.rate ? line : building; }
};

/// All the sites that make one good.
struct Stage {
  std::vector<Site> sites;
  double inputPerGood = 1;
  /// What one of its goods brings in at the end of the chain.
  double worth = 0;

  double Income() {
    double rate = 0;
    for (Site& site : sites) rate += site.Weaker().rate;
    return rate * worth;
  }
};

/// A land's stages, from the producers on.
using Chain = std::vector<Stage>;

std::vector<Chain> ReadChains() {
  std::map<std::string, std::map<int, std::pair<std::string, Stage>>> stagesByStation;
  for (const Ref<Transport>& line : sight::Uncovered<Transport>()) {
    if (line->IsLocked) continue;
    const NodeConfig& building = *line->To->Config;
    auto& [good, stage] = stagesByStation[line->From->Name][building.ProduceResource()->order];
    good = building.produceResourceId;
    stage.inputPerGood = building.consumeAmountFactor;
    stage.sites.push_back({{*line->To, 1}, {*line, stage.inputPerGood}});
  }

  std::vector<Chain> chains;
  for (auto& [station, stages] : stagesByStation) {
    Chain& chain = chains.emplace_back();
    // Only the last good has a selling value here. Going backwards, each stage's worth is divided
    // by its input: if a good worth 12 takes 3 of the one before, that one is worth 4.
    double worth = Global::Instance()->Resources->GetAutoConvertFactor(stages.rbegin()->second.first);
    for (auto entry = stages.rbegin(); entry != stages.rend(); ++entry) {
      Stage& stage = *chain.insert(chain.begin(), std::move(entry->second.second));
      stage.worth = worth;
      worth /= stage.inputPerGood;
    }
  }
  return chains;
}

Link* BestOffer(std::vector<Chain>& chains, double budget, double longestPayback) {
  double bestBargain = 0;
  // A limit of 120 s asks for more than 1/120 coins a second per coin. An infinite limit gives 0,
  // so any real gain will do.
  double chosenBargain = 1 / longestPayback;
  Link* chosen = nullptr;
  for (Chain& chain : chains) {
    Stage& narrowest = *std::ranges::min_element(chain, {}, &Stage::Income);
    for (Site& site : narrowest.sites) {
      Link& link = site.Weaker();
      const double bargain = link.gain * narrowest.worth / link.price;
      // Offers beyond the budget count here too, so a poor one within reach can be refused in
      // favour of saving.
      bestBargain = std::max(bestBargain, bargain);
      if (link.price > budget || bargain <= chosenBargain) continue;
      chosen = &link;
      chosenBargain = bargain;
    }
  }
  return chosenBargain >= bestBargain * kWorstBargain ? chosen : nullptr;
}

}  // namespace

std::vector<Upgrades> ShoppingList(double budget, double longestPayback) {
  std::vector<Chain> chains = ReadChains();
  while (Link* offer = BestOffer(chains, budget, longestPayback)) {
    budget -= offer->price;
    offer->PlanUpgrade();
  }

  std::vector<Upgrades> list;
  for (Chain& chain : chains) {
    for (Stage& stage : chain) {
      for (Site& site : stage.sites) list.insert(list.end(), {site.building.planned, site.line.planned});
    }
  }
  // An empty list has to mean that nothing was bought, as the player's Upgrade relies on it.
  std::erase_if(list, [](const Upgrades& upgrades) { return upgrades.count == 0; });
  return list;
}

}  // namespace pomvel::game
