#pragma once

#include <functional>
#include <string>

#include "engine/base/enum_names.h"
#include "engine/base/signal.h"
#include "services/service.h"

namespace pomvel {

/// A second way to videos, with content for each placement and a callback for each showing. Every placement that has a
/// name holds the house video.
class Monetization : public Service<Monetization> {
 public:
  enum class ContentState { kWaiting, kReady };
  friend constexpr auto EnumNames(ContentState) { return Names("Waiting", "Ready"); }

  enum class ShowResult { kFinished, kSkipped, kFailed };
  friend constexpr auto EnumNames(ShowResult) { return Names("Finished", "Skipped", "Failed"); }

  /// A placement's content waits while it is being shown, and is ready again afterwards.
  Signal<const std::string& /*placement*/> ContentReady;
  Signal<const std::string& /*placement*/, ContentState /*previous*/, ContentState /*next*/> ContentStateChanged;

  /// Content is ready from the next poll on.
  void Initialize(const std::string& gameId, bool isTestMode);

  bool IsReady(const std::string& placement) const;
  bool HoldsVideo(const std::string& placement) const { return !placement.empty(); }

  /// Fails, at the next poll, unless the placement is ready and holds a video.
  void Show(const std::string& placement, std::function<void(ShowResult)> onFinish);

 private:
  bool isInitialized_ = false;
};

}  // namespace pomvel
