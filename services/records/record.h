#pragma once

#include <concepts>
#include <string>
#include <string_view>

#include "engine/base/math.h"
#include "engine/base/shapes.h"

// A record lists its fields once, and is read from YAML and JSON and written as JSON by that list:
//
//     struct Wagon : Vehicle {
//       std::string cargo;
//       double capacity = 5;
//
//       void Fields(auto& field) {
//         Vehicle::Fields(field);
//         field("cargo", cargo);
//         field("capacity", capacity, kNotNegative);
//       }
//     };
//
// A field is a text, number, bool, enumeration, vector, `Bounds` or record, or a `std::optional`, smart pointer,
// `std::vector` or text-keyed map of those. Declaring a record takes no include, unless it marks a field.

namespace pomvel {

/// Marks a field whose numbers, in all its entries, can't be meant below 0: an amount, a price or a reward. A
/// document that gives one less is refused; writing takes no notice.
struct NotNegative {};
inline constexpr NotNegative kNotNegative;

struct AnyFieldVisitor {
  void operator()(std::string_view, auto&) {}
  void operator()(std::string_view, auto&, NotNegative) {}
};

template <class T>
concept GlmVector = std::same_as<T, Vec2> || std::same_as<T, Vec3>;

template <class T>
concept Record = GlmVector<T> || std::same_as<T, Bounds> || requires(T& record, AnyFieldVisitor& visitor) {
  record.Fields(visitor);
};

template <Record T>
void VisitFields(T& record, auto&& field) {
  if constexpr (GlmVector<T>) {
    constexpr std::string_view kAxes[] = {"x", "y", "z"};
    for (int axis = 0; axis < T::length(); ++axis) field(kAxes[axis], record[axis]);
  } else if constexpr (std::same_as<T, Bounds>) {
    field("m_Center", record.center);
    field("m_Extents", record.extents);
  } else {
    record.Fields(field);
  }
}

template <class T>
concept MaybeField = requires(T& field) {
  field.reset();
  *field;
};

template <class T>
concept MapField = std::same_as<typename T::key_type, std::string> && requires {
  typename T::mapped_type;
};

template <class T>
concept ListField = requires(T& field) {
  field.resize(0);
};

}  // namespace pomvel
