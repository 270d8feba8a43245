/*
 * Keeps amounts set aside apart from the visible stock without losing them to a save. Stock plus
 * withheld is what the player owns: of 100, withholding 30 leaves 70 visible, but 100 is saved.
 */
#include "game/model/economy/storage.h"

#include <algorithm>

#include "services/records/json.h"

namespace pomvel::game {

void Storage::Withhold(double gameTime, std::string_view resourceId, double amount) {
  Inc(gameTime, resourceId, -amount, /*ignoreStats=*/true);
  withheld_[resourceId] += amount;
}

void Storage::ReleaseWithheld(double gameTime) {
  for (const auto& [id, amount] : withheld_) Inc(gameTime, id, amount, /*ignoreStats=*/true);
  withheld_.clear();
}

std::string Storage::Serialize() {
  Amounts owned = _storage.GetAll();
  for (const auto& [id, amount] : withheld_) owned[id] += amount;
  Data record;
  Persist::DictUnZip(owned, record.ResourceIdAmountMapKeys, record.ResourceIdAmountMapValues);
  return ToJson(record);
}

void Storage::Deserialize(const std::string& data) {
  const auto record = FromJson<Data>(data, GetPersistId());
  Amounts amounts = Persist::DictZip(record.ResourceIdAmountMapKeys, record.ResourceIdAmountMapValues);
  for (auto& [id, amount] : amounts) amount = std::max(amount, 0.0);  // The game knows no debts.
  _storage.Restore(std::move(amounts));
  // The restored amounts already include whatever was withheld when saving; a leftover entry would
  // be paid out a second time.
  withheld_.clear();
}

}  // namespace pomvel::game
