/*
 * Fills typed objects from document values by choosing a reader for the type at compile time.
 * `ReadValue` calls itself for items, entries and fields: a record's entries go through
 * `VisitFields`, where a `FieldReader` picks the field with the entry's key. Everything is written
 * in place, so a throw halfway leaves the fields already read changed; `ReadDocument` avoids that
 * by filling a new object.
 */
#pragma once

#include <limits>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/base/enum_names.h"
#include "services/records/document_value.h"
#include "services/records/record.h"

namespace pomvel {

/// Reads a value into `target`, in place. Fields and map entries that the document does not mention stay as they are,
/// so defaults survive, and so do references to the entries when a document is read again. Throws `DocumentError`.
template <class T>
void ReadValue(const DocumentValue& value, T& target);

/// Reads one entry of a map into the record's field of that name.
class FieldReader {
 public:
  explicit FieldReader(const DocumentValue& entry) : entry_(entry) {}

  void operator()(std::string_view name, auto& field) {
    if (name != entry_.Key()) return;
    hasRead_ = true;
    ReadValue(entry_, field);
  }
  void operator()(std::string_view name, auto& field, NotNegative) {
    // Checked before the field is read, so that a refused value leaves the field as it was.
    if (name == entry_.Key()) entry_.RefuseNumbersBelowZero();
    (*this)(name, field);
  }

  bool HasRead() const { return hasRead_; }

 private:
  // Only a reference: the entry must outlive the reader.
  const DocumentValue& entry_;
  bool hasRead_ = false;
};

// Goes by the document's entries and not by the record's fields, so a field without an entry is
// never touched. If a key occurs twice, both are read and the later has the last word.
template <Record T>
void ReadRecord(const DocumentValue& value, T& record) {
  // In YAML a vector may be a plain list such as `[1, 2, 3]`, which must have exactly as many
  // numbers as the vector has axes. Otherwise it is read as a map like other records.
  if constexpr (GlmVector<T>) {
    if (value.IsList() && value.IsYaml()) {
      if (std::cmp_not_equal(value.ListSize(), T::length()))
        value.Fail("expected " + std::to_string(T::length()) + " numbers");
      for (int axis = 0; axis < T::length(); ++axis) record[axis] = value[axis].Float();
      return;
    }
  }
  for (std::size_t i = 0, size = value.MapSize(); i < size; ++i) {
    // A named object, since the reader and every value below it refer back to it.
    const DocumentValue entry = value[i];
    FieldReader reader(entry);
    VisitFields(record, reader);
    if (!reader.HasRead()) entry.NoteUnknownKey();
  }
}

template <MaybeField T>
void ReadMaybe(const DocumentValue& value, T& maybe) {
  if (value.IsNull()) return maybe.reset();
  // An object that is already there is read into and not replaced, so its address and its
  // unmentioned fields last.
  if (!maybe) {
    // Tells a smart pointer, which has an `element_type`, from an optional.
    if constexpr (requires { typename T::element_type; }) {
      maybe = std::make_unique<typename T::element_type>();
    } else {
      maybe.emplace();
    }
  }
  ReadValue(value, *maybe);
}

template <class T>
void ReadValue(const DocumentValue& value, T& target) {
  if constexpr (std::same_as<T, std::string>) {
    // The order of the cases counts: `bool` is an integral type too and must be caught before the
    // numbers.
    target = value.Text();
  } else if constexpr (std::same_as<T, bool>) {
    target = value.Bool();
  } else if constexpr (std::integral<T>) {
    // `Integer` works in 64 signed bits, so the upper limit of an unsigned 64-bit type is cut to
    // INT64_MAX. For an 8-bit unsigned type the range is 0 to 255, and 300 fails instead of
    // wrapping.
    constexpr auto kMax = std::min<std::uint64_t>(std::numeric_limits<T>::max(), INT64_MAX);
    target = static_cast<T>(value.Integer(std::numeric_limits<T>::min(), kMax));
  } else if constexpr (std::same_as<T, float>) {
    target = value.Float();
  } else if constexpr (std::same_as<T, double>) {
    target = value.Double();
  } else if constexpr (NamedEnum<T>) {
    // The index becomes the value, so the names must stand in the order of the members' numbers,
    // from 0 without gaps.
    target = static_cast<T>(value.Choice(EnumNames(T{})));
  } else if constexpr (Record<T>) {
    ReadRecord(value, target);
  } else if constexpr (MaybeField<T>) {
    ReadMaybe(value, target);
  } else if constexpr (MapField<T>) {
    // `target[...]` creates a missing entry and reuses a present one; entries that the document
    // lacks are not removed.
    for (std::size_t i = 0, size = value.MapSize(); i < size; ++i) ReadValue(value[i], target[value[i].Key()]);
  } else if constexpr (std::same_as<T, std::vector<bool>>) {
    // Items of `std::vector<bool>` are proxies that can't bind to a `bool&`, so they are assigned
    // one by one.
    target.resize(value.ListSize());
    for (std::size_t i = 0; i < target.size(); ++i) target[i] = value[i].Bool();
  } else if constexpr (ListField<T>) {
    // A list takes the document's length, unlike a map. Items that remain keep the fields that the
    // new text leaves out.
    target.resize(value.ListSize());
    for (std::size_t i = 0; i < target.size(); ++i) ReadValue(value[i], target[i]);
  } else {
    value.ReadCustom(typeid(T), &target);
  }
}

/// A new `T` from a whole document.
template <class T>
T ReadDocument(const Document& document, const CustomReaders* readers = nullptr) {
  // Value-initialized, so that plain numbers without a default begin at zero.
  T value{};
  ReadValue(DocumentValue(document, readers), value);
  return value;
}

}  // namespace pomvel
