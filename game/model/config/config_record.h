#pragma once

#include <optional>

#include "engine/base/ref.h"
#include "game/model/config/amounts.h"
#include "game/model/config/named_registers.h"
#include "services/records/record.h"

namespace pomvel::game {

/// A piece of configuration that objects of the game hold by `Ref`, since a reloaded document may drop it.
struct ConfigRecord : Referable {
  ConfigRecord() = default;
};

/// A record that brings registers of its own to the formulas.
struct RecordWithVariables : ConfigRecord {
  Amounts variables;
  mutable std::optional<NamedRegisters> _variables;

  /// Built from `variables` on the first call, which is also when the names get their indexes.
  const NamedRegisters& GetVariables() const {
    if (!_variables) _variables.emplace(variables);
    return *_variables;
  }
};

}  // namespace pomvel::game
