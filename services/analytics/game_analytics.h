#pragma once

#include <string_view>

/// Events about the player's progress and purse. Its remote values are `RemoteConfig`.
namespace pomvel::GameAnalytics {

enum class Progression { kStart, kComplete };
enum class Flow { kSource, kSink };

void Initialize();

/// A step of progress, named in up to three ever finer parts: level, era, building.
void ProgressionEvent(Progression status, std::string_view first, std::string_view second = {},
                      std::string_view third = {});

/// Currency earned (source) or spent (sink), and on what.
void ResourceEvent(Flow flow, std::string_view currency, float amount, std::string_view itemType,
                   std::string_view itemId);

}  // namespace pomvel::GameAnalytics
