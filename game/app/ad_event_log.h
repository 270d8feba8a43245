/*
 * Turns each event of the ad service into a line of the log. A handler passes its own name and
 * whatever the event carries to Note, which joins them with blanks and writes them at info level.
 * The handlers are static and share no state, so they can be connected as plain functions, with no
 * object that has to outlive the service.
 */
#pragma once

#include <string>

#include "engine/base/format.h"
#include "engine/base/ordered_map.h"
#include "services/ads/ad_mediation.h"

namespace pomvel::game {

/// The handlers of the ad service's events that only write a line to the log. The game shows nothing but rewarded
/// videos, so only theirs are connected.
class AdEventLog {
 public:
  // Rewarded videos
  static void RewardedVideoAdOpenedEvent() { Note(__func__); }
  static void RewardedVideoAdClosedEvent() { Note(__func__); }
  // `__func__` has to be written in each handler, because inside Note it would give "Note".
  // Renaming a handler therefore changes what the log says.
  static void RewardedVideoAdStartedEvent() { Note(__func__); }
  static void RewardedVideoAdEndedEvent() { Note(__func__); }
  // The code goes before the description: code 7 with "no fill" ends the line in "7 no fill".
  static void RewardedVideoAdShowFailedEvent(const AdError& error) { Note(__func__, error.code, error.description); }
  // The handlers that are given an instance id put it right after the event's name, so that lines
  // about different instances can be told apart.
  static void RewardedVideoAdOpenedDemandOnlyEvent(const std::string& instanceId) { Note(__func__, instanceId); }
  static void RewardedVideoAdClosedDemandOnlyEvent(const std::string& instanceId) { Note(__func__, instanceId); }
  static void RewardedVideoAdLoadedDemandOnlyEvent(const std::string& instanceId) { Note(__func__, instanceId); }
  static void RewardedVideoAdRewardedDemandOnlyEvent(const std::string& instanceId) { Note(__func__, instanceId); }
  static void RewardedVideoAdClickedDemandOnlyEvent(const std::string& instanceId) { Note(__func__, instanceId); }
  // The id stays first here too, with the error's code and description behind it.
  static void RewardedVideoAdShowFailedDemandOnlyEvent(const std::string& instanceId, const AdError& error) {
    Note(__func__, instanceId, error.code, error.description);
  }
  static void RewardedVideoAdLoadFailedDemandOnlyEvent(const std::string& instanceId, const AdError& error) {
    Note(__func__, instanceId, error.code, error.description);
  }
  static void RewardedVideoAvailabilityChangedEvent(bool canShowAd) { Note(__func__, canShowAd); }
  // Of the placement, only the reward's name is logged.
  static void RewardedVideoAdClickedEvent(const AdPlacement& placement) { Note(__func__, placement.rewardName); }
  // Writes two lines under the same name, first the impression as ToText gives it and then its
  // AllData().
  static void ImpressionSuccessEvent(const AdImpression& impressionData) {
    Note(__func__, impressionData);
    Note(__func__, impressionData.AllData());
  }

  // Interstitials
  static void InterstitialAdReadyEvent() { Note(__func__); }
  static void InterstitialAdShowSucceededEvent() { Note(__func__); }
  static void InterstitialAdClickedEvent() { Note(__func__); }
  static void InterstitialAdOpenedEvent() { Note(__func__); }
  static void InterstitialAdClosedEvent() { Note(__func__); }
  static void InterstitialAdLoadFailedEvent(const AdError& error) { Note(__func__, error.code, error.description); }
  static void InterstitialAdShowFailedEvent(const AdError& error) { Note(__func__, error.code, error.description); }
  static void InterstitialAdReadyDemandOnlyEvent(const std::string& instanceId) { Note(__func__, instanceId); }
  static void InterstitialAdClickedDemandOnlyEvent(const std::string& instanceId) { Note(__func__, instanceId); }
  static void InterstitialAdOpenedDemandOnlyEvent(const std::string& instanceId) { Note(__func__, instanceId); }
  static void InterstitialAdClosedDemandOnlyEvent(const std::string& instanceId) { Note(__func__, instanceId); }
  static void InterstitialAdLoadFailedDemandOnlyEvent(const std::string& instanceId, const AdError& error) {
    Note(__func__, instanceId, error.code, error.description);
  }
  static void InterstitialAdShowFailedDemandOnlyEvent(const std::string& instanceId, const AdError& error) {
    Note(__func__, instanceId, error.code, error.description);
  }

  // Banners
  static void BannerAdLoadedEvent() { Note(__func__); }
  static void BannerAdClickedEvent() { Note(__func__); }
  static void BannerAdScreenPresentedEvent() { Note(__func__); }
  static void BannerAdScreenDismissedEvent() { Note(__func__); }
  static void BannerAdLeftApplicationEvent() { Note(__func__); }
  static void BannerAdLoadFailedEvent(const AdError& error) { Note(__func__, error.code, error.description); }

  // The offer wall
  static void OfferwallOpenedEvent() { Note(__func__); }
  static void OfferwallClosedEvent() { Note(__func__); }
  static void OfferwallShowFailedEvent(const AdError& error) { Note(__func__, error.code, error.description); }
  static void GetOfferwallCreditsFailedEvent(const AdError& error) { Note(__func__, error.code, error.description); }
  static void OfferwallAvailableEvent(bool canShowOfferwal) { Note(__func__, canShowOfferwal); }
  // Picks two entries out of the map, "credits" and then "totalCredits"; others are not logged.
  static void OfferwallAdCreditedEvent(const OrderedMap<std::string, std::string>& map) {
    Note(__func__, map.at("credits"), map.at("totalCredits"));
  }

 protected:
  // The fold starts from `event` and adds a blank and a text for each value, so "E" with 1 and 2
  // gives "E 1 2", and with no values the name stands alone. `event` is a std::string so that the
  // additions join text, which a bare `__func__` could not do by itself.
  static void Note(std::string event, const auto&... values) { Log::Info((event + ... + (" " + ToText(values)))); }
};

}  // namespace pomvel::game
