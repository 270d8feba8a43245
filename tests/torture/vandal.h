#pragma once

#include <string>

#include "tests/torture/dice.h"

namespace pomvel::game::torture {

/// Damages a YAML or JSON text in one place: cuts it short, drops or garbles a stretch, or puts a huge number, a value
/// of the wrong type or an unknown id where a value or a key stood. Returns what it did.
std::string Vandalise(std::string& text, Dice& dice);

}  // namespace pomvel::game::torture
