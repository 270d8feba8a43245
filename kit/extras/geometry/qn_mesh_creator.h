#pragma once

#include <memory>

#include "engine/render/mesh.h"

namespace pomvel::QNMeshCreator {

/// A closed cylinder of `steps` sides that stands on the origin: the bottom's centre and ring, then the top's. It has
/// no normals, and all its texture coordinates are zero. Throws `ArgumentOutOfRangeError` on more sides than an `int`
/// can index.
std::shared_ptr<Mesh> Cylinder(int steps, float radius, float height);

}  // namespace pomvel::QNMeshCreator
