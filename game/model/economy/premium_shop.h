#pragma once

#include <cstdint>
#include <string>

#include "game/app/persist.h"

namespace pomvel::game {

/// Gives premium currency for a video now and then, and sells fast forwards for it.
class PremiumShop final : public SceneBehaviour, public Persist::Manager<"PremiumShop"> {
 public:
  struct Data {
    std::int64_t PremiumAdPlacementLastViewed = 0;

    void Fields(auto& field) { field("PremiumAdPlacementLastViewed", PremiumAdPlacementLastViewed); }
  };

  /// The Unix time of the last request, so the wait goes on while the game is closed.
  std::int64_t PremiumAdPlacementLastViewed = 0;

  bool CanWatchVideoForPremium() const { return NextVideoForPremium() <= 0; }
  /// In real seconds from now.
  std::int64_t NextVideoForPremium() const;
  /// Starts the next wait, even if the video is then closed early.
  void WatchVideoForPremium();

  /// When the forward is over, "resourceReceivedPremiumShop" tells what it earned.
  void BuyFastForwardPackage(const std::string& packageId);

  std::string Serialize() override;
  void Deserialize(const std::string& data) override;
};

}  // namespace pomvel::game
