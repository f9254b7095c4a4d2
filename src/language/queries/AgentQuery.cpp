#include "language/queries/AgentQuery.h"

#include <boost/regex.hpp>

#include "foundation/core/Failure.h"
#include "language/parser/AAStringValue.h"
#include "language/parser/AgentActionExpressionParser.h"
#include "language/queries/NoteTest.h"
#include "model/document/Hypertext.h"
#include "model/notes/Node.h"

AgentQuery::AgentQuery(Hypertext* document, Node* own, const std::string& text, bool caseSensitive)
    : text_(text), document_(document), own_(own), caseSensitive_(caseSensitive) {}

AgentQuery::~AgentQuery() = default;

AAExpression* AgentQuery::Parse() {
  if (own_ == nullptr && document_ != nullptr) own_ = document_->Root();
  tree_ = AgentActionExpressionParser::Parse(text_, caseSensitive_);
  if (!tree_) {
    Invalidate("syntax error: " + text_);
  } else if (const auto* invalid = dynamic_cast<const AAInvalid*>(tree_.get());
             invalid != nullptr && !invalid->Text().empty()) {
    // The whole text failed: a pattern that does not compile, or too deep.
    Invalidate(invalid->Text());
  }
  return tree_.get();
}

AAExpression* AgentQuery::Reparse() {
  tree_.reset();
  return Parse();
}

bool AgentQuery::IsValid() {
  if (!tree_ && valid_) Parse();
  return valid_;
}

bool AgentQuery::Eval(const Node* note, Groups& groups) {
  ThrowIfNot(note != nullptr, "query evaluated for no note");
  if (!IsValid() || !tree_ || note == own_) return false;
  try {
    return tree_->Satisfied(const_cast<Node*>(note), groups);
  } catch (const boost::regex_error& failure) {
    Invalidate(failure.what());
    return false;
  }
}

namespace {
// A search reads note after note, each from memory the one before did not
// touch. It asks for them ahead, in two steps a few notes apart: first a note's
// first lines (its kind and the head of its values), then, once those have
// arrived, its values and what they point to.
constexpr std::ptrdiff_t kFetchAhead = 4;
constexpr int kNoteLines = 4;
constexpr int kLine = 64;

void PrefetchNote(const Node* note) {
  const char* at = reinterpret_cast<const char*>(note);
  for (int line = 0; line < kNoteLines; ++line) __builtin_prefetch(at + kLine * line);
}

void PrefetchValues(const Node* note) {
  const Node::PropertyMap& values = note->Properties();
  const char* first = reinterpret_cast<const char*>(values.begin());
  const char* last = reinterpret_cast<const char*>(values.end());
  for (const char* at = first; at < last; at += kLine) __builtin_prefetch(at);
  for (const Node::Property& entry : values) __builtin_prefetch(entry.second);
}

// Adds every note that passes the test to out, skipping aliases, the root and
// the query's own note.
template <typename Test>
void Walk(const NodeVector& notes, const Node* own, Test passes, NodeVector& out) {
  for (auto place = notes.begin(); place != notes.end(); ++place) {
    // The notes a few places on are fetched while this one is tested.
    const std::ptrdiff_t left = notes.end() - place;
    if (left > 2 * kFetchAhead) PrefetchNote(place[2 * kFetchAhead]);
    if (left > kFetchAhead) PrefetchValues(place[kFetchAhead]);
    Node* note = *place;
    if (note->IsAlias() || note->IsRoot() || note == own) continue;
    if (passes(note)) out.Add(note);
  }
}
}  // namespace

int AgentQuery::Search(NodeVector& out) {
  ThrowIfNot(document_ != nullptr, "query searched without a document");
  if (!IsValid() || !tree_) return static_cast<int>(out.GetCount());
  // Reading a value may evaluate an expression (a computed attribute's, or
  // the tree's own functions), which may change the document's notes: the walk
  // goes over a copy.
  const NodeVector notes = document_->GetAllNodes();
  if (const std::unique_ptr<NoteTest> test = NoteTest::Compile(*tree_, document_->Root())) {
    const auto passes = [&test](const Node* note) { return test->Holds(*note); };
    Walk(notes, own_, passes, out);
  } else {
    Groups groups;
    const auto satisfies = [this, &groups](const Node* note) {
      groups.clear();
      return Eval(note, groups);
    };
    Walk(notes, own_, satisfies, out);
  }
  return static_cast<int>(out.GetCount());
}

std::string AgentQuery::Token() const {
  return {};
}

void AgentQuery::Invalidate(const std::string& why) {
  valid_ = false;
  if (error_.empty()) error_ = why;
}
