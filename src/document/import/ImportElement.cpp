/*
 * Parses template text into a tree of literals and fields, then writes that tree out against a map
 * of values. FromStream starts ReadInto on a plain root; ReadInto gathers literal bytes and at a
 * caret hands the stream to the field parser, which consumes its own text and, through Create,
 * calls ReadInto again on the arguments. Literals, names and arguments all take their bytes
 * through Read, so an escape is recognised alike in each. Output visits children in order, but a
 * field looks up only its name.
 */
#include "document/import/ImportElement.h"

#include <algorithm>
#include <cctype>
#include <sstream>

namespace {

constexpr char kCaret = '^';

bool IsWhiteSpace(int c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v';
}

std::string Lowered(std::string text) {
  // The unsigned char parameter keeps bytes above 127 from reaching tolower as negative values,
  // for which its behaviour is undefined.
  std::transform(text.begin(), text.end(), text.begin(),
                 [](unsigned char c) { return char(std::tolower(c)); });
  return text;
}

}  // namespace

// The container.

bool ImportElement::Read(std::istream& in, char& c, bool& escaped) {
  escaped = false;
  if (!in.get(c)) return false;
  if (c != '\\') return true;
  char next;
  // The failed get leaves the backslash in c. Only the fail bit is dropped, so the end-of-file bit
  // still makes the next Read return false.
  if (!in.get(next)) {
    // A backslash at the very end stays.
    in.clear(in.rdstate() & ~std::ios::failbit);
    return true;
  }
  escaped = true;
  c = next == 'n' || next == 'r' ? '\r' : next;
  return true;
}

std::unique_ptr<ImportElement> ImportElement::FromStream(std::istream& in) {
  if (!in) return nullptr;
  auto root = std::make_unique<ImportElement>();
  ReadInto(in, *root, 0);
  return root;
}

void ImportElement::ReadInto(std::istream& in, ImportElement& into, int depth) {
  std::string literal;
  const auto endLiteral = [&] {
    // An empty run makes no element. The clear below is needed because a moved-from string has no
    // guaranteed content.
    if (!literal.empty()) into.Add(std::make_unique<LiteralImport>(std::move(literal)));
    literal.clear();
  };
  char c;
  bool escaped;
  while (Read(in, c, escaped)) {
    // The text a^^b^title^ gives the literal a^b and then the field title: the doubled caret joins
    // the current run, the single one ends it.
    if (c != kCaret || escaped) {
      literal += c;
    } else if (in.peek() == kCaret) {
      in.get();
      literal += kCaret;
    } else {
      endLiteral();
      into.Add(ImportFieldElement::FromStream(in, depth));
    }
  }
  endLiteral();
}

std::int16_t ImportElement::Import(std::ostream& out, const ImportMap& map) const {
  for (const auto& child : children_) child->Import(out, map);
  return 0;
}

std::string ImportElement::ImportValue(const ImportMap& map) const {
  std::string value;
  for (const auto& child : children_) value += child->ImportValue(map);
  return value;
}

bool ImportElement::Eval(const ImportMap& map) const {
  return children_.empty() || children_.front()->Eval(map);
}

bool ImportElement::HasElse() const {
  return !children_.empty() && children_.back()->IsElse();
}

void ImportElement::Add(std::unique_ptr<ImportElement> element) {
  if (element != nullptr) children_.push_back(std::move(element));
}

// Literals.

std::int16_t LiteralImport::Import(std::ostream& out, const ImportMap& map) const {
  out << text_;
  return 0;
}

// Fields.

ImportFieldElement::ImportFieldElement(std::string name, std::string arguments)
    : name_(std::move(name)), arguments_(std::move(arguments)) {}

std::unique_ptr<ImportFieldElement> ImportFieldElement::Create(const std::string& name,
                                                               const std::string& arguments,
                                                               int depth) {
  // The constructor is private, so std::make_unique could not call it.
  std::unique_ptr<ImportFieldElement> field(new ImportFieldElement(name, arguments));
  // An outermost field has depth 0 and those in its arguments depth 1; at depth 32 the field gets
  // no children, though Arguments() still holds the text.
  if (!arguments.empty() && depth < kDeepestArguments) {
    std::istringstream in(arguments);
    ReadInto(in, *field, depth + 1);
  }
  return field;
}

std::unique_ptr<ImportFieldElement> ImportFieldElement::FromStream(std::istream& in, int depth) {
  while (IsWhiteSpace(in.peek())) in.get();
  std::string name;
  for (;;) {
    // White space ends the name unread: it begins the literal that follows.
    if (IsWhiteSpace(in.peek())) return Create(name, "", depth);
    char c;
    bool escaped;
    // A lone caret at the end yields null, which Add ignores, while an unclosed ^title there still
    // becomes a field.
    if (!Read(in, c, escaped)) return name.empty() ? nullptr : Create(name, "", depth);
    if (c == kCaret && !escaped) return Create(name, "", depth);
    if (c == '(' && !escaped) break;
    name += c;
  }
  std::string arguments = ReadArguments(in);
  // The caret after the closing parenthesis is optional, but left unread it would open another
  // field.
  if (in.peek() == kCaret) in.get();
  return Create(name, arguments, depth);
}

std::string ImportFieldElement::ReadArguments(std::istream& in) {
  std::string arguments;
  int depth = 1;
  char quote = 0;
  char c;
  bool escaped;
  while (Read(in, c, escaped)) {
    if (escaped) {
      // Kept as written, so that the arguments read again as a template take it literally too.
      arguments += '\\';
    } else if (quote != 0) {
      if (c == quote) quote = 0;
    } else if (c == '"' || c == '\'') {
      // Parentheses inside quotes are not counted, and only the same quote character ends the
      // quoting.
      quote = c;
    } else if (c == '(') {
      // For a(b)c) the depth goes 1, 2, 1, 0 and the result is a(b)c; without a balancing
      // parenthesis the rest of the stream is taken.
      ++depth;
    } else if (c == ')' && --depth == 0) {
      break;
    }
    arguments += c;
  }
  return arguments;
}

std::int16_t ImportFieldElement::Import(std::ostream& out, const ImportMap& map) const {
  out << ImportValue(map);
  return 0;
}

std::string ImportFieldElement::ImportValue(const ImportMap& map) const {
  const auto found = map.find(name_);
  return found != map.end() ? found->second : "";
}

bool ImportFieldElement::HasArgument(const std::string& text) const {
  return Lowered(arguments_).find(Lowered(text)) != std::string::npos;
}
