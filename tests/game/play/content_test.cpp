// The shipped documents, maps, sprites and sounds as a whole: whatever one of them names, another must have.

#include <gmock/gmock.h>

#include <cmath>
#include <filesystem>
#include <set>

#include "engine/base/content_folder.h"
#include "engine/base/format.h"
#include "game/app/assets/asset_manager.h"
#include "game/app/assets/templates.h"
#include "game/app/trackable_events.h"
#include "game/app/translation/tr.h"
#include "game/model/config/variables.h"
#include "game/model/economy/game_resources.h"
#include "game/model/map/map_loader.h"
#include "game/model/progress/achievements.h"
#include "game/model/progress/boosters.h"
#include "game/model/progress/quest_system.h"
#include "game/model/progress/tech_tree.h"
#include "game/ui/screens/eras.h"
#include "kit/core/qn_messenger.h"
#include "tests/game/play/shipped_level.h"

namespace pomvel::game {
namespace {

using sight::Level;
using testing::Contains;
using NodeType = NodeConfig::Type;

// The loops over eras below run up to and including this one.
constexpr int kLastEra = 4;
// The first level, an early one and a far one, so that a formula which overflows or drops to zero
// as levels grow is noticed.
constexpr int kLevelsToTry[] = {1, 10, 300};

const GlobalConfig& GlobalDocument() { return WFConfig::Instance().Global; }

void ExpectText(const std::string& key) { EXPECT_TRUE(TR::Translations().contains(key)) << "no text '" << key << "'"; }
void ExpectSprite(const std::string& name) { EXPECT_TRUE(AssetManager::Instance()->GetSprite(name)) << name; }
// An empty name means that no effect is configured, and passes.
void ExpectEffect(const std::string& name) { EXPECT_TRUE(name.empty() || Global::Instance()->Templates->Get(name)); }
void ExpectResource(const std::string& id) { EXPECT_TRUE(GlobalDocument().resources.contains(id)) << "'" << id << "'"; }
// Infinity is greater than zero, so it needs the check of its own; NaN fails both.
void ExpectPositive(double number) { EXPECT_TRUE(std::isfinite(number) && number > 0) << number; }

// A sound is looked for as a file, its name plus ".wav" in the content's Sounds folder. An empty
// name passes.
void ExpectSound(const std::string& name) {
  EXPECT_TRUE(name.empty() || std::filesystem::exists(ContentFolder::Path() / "Sounds" / (name + ".wav"))) << name;
}

void ExpectAmounts(const Amounts& amounts) {
  // Without this an empty price or reward would pass, since the loop would have nothing to look
  // at.
  EXPECT_FALSE(amounts.empty());
  for (const auto& [id, amount] : amounts) {
    ExpectResource(id);
    ExpectPositive(amount);
  }
}

// Evaluates the formulas with the given registers and hands the results to the overload above, so
// the rules for plain amounts hold for them too.
void ExpectAmounts(const Formulas& formulas, const NamedRegisters& registers) {
  Amounts amounts;
  ExpectAmounts(DynamicNumber::EvalDict(formulas, registers, amounts));
}

// The goods that the level's buildings can produce, each listed once even when several buildings
// make it. Nodes that cannot produce are left out, whatever resource id they carry.
std::set<std::string> GoodsOf(const LevelConfig& level) {
  std::set<std::string> goods;
  for (const auto& [name, node] : level.nodes) {
    if (node.canProduceResource) goods.insert(node.produceResourceId);
  }
  return goods;
}

using Content = ShippedLevel;
INSTANTIATE_TEST_SUITE_P(Shipped, Content, EveryLevel(), [](const auto& info) { return info.param; });

// What all levels share must resolve whichever level's sprites are loaded.
TEST_P(Content, GlobalNamesResolve) {
  const GlobalConfig& global = GlobalDocument();
  for (const auto& [id, resource] : global.resources) {
    ExpectText(resource.text);
    // The resource's id is itself the name of a sprite, so it is checked along with the three
    // configured icons.
    for (const std::string& icon : {id, resource.assetIconSmall, resource.assetIcon, resource.assetIconXL}) {
      ExpectSprite(icon);
    }
    ExpectSound(resource.sfxSell);
    ExpectSound(resource.sfxStore);
    ExpectEffect(resource.pfxSell);
  }
  ExpectResource(global.premiumResource);
  for (const auto& [id, product] : global.paymentProducts) ExpectAmounts(product.rewardCurrency);
  for (const auto& condition : global.feedbackConditions) ExpectAmounts(condition.value());
  for (const GlobalConfig::Notification& reminder : global.notifications) {
    ExpectText(reminder.title);
    ExpectText(reminder.text);
  }

  ExpectText(global.levels.at(GetParam()).text);
  // A level without a configured successor gives null here and has nothing more to check.
  if (const auto* next = global.levels.TryGet(App::Instance()->GetNextLevelId())) {
    ExpectAmounts(next->unlockRequirements);
    // A good that this level cannot produce would be a requirement that playing it never meets.
    for (const auto& [good, amount] : next->unlockRequirements) EXPECT_THAT(GoodsOf(Level()), Contains(good));
  }
}

TEST_P(Content, TutorialNamesResolve) {
  std::set<std::string> funnelCodes;
  // Only the default tutorial is walked, and a missing entry throws instead of passing unseen.
  for (const auto& [id, step] : GlobalDocument().tutorials.at(GlobalDocument().defaultTutorialType)) {
    const LevelConfig& level = WFConfig::Instance().Levels.at(step.gameScene);
    // A step may leave its target unset. A set one has to be a node of the level where the step is
    // played, which need not be the level under test.
    EXPECT_TRUE(!step.solveActionSubId || level.nodes.contains(*step.solveActionSubId)) << id;
    for (std::size_t index = 0; index < step.subSteps.size(); ++index) {
      const TutorialSubStepConfig& subStep = step.subSteps[index];
      ExpectText(subStep.mentorText.value());
      if (subStep.mentorButtonText) ExpectText(*subStep.mentorButtonText);
      if (subStep.solveActionId != GameEvent::NONE) {
        // A code is the step's id, the place of the following substep, and a zero. The remainder
        // wraps the last substep round to 0: a step 7 with three substeps gives 710, 720 and 700.
        funnelCodes.insert(Format("{0}{1}0", id, (index + 1) % step.subSteps.size()));
      }
    }
  }
  for (const auto& milestone : TrackableEvents::Instance()->m_EventsData) {
    // This goes one way only: each milestone needs a tutorial code, but a code may exist without a
    // milestone. Substeps without a solving action have added no code, so a milestone that names
    // one fails.
    EXPECT_THAT(funnelCodes, Contains(milestone.Code));
  }
}

TEST_P(Content, LevelHasCurrenciesAndASaveOfItsOwn) {
  // The names that have to differ between levels. Two levels with the same save prefix or currency
  // would share what belongs to one of them.
  const auto own = [](const LevelConfig& level) {
    return std::vector{level.uiResourcesCoins, level.eraResource, level.skillpointResource, level.persistPrefix};
  };
  for (const auto& [id, other] : WFConfig::Instance().Levels) {
    if (id == GetParam()) continue;
    // Pointwise compares like with like, coins with coins and prefix with prefix. One equal pair
    // is enough to fail.
    EXPECT_THAT(own(other), testing::Pointwise(testing::Ne(), own(Level())));
  }
  EXPECT_EQ(Level().idleCashResource, Level().uiResourcesCoins);
  ExpectResource(Level().uiResourcesCash);
  for (const std::string& good : GoodsOf(Level())) {
    // Goods have to turn into this level's own coins, not those of another level.
    EXPECT_EQ(GlobalDocument().resources.at(good).autoConvertInto, Level().uiResourcesCoins);
  }
}

TEST_P(Content, MapAndDocumentListTheSameThings) {
  MapLoader map;
  map.Load(Level().mapFilename);
  const auto expectSame = [](const auto& placed, const auto& configured) {
    // Equal sizes, together with each placed name being configured, make the two lists the same,
    // given that no name is placed twice. The size check is what catches an entry that is
    // configured but missing from the map.
    EXPECT_EQ(placed.size(), configured.size());
    for (const auto& entry : placed) EXPECT_TRUE(configured.contains(entry.Name)) << entry.Name;
  };
  expectSame(map.GetNodes(), Level().nodes);
  expectSame(map.GetTransports(), Level().transports);
  expectSame(map.GetAreas(), Level().areas);
  for (const Map::MapObject& picture : map.GetBackgroundAssets()) ExpectSprite(picture.Name);
  for (const Map::MapObject& picture : map.GetArtAssets()) ExpectSprite(picture.Name);
}

TEST_P(Content, EveryTrackRunsFromItsLandsStationToItsBuilding) {
  // Each level has three kinds of line in a row, starting at three times its integer id. A level
  // with id 1 has the kinds 3, 4 and 5, which are the stages 0, 1 and 2 of an era's chain.
  const int firstKind = 3 * GlobalDocument().levels.at(GetParam()).integerId;
  for (const Ref<Transport>& line : Scene::Current().FindAll<Transport>()) {
    SCOPED_TRACE(line->Name);
    const NodeConfig& building = *line->To->Config;
    EXPECT_EQ(line->From->Name, Format("station{0}", building.initialEraLevel));
    EXPECT_EQ(line->Name, "line_" + line->To->Name);
    EXPECT_EQ(line->EraLevel, building.initialEraLevel);
    EXPECT_EQ(line->Config->mainResourceId, building.produceResourceId);

    const std::vector<std::string>& chain = Level().eras.at(line->Era()).resources;
    const int stage = static_cast<int>(line->nodeType) - firstKind;
    EXPECT_EQ(building.produceResourceId, chain.at(stage));
    // The first stage consumes nothing; each later one takes what the stage before it produces.
    EXPECT_EQ(building.consumeResourceId, stage == 0 ? "" : chain.at(stage - 1));
    // Goods of the first two stages feed a further stage, so their lines can switch mode. Those of
    // the last stage feed none.
    EXPECT_EQ(line->Config->canSwitchMode, stage < 2);
    // Starts at the line's own era, since it is never shown in an earlier one. From era 1 to 4,
    // with 15 directions, empty and loaded, that makes 120 sprites.
    for (int era = line->EraLevel; era <= kLastEra; ++era) {
      for (int direction = 0; direction < 15; ++direction) {
        for (const char* load : {"", "loaded_"}) {
          // For firstKind 3, era 2, stage 0 and direction 14, the loaded sprite is
          // map2_area2_vehicles1_loaded_14.
          ExpectSprite(Format("map{0}_area{1}_vehicles{2}_{3}{4}", firstKind / 3 + 1, era, stage + 1, load, direction));
        }
      }
    }
  }
}

TEST_P(Content, EveryLaterLandLiesUnderItsOwnCloud) {
  for (const Ref<UpgradeAndLockable>& building : Scene::Current().FindAll<UpgradeAndLockable>()) {
    for (Area& clouds : Area::Instances()) {
      for (const Vec2& point : {Vec2(building->GetTransform().Position()), sight::MiddleOf(*building)}) {
        // Equality demands both halves: the clouds of the building's own era cover it, and those
        // of other eras do not. It holds only while the buildings are still in the era they start
        // in.
        EXPECT_EQ(clouds.Contains(point), clouds.Config->era == building->EraLevel) << building->GetPersistId();
      }
    }
  }
}

TEST_P(Content, BuildingsAndLinesNameWhatExists) {
  // The checks that nodes and lines have in common, kept in one place because both configurations
  // derive from the same base.
  const auto expectShared = [](const UpgradeAndLockableConfig& config) {
    ExpectText(config.popupTitleMain);
    if (!config.popupTitleSub.empty()) ExpectText(config.popupTitleSub);
    for (const std::string& sound : {config.sfxTap, config.sfxUnlock, config.sfxUpgrade}) ExpectSound(sound);
    // What can be neither upgraded nor unlocked needs no currency and no bonus, so the names below
    // are not asked of it.
    if (config.disableUpgradingAndUnlocking) return;
    ExpectResource(config.mainResourceId);
    ExpectResource(config.extraEachNthLevelResource);
    ExpectEffect(config.extraEachNthLevelPfx);
  };
  for (const auto& [name, line] : Level().transports) expectShared(line);
  for (const auto& [name, node] : Level().nodes) {
    SCOPED_TRACE(name);
    expectShared(node);
    ExpectSprite(node.previewSprite);
    if (node.canProduceResource) ExpectText(node.popupProduceText);
    if (node.type != NodeType::STATION) continue;
    // A station without its info throws here and fails the test.
    const NodeConfig::StationInfo& info = node.stationInfo.value();
    const std::vector<std::string>& chain = Level().eras.at(EraKey(node.initialEraLevel)).resources;
    EXPECT_THAT(chain, testing::ElementsAre(info.resourceId0, info.resourceId1, info.resourceId2));
    // Storage is named for the first two goods only. The wildcard still demands that the chain has
    // a third.
    EXPECT_THAT(chain, testing::ElementsAre(info.storageResId0, info.storageResId1, testing::_));
  }
}

TEST_P(Content, BuildingsAndLinesHaveSoundNumbersInEveryEra) {
  for (const Ref<UpgradeAndLockable>& building : Scene::Current().FindAll<UpgradeAndLockable>()) {
    if (!building->CanUpgrade(true)) continue;
    // The cost is read while the building is still as the level made it; the next line unlocks it.
    if (!building->config->hideIfLocked) ExpectAmounts(building->GetUnlockCost());
    building->IsLocked = building->IsHidden = false;
    for (int era = building->EraLevel; era <= kLastEra; ++era) {
      SCOPED_TRACE(Format("{0} in era {1}", building->GetPersistId(), era));
      // Era and level are written straight into the building, so that neither costs nor
      // requirements keep a combination from being tried.
      building->EraLevel = era;
      for (const int level : kLevelsToTry) {
        building->Level = level;
        ExpectPositive(building->getProductionPerSecond(0));
        // Upgrade costs are formulas and go through the evaluating overload, while unlock and era
        // costs arrive as finished amounts.
        ExpectAmounts(building->GetUpgradeCosts(), building->GetVariables(0));
        ExpectPositive(building->GetExtraEachNthLevelAmount().Eval(building->GetVariables(0)));
        ExpectPositive(Level().upgradeAndLockablePremiumUpgradeCost.Eval(building->GetVariables(0)));
        ExpectPositive(Level().globalSellMultiplier.Eval(building->GetVariables(0)));
      }
      // The last era has no successor, so there is no cost or start year to compare.
      if (era == kLastEra) break;
      ExpectAmounts(building->GetEraUpgradeCosts());
      // The year asked for has to be the one in which the next era begins; a requirement without a
      // year throws.
      EXPECT_EQ(building->GetEraUpgradeRequirements().at("year"), Level().eras.at(building->NextEra()).start_year);
    }
  }
}

TEST_P(Content, RefiningAtLeastTriplesTheWorth) {
  GameResources& prices = *Context().Resources;
  for (const auto& [name, node] : Level().nodes) {
    if (node.type != NodeType::REFINERY) continue;
    // The worth of what goes into one unit of the product. An ingredient worth 2, used three
    // times, makes 6, and the product then has to be worth at least 18.
    const double ingredients = prices.GetAutoConvertFactor(node.consumeResourceId) * node.consumeAmountFactor;
    // With ingredients worth nothing, the comparison below would pass at almost any price.
    ExpectPositive(ingredients);
    EXPECT_GE(prices.GetAutoConvertFactor(node.produceResourceId), 3 * ingredients) << name;
  }
}

TEST_P(Content, ErasAndAreasNameWhatExists) {
  for (const auto& [key, era] : Level().eras) {
    // An era's key serves as a text key too, with a longer text beside it. The train's key names a
    // text and also an entry among the level's trains.
    for (const std::string& text : {key, key + "_detailed", era.train}) ExpectText(text);
    for (const char* prefix : {"button_", "era_indicator_"}) ExpectSprite(prefix + era.color);
    for (const std::string& picture : era.buildingSprites) ExpectSprite(picture);
    ExpectSprite(Level().trains.at(era.train).asset);
    ExpectPositive(era.era_points_required);
  }
  for (Area& clouds : Area::Instances()) {
    const AreaConfig& area = *clouds.Config;
    ExpectText(area.popupTitleMain);
    ExpectSprite(area.previewSprite);
    ExpectAmounts(clouds.GetUnlockCost());
    // Clouds open in the year in which the era beneath them starts, the same year that buildings
    // need for that era.
    EXPECT_EQ(area.unlockRequirements.at("year"), Level().eras.at(EraKey(area.era)).start_year);
  }
}

TEST_P(Content, QuestsLeadThroughEveryBuildingAndLand) {
  std::set<std::string> asked;
  for (const auto& [id, quest] : Level().quests) {
    ExpectText(quest.description);
    ExpectAmounts(quest.rewardCurrency);
    const std::string& target = quest.solveIdentifier.value();
    // A target may be a building, a line or an area; nothing else can be built or cleared.
    EXPECT_TRUE(Level().nodes.contains(target) || Level().transports.contains(target) ||
                Level().areas.contains(target));
    // A quest to modernise something does not count as having led the player to it, so its target
    // still needs another quest.
    if (quest.solveAction != GameEvent::UPGRADE_AND_LOCKABLE_ERA_UPGRADE) asked.insert(target);
  }
  for (const auto& [name, area] : Level().areas) EXPECT_THAT(asked, Contains(name));
  // Checked both ways: each producing building is asked for by some quest, and a node that
  // produces nothing is asked for by none.
  for (const auto& [name, node] : Level().nodes) EXPECT_EQ(asked.contains(name), node.canProduceResource) << name;
}

TEST_P(Content, TheQuestCardPicturesTheGoalOfEveryQuest) {
  for (auto& [id, quest] : Context().QuestSystem->QuestMap) {
    // The card is refreshed through the message, so the sprite read next belongs to the quest that
    // is current now.
    QNMessenger::Broadcast("QuestUpdated");
    const std::string picture = game.Widget("quest_thumbnail").sprite.value_or("");
    // The general icon is refused: a quest has to show a picture of its own goal.
    EXPECT_NE(picture, "icon_quest") << id;
    ExpectSprite(picture);
    // Marks the quest as done so that the next round's message can bring up another one. The loop
    // works on references because a change to a copy would not reach the quest system.
    quest.state = QuestState::REWARDED;
  }
}

TEST_P(Content, EveryGoodHasAnAchievementThatMovesTheYear) {
  std::set<std::string> watched;
  for (auto [id, achievement] : Context().Achievements->AchievementMap) {
    SCOPED_TRACE(id);
    const AchievementConfig& config = *achievement.config;
    watched.insert(config.resourceId);
    ExpectText(config.title);
    ExpectText(config.description);
    // Without the era's resource among the automatic rewards, finishing the achievement would not
    // move the year.
    EXPECT_TRUE(config.autoReward.contains(Level().eraResource));
    for (const int level : kLevelsToTry) {
      const NamedRegisters& registers = Context().Achievements->GetVariables(achievement, level);
      ExpectPositive(config.progressGoal.Eval(registers));
      ExpectAmounts(config.reward, registers);
      ExpectAmounts(config.autoReward, registers);
    }
  }
  // Equal sets mean that no good lacks an achievement and that no achievement waits for a good
  // that the level cannot make.
  EXPECT_EQ(watched, GoodsOf(Level()));
}

TEST_P(Content, EveryTechAndBoosterMakesADifference) {
  // Everything is opened at level 1 first, so that the figures below include each building's
  // production.
  for (const Ref<UpgradeAndLockable>& building : Scene::Current().FindAll<UpgradeAndLockable>()) {
    building->IsLocked = building->IsHidden = false;
    building->Level = 1;
  }
  // Gathers the numbers that a tech or booster may raise: the time warp's length, the sell
  // multiplier, the prices of goods and the production of buildings. The order is the same in each
  // call, so two results can be compared place by place.
  const auto measure = [] {
    std::vector<double> figures{Level().timewarpFastForwardDuration.Eval(Context().Boosters->GetVariables("timewarp")),
                                Level().globalSellMultiplier.Eval(Context().Variables->Vars)};
    for (const std::string& good : GoodsOf(Level())) figures.push_back(Context().Resources->GetAutoConvertFactor(good));
    for (const Ref<UpgradeAndLockable>& building : sight::Uncovered<UpgradeAndLockable>()) {
      if (building->CanUpgrade(true)) figures.push_back(building->getProductionPerSecond(0));
    }
    return figures;
  };
  // Runs the action between two measurements. At least one figure has to change and none may fall;
  // as Pointwise also needs equal lengths, the action must not add or remove a building.
  const auto expectGain = [&](const auto& action) {
    const std::vector<double> before = measure();
    action();
    EXPECT_NE(measure(), before);
    EXPECT_THAT(measure(), testing::Pointwise(testing::Ge(), before));
  };

  TechTree& techs = *Context().TechTree;
  // Skill points to pay for the whole walk through the tree, as they are not topped up again.
  Context().MetaStorage->Set(Level().skillpointResource, 1000);
  for (const auto& [id, tech] : Level().techTreeEntrys) {
    SCOPED_TRACE(id);
    ExpectText("techtree_tech_" + id);
    ExpectSprite(tech.bonus_icon);
    ExpectSprite(tech.bonus_target_icon);
    EXPECT_TRUE(tech.parent_id.empty() || Level().techTreeEntrys.contains(tech.parent_id));
    for (const int level : kLevelsToTry) {
      const NamedRegisters& registers = techs.GetVariables(techs.GetOrCreateTech(id), level);
      ExpectAmounts(tech.upgradeCost, registers);
      ExpectPositive(tech.bonus_value_rel.Eval(registers));
    }
    // Upgrades stay in force, so each tech is measured on top of those before it.
    expectGain([&] { techs.UpgradeTech(id); });
  }

  Boosters& boosters = *Context().Boosters;
  const double now = App::Instance()->GetGameTime();
  for (const std::string& id : {Level().uiBoosterCoins, Level().uiBoosterSpeed}) {
    SCOPED_TRACE(id);
    // The three steps count as one action, and the figures are compared with those from before the
    // booster was extended.
    expectGain([&] {
      boosters.ExtendBooster(now, id);
      boosters.ActivateBooster(now, id);
      boosters.Simulate(now, true);
    });
  }
  // The building that opens the time warp has to exist and to start locked, or there would be
  // nothing to unlock.
  EXPECT_TRUE(Level().nodes.at(Level().timewarpUnlockNode).initiallyLocked);
}

}  // namespace
}  // namespace pomvel::game
