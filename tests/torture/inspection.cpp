/*
 * Turns what is wrong with a running game into faults, or into a text when the game is stuck. The
 * log, the labels on screen and the amounts in stock are looked at separately, so a caller can
 * choose what applies to its round.
 */
#include "tests/torture/inspection.h"

#include <fmt/format.h>

#include <cmath>

#include "engine/ui/label.h"
#include "engine/ui/stage.h"
#include "tests/game/play/sight.h"
#include "tools/driver/game_state.h"

namespace pomvel::game::torture {

void InspectLog(Harness& game, Report& report) {
  for (const std::string& line : Split(sight::Complaints(game), '\n')) {
    // Splitting an empty log still yields one empty line.
    if (!line.empty()) report.Fault("logged: " + line);
  }
}

void InspectNumbers(Report& report) {
  ui::Stage::Current().Visit([&](const ui::ShownWidget& widget) {
    const auto* label = dynamic_cast<const ui::Label*>(widget.graphic);
    // Looks at the text as shown, so it finds bad results that are never stored anywhere.
    if (label && (Contains(label->Text(), "NaN") || Contains(label->Text(), "Infinity"))) {
      report.Fault(fmt::format("the label {} shows no number", widget.rect->Object().Name()));
    }
  });

  // Before the game has built its globals there is no stock, and the labels are all that is
  // checked.
  if (!Global::Instance()) return;
  for (const auto& [id, amount] : Global::Instance()->MetaStorage->_storage.GetAll()) {
    if (!std::isfinite(amount)) report.Fault(fmt::format("the stock of {} is {}", id, amount));
    if (amount < 0) report.Fault(fmt::format("the stock of {} is negative", id));
  }
}

std::string NoWayOn(const Harness& game) {
  // Kept outside the round's folder, which is removed afterwards. The name is fixed, so a later
  // picture replaces this one.
  game.Screenshot(std::filesystem::temp_directory_path() / "pomvel-no-way-on.png");
  const GameState state = ReadGameState();
  std::string text =
      fmt::format("no way on: {}, tutorial step {}, buttons:", state.app, state.tutorial.step.value_or("none"));
  for (const WidgetView& widget : ListWidgets()) {
    if (widget.tappable) text += " " + widget.name;
  }
  return text;
}

}  // namespace pomvel::game::torture
