#pragma once

#include <functional>
#include <string_view>

#include "engine/base/enum_names.h"
#include "services/analytics/journal.h"
#include "services/system/answers.h"

/// Named events that tell how far players get.
namespace pomvel::FunnelAnalytics {

enum class DependencyStatus { kAvailable, kUnavailable };
constexpr auto EnumNames(DependencyStatus) { return Names("Available", "Unavailable"); }

/// The handle of the service, to be made once its dependencies are known to be there.
struct App {};

/// Answers at the next poll. The journal depends on nothing, so the answer is always yes.
inline void CheckDependencies(std::function<void(DependencyStatus)> answer) {
  Answers::Get().Post([answer = std::move(answer)] { answer(DependencyStatus::kAvailable); });
}

inline void LogEvent(std::string_view name, const EventParams& params = {}) {
  Journal::Get().Write("funnel-analytics", name, params);
}

}  // namespace pomvel::FunnelAnalytics
