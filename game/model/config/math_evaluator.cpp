/*
 * Compiles and runs formulas in one Lua state that they all share. `Set` stores registers as
 * globals, `Compile` keeps the function made from each text, and `Eval` runs one under limits on
 * instructions and memory. Registers have to be set before `Eval`, because a formula reads
 * whatever was stored last. The methods leave the Lua stack empty for one another, and a failure
 * ends as a log entry and the result 0.
 */
#include "game/model/config/math_evaluator.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstdlib>
#include <lua.hpp>

#include "engine/base/errors.h"
#include "engine/base/format.h"
#include "engine/base/log.h"

namespace pomvel::game {
namespace {

// A formula is a line of arithmetic. One that comes anywhere near these limits is damaged.
constexpr int kInstructionLimit = 100'000;
// 32 * 2^20 = 33,554,432 bytes, counted over the whole interpreter and not for one formula.
constexpr std::size_t kMemoryLimit = 32 << 20;

constexpr luaL_Reg kLibraries[] = {
    {"_G", luaopen_base},
    {LUA_LOADLIBNAME, luaopen_package},
    {LUA_TABLIBNAME, luaopen_table},
    {LUA_STRLIBNAME, luaopen_string},
    {LUA_BITLIBNAME, luaopen_bit32},
    {LUA_MATHLIBNAME, luaopen_math},
};

/// An expression cannot assign, so without one of these words it has no way to change a global.
constexpr std::string_view kWaysToGlobals[] = {"function", "_G", "_ENV", "load", "dofile", "require", "package"};

// Called for failures only, so `LUA_OK` does not get here.
const char* StatusName(int status) {
  switch (status) {
    case LUA_ERRRUN: return "LUA_ERRRUN";
    case LUA_ERRSYNTAX: return "LUA_ERRSYNTAX";
    case LUA_ERRMEM: return "LUA_ERRMEM";
    case LUA_ERRGCMM: return "LUA_ERRGCMM";
    default: return "LUA_ERRERR";
  }
}

void StopRunaway(lua_State* lua, lua_Debug*) {
  // From now on every instruction fails, so the formula cannot catch the error and carry on.
  lua_sethook(lua, StopRunaway, LUA_MASKCOUNT, 1);
  // Does not return: it unwinds to the `lua_pcall` in `Run`, which hands the status to `Eval`.
  luaL_error(lua, "too many instructions");
}

/// Tells 0 from -0, as a formula can.
bool IsSame(double a, double b) { return std::bit_cast<std::uint64_t>(a) == std::bit_cast<std::uint64_t>(b); }

}  // namespace

// The interpreter allocates through `memory_` until it is closed. `lua` is therefore declared
// after `memory_`, so that it is made later and destroyed first.
MathEvaluator::MathEvaluator() : lua(lua_newstate(Allocate, &memory_), lua_close) {
  if (!lua) throw Error("no memory for the formula interpreter");
  // The last argument also makes each library a global, so a formula can write `math.floor(x)`.
  for (const luaL_Reg& library : kLibraries) luaL_requiref(lua.get(), library.name, library.func, true);
  lua_settop(lua.get(), 0);
}

void* MathEvaluator::Allocate(void* memory, void* block, std::size_t oldSize, std::size_t newSize) {
  auto& [used, isLimited] = *static_cast<Memory*>(memory);
  if (!block) oldSize = 0;  // It names the kind of object then.
  if (newSize == 0) {
    std::free(block);
    used -= oldSize;
    return nullptr;
  }
  // Only growth is refused, as Lua relies on shrinking to succeed. With 33,554,400 bytes in use,
  // growing a block from 16 to 64 needs 48 more and fails, since only 32 are left. Testing the
  // sizes first keeps the unsigned difference from wrapping.
  if (isLimited && newSize > oldSize && newSize - oldSize + used > kMemoryLimit) return nullptr;
  void* resized = std::realloc(block, newSize);
  // For a shrinking block the difference wraps round, and the unsigned sum still comes out right.
  // A failed `realloc` leaves the old block, and so the count, as it was.
  if (resized) used += newSize - oldSize;
  return resized;
}

void MathEvaluator::Set(const NamedRegisters& vars) {
  const std::span<const double> values = vars.Values();
  // Registers past the end of `vars` keep the values they had.
  for (int idx = 0; idx < std::ssize(values); ++idx) SetRegister(idx, values[idx]);
}

void MathEvaluator::SetRegister(int idx, double value) {
  // This may leave gaps, whose entries have no value until they are set.
  if (idx >= std::ssize(variables)) variables.resize(idx + 1);
  Variable& variable = variables[idx];
  // The flag is tested first because it implies a value; a new entry has none to dereference.
  if (variable.isInInterpreter && IsSame(*variable.value, value)) return;
  variable = {value, true};

  // A raw store, because nothing here could catch an error from a metamethod.
  const std::string& name = NamedRegisters::NameOf(idx);
  lua_pushglobaltable(lua.get());
  lua_pushlstring(lua.get(), name.data(), name.size());
  lua_pushnumber(lua.get(), value);
  lua_rawset(lua.get(), -3);
  lua_pop(lua.get(), 1);
}

const MathEvaluator::Chunk& MathEvaluator::Compile(std::string_view fun) {
  // A text that does not compile stays here too, with its status: it is not compiled again, but
  // every `Eval` reports it.
  const auto [entry, isNew] = chunks_.try_emplace(std::string(fun));
  Chunk& chunk = entry->second;
  if (!isNew) return chunk;

  chunk.text_ = fun;
  // A plain search for substrings, which may say yes too often: a register named `payload`
  // contains `load`. That costs only some repeated stores.
  chunk.mayWriteGlobals_ = std::ranges::any_of(kWaysToGlobals, [&](auto word) { return Contains(fun, word); });
  // The parentheses cut the expression down to one value: `2*cash` becomes `return (2*cash)`.
  chunk.status_ = luaL_loadstring(lua.get(), Format("return ({0})", fun).c_str());
  // `luaL_ref` pops the function and keeps it from being collected. After a failure the stack
  // holds the error message instead, which the next line drops.
  if (chunk.status_ == LUA_OK) chunk.reference_ = luaL_ref(lua.get(), LUA_REGISTRYINDEX);
  lua_settop(lua.get(), 0);
  return chunk;
}

double MathEvaluator::Eval(const Chunk& chunk, std::string_view context) {
  double result = 0;
  if (const int status = chunk.status_ == LUA_OK ? Run(chunk) : chunk.status_; status != LUA_OK) {
    Report(status, chunk, context);
  } else {
    int isNumber = false;
    // Lua also converts strings that spell a number, so a formula that yields '5' counts as 5.
    result = lua_tonumberx(lua.get(), -1, &isNumber);
    if (!isNumber) {
      const char* type = luaL_typename(lua.get(), -1);
      Log::Exception(FormatError(Format("number expected, got {0} ({1}) running '{2}'", type, context, chunk.text_)));
    }
  }
  lua_settop(lua.get(), 0);
  return result;
}

int MathEvaluator::Run(const Chunk& chunk) {
  lua_rawgeti(lua.get(), LUA_REGISTRYINDEX, chunk.reference_);
  // Set anew for each run, which restarts the count and replaces the hook that a stopped formula
  // leaves behind, firing at every instruction.
  lua_sethook(lua.get(), StopRunaway, LUA_MASKCOUNT, kInstructionLimit);
  // On only within the protected call. In `SetRegister`, for one, no `lua_pcall` would catch a
  // failed allocation, and Lua would abort the program.
  memory_.isLimited = true;
  const int status = lua_pcall(lua.get(), 0, 1, 0);
  memory_.isLimited = false;
  // The globals may no longer match `variables`, so the next `Set` has to store even values that
  // have not changed.
  if (chunk.mayWriteGlobals_) {
    for (Variable& variable : variables) variable.isInInterpreter = false;
  }
  return status;
}

// Lists the values last given to the evaluator, not what the globals hold after the formula ran.
void MathEvaluator::Report(int status, const Chunk& chunk, std::string_view context) const {
  std::string report;
  for (int idx = 0; idx < std::ssize(variables); ++idx) {
    if (const auto& value = variables[idx].value) report += Format("{0}={1} ", NamedRegisters::NameOf(idx), *value);
  }
  Log::Error(Format("lua error {0} ({2}) running '{1}': {3}", StatusName(status), chunk.text_, context, report));
}

}  // namespace pomvel::game
