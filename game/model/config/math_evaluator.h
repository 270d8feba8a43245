#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/ref.h"
#include "engine/base/strings.h"
#include "game/model/config/named_registers.h"

struct lua_State;

namespace pomvel::game {

/// Runs formulas: Lua 5.2 expressions in which every register is a global. A register keeps the value it was last
/// given until it is given another. A formula that fails, runs away or yields no number is logged and counts as 0.
class MathEvaluator {
 public:
  /// An expression, compiled once. It lasts as long as its evaluator.
  class Chunk : public Referable {
    friend class MathEvaluator;

    std::string text_;
    int status_ = 0;     // Of the compilation.
    int reference_ = 0;  // To the compiled function, in the interpreter's registry.
    bool mayWriteGlobals_ = false;
  };

  MathEvaluator();

  void Set(std::string_view name, double value) { SetRegister(NamedRegisters::RegisterName(name), value); }
  void Set(const NamedRegisters& vars);

  const Chunk& Compile(std::string_view fun);
  /// `context` says where the formula was written, for the error report.
  double Eval(const Chunk& chunk, std::string_view context);
  double Eval(std::string_view fun, std::string_view context) { return Eval(Compile(fun), context); }

 private:
  struct Variable {
    std::optional<double> value;  // The last one given.
    bool isInInterpreter = false;
  };

  /// What the interpreter holds, and how much it may.
  struct Memory {
    std::size_t used = 0;
    bool isLimited = false;
  };

  static void* Allocate(void* memory, void* block, std::size_t oldSize, std::size_t newSize);

  void SetRegister(int idx, double value);
  int Run(const Chunk& chunk);
  void Report(int status, const Chunk& chunk, std::string_view context) const;

  std::vector<Variable> variables;  // By register index.
  StringMap<Chunk> chunks_;
  Memory memory_;
  std::unique_ptr<lua_State, void (*)(lua_State*)> lua;
};

}  // namespace pomvel::game
