/*
 * Turns progress and currency events into journal entries under one service name, with the enums
 * written out as words. No state is kept, so the order of calls is not enforced.
 */
#include "services/analytics/game_analytics.h"

#include "services/analytics/journal.h"

namespace pomvel::GameAnalytics {
namespace {

constexpr std::string_view kService = "game-analytics";

}  // namespace

void Initialize() { Journal::Get().Write(kService, "initialize"); }

void ProgressionEvent(Progression status, std::string_view first, std::string_view second, std::string_view third) {
  EventParams params{{"status", status == Progression::kStart ? "start" : "complete"}, {"first", std::string(first)}};
  // Empty parts are left out, each on its own: "3", "" and "mill" give `first` and `third` without
  // a `second`.
  if (!second.empty()) params["second"] = std::string(second);
  if (!third.empty()) params["third"] = std::string(third);
  Journal::Get().Write(kService, "progression", params);
}

void ResourceEvent(Flow flow, std::string_view currency, float amount, std::string_view itemType,
                   std::string_view itemId) {
  // The amount is written as given; the direction is told by `flow`, not by a sign.
  Journal::Get().Write(kService, "resource",
                       {{"flow", flow == Flow::kSource ? "source" : "sink"},
                        {"currency", std::string(currency)},
                        {"amount", amount},
                        {"itemType", std::string(itemType)},
                        {"itemId", std::string(itemId)}});
}

}  // namespace pomvel::GameAnalytics
