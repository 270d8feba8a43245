/*
 * Turns YAML text into a Document tree and refuses what that tree can't hold. The parser reports
 * events to the builder, which keeps a stack of the lists and maps still open. Each finished value
 * goes through Add, which hangs it on the innermost open branch or, when none is open, makes it
 * the root. An alias hangs the same node on a second parent instead of copying it, so size and
 * depth are tallied per value as if it were written out. Problems are thrown as DocumentError with
 * the document's name and a line.
 */
#include <fmt/format.h>
#include <yaml-cpp/eventhandler.h>
#include <yaml-cpp/exceptions.h>
#include <yaml-cpp/parser.h>

#include <algorithm>
#include <optional>
#include <sstream>
#include <unordered_map>

#include "engine/base/ordered_map.h"
#include "services/records/document.h"

namespace pomvel {
namespace {

using Kind = Document::Kind;

/// A few lines of aliases can stand for terabytes. This is the most that a document may come to, written out in full.
constexpr std::size_t kMaxExpandedBytes = 32 << 20;
// A flat charge on top of a scalar's text, so that empty values count too: 32 MiB allows 524,288
// nodes without any text.
constexpr std::size_t kBytesPerNode = 64;

/// Builds the tree from the parser's events. An anchor counts only once its value is complete, which rules out cycles.
class TreeBuilder final : public YAML::EventHandler {
 public:
  explicit TreeBuilder(Document& document) : document_(document) {}

  // The root is set once the first document's value is complete, so a second document in the same
  // text ends here.
  void OnDocumentStart(const YAML::Mark& mark) override {
    if (document_.root.node) Fail(LineOf(mark), "unexpected text after the end of the document");
  }
  void OnDocumentEnd() override {}

  void OnNull(const YAML::Mark& mark, YAML::anchor_t anchor) override { AddScalar(mark, anchor, Kind::kNull, {}); }
  void OnScalar(const YAML::Mark& mark, const std::string& tag, YAML::anchor_t anchor,
                const std::string& text) override {
    // yaml-cpp gives "!" to an untagged scalar that is quoted or a block. The difference matters
    // later: a quoted "<<" is an ordinary key.
    AddScalar(mark, anchor, tag == "!" ? Kind::kQuoted : Kind::kBare, text);
  }

  void OnAlias(const YAML::Mark& mark, YAML::anchor_t anchor) override {
    // The parser itself rejects an alias to an unknown anchor, so one missing here belongs to a
    // branch that is still open.
    const auto found = anchors_.find(anchor);
    if (found == anchors_.end()) Fail(LineOf(mark), "an alias may not stand inside the value it names");
    Add(found->second, LineOf(mark), YAML::NullAnchor);
  }

  void OnSequenceStart(const YAML::Mark& mark, const std::string&, YAML::anchor_t anchor,
                       YAML::EmitterStyle::value) override {
    Open(mark, anchor, Kind::kList);
  }
  void OnMapStart(const YAML::Mark& mark, const std::string&, YAML::anchor_t anchor,
                  YAML::EmitterStyle::value) override {
    Open(mark, anchor, Kind::kMap);
  }
  void OnSequenceEnd() override { Close(); }
  void OnMapEnd() override { Close(); }

  [[noreturn]] void Fail(int line, std::string_view problem) const {
    throw DocumentError(fmt::format("{}:{}: {}", document_.name, line, problem));
  }

  static int LineOf(const YAML::Mark& mark) { return std::max(mark.line, 0) + 1; }

 private:
  // A value with its cost when written out, kept beside the pointer so that an alias can be
  // charged again without walking the tree.
  struct Branch {
    Document::Node* node;
    std::size_t expandedBytes = kBytesPerNode;
    int height = 1;
  };

  // Where a key stands among its map's children, and whether a merge put it there.
  struct Place {
    std::size_t index;
    bool isMerged;
  };

  /// A list or map whose end has not come yet.
  struct OpenBranch {
    Branch branch;
    int line;
    YAML::anchor_t anchor;
    std::optional<Document::Child> key;  ///< Waits for its value.
    OrderedMap<std::string, Place> places;
  };

  void AddScalar(const YAML::Mark& mark, YAML::anchor_t anchor, Kind kind, const std::string& text) {
    Add({&document_.nodes.emplace_back(kind, text), kBytesPerNode + text.size()}, LineOf(mark), anchor);
  }

  // Refuses depth as branches open, before the stack can grow further. The height test in Add is
  // still needed, as aliases add depth without opening anything.
  void Open(const YAML::Mark& mark, YAML::anchor_t anchor, Kind kind) {
    if (open_.size() >= Document::kMaxDepth) Fail(LineOf(mark), "nested too deeply");
    open_.push_back({{&document_.nodes.emplace_back(kind)}, LineOf(mark), anchor});
  }

  // The branch leaves the stack first, because Add takes the top of the stack as the parent.
  void Close() {
    const OpenBranch closed = std::move(open_.back());
    open_.pop_back();
    Add(closed.branch, closed.line, closed.anchor);
  }

  // Costs add up level by level. With "lol" at 67 bytes, a list of ten is 734, a list of ten
  // aliases to that 7,404, and the fifth such list 7,411,104. A sixth is refused at its fifth
  // alias, on passing 33,554,432.
  void Add(Branch value, int line, YAML::anchor_t anchor) {
    if (anchor != YAML::NullAnchor) anchors_.insert_or_assign(anchor, value);
    if (open_.empty()) {
      document_.root = {"", line, value.node};
      return;
    }

    OpenBranch& parent = open_.back();
    parent.branch.expandedBytes += value.expandedBytes;
    parent.branch.height = std::max(parent.branch.height, value.height + 1);
    if (parent.branch.expandedBytes > kMaxExpandedBytes) Fail(line, "too large with its aliases written out");
    if (parent.branch.height > Document::kMaxDepth) Fail(line, "nested too deeply");

    if (parent.branch.node->kind == Kind::kList) {
      parent.branch.node->children.push_back({"", line, value.node});
    } else if (!parent.key) {
      // In a map, values arrive in turn as key and value. With no key waiting this one must be the
      // key, and null, a list or a map can't be.
      if (value.node->kind != Kind::kBare && value.node->kind != Kind::kQuoted) Fail(line, "a key must be a text");
      parent.key = {value.node->text, line, value.node};
    } else {
      const Document::Child key = std::move(*parent.key);
      parent.key.reset();
      if (key.key == "<<" && key.node->kind == Kind::kBare) return Merge(parent, *value.node, key.line);
      Put(parent, {key.key, key.line, value.node}, false);
    }
  }

  // The source is already complete, with its own merges resolved, so its children can be taken as
  // they are. A list is walked in order, which gives its earlier maps precedence.
  void Merge(OpenBranch& map, const Document::Node& source, int line) {
    if (source.kind != Kind::kMap && source.kind != Kind::kList) Fail(line, "<<: expected a map or a list of maps");
    for (const Document::Child& child : source.children) {
      source.kind == Kind::kMap ? Put(map, child, true) : Merge(map, *child.node, line);
    }
  }

  /// A key stands where it first occurs. The map's own value beats a merged one, and an earlier merge a later.
  void Put(OpenBranch& map, const Document::Child& entry, bool isMerged) {
    auto& children = map.branch.node->children;
    const auto [found, isNew] = map.places.try_emplace(entry.key, children.size(), isMerged);
    if (isNew) return children.push_back(entry);
    if (isMerged) return;
    // Clearing the mark lets the map's own value replace a merged one just once. In {<<: {a: 1, b:
    // 2}, a: 3}, the 3 takes over place 0, ahead of b; another a would find the mark gone and
    // fail.
    if (!std::exchange(found->second.isMerged, false)) Fail(entry.line, entry.key + ": the key occurs twice");
    children[found->second.index] = entry;
  }

  Document& document_;
  std::vector<OpenBranch> open_;
  std::unordered_map<YAML::anchor_t, Branch> anchors_;
};

}  // namespace

Document Document::ParseYaml(std::string_view text, std::string name) {
  Document document(Syntax::kYaml, std::move(name));
  TreeBuilder builder(document);
  std::istringstream stream{std::string(text)};
  try {
    YAML::Parser parser(stream);
    while (parser.HandleNextDocument(builder)) continue;
  } catch (const YAML::Exception& error) {
    builder.Fail(TreeBuilder::LineOf(error.mark), "not valid YAML: " + error.msg);
  }
  // A text without any document raises no events and leaves the root unset.
  if (!document.root.node) builder.Fail(1, "the document is empty");
  return document;
}

}  // namespace pomvel
