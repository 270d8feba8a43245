#pragma once

#include <string>

#include "engine/base/format.h"

namespace pomvel::QNListExtension {

/// "[a, b, ]" for any sequence, or a pointer or optional to one; "NULL" when that is empty. An absent element is
/// written as nothing.
std::string ContentToString(auto&& l) {
  if constexpr (requires { std::begin(l); }) {
    std::string text = "[";
    for (const auto& element : l) text += ToText(element) + ", ";
    return text + "]";
  } else {
    return l ? ContentToString(*l) : "NULL";
  }
}

}  // namespace pomvel::QNListExtension
