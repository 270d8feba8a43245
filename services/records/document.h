#pragma once

#include <deque>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/errors.h"

namespace pomvel {

/// A document that is missing, malformed or does not fit its record: "Configs/global.yaml:12: levels.a.id: problem".
struct DocumentError : FormatError {
  using FormatError::FormatError;
};

/// The tree of a YAML or JSON text. However hostile the text, the tree has no cycle, and is of bounded depth and size
/// even when its shared branches are counted each time they occur: anything may walk it recursively.
struct Document {
  enum class Syntax { kYaml, kJson };
  enum class Kind { kNull, kBare, kQuoted, kList, kMap };

  struct Node;
  struct Child {
    std::string key;  ///< Empty in a list.
    int line = 0;
    const Node* node = nullptr;
  };
  struct Node {
    Kind kind = Kind::kNull;
    std::string text;             ///< Of a scalar, as written.
    std::vector<Child> children;  ///< In document order.
  };

  static constexpr int kMaxDepth = 64;

  /// Aliases and merge keys ("<<") are resolved. `name` is for messages. Both throw `DocumentError`.
  static Document ParseYaml(std::string_view text, std::string name);
  static Document ParseJson(std::string_view text, std::string name);

  Document(Syntax syntax, std::string name) : syntax(syntax), name(std::move(name)) {}
  Document(Document&&) = default;

  Syntax syntax;
  std::string name;
  Child root;
  std::deque<Node> nodes;
};

}  // namespace pomvel
