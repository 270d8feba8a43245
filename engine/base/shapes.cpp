/*
 * Writes rectangles and boxes as text, a rectangle's four numbers with a pattern of two decimals.
 */
#include "engine/base/shapes.h"

#include "engine/base/format.h"

namespace pomvel {

std::string Rect::ToString() const {
  return Format("(x:{0:0.00}, y:{1:0.00}, width:{2:0.00}, height:{3:0.00})", x, y, width, height);
}

std::string Bounds::ToString() const { return Format("Center: {0}, Extents: {1}", center, extents); }

}  // namespace pomvel
