/*
 * Redraws an era badge when either of two messages arrives. Creation looks up the root and the
 * image before it subscribes, because the redraw writes to both. Each message triggers the same
 * full redraw from current state, so their order doesn't matter.
 */
#include "game/ui/screens/ui_era_indicator.h"

#include "engine/ui/image.h"
#include "game/app/assets/asset_manager.h"
#include "game/app/global.h"
#include "game/app/translation/tr.h"
#include "game/model/progress/achievements.h"
#include "game/ui/framework/ui_root.h"
#include "game/ui/screens/eras.h"
#include "kit/core/qn_messenger.h"

namespace pomvel::game {

void UIEraIndicator::OnCreate() {
  _root = Object().Find<UIRoot>();
  _image = Object().Find<ui::Image>();
  // A level without a save announces no year; the second message is all that tells of its start.
  for (const char* message : {"updateEraProgress", "achievementStateUpdated"}) {
    QNMessenger::AddListener(message, Object(), [this] { Log::Guard([&] { UpdateEraDisplay(); }); });
  }
}

void UIEraIndicator::UpdateEraDisplay() {
  const Ref<LevelConfig> level = WFConfig::Instance().CurrentLevel;
  if (!level) return;
  const Global& global = *Global::Instance();
  const std::string key = EraKey(global.Achievements->CurrentEraLevel);
  // An era that the level doesn't list leaves the sprite as it was, while the texts below are
  // still updated.
  if (const LevelConfig::Era* era = level->eras.TryGet(key)) {
    _image->SetSprite(global.AssetManager->GetSprite("era_indicator_" + era->color));
  }
  _root->UISetText("year_text", Format("ERA {0}", EraOfYear(global.Achievements->GetCurrentYear())));
  _root->UISetText("era_text", TR::_(key + "_detailed"));
}

}  // namespace pomvel::game
