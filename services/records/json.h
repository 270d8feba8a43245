#pragma once

#include <string>
#include <string_view>

#include "services/records/json_writer.h"
#include "services/records/read_value.h"

namespace pomvel {

/// Fields in their listed order, enumerations as integers, an absent value as null.
template <class T>
std::string ToJson(const T& record) {
  JsonWriter writer;
  writer.Write(record);
  return std::move(writer).Finish();
}

/// Fields that the text lacks keep their defaults, and keys without a field are passed over. Anything else that does
/// not fit throws a `DocumentError` that begins with `name`.
template <class T>
T FromJson(std::string_view text, std::string name = "JSON") {
  return ReadDocument<T>(Document::ParseJson(text, std::move(name)));
}

}  // namespace pomvel
