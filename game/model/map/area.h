#pragma once

#include <span>
#include <string>

#include "engine/base/shapes.h"
#include "engine/scene/template.h"
#include "game/app/persist.h"
#include "game/model/config/level_config.h"
#include "game/model/config/variables.h"
#include "game/model/map/tap.h"
#include "game/ui/framework/ui_popup_data_source.h"
#include "kit/core/qn_listed_behaviour.h"

namespace pomvel {
struct Finger;
}

namespace pomvel::game {

class UIRoot;
class UpgradeAndLockable;

/// A rectangle of the map under clouds, which hide the buildings in it. Unlocking it reveals them and opens an era.
///
/// The rules are in game/model/map; the badge, the popup and taps are in game/ui/world.
class Area final : public QNListedBehaviour<Area>,
                   public IVariables,
                   public Persist::ISerializable,
                   public ITap,
                   public UIPopupDataSource {
 public:
  struct Data {
    std::string Name;
    bool Visible = true;

    void Fields(auto& field) {
      field("Name", Name);
      field("Visible", Visible);
    }
  };

  /// A cover one unit square, which is stretched over the area.
  Template CloudsTemplate;
  Vec3 CloudsOffset{0};
  /// On the map, in the configuration and in saves.
  std::string Name;
  Ref<LevelConfig::Area> Config;
  /// In world coordinates.
  pomvel::Bounds Bounds;
  Ref<SceneObject> CloudsVisual;
  /// Whether the clouds are: false once the area is unlocked.
  bool Visible = true;

  Template InWorldUITemplate;
  Ref<SceneObject> InWorldUI;
  Ref<UIRoot> InWorldUIRoot;
  /// What the badge follows.
  Ref<SceneObject> Marker;

  void Init(std::string name, pomvel::Bounds bounds, LevelConfig::Area& config);
  bool IsInitialized() const { return initialized; }

  NamedRegisters& GetVariables(int levelAdd) override;
  Amounts GetUnlockCost();
  bool Can(const Formulas& costs);
  void Pay(double gameTime, const Formulas& costs);
  bool CanUnlock(bool ignoreCost);
  /// Does nothing unless it is allowed and can be paid for.
  void DoUnlock();

  /// Edges count as inside, and depth does not count.
  bool Contains(Vec2 point) const { return HasPlace() && Bounds.Contains(Vec3(point, Bounds.center.z)); }
  /// Whether the player can see it on the map, and tap it: while its clouds are there to see.
  bool IsInSight() const { return Visible && HasPlace(); }
  void HideObjectsBelow(std::span<const Ref<UpgradeAndLockable>> buildings) { SetHiddenBelow(buildings, true); }
  void ShowObjectsBelow(std::span<const Ref<UpgradeAndLockable>> buildings) { SetHiddenBelow(buildings, false); }
  /// Takes away the clouds and the badge, and stops listening for taps.
  void Cleanup();

  std::string GetPersistId() const override { return Name; }
  std::string GetPersistType() const override { return "Area"; }
  std::string GetPersistConfig() const override { return Name; }
  std::string Serialize() override;
  void Deserialize(const std::string& data) override;
  void FinishDeserialization() override;

  void OnMessage(const Message& message) override;
  void OnDestroy() override;

  // The screen half.

  void OnEnable() override;
  void OnFrame() override;
  void OnTap() override;
  void OnTapRaw(const Finger& finger);
  void ResetInWorldUI();
  void RefreshInWorldUI();
  void DespawnInWorldUI();

  void RefreshUIPopup(UIPopup& popup, UIRoot& root) override;
  void OnPopupUIEvent(std::string_view command, bool firstRun) override;

 private:
  /// An area that a save holds and the map no longer does has a rectangle of no breadth, which covers nothing.
  bool HasPlace() const { return Bounds.extents.x > 0 && Bounds.extents.y > 0; }
  void SetHiddenBelow(std::span<const Ref<UpgradeAndLockable>> buildings, bool isHidden);
  const Amounts& Price(const Formulas& costs);
  void FitToBounds();
  void Uncover();
  void OpenEra();
  int EraLevel() const;
  void Retire();

  bool initialized = false;
  Amounts tmpDict;
};

}  // namespace pomvel::game
