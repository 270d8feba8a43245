/*
 * Builds all services of one game as members of a single struct, so that declaration order settles
 * who may rely on whom, and destruction runs the other way. Preferences therefore makes its last
 * flush while the folder lock is still held. After that, Poll drives the services that need
 * regular work, once a frame.
 */
#include "services/services.h"

#include "engine/base/content_folder.h"
#include "services/ads/ad_mediation.h"
#include "services/ads/house_video.h"
#include "services/ads/monetization.h"
#include "services/analytics/game_services.h"
#include "services/analytics/journal.h"
#include "services/analytics/social_events.h"
#include "services/config/config_binder.h"
#include "services/config/remote_config.h"
#include "services/storage/data_folder_lock.h"
#include "services/storage/log_file.h"
#include "services/storage/preferences.h"
#include "services/system/answers.h"
#include "services/system/application.h"
#include "services/system/links.h"
#include "services/system/notifications.h"
#include "services/system/wall_clock.h"

namespace pomvel {
namespace {

// At 60 frames a second, the files are looked at about every 15th frame.
constexpr double kSecondsBetweenFileChecks = 0.25;

}  // namespace

/// Each member may use those above it. The lock comes first, so a game that is turned away has touched nothing.
struct Services::All {
  // Stays first, since the initialisers below read from it.
  ServicesOptions options;
  DataFolderLock lock{options.dataFolder};
  WallClock clock{options.clock};
  LogFile log{options.dataFolder / "game.log", options.isVerbose ? LogLevel::kInfo : LogLevel::kWarning, clock};
  Application application{options};
  Preferences preferences{options.dataFolder / "preferences.sqlite3"};
  Journal journal{options.dataFolder / "events.jsonl"};
  Answers answers;
  ConfigBinder configBinder;
  RemoteConfig remoteConfig{options.dataFolder / "remote-config.json"};
  SocialEvents socialEvents;
  GameServices gameServices;
  HouseVideo houseVideo;
  AdMediation adMediation;
  Monetization monetization;
  Notifications notifications{options.showNotification};
  Links links{options.openLink};
  double lastFileCheck = clock.Now();
};

// The content folder is set only after every member exists. If one of them throws, it was never
// touched, and the members already made are destroyed again.
Services::Services(ServicesOptions options) : all_(std::make_unique<All>(std::move(options))) {
  if (!all_->options.contentFolder.empty()) ContentFolder::Set(all_->options.contentFolder);
}

// This runs before the members are destroyed, so their destructors no longer see this game's
// content folder.
Services::~Services() {
  if (!all_->options.contentFolder.empty()) ContentFolder::Set({});
}

void Services::Poll(float watchedSeconds) {
  all_->answers.Deliver();
  all_->houseVideo.Advance(watchedSeconds);
  all_->notifications.ShowDue();

  const double now = all_->clock.Now();
  // The clock can be set back. Without the absolute value, a step back by an hour would stop the
  // checks for an hour; with it, 3600 is past the limit and the next check comes at once.
  if (std::abs(now - all_->lastFileCheck) < kSecondsBetweenFileChecks) return;
  all_->lastFileCheck = now;
  all_->configBinder.ReloadChanged();
  all_->remoteConfig.ReloadIfChanged();
}

}  // namespace pomvel
