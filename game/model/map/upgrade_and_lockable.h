#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/scene/template.h"
#include "game/app/persist.h"
#include "game/model/config/variables.h"
#include "game/model/economy/storage_data.h"
#include "game/model/map/tap.h"
#include "game/model/map/train_kind.h"
#include "game/model/time/simulation_object.h"
#include "game/ui/framework/ui_event_in_world_visible.h"

namespace pomvel {
class CircleCollider2D;
struct Finger;
}  // namespace pomvel

namespace pomvel::game {

class UIRoot;

/// What nodes and lines have in common: they are unlocked, upgraded level by level and era by era, hold goods, and wear
/// a badge. One is live from `Init` until it is destroyed or recycled, and `Init` makes a recycled one as good as new.
///
/// The rules are in game/model/map; badges, effects and taps are in game/ui/world.
class UpgradeAndLockable : public SimulationObject,
                           public IVariables,
                           public Persist::ISerializable,
                           public ITap,
                           public UIEventInWorldVisible {
 public:
  /// What a station does with the goods that a line brings.
  enum class NodeMode { STORE, SELL };
  friend constexpr auto EnumNames(NodeMode) { return Names("STORE", "SELL"); }

  /// Under a cloud: it has no badge and takes no taps.
  bool IsHidden = false;
  bool IsLocked = false;
  /// Within the era.
  int Level = 0;
  int EraLevel = 0;
  /// The two amounts that a station's badge shows.
  std::string storage1;
  std::string storage2;
  /// Upgrades are paid in premium currency.
  bool PremiumUpgradeActive = false;
  Ref<LevelConfig::UpgradeAndLockable> config;
  Ref<CircleCollider2D> circleCollider;
  StorageData Storage;

  /// What the badge follows.
  Ref<SceneObject> Marker;
  Ref<SceneObject> InWorldUI;
  Ref<UIRoot> InWorldUIRoot;
  Template InWorldUITemplate;
  Template InWorldUITemplateLocked;

  bool IsInitialized() const { return initialized; }
  /// The key of the building's era, such as "era1".
  std::string Era() const { return "era" + std::to_string(EraLevel); }
  std::string NextEra() const { return "era" + std::to_string(EraLevel + 1LL); }

  NamedRegisters& GetVariables(int levelAdd) override;
  /// Units per second, were the building `levelAdd` levels higher.
  virtual double getProductionPerSecond(int /*levelAdd*/) { return 0; }

  // Prices. Those by era throw `NotImplementedError` when the building's era has none.
  Amounts GetUnlockCost() override;
  const Formulas& GetUpgradeCosts() const;
  Amounts GetEraUpgradeCosts() const override;
  const Amounts& GetEraUpgradeRequirements() const;
  const DynamicNumber& GetExtraEachNthLevelAmount() const;

  // The player's stock.
  bool Can(const Formulas& costs);
  static bool Can(const Amounts& costs);
  void Pay(double gameTime, const Formulas& costs, float costModifier);
  static void Pay(double gameTime, const Amounts& costs);
  void Gain(double gameTime, const Formulas& gain);

  // Each action does nothing unless it is allowed and can be paid for.
  bool CanUnlock(bool ignoreCost);
  void DoUnlock(bool showMissingCurrencyPopup);
  /// Does not ask whether the building is locked.
  bool CanUpgrade(bool ignoreCost);
  /// Whether the next level is out of reach (level_reach.h), so that nothing beyond this one is offered. It is worked
  /// out again only when the level or the era changes.
  bool IsAtTop();
  void DoUpgrade(bool showMissingCurrencyPopup);
  bool CanEraUpgrade() override;
  void DoEraUpgrade();
  void TogglePremiumUpgrade() { PremiumUpgradeActive = !PremiumUpgradeActive; }

  bool CheckIsLocked() const override { return IsLocked; }
  /// None while it has no place on the map, so that the era button does not lead there.
  Ref<SceneObject> GetMarker() const override { return HasPlaceOnMap() ? Marker : nullptr; }

  static Amounts& ExtendByNormalResourceIds(Amounts& resMap, const std::vector<std::string>& zeroRes) {
    return ListAlso(resMap, zeroRes);
  }

  void OnFrame() override;
  void OnMessage(const Message& message) override;
  void OnDestroy() override;

  // The screen half.

  void OnEnable() override;
  void OnDisable() override;
  void OnTap() override;
  void OnUIEventInWorldVisible() override { ResetInWorldUI(); }
  virtual void OnTapRaw(const Finger& finger);

  /// Swaps the badge for the one that fits the building now, if any, and fills it.
  void ResetInWorldUI();
  bool IsInWorldUIVisible() const;
  virtual Template GetInWorldUITemplate() const { return InWorldUITemplate; }
  virtual void RefreshUILocked();
  virtual void RefreshUI() = 0;

  /// The rate, and what it would gain, were the building `levelAdd` levels higher.
  virtual std::string GetProductionInfoText(int /*levelAdd*/) { return {}; }
  virtual std::string GetProductionAddInfoText(int /*levelAdd*/) { return {}; }
  virtual std::string GetLevelText() const { return initialized && !IsLocked ? std::to_string(Level) : ""; }

  /// On the map, at the building.
  void SpawnPFX(const std::string& pfx);
  /// Both in the middle of the screen.
  void SpawnUIPFX(const std::string& pfx);
  void SpawnUIFloatingNumber(const std::string& resourceId, double amount);

  // For a template's own buttons.
  bool IsUIDetailsVisible() const { return false; }
  bool CanUIContentUpgrade() { return CanUpgrade(false); }
  void DoUIContentUpgrade() { DoUpgrade(false); }
  void DoUIContentUnlock() { DoUnlock(false); }
  void RefreshLevelAndLock() {}
  void RefreshProductionInfo() {}
  SceneObject& GetContentSceneObject() const { return Object(); }

 protected:
  void Init(LevelConfig::UpgradeAndLockable& configuration);
  virtual void Cleanup() {}
  virtual void PostUnlock() {}
  /// Pays the bonus of every so many levels.
  virtual void PostUpgrade();
  virtual void PostEraUpgrade() {}

  /// A formula's value for the building as it is.
  double Eval(const DynamicNumber& number) { return number.Eval(GetVariables(0)); }
  /// Takes over the fields that nodes and lines both save.
  void Restore(const auto& record) {
    Storage.Restore(Persist::DictZip(record.StorageKeys, record.StorageValues));
    IsLocked = record.IsLocked;
    Level = record.Level;
    EraLevel = record.EraLevel != 0 ? record.EraLevel : config->initialEraLevel;
  }
  /// The numbers that its level feeds, as its era has them: the prices in coins and in gems, and what it makes.
  virtual std::vector<const DynamicNumber*> LevelFedNumbers() const;
  /// Those that its rate is worked out from, which the popup shows for the next level too.
  virtual std::vector<const DynamicNumber*> ProduceNumbers() const { return {}; }
  /// The number that keeps `level` out of reach (level_reach.h), or null.
  const DynamicNumber* OutOfReach(int level);
  /// Throws, which makes the save unreadable, when the restored level is one that play never gets to.
  void CheckSavedLevel();
  /// Tells the quests and the tutorial.
  void Report(GameEvent event, double value = 0) const;
  /// How far `time` is on the way from `start` to `stop`, from 0 to 1.
  static double ShareOfTime(double time, double start, double stop) {
    return stop > start ? Clamp01((time - start) / (stop - start)) : 0;
  }
  /// An empty name plays nothing.
  static void PlaySound(const std::string& name);

  /// False for what a save holds and the map no longer does: it stands nowhere, though it goes on working and is saved.
  virtual bool HasPlaceOnMap() const { return true; }
  /// Whether the player can see it on the map, and tap it.
  bool IsInSight() const { return !IsHidden && HasPlaceOnMap(); }
  /// Whether it has a rate to speak of.
  bool IsOpen() const { return config && initialized && !IsHidden && !IsLocked; }
  /// The marker, or else the building's own object.
  SceneObject& MarkerOrSelf() const { return Marker ? *Marker : Object(); }
  /// Opens the popup for the building's next era.
  void OfferEraUpgrade(TrainKind kind);

  bool initialized = false;

 private:
  bool IsForSale() const { return config && !config->disableUpgradingAndUnlocking; }
  bool TryToPayPremiumUpgrade();
  NamedRegisters& RegistersAt(double level, bool isPremium);
  void Retire();
  void DespawnInWorldUI();

  Amounts tmpDict;
  /// The lock state that the badge was built for.
  std::optional<bool> lockedUI;
  /// The level and the era that `isAtTop` was worked out for.
  std::optional<std::pair<int, int>> topOf;
  bool isAtTop = false;
  int idx_level = 0;
  int idx_locked = 0;
  int idx_transportSpeedBonusRel = 0;
  int idx_nodeProductionSpeedBonusRel = 0;
  int idx_upgradeCostModifier = 0;
};

}  // namespace pomvel::game
