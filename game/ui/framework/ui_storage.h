#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/model/config/amounts.h"
#include "kit/core/qn_ui_table.h"

namespace pomvel::ui {
class Image;
class Label;
}  // namespace pomvel::ui

namespace pomvel::game {

class IStorage;
class UpgradeAndLockable;

/// The parts of one row of a `UIStorage`.
class UIStorageEntry final : public SceneBehaviour {
 public:
  /// Optional.
  Ref<ui::Image> Icon;
  Ref<ui::Label> TextAmount;
};

/// What one row shows.
struct UIStorageRow {
  std::string id;
  double amount = 0;
  double incPerSec = 0;
  double decPerSec = 0;
  bool showStats = false;
  int order = 0;
};

/// Lists the resources of a storage, each with its amount or its gain per minute, and does nothing while the storage
/// stands still.
///
/// Three levels below the badge of a station, the first two rows show the station's two amounts instead.
class UIStorage final : public QNUITable<UIStorageRow> {
 public:
  using Entry = UIStorageRow;

  bool ShowStats = false;
  bool ShowIcons = false;
  /// An empty list filters nothing.
  std::vector<std::string> OnlyShowResourceIds;
  std::vector<std::string> HideResourceIds;
  bool HideZeroEntries = false;

  Ref<IStorage> WatchedStorage() const { return watchedStorage; }
  /// The next frame fills every row anew.
  void SetWatchedStorage(Ref<IStorage> storage);
  /// Shows fixed amounts, in their own order, instead of a storage.
  void Set(const Amounts& entries);

  bool IsResourceVisible(std::string_view id, double amount) const;
  static int GetOrder(std::string_view resourceId);

  void OnFrame() override;
  void OnLateFrame() override;

 private:
  std::optional<Promise> SetContent(int index, const Entry& entry, SceneObject& row) override;
  bool IsContentEntryEqual(const Entry& a, const Entry& b) const override;

  std::vector<Entry> ReadEntries();
  void Show(std::vector<Entry> entries);
  Ref<UpgradeAndLockable> Station() const;

  Ref<IStorage> watchedStorage;
  Amounts tmp;
  Amounts inc;
  Amounts dec;
  std::optional<int> storageVersion;
  int storageResets_ = 0;
  bool mustRefill_ = false;
  std::array<Ref<ui::Label>, 2> stationLabels_;
};

}  // namespace pomvel::game
