/*
 * Turns a filter text into a tree of nodes once, then evaluates that tree against whatever row the
 * lookup callback serves. Parser is a recursive descent parser: its methods share one read
 * position, and each level of precedence calls the next tighter one. Evaluation walks the tree
 * from the root, and each comparison resolves both sides to text, and to a number where one
 * applies, before ordering them. Syntax faults throw while the filter is built; unknown fields and
 * texts that are not numbers throw only while matching.
 */
#include "platform/data/filter_expression.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <vector>

#include "platform/core/gbk.h"

namespace platform {

// A node owns its children. And and Or use both, Not uses left alone, and Compare has none and
// uses a, b and op instead.
struct FilterExpression::Node {
  enum class Kind { And, Or, Not, Compare } kind;
  std::unique_ptr<Node> left, right;
  int height = 1;  // levels from here down: parsing, matching and freeing recurse that deep
  // Compare nodes: each side is a field name or a literal.
  struct Operand {
    bool isField = false;
    bool isNumber = false;  // an unquoted numeric literal
    std::string text;
  } a, b;
  std::string op;
};

namespace {

using Node = FilterExpression::Node;

// Far beyond any filter a window builds; a hostile text must not exhaust the stack.
constexpr int kMaxNesting = 100;

// Precedence from loosest to tightest is or, and, not, so "a=1 or b=2 and c=3" groups as a=1 or
// (b=2 and c=3). The parser only views the text, while the nodes copy what they need, so the tree
// can outlive both.
class Parser {
 public:
  explicit Parser(std::string_view text) : text_(text) {}

  std::unique_ptr<Node> parse() {
    auto node = parseOr();
    skipBlanks();
    // parseOr stops at the first thing it cannot join, such as a stray ')', so leftovers must be
    // refused here.
    if (pos_ != text_.size()) fail("unexpected text");
    return node;
  }

 private:
  [[noreturn]] void fail(const std::string& what) const {
    throw DataSetError("filter \"" + std::string(text_) + "\": " + what + " at position " +
                       std::to_string(pos_ + 1));
  }

  void skipBlanks() {
    while (pos_ < text_.size() && std::isspace(static_cast<unsigned char>(text_[pos_]))) ++pos_;
  }

  // Bytes from 0x80 up count as word characters so that non-ASCII field names stay whole; the dot
  // keeps 1.5 in one piece. The casts matter because isalnum is undefined for negative values.
  static bool isWordChar(char c) {
    return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '.' ||
           static_cast<unsigned char>(c) >= 0x80;
  }

  // Consumes a keyword (and, or, not) when it stands as a whole word.
  bool keyword(std::string_view word) {
    // The blanks stay consumed even when the keyword does not match, which is harmless because
    // whatever reads next skips blanks too.
    skipBlanks();
    if (text_.size() - pos_ < word.size()) return false;
    if (!sameTextAscii(text_.substr(pos_, word.size()), word)) return false;
    const size_t end = pos_ + word.size();
    // Without this test a field named "nothing" would be read as "not" followed by "hing".
    if (end < text_.size() && isWordChar(text_[end])) return false;
    pos_ = end;
    return true;
  }

  std::unique_ptr<Node> join(Node::Kind kind, std::unique_ptr<Node> left, std::unique_ptr<Node> right) {
    // Chains lean to the left, so their height grows with their length: 100 comparisons joined by
    // and reach height 100 and pass, while one more is refused.
    const int height = 1 + std::max(left->height, right ? right->height : 0);
    if (height > kMaxNesting) fail("nesting deeper than " + std::to_string(kMaxNesting) + " levels");
    auto node = std::make_unique<Node>();
    node->height = height;
    node->kind = kind;
    node->left = std::move(left);
    node->right = std::move(right);
    return node;
  }

  std::unique_ptr<Node> parseOr() {
    auto node = parseAnd();
    while (keyword("or")) node = join(Node::Kind::Or, std::move(node), parseAnd());
    return node;
  }

  std::unique_ptr<Node> parseAnd() {
    auto node = parseNot();
    while (keyword("and")) node = join(Node::Kind::And, std::move(node), parseNot());
    return node;
  }

  // Counts the levels the parser itself is inside, before any node exists.
  class Level {
   public:
    // Needed beside the check in join, which runs only once the operands are parsed: a long run of
    // "(" would recurse all the way down before that. A throw here skips the destructor and leaves
    // depth_ raised, which does not matter because the parse ends with it.
    explicit Level(Parser& parser) : parser_(parser) {
      if (++parser_.depth_ > kMaxNesting)
        parser_.fail("nesting deeper than " + std::to_string(kMaxNesting) + " levels");
    }
    ~Level() { --parser_.depth_; }

   private:
    Parser& parser_;
  };

  // After "not" it calls itself, not parseOr, so "not a=1 and b=2" negates only a=1.
  std::unique_ptr<Node> parseNot() {
    if (keyword("not")) {
      const Level level(*this);
      return join(Node::Kind::Not, parseNot(), nullptr);
    }
    skipBlanks();
    if (pos_ < text_.size() && text_[pos_] == '(') {
      const Level level(*this);
      ++pos_;
      // Parentheses start again at the loosest level and add no node of their own, so only Level
      // limits how deep they nest.
      auto node = parseOr();
      skipBlanks();
      if (pos_ >= text_.size() || text_[pos_] != ')') fail("missing ')'");
      ++pos_;
      return node;
    }
    auto node = std::make_unique<Node>();
    node->kind = Node::Kind::Compare;
    node->a = parseOperand();
    node->op = parseOperator();
    node->b = parseOperand();
    return node;
  }

  std::string parseOperator() {
    skipBlanks();
    // Longer operators come first; otherwise "<=" would match "<" and leave "=" to be taken for an
    // operand.
    for (std::string_view op : {"<>", "<=", ">=", "=", "<", ">"}) {
      if (text_.substr(pos_, op.size()) == op) {
        pos_ += op.size();
        return std::string(op);
      }
    }
    fail("comparison operator expected");
  }

  // Reads a quoted text, a bracketed field name or a bare word. A quoted '5' stays a text with
  // isNumber false, and it counts as a number only when the other side is numeric.
  Node::Operand parseOperand() {
    skipBlanks();
    Node::Operand operand;
    if (pos_ >= text_.size()) fail("value expected");
    const char c = text_[pos_];
    if (c == '\'') {
      // A doubled quote inside a quoted text stands for one quote.
      ++pos_;
      for (;;) {
        if (pos_ >= text_.size()) fail("unterminated text");
        if (text_[pos_] == '\'') {
          if (pos_ + 1 < text_.size() && text_[pos_ + 1] == '\'') {
            operand.text += '\'';
            pos_ += 2;
            continue;
          }
          ++pos_;
          return operand;
        }
        operand.text += text_[pos_++];
      }
    }
    if (c == '[') {
      // The name runs to the first ']' and is taken as it stands, so it may hold blanks, and [123]
      // is a field, not a number.
      const size_t close = text_.find(']', pos_);
      if (close == std::string_view::npos) fail("missing ']'");
      operand.isField = true;
      operand.text = std::string(text_.substr(pos_ + 1, close - pos_ - 1));
      pos_ = close + 1;
      return operand;
    }
    // Signs belong to the word so that -5 and 1e+5 read as single numbers; it follows that a-b is
    // one field name.
    const size_t start = pos_;
    while (pos_ < text_.size() && (isWordChar(text_[pos_]) || text_[pos_] == '-' || text_[pos_] == '+')) ++pos_;
    if (pos_ == start) fail("value expected");
    operand.text = std::string(text_.substr(start, pos_ - start));
    double number;
    auto [end, ec] = std::from_chars(operand.text.data(), operand.text.data() + operand.text.size(), number);
    // Only a word that is a number to its last character is a literal; "2abc" is a field name.
    operand.isNumber = ec == std::errc() && end == operand.text.data() + operand.text.size();
    operand.isField = !operand.isNumber;
    return operand;
  }

  std::string_view text_;
  size_t pos_ = 0;
  int depth_ = 0;
};

// number has a meaning only when numeric is set and null is not.
struct Resolved {
  std::string text;
  bool numeric = false;  // the side is a numeric field or a number literal
  double number = 0;
  bool null = false;
};

Resolved resolve(const Node::Operand& operand,
                 const std::function<FieldRef(std::string_view)>& lookup) {
  Resolved r;
  if (!operand.isField) {
    r.text = operand.text;
    r.numeric = operand.isNumber;
    if (r.numeric) r.number = std::stod(operand.text);
    return r;
  }
  FieldRef field = lookup(operand.text);
  if (!field.cell) throw DataSetError("filter: field '" + operand.text + "' not found");
  r.null = !field.cell->has_value();
  r.text = cellText(*field.cell, field.type);
  r.numeric = !isTextType(field.type);
  if (r.numeric && !r.null) r.number = cellNumber(*field.cell, field.type);
  return r;
}

bool compare(const Node& node, const std::function<FieldRef(std::string_view)>& lookup) {
  Resolved a = resolve(node.a, lookup);
  Resolved b = resolve(node.b, lookup);
  int order;
  // A numeric field holding 10 is above '9' here, whereas two text sides compare byte by byte and
  // put '10' below '9'. A null always takes the text path as "", so it equals '' and another null,
  // and sorts below any number.
  if ((a.numeric || b.numeric) && !a.null && !b.null) {
    // Numbers compare by value; a text side must then read as a number.
    auto asNumber = [](const Resolved& r) {
      if (r.numeric) return r.number;
      double value;
      auto [end, ec] = std::from_chars(r.text.data(), r.text.data() + r.text.size(), value);
      if (ec != std::errc() || end != r.text.data() + r.text.size()) {
        throw DataSetError("filter: '" + r.text + "' is not a number");
      }
      return value;
    };
    const double x = asNumber(a), y = asNumber(b);
    order = x < y ? -1 : (x > y ? 1 : 0);
  } else {
    const int c = a.text.compare(b.text);
    order = c < 0 ? -1 : (c > 0 ? 1 : 0);
  }
  if (node.op == "=") return order == 0;
  if (node.op == "<>") return order != 0;
  if (node.op == "<") return order < 0;
  if (node.op == ">") return order > 0;
  if (node.op == "<=") return order <= 0;
  // parseOperator yields six operators, so only ">=" is left here.
  return order >= 0;
}

bool evaluate(const Node& node, const std::function<FieldRef(std::string_view)>& lookup) {
  switch (node.kind) {
    // The right side is skipped when the left one settles the result, so an unknown field there
    // goes unreported for that row.
    case Node::Kind::And: return evaluate(*node.left, lookup) && evaluate(*node.right, lookup);
    case Node::Kind::Or: return evaluate(*node.left, lookup) || evaluate(*node.right, lookup);
    case Node::Kind::Not: return !evaluate(*node.left, lookup);
    case Node::Kind::Compare: return compare(node, lookup);
  }
  return false;
}

}  // namespace

FilterExpression::FilterExpression(std::string_view text) : root_(Parser(text).parse()) {}
// The destructor and moves are defaulted here, where Node is complete, because unique_ptr must be
// able to delete it.
FilterExpression::~FilterExpression() = default;
FilterExpression::FilterExpression(FilterExpression&&) noexcept = default;
FilterExpression& FilterExpression::operator=(FilterExpression&&) noexcept = default;

bool FilterExpression::matches(const std::function<FieldRef(std::string_view)>& lookup) const {
  // Construction leaves root_ set, but moving from a filter empties it, so a moved-from filter
  // must not be matched.
  return evaluate(*root_, lookup);
}

}  // namespace platform
