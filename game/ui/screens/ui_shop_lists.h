#pragma once

#include <string>

#include "game/model/config/global_config.h"
#include "kit/core/qn_ui_table.h"

// The shop's two lists. A hot reload may move the records, so a row reads its `Config` only while it is being filled.

namespace pomvel::game {

struct ProductRow {
  std::string ProductId;
  const GlobalConfig::PaymentProduct* Config = nullptr;

  bool operator==(const ProductRow&) const = default;
};

/// Products of premium currency. There is no store, so a tap grants one for nothing.
class UIPaymentProductList final : public QNUITable<ProductRow> {
 public:
  using Entry = ProductRow;

 private:
  std::optional<Promise> SetContent(int index, const Entry& entry, SceneObject& row) override;
  bool IsContentEntryEqual(const Entry& a, const Entry& b) const override { return a == b; }
};

struct PackageRow {
  std::string PackageId;
  const GlobalConfig::FastForwardPackage* Config = nullptr;

  bool operator==(const PackageRow&) const = default;
};

/// Hours of production, paid for in premium currency.
class UIFastForwardPackagesList final : public QNUITable<PackageRow> {
 public:
  using Entry = PackageRow;

 private:
  std::optional<Promise> SetContent(int index, const Entry& entry, SceneObject& row) override;
  bool IsContentEntryEqual(const Entry& a, const Entry& b) const override { return a == b; }
};

}  // namespace pomvel::game
