/*
 * Writes events to the journal under one service name; the three ad events go through
 * `CustomEvent` with a fixed name and a flag that tells rewarded ads from others.
 */
#pragma once

#include <string_view>

#include "services/analytics/journal.h"

/// Free-form events, and the standard ones about ads.
namespace pomvel::EngineAnalytics {

inline void CustomEvent(std::string_view name, const EventParams& params = {}) {
  Journal::Get().Write("engine-analytics", name, params);
}

inline void AdStart(bool isRewarded) { CustomEvent("ad_start", {{"rewarded", isRewarded}}); }
inline void AdComplete(bool isRewarded) { CustomEvent("ad_complete", {{"rewarded", isRewarded}}); }
inline void AdSkip(bool isRewarded) { CustomEvent("ad_skip", {{"rewarded", isRewarded}}); }

}  // namespace pomvel::EngineAnalytics
