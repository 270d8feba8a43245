#include "game/model/economy/storage.h"

#include "services/records/json.h"

namespace pomvel::game {

std::string Storage::Serialize() {
  Data record;
  Persist::DictUnZip(_storage.GetAll(), record.ResourceIdAmountMapKeys, record.ResourceIdAmountMapValues);
  return ToJson(record);
}

void Storage::Deserialize(const std::string& data) {
  const auto record = FromJson<Data>(data, GetPersistId());
  _storage.Restore(Persist::DictZip(record.ResourceIdAmountMapKeys, record.ResourceIdAmountMapValues));
}

}  // namespace pomvel::game
