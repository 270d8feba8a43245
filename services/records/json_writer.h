#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <variant>

#include "services/records/record.h"

namespace pomvel {

/// Writes compact JSON on one line. Whatever it is given can be read back: numbers come back exactly, except that NaN
/// is written as 0 and an infinity as the largest finite number; invalid UTF-8 becomes the replacement character.
class JsonWriter {
 public:
  template <class T>
  void Write(const T& value) {
    if constexpr (std::convertible_to<const T&, std::string_view>) {
      WriteText(value);
    } else if constexpr (std::same_as<T, bool>) {
      WriteBare(value ? "true" : "false");
    } else if constexpr (std::integral<T> || std::is_enum_v<T>) {
      WriteNumber(static_cast<std::int64_t>(value));
    } else if constexpr (std::floating_point<T>) {
      WriteNumber(value);
    } else if constexpr (Record<T>) {
      Open('{');
      VisitFields(const_cast<T&>(value), *this);  // The one list of fields also serves for reading, so it isn't const.
      text_ += '}';
    } else if constexpr (MaybeField<T>) {
      value ? Write(*value) : WriteBare("null");
    } else if constexpr (MapField<T>) {
      Open('{');
      for (const auto& [key, entry] : value) (*this)(key, entry);
      text_ += '}';
    } else {
      Open('[');
      for (const auto& item : value) Write(item);
      text_ += ']';
    }
  }

  template <class... Ts>
  void Write(const std::variant<Ts...>& value) {
    std::visit([this](const auto& alternative) { this->Write(alternative); }, value);
  }

  /// One field of the object being written.
  void operator()(std::string_view name, const auto& value) {
    WriteText(name);
    text_ += ':';
    Write(value);
  }
  void operator()(std::string_view name, const auto& value, NotNegative) { (*this)(name, value); }

  std::string Finish() && { return std::move(text_); }

 private:
  void Open(char bracket) { WriteBare({&bracket, 1}); }
  void WriteBare(std::string_view text);
  void WriteText(std::string_view text);
  void WriteNumber(std::int64_t number);
  void WriteNumber(float number);
  void WriteNumber(double number);

  std::string text_;
};

}  // namespace pomvel
