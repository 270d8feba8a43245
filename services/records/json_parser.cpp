/*
 * Builds a `Document` from JSON while the parser reports what it meets, without an intermediate
 * JSON object. Each value becomes a node in the document's deque and a child of the innermost open
 * list or map, or the root if none is open. A key is held back until its value arrives. Line
 * numbers come from an iterator that reports its position to the builder, and every error leaves
 * as a `DocumentError`.
 */
#include <fmt/format.h>

#include <algorithm>
#include <nlohmann/json.hpp>

#include "services/records/document.h"

namespace pomvel {
namespace {

using Json = nlohmann::json;
using Kind = Document::Kind;

constexpr std::size_t kLongestProblem = 160;

/// Walks a text and leaves word of how far it has come, which the parser does not tell.
struct TracedIterator {
  using iterator_category = std::input_iterator_tag;
  using value_type = char;
  using difference_type = std::ptrdiff_t;
  using pointer = const char*;
  using reference = const char&;

  const char* at;
  // Points to the builder's `lastRead_`, so all copies the parser makes of the iterator report to
  // the same place.
  const char** lastRead;

  reference operator*() const { return *at; }
  // Leaves the position of the character just passed, not the one after it. A number ends only
  // when the next character is read; if that is a line break, `Line` does not count it yet and the
  // number keeps its own line.
  TracedIterator& operator++() {
    *lastRead = at++;
    return *this;
  }
  bool operator==(const TracedIterator&) const = default;
};

class TreeBuilder final : public Json::json_sax_t {
 public:
  TreeBuilder(Document& document, std::string_view text) : document_(document), text_(text) {}

  // The result of `sax_parse` needs no check, as `parse_error` throws instead of returning false.
  void Build() {
    Json::sax_parse(TracedIterator{text_.data(), &lastRead_}, TracedIterator{text_.data() + text_.size(), &lastRead_},
                    this);
  }

  bool null() override { return Add(Kind::kNull); }
  bool boolean(bool value) override { return Add(Kind::kBare, value ? "true" : "false"); }
  bool number_integer(std::int64_t value) override { return Add(Kind::kBare, std::to_string(value)); }
  bool number_unsigned(std::uint64_t value) override { return Add(Kind::kBare, std::to_string(value)); }
  // Takes the parser's text and not its double, so the reader can convert the digits straight to
  // the type it wants.
  bool number_float(double, const std::string& text) override { return Add(Kind::kBare, WithPoint(text)); }
  bool string(std::string& text) override { return Add(Kind::kQuoted, std::move(text)); }
  bool binary(Json::binary_t&) override { Fail("unexpected binary data"); }

  bool start_object(std::size_t) override { return Open(Kind::kMap); }
  bool start_array(std::size_t) override { return Open(Kind::kList); }
  bool end_object() override { return Close(); }
  bool end_array() override { return Close(); }
  bool key(std::string& key) override {
    key_ = std::move(key);
    return true;
  }

  bool parse_error(std::size_t, const std::string&, const Json::exception& error) override {
    std::string_view problem = error.what();  // "[code] parse error at line 1, column 2: context - problem; last read…"
    const std::size_t dash = problem.find(" - ");
    // Drops the parser's own position, since `Fail` puts name and line in front. A message without
    // a dash loses only its bracketed code, up to the first space.
    problem.remove_prefix(dash != problem.npos ? dash + 3 : problem.find(' ') + 1);
    Fail(fmt::format("not valid JSON: {}", problem.substr(0, std::min(problem.find("; last read"), kLongestProblem))));
  }

 private:
  /// The parser respells a number with the locale's decimal mark.
  static std::string WithPoint(std::string number) {
    // A JSON number has no commas of its own, so only the decimal mark can be hit.
    std::ranges::replace(number, ',', '.');
    return number;
  }

  // Counts only the line breaks since the previous call, so a whole document costs one pass over
  // the text.
  int Line() {
    line_ += static_cast<int>(std::count(counted_, lastRead_, '\n'));
    counted_ = lastRead_;
    return line_;
  }

  [[noreturn]] void Fail(std::string_view problem) {
    throw DocumentError(fmt::format("{}:{}: {}", document_.name, Line(), problem));
  }

  // Attaches a new node to the innermost open container. `exchange` empties the key, so that items
  // of a list get none.
  bool Add(Kind kind, std::string text = {}) {
    Document::Child& child = open_.empty() ? document_.root : open_.back()->children.emplace_back();
    // The deque never moves its nodes as it grows at the end, so the pointers in children and in
    // `open_` stay valid.
    child = {std::exchange(key_, {}), Line(), &document_.nodes.emplace_back(kind, std::move(text))};
    return true;
  }

  bool Open(Kind kind) {
    // With 64 containers open the next one fails. This bounds the recursion of all that later
    // walks the tree.
    if (open_.size() >= Document::kMaxDepth) Fail("nested too deeply");
    Add(kind);
    // `Add` has just put the container's node at the end of the deque.
    open_.push_back(&document_.nodes.back());
    return true;
  }

  bool Close() {
    open_.pop_back();
    return true;
  }

  Document& document_;
  // Must stay declared before `lastRead_` and `counted_`, whose initial values are taken from it.
  std::string_view text_;
  const char* lastRead_ = text_.data();
  const char* counted_ = text_.data();
  int line_ = 1;
  std::string key_;
  // The containers not yet closed, outermost first.
  std::vector<Document::Node*> open_;
};

}  // namespace

Document Document::ParseJson(std::string_view text, std::string name) {
  Document document(Syntax::kJson, std::move(name));
  TreeBuilder(document, text).Build();
  return document;
}

}  // namespace pomvel
