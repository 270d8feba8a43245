#pragma once

#include "kit/core/qn_di_resolve.h"

/// `QNDIResolve::Get` from a behaviour's own point of view. Both throw when there is no `T`.
namespace pomvel::QNDIExtensions {

template <class T>
Ref<T> DIResolve(SceneBehaviour& self) {
  return QNDIResolve::Get<T>(self);
}

/// Overwrites `t` even when it is set.
template <class T>
void DIResolve(SceneBehaviour& self, Ref<T>& t) {
  t = DIResolve<T>(self);
}

}  // namespace pomvel::QNDIExtensions
