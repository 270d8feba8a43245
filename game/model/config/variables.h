#pragma once

#include "engine/scene/scene_behaviour.h"
#include "game/model/config/named_registers.h"

namespace pomvel::game {

/// Holds the one register file that all formulas share. Whoever evaluates a formula writes its own registers first, and
/// evaluates before anybody else writes.
class Variables final : public SceneBehaviour {
 public:
  NamedRegisters Vars;

  NamedRegisters& Get() { return Vars; }
  void Set(int idx, double val) { Vars.Set(idx, val); }
  void Set(const NamedRegisters& vars) { Vars.Set(vars); }
};

/// Something that has formulas of its own.
class IVariables {
 public:
  /// The shared register file, with this object's registers written into it as if it were `levelAdd` levels higher.
  virtual NamedRegisters& GetVariables(int levelAdd) = 0;

 protected:
  ~IVariables() = default;
};

}  // namespace pomvel::game
