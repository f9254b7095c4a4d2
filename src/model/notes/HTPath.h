// A designator: a short text naming one note or a set of notes relative to a given
// note: a word ("parent", "nextSibling", "children"), a note name, a slash path
// from the document's top (/Projects/Alpha), an expression ($Container, "find(..."),
// or a word applied to the note another designator names (nextSibling(/Inbox)).
// It is parsed once and can then be resolved against any note. Resolving never
// changes the document, except Create, which makes the missing notes of a path,
// and never fails: what cannot be resolved designates nothing.
#pragma once

#include <string>

#include "model/notes/NodeVector.h"

class Hypertext;
class Node;

class HTPath {
 public:
  // With `exportOnly`, the neighbour walks pass over notes that may not be exported.
  explicit HTPath(const std::string& text, bool exportOnly = false);

  // Splits the text into the designator proper and the argument in parentheses.
  void Parse(const std::string& text);
  const std::string& GetDesignator() const { return designator_; }
  const std::string& GetArgument() const { return argument_; }

  // The one note designated from `note`; null when none (or for a null note).
  Node* Get(const Node* note) const;
  Node* Get(Node* note) const { return Get(static_cast<const Node*>(note)); }
  // The notes designated from `note`; none for a null note.
  NodeVector All(const Node* note) const;
  // Puts the designated notes into `result` (a set word replaces its contents,
  // anything else appends); false when a single-note designator finds nothing.
  bool Choose(const Node* note, NodeVector& result) const;
  // Like Get, but makes the missing notes of the path, undoably; null when the
  // path cannot be made, or what runs for `note` may make no note (ActingFor).
  Node* Create(Node* note);

  // Walks to neighbours in outline order or among siblings, honouring the
  // export-only flag.
  Node* Next(const Node* note) const;
  Node* Previous(const Node* note) const;
  Node* NextSibling(const Node* note) const;
  Node* PrevSibling(const Node* note) const;
  // "." is the note, ".." its father, otherwise its first child with exactly that name.
  Node* FindChildNamed(const Node* note, const std::string& name) const;
  // A slash path from the note, or from the document's root when it begins with "/".
  Node* ParsePath(const Node* note, const std::string& path) const;
  // How deep designators resolve inside one another now (0: none resolving);
  // past a fixed depth they designate nothing.
  static int Depth();
  // Begins with "$" or a quote, or with "find(" once trimmed.
  bool IsExpression(const std::string& text) const;
  // The value of the expression (one pair of enclosing quotes removed) for the
  // note; empty for a null note or when the expression language fails.
  std::string Evaluate(const Node* note, const std::string& text) const;

  // The set designators; each gives no notes for a null note.
  NodeVector ChooseChildren(const Node* note) const;
  NodeVector ChooseDescendants(const Node* note) const;
  NodeVector ChooseAncestors(const Node* note) const;
  NodeVector ChooseSiblings(const Node* note) const;
  NodeVector ChooseAll(const Node* note) const;

 private:
  void SplitDesignator(const std::string& text);
  // The note a word or a name designates from the start.
  Node* Resolve(const Node* start, const std::string& word) const;
  template <typename Step>
  Node* Walk(const Node* from, Step step, const Node* region) const;
  // The note a designator word (numbered in the source) gives; false for
  // "agent" while no agent runs.
  bool ResolveWord(const Node* start, int word, Node*& result) const;
  // `oneStep`: the name is no slash path (IsOneStep).
  Node* ResolveName(const Node* start, const std::string& word, bool oneStep) const;
  Node* RandomChild(const Node* start) const;
  // Appends the notes a search (find) finds from the start, as notes; false
  // for any other text.
  bool AppendFound(const Node* start, const std::string& text, NodeVector& result) const;
  // Resolves each item of a ";" list and appends its notes; false for fewer
  // than two items.
  bool AppendList(const Node* start, const std::string& text, NodeVector& result) const;
  bool ChooseByWord(const Node* start, const std::string& word, NodeVector& result) const;

  std::string designator_;
  std::string argument_;
  // The designator trimmed, and whether it is an expression: resolving the same
  // designator for many notes works these out once.
  std::string word_;
  bool expression_ = false;
  // The trimmed designator as a word (-1: none) and as one step of a path.
  int wordKind_ = -1;
  bool oneStep_ = false;
  bool exportOnly_;
};
