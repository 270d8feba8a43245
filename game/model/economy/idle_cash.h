#pragma once

#include <functional>
#include <string>

#include "engine/scene/scene_behaviour.h"
#include "game/app/persist.h"

namespace pomvel::game {

/// Offline earnings: plays out the time since the level was last saved, and holds a worthwhile gain back to offer it in
/// a popup. An offer that is not collected is added to the next, or paid outright if that is in other coins.
///
/// Whatever has been earned is on disk exactly once at every moment: either in the saved stock or as the pending offer.
class IdleCash final : public SceneBehaviour, public Persist::Manager<"IdleCash"> {
 public:
  struct Data {
    int LastSaveTimestamp = 0;
    double LastCashPerSecond = 0;

    void Fields(auto& field) {
      field("LastSaveTimestamp", LastSaveTimestamp);
      field("LastCashPerSecond", LastCashPerSecond);
    }
  };

  /// The preferences that hold the pending offer, and the resource it was taken from.
  static constexpr const char* kPendingKey = "idleCashGenerated";
  static constexpr const char* kPendingResourceKey = "idleCashGeneratedResource";

  /// Never written; saves have a place for it.
  int LastSaveTimestamp = 0;
  /// The last positive rate at which the stock of the offline resource grew.
  double LastCashPerSecond = 0;

  void Init() { LastCashPerSecond = 0; }

  /// Calls `finishedCallback` when there is nothing to offer, or once the player has collected.
  void TryToShowIdleCash(std::function<void()> finishedCallback);
  /// Breaks off without calling back. A catch-up under way is finished on the spot, and its gain stays in the stock.
  void Hide();

  std::string Serialize() override;
  void Deserialize(const std::string& data) override;

 private:
  Routine TryToShowIdleCashRoutine(std::function<void()> finishedCallback);
  /// Opens the popup if the gain is worth it.
  bool TryToOffer(double gain, double secondsAway, const std::function<void()>& finishedCallback);

  bool isDialogOpen = false;
  bool isRunning = false;
};

}  // namespace pomvel::game
