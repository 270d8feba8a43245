#pragma once

#include <string>
#include <typeinfo>

namespace pomvel {

/// A type's name as it reads in the source, without the project's own namespaces.
std::string TypeName(const std::type_info& type);

template <class T>
std::string TypeName() {
  return TypeName(typeid(T));
}

}  // namespace pomvel
