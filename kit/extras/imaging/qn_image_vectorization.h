#pragma once

// The whole of `QNImageVectorization`. `BuildPaths` traces an image; `CreateNodes` or `CreateAreas` takes it from
// there.

#include "kit/extras/imaging/nodes_and_areas.h"
#include "kit/extras/imaging/path_tracing.h"
#include "kit/extras/imaging/polylines.h"
#include "kit/extras/imaging/raster_analysis.h"
