/*
 * Shows the player's coins, expected coin income and cash. The root is found once on creation;
 * after that, a frame reads the storage into a reused map and hands formatted text to the root's
 * setters. Which resources count as coins and cash comes from the current level, so without one
 * the widgets keep their last content.
 */
#include "game/ui/framework/ui_resources.h"

#include "game/app/global.h"
#include "game/app/translation/tr.h"
#include "game/model/config/wf_config.h"
#include "game/model/economy/production_prediction.h"
#include "game/model/economy/storage.h"
#include "game/model/economy/wf_utils.h"
#include "game/ui/framework/ui_root.h"
#include "kit/core/qn_dict_extension.h"

namespace pomvel::game {
namespace {

// A resource missing from the map counts as 0, so the widget still shows a number.
std::string NiceAmount(const Amounts& amounts, std::string_view id) {
  return WFUtils::NiceNumber(WFUtils::MakeSane(QNDictExtension::GetDefault(amounts, id, 0)));
}

}  // namespace

void UIResources::OnCreate() { root = Object().Find<UIRoot>(); }

void UIResources::OnFrame() {
  const Ref<Global> global = Global::Instance();
  const Ref<LevelConfig> level = WFConfig::Instance().CurrentLevel;
  if (!global || !global->MetaStorage || !level) return;

  // The map outlives the frame, so the previous amounts go before new ones are read in.
  tmp.clear();
  global->MetaStorage->ReadStorageContent(tmp);
  const std::string& coins = level->uiResourcesCoins;
  const GlobalConfig::Resource& res = WFConfig::Instance().Global.resources.at(coins);
  const Amounts& expected = global->ProductionPrediction->ProductionPredictionMap;

  root->UISetText("coins", NiceAmount(tmp, coins));
  root->UISetSprite("main_res_icon", res.assetIconXL);
  root->UISetText("coins_change", NiceAmount(expected, coins) + TR::_("per_min"));
  root->UISetText("cash", NiceAmount(tmp, level->uiResourcesCash));
}

}  // namespace pomvel::game
