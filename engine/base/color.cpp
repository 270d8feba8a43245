/*
 * Writes colours as text, float channels with three decimals and byte channels as whole numbers.
 */
#include "engine/base/color.h"

#include "engine/base/format.h"

namespace pomvel {

std::string Color::ToString() const { return Format("RGBA({0:0.000}, {1:0.000}, {2:0.000}, {3:0.000})", r, g, b, a); }

std::string Color32::ToString() const { return Format("RGBA({0}, {1}, {2}, {3})", r, g, b, a); }

}  // namespace pomvel
