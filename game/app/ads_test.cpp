/*
 * Sets up `Ads` with a configuration made on the spot, and logs how each button's request ends.
 */
#include "game/app/ads_test.h"

#include "engine/ui/button.h"
#include "game/app/ads.h"
#include "game/model/config/wf_config.h"

namespace pomvel::game {
namespace {

constexpr float kSafetyTimeout = 30;

// `success` is copied into the callback, which may run long after this returns.
void Request(const std::string& placementId, std::string success) {
  Ads::Instance()->ShowRewardVideo(placementId).Then([success] { Log::Info(success); }).Catch([](const Error& error) {
    Log::Error(error.what());
  });
}

}  // namespace

void AdsTest::OnStart() {
  // Starts from an empty configuration. The ids must be in place before Init, which reads them.
  GlobalConfig& config = (WFConfig::Instance() = {}).Global;
  config.maxAdSafetyTimeout = kSafetyTimeout;
  config.adGameIdAdroid = GameIdAndroid;
  config.adGameIdiOS = GameIdIos;
  Ads::Instance()->Init();

  Button1->Clicked.Connect(*this, [this] { Request(PlacementId1, "OK1"); });
  Button2->Clicked.Connect(*this, [this] { Request(PlacementId2, "OK2"); });
}

void AdsTest::OnFrame() {
  Button1->Interactable = Ads::Instance()->IsPlacementReady(PlacementId1);
  Button2->Interactable = Ads::Instance()->IsPlacementReady(PlacementId2);
}

}  // namespace pomvel::game
