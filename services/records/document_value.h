#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>

#include "services/records/document.h"

namespace pomvel {

class DocumentValue;

/// How to read the types that are neither built in nor records.
class CustomReaders {
 public:
  /// `read` overwrites the object in place.
  template <class T>
  void Register(std::function<void(T& target, const DocumentValue& value)> read) {
    readers_[typeid(T)] = [read](void* target, const DocumentValue& value) { read(*static_cast<T*>(target), value); };
  }

 private:
  friend class DocumentValue;

  std::unordered_map<std::type_index, std::function<void(void*, const DocumentValue&)>> readers_;
};

/// A value of a document together with the way that led to it, so that every complaint names file, line and field.
/// It must not outlive the value it was reached from. Asking for what it is not throws `DocumentError`.
class DocumentValue {
 public:
  /// The document's root.
  explicit DocumentValue(const Document& document, const CustomReaders* readers = nullptr)
      : document_(document), readers_(readers), place_(document.root) {}

  bool IsNull() const { return place_.node->kind == Document::Kind::kNull; }
  bool IsList() const { return place_.node->kind == Document::Kind::kList; }
  bool IsYaml() const { return document_.syntax == Document::Syntax::kYaml; }

  /// Any scalar, as written.
  const std::string& Scalar() const;
  /// Null reads as the empty text.
  const std::string& Text() const;
  bool Bool() const;
  std::int64_t Integer(std::int64_t min, std::int64_t max) const;
  /// Always finite.
  double Double() const;
  float Float() const;
  /// The index of an enumeration's member: given by name in YAML, by number in JSON.
  std::size_t Choice(std::span<const std::string_view> names) const;
  void ReadCustom(const std::type_info& type, void* target) const;
  /// Fails at the first number below 0 in the value, in its entries and items too. Texts that spell no number pass.
  void RefuseNumbersBelowZero() const;

  /// The number of a list's items or a map's entries. Null has none.
  std::size_t ListSize() const { return SizeAs(Document::Kind::kList, "a list"); }
  std::size_t MapSize() const { return SizeAs(Document::Kind::kMap, "a map"); }
  DocumentValue operator[](std::size_t index) const { return {*this, place_.node->children.at(index)}; }
  /// The key under which this value stands in its map.
  const std::string& Key() const { return place_.key; }

  /// "Configs/level0.yaml:12: nodes.farm.waggons[1]"
  std::string Where() const;
  [[noreturn]] void Fail(std::string_view problem) const;
  /// Warns of a YAML key that no field has. Stored JSON may hold fields of other versions, and keys that begin with a
  /// point are there to hold anchors: both pass in silence.
  void NoteUnknownKey() const;

 private:
  DocumentValue(const DocumentValue& parent, const Document::Child& place)
      : document_(parent.document_), readers_(parent.readers_), place_(place), parent_(&parent) {}

  std::string Path() const;
  std::size_t SizeAs(Document::Kind kind, std::string_view expected) const;
  const std::string& Bare(std::string_view expected) const;
  [[noreturn]] void FailExpecting(std::string_view expected) const;

  const Document& document_;
  const CustomReaders* readers_;
  const Document::Child& place_;
  const DocumentValue* parent_ = nullptr;
};

}  // namespace pomvel
