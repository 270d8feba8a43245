/*
 * Pins down how a DynamicNumber turns a scalar into a number, either as a constant or by running
 * it as Lua over a file of named registers. Number() reads a scalar that claims to stand at
 * "here", Eval() runs it over `vars`, and LogCapture collects what is reported meanwhile. The
 * tests cover caching by register values, state that formulas share through the interpreter, and
 * failures, which have to give 0 and one log entry.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>

#include "engine/scene/engine.h"
#include "game/model/config/dynamic_number.h"
#include "tests/support/log_capture.h"

namespace pomvel::game {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class Formula : public testing::Test {
 protected:
  static DynamicNumber Number(std::string_view scalar) {
    DynamicNumber number;
    number.Read(scalar, "here");
    return number;
  }

  // Empties both lists as it reads them, errors first, so that each case in a loop sees just its
  // own problems. Warnings stay in the log.
  std::vector<std::string> TakeProblems() {
    std::vector<std::string> problems = std::exchange(log.errors, {});
    for (std::string& text : std::exchange(log.exceptions, {})) problems.push_back(std::move(text));
    return problems;
  }

  Engine engine;
  LogCapture log;
  NamedRegisters vars{{{"level", 3}, {"base", 10}}};
};

// The second file differs from the first, so a cached result does not explain the single warning:
// 4 / 0 is Infinity again and has to stay quiet.
TEST_F(Formula, SaysOnceWhereItStandsWhenItGivesNoNumber) {
  const DynamicNumber number = Number("level / 0");
  number.Eval(vars);
  number.Eval(NamedRegisters({{"level", 4}}));
  EXPECT_THAT(log.warnings, ElementsAre("here: 'level / 0' gives Infinity"));
}

// Names are case-sensitive: "level" is register 0, "base" 1 and "Level" 2. A file that names only
// base still holds registers 0 and 1, so copying it turns level from 3 into 0 and leaves Level at
// 7.
TEST_F(Formula, CopyingAFileOverwritesEveryLowerRegister) {
  vars.Set(NamedRegisters::RegisterName("Level"), 7);
  vars.Set(NamedRegisters({{"base", 2}}));
  EXPECT_EQ(std::vector(vars.Values().begin(), vars.Values().end()), (std::vector<double>{0, 2, 7}));
  EXPECT_EQ(vars.EnumNameValue().ToVector().back(), (QNTuple<std::string, double>{"Level", 7}));
}

TEST_F(Formula, FilesDifferBySizeAndByNaN) {
  NamedRegisters other = vars;
  EXPECT_TRUE(other.IsEqual(vars));
  other.Set(2, 0);
  EXPECT_FALSE(other.IsEqual(vars));
  other.Set(2, NAN);
  // NaN differs from itself, so a file that holds one may not even equal itself. A shortcut for
  // comparing the same object would break this.
  EXPECT_FALSE(other.IsEqual(other));
}

// A plain 0.1 is rounded to single precision, while "(0.1)" is an expression and stays double.
// 1e60 is too large for a float and still has to arrive intact.
TEST_F(Formula, ScalarsAreSinglePrecisionConstantsOrExpressions) {
  const std::pair<const char*, double> cases[] = {
      {"0.1", 0.1f},
      {"1e3", 1000},
      {"+.5", 0.5},
      {" -2.5 ", -2.5},
      {"(0.1)", 0.1},
      {"'12'", 12},
      {"base * level", 30},
      {"2 ^ level", 8},
      {"math.floor(base / 4)", 2},
      {"bit32.band(level, 1)", 1},
      {"1e60", 1e60},
  };
  for (const auto& [scalar, value] : cases) EXPECT_EQ(Number(scalar).Eval(vars), value) << scalar;
  EXPECT_THAT(TakeProblems(), IsEmpty());
  EXPECT_EQ(Number("5").ToString(), " -> 5");
}

// The registers are the same in both calls, so Read() has to drop the cached 20.
TEST_F(Formula, ReadAgainByAHotReloadRunsEvenOverTheSameRegisters) {
  DynamicNumber number = Number("base * 2");
  EXPECT_EQ(number.Eval(vars), 20);
  number.Read("base * 3", "here");
  EXPECT_EQ(number.Eval(vars), 30);
}

// The Lua global `runs` counts the executions. The empty file gives 0 without running anything, or
// else the next result would be 2 instead of 1.
TEST_F(Formula, RunsAgainOnlyWhenTheRegistersHaveChanged) {
  const DynamicNumber counter = Number("(function() runs = (runs or 0) + 1 return runs end)()");
  EXPECT_EQ(counter.Eval(NamedRegisters()), 0);
  EXPECT_EQ(counter.Eval(vars), 1);
  EXPECT_EQ(counter.Eval(vars), 1);
  vars.Set(0, 4);
  EXPECT_EQ(counter.Eval(vars), 2);
}

// Formulas share the interpreter's registers. The second file ends before base, which is still 10
// from the first run, so the sum is 1 + 10.
TEST_F(Formula, ARegisterBeyondTheFileKeepsItsLastValue) {
  Number("base").Eval(vars);
  EXPECT_EQ(Number("base + level").Eval(NamedRegisters({{"level", 1}})), 11);
}

TEST_F(Formula, OneFormulaCannotSpoilTheRegistersOfTheNext) {
  for (const char* vandal : {"(function() level = 99 return 1 end)()", "#rawset(_G, 'level', 99)"}) {
    Number(vandal).Eval(vars);
    EXPECT_EQ(Number("level").Eval(vars), 3) << vandal;
  }
}

// "1,000" has to be a syntax error, although a bare `return 1,000` is valid Lua and gives two
// values. The nested pcall loop swallows an error raised inside it, so stopping it once is not
// enough.
TEST_F(Formula, AFailureIsLoggedOnceAndCountsAsZero) {
  const std::pair<const char*, const char*> cases[] = {
      {"1,000", "lua error LUA_ERRSYNTAX (here) running '1,000': level=3 base=10 "},
      {"unknown * 2", "LUA_ERRRUN"},
      {"os.time()", "LUA_ERRRUN"},
      {"level > 1", "number expected, got boolean"},
      {"(function() while true do end end)()", "LUA_ERRRUN"},
      {"(function() while true do pcall(function() while true do end end) end end)()", "LUA_ERRRUN"},
      {"(function() local function f() return 1 + f() end return f() end)()", "lua error"},
      {"#string.rep('x', 2e9)", "lua error"},
  };
  for (const auto& [scalar, message] : cases) {
    const DynamicNumber number = Number(scalar);
    // Evaluated twice on purpose: both results have to be 0, and the check below allows one
    // problem for the two runs.
    EXPECT_EQ(number.Eval(vars) + number.Eval(vars), 0) << scalar;
    EXPECT_THAT(TakeProblems(), ElementsAre(HasSubstr(message))) << scalar;
  }
  EXPECT_EQ(Number("level + 1").Eval(vars), 4);
}

// The search stops at b, which gives 3. The broken c is not run, and reading it has logged nothing
// either, so the log is still empty.
TEST_F(Formula, MapsAreEvaluatedInOrder) {
  const Formulas costs{{"a", Number("0")}, {"b", Number("level")}, {"c", Number("broken(")}};
  EXPECT_EQ(DynamicNumber::EvalDictToFirstNonZero(costs, vars), 3);
  EXPECT_THAT(TakeProblems(), IsEmpty());

  // The result map comes in used: "stale" has to go, and c, which now fails, becomes 0.
  Amounts result{{"c", 1}, {"b", 1}, {"stale", 1}};
  EXPECT_EQ(DynamicNumber::EvalDict(costs, vars, result), (Amounts{{"a", 0}, {"b", 3}, {"c", 0}}));
}

}  // namespace
}  // namespace pomvel::game
