#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/scene_behaviour.h"
#include "game/app/persist.h"
#include "game/model/economy/storage_data.h"

namespace pomvel::game {

/// A `StorageData` that stands in the scene and is saved: the player's stock, or the count of all that was ever made.
class Storage final : public SceneBehaviour, public IStorage, public Persist::ISerializable {
 public:
  struct Data {
    std::optional<std::vector<std::string>> ResourceIdAmountMapKeys;
    std::optional<std::vector<double>> ResourceIdAmountMapValues;

    void Fields(auto& field) {
      field("ResourceIdAmountMapKeys", ResourceIdAmountMapKeys);
      field("ResourceIdAmountMapValues", ResourceIdAmountMapValues);
    }
  };

  StorageData _storage;
  /// Tells the scene's storages apart in a save.
  std::string PersistId;

  double Get(std::string_view resourceId) const { return _storage.Get(resourceId); }
  void Set(std::string_view resourceId, double amount) { _storage.Set(resourceId, amount); }
  void Set(const Amounts& resources) { _storage.Set(resources); }
  double Inc(double gameTime, std::string_view resourceId, double amount, bool ignoreStats = false,
             bool /*track*/ = false) {
    return _storage.Inc(gameTime, resourceId, amount, ignoreStats);
  }
  void Inc(double gameTime, const Amounts& resources, double multiplier, bool /*track*/ = false) {
    _storage.Inc(gameTime, resources, multiplier);
  }
  void Clear() { _storage.Clear(); }
  bool HasAtLeast(const Amounts& resources) const { return _storage.HasAtLeast(resources); }
  Generator<QNTuple<std::string, double>> EnumAll() const { return _storage.EnumAll(); }
  void CheckStats(double currentTime) { _storage.CheckStats(currentTime); }

  /// Keeps an amount out of sight until the player collects it. A save still counts it as held, so it outlasts the
  /// game. Neither step shows in the statistics.
  void Withhold(double gameTime, std::string_view resourceId, double amount);
  void ReleaseWithheld(double gameTime);

  void ReadStorageContent(Amounts& content) const override { _storage.ReadStorageContent(content); }
  void ReadStorageStats(Amounts& incPerSec, Amounts& decPerSec) const override {
    _storage.ReadStorageStats(incPerSec, decPerSec);
  }
  int StorageVersion() const override { return _storage.StorageVersion(); }
  int ResetCount() const override { return _storage.ResetCount(); }

  std::string GetPersistId() const override { return PersistId.empty() ? GetPersistType() : PersistId; }
  std::string GetPersistType() const override { return "Storage"; }
  std::string GetPersistConfig() const override { return GetPersistType(); }
  std::string Serialize() override;
  void Deserialize(const std::string& data) override;
  void FinishDeserialization() override {}

 private:
  Amounts withheld_;
};

}  // namespace pomvel::game
