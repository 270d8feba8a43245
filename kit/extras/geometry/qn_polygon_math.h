#pragma once

// The whole of `QNPolygonMath`.

#include "kit/extras/geometry/cutting.h"
#include "kit/extras/geometry/merging.h"
#include "kit/extras/geometry/outlines.h"
#include "kit/extras/geometry/polygon.h"
#include "kit/extras/geometry/triangle.h"
