#pragma once

#include "engine/base/math.h"

/// Vectors with components replaced or rearranged. In a swizzle's name, "_" keeps what is in that place.
namespace pomvel::QNVector3Extension {

inline Vec3 SetX(Vec3 v, float f) { return {f, v.y, v.z}; }
inline Vec3 SetY(Vec3 v, float f) { return {v.x, f, v.z}; }
inline Vec3 SetZ(Vec3 v, float f) { return {v.x, v.y, f}; }

inline Vec2 SwizzleXY(Vec3 v) { return {v.x, v.y}; }
inline Vec2 SwizzleXZ(Vec3 v) { return {v.x, v.z}; }
inline Vec3 SwizzleXZ_(Vec3 v) { return {v.x, v.z, v.z}; }
inline Vec3 SwizzleX_Z(Vec3 v) { return v; }
inline Vec3 SwizzleX0Y(Vec2 v) { return {v.x, 0, v.y}; }

}  // namespace pomvel::QNVector3Extension
