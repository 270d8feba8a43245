#pragma once

#include <memory>

namespace pomvel {

/// Owns something of SDL's, and hands it to `Free` in the end.
template <class T, void (*Free)(T*)>
struct SdlDeleter {
  void operator()(T* object) const { Free(object); }
};

template <class T, void (*Free)(T*)>
using SdlHandle = std::unique_ptr<T, SdlDeleter<T, Free>>;

}  // namespace pomvel
