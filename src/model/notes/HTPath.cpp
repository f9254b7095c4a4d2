/*
 * Turns a short text into notes in two stages. Parse splits off the argument and classifies the
 * rest once; Get and Choose then resolve it against a given note, letting the argument move the
 * starting point first. Get tries designator words, then a path, a child's name and the document's
 * names; an expression is first tried as a name and a search, then its value goes the same way.
 * Choose tries searches, lists and set words before it falls back to Get. Nested text is resolved
 * by new HTPath objects, so one nesting count shared by them all bounds the recursion.
 */
#include "model/notes/HTPath.h"

#include <algorithm>
#include <cstdlib>
#include <map>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "foundation/changes/OutsideReadings.h"
#include "foundation/text/ArgList.h"
#include "foundation/core/Failure.h"
#include "foundation/text/Parser.h"
#include "model/agents/ActingFor.h"
#include "model/agents/Action.h"
#include "model/values/AAValue.h"
#include "model/seams/EditingActions.h"
#include "model/document/Hypertext.h"
#include "model/notes/ExportedPages.h"
#include "model/notes/Node.h"
#include "model/notes/OutlineNotes.h"

namespace {

// Designators nest through arguments, list items and expressions that name
// further notes; text from a document may nest without end, so resolution
// deeper than this designates nothing.
constexpr int kMaxNesting = 64;
int nesting = 0;

// Holds one level for the life of a local object, so early returns and exceptions give it back. A
// copy would give back a level it never took.
class Nesting {
 public:
  Nesting() { ++nesting; }
  ~Nesting() { --nesting; }
  Nesting(const Nesting&) = delete;
  Nesting& operator=(const Nesting&) = delete;
  // The guard has already counted itself here, so 64 levels resolve and the 65th gives up.
  bool TooDeep() const { return nesting > kMaxNesting; }
};

enum class Word {
  kParent,
  kGrandparent,
  kChild,
  kNextSibling,
  kPrevSibling,
  kLastChild,
  kFirstSibling,
  kLastSibling,
  kPrevious,
  kNext,
  kThis,
  kCover,
  kAgent,
  kAdornment,
  kOriginal,
  kRandomChild,
};

// Only these spellings: "NextSibling" or "PARENT" are note names. Hashed: every
// designator an export code resolves is looked up here first.
const std::unordered_map<std::string, Word>& SingleWords() {
  static const std::unordered_map<std::string, Word> words = {
      {"parent", Word::kParent},
      {"..", Word::kParent},
      {"grandparent", Word::kGrandparent},
      {"child", Word::kChild},
      {"nextsibling", Word::kNextSibling},
      {"nextSibling", Word::kNextSibling},
      {"prevsibling", Word::kPrevSibling},
      {"prevSibling", Word::kPrevSibling},
      {"previoussibling", Word::kPrevSibling},
      {"previousSibling", Word::kPrevSibling},
      {"lastchild", Word::kLastChild},
      {"lastChild", Word::kLastChild},
      {"firstsibling", Word::kFirstSibling},
      {"firstSibling", Word::kFirstSibling},
      {"lastsibling", Word::kLastSibling},
      {"lastSibling", Word::kLastSibling},
      {"previous", Word::kPrevious},
      {"next", Word::kNext},
      {"this", Word::kThis},
      {".", Word::kThis},
      {"cover", Word::kCover},
      {"agent", Word::kAgent},
      {"adornment", Word::kAdornment},
      {"original", Word::kOriginal},
      {"randomchild", Word::kRandomChild},
      {"randomChild", Word::kRandomChild},
  };
  return words;
}

enum class SetWord { kChildren, kDescendants, kAncestors, kSiblings, kAll };

// "child" is also in SingleWords: Get reads it as the first child, while Choose looks here first
// and takes all the children.
const std::map<std::string, SetWord, std::less<>>& SetWords() {
  static const std::map<std::string, SetWord, std::less<>> words = {
      {"children", SetWord::kChildren},
      {"child", SetWord::kChildren},
      {"descendants", SetWord::kDescendants},
      {"descendant", SetWord::kDescendants},
      {"descendents", SetWord::kDescendants},
      {"descendent", SetWord::kDescendants},
      {"ancestors", SetWord::kAncestors},
      {"ancestor", SetWord::kAncestors},
      {"siblings", SetWord::kSiblings},
      {"sibling", SetWord::kSiblings},
      {"all", SetWord::kAll},
  };
  return words;
}

// Designators answer with notes of the document, which their callers may change;
// a walk from a const note reaches the same notes through the tree's links.
Node* Mutable(const Node* note) {
  return const_cast<Node*>(note);
}

Hypertext* DocumentOf(const Node* note) {
  return note != nullptr ? note->GetHypertext() : nullptr;
}

// The document's first note in outline order with exactly that name, aliases skipped.
Node* NamedInDocument(const Node* note, const std::string& name) {
  Hypertext* document = DocumentOf(note);
  return document != nullptr ? document->FindNodeNamed(name) : nullptr;
}

// The text splits into itself alone as a slash path: no slash, nothing the
// splitting unquotes, unescapes or trims.
bool IsOneStep(const std::string& word) {
  return !word.empty() && word.find_first_of("/\"'(){}\\") == std::string::npos &&
         Parser::Trim(word) == word;
}

// The father, unless that is the document's root.
Node* FatherBelowRoot(const Node* note) {
  // The root does not count as a parent, so upward walks built on this end at a top-level note.
  Node* father = note->Father();
  return father != nullptr && !father->IsRoot() ? father : nullptr;
}

// The document's first top-level note; for an export, its home page: the
// first top-level note it writes that no note inherits from.
Node* Cover(Hypertext* document, bool exportOnly) {
  Node* first = document != nullptr ? document->FirstNode() : nullptr;
  if (!exportOnly) return first;
  for (Node* note = first; note != nullptr; note = note->Brother()) {
    if (ExportedPages::HasPage(note) && !note->GetBoolean("IsPrototype")) return note;
  }
  return nullptr;
}

}  // namespace

HTPath::HTPath(const std::string& text, bool exportOnly) : exportOnly_(exportOnly) {
  Parse(text);
}

void HTPath::Parse(const std::string& text) {
  SplitDesignator(text);
  word_ = Parser::Trim(designator_);
  expression_ = IsExpression(word_);
  const auto found = SingleWords().find(word_);
  wordKind_ = found != SingleWords().end() ? static_cast<int>(found->second) : -1;
  oneStep_ = IsOneStep(word_);
}

void HTPath::SplitDesignator(const std::string& text) {
  // An expression keeps its parentheses, since they belong to the expression language and not to a
  // designator's argument.
  if (IsExpression(text)) {
    designator_ = text;
    return;
  }
  const std::string trimmed = Parser::Trim(text);
  const std::size_t open = trimmed.find('(');
  const std::size_t close = trimmed.rfind(')');
  // A text that begins with "/" is taken whole, so names in a path may hold parentheses. Otherwise
  // the first "(" pairs with the last ")", which keeps inner pairs together: "parent(child(A))"
  // gives "parent" and "child(A)".
  if (!trimmed.empty() && trimmed.front() != '/' && open != std::string::npos &&
      close != std::string::npos) {
    designator_ = trimmed.substr(0, open);
    // For "nextSibling(/Inbox)" open is 11 and close is 18, so six characters from position 12
    // make "/Inbox".
    argument_ = close > open ? trimmed.substr(open + 1, close - open - 1) : std::string();
  } else {
    designator_ = trimmed;
    argument_.clear();
  }
}

Node* HTPath::Get(const Node* note) const {
  if (note == nullptr) return nullptr;
  const Nesting guard;
  if (guard.TooDeep()) return nullptr;
  const Node* start = note;
  if (!argument_.empty()) {
    // An argument that designates nothing leaves the start at the note itself; in Choose it leaves
    // no start at all.
    if (Node* designated = HTPath(argument_).Get(note)) start = designated;
  }
  if (!expression_) {
    Node* result = nullptr;
    if (wordKind_ >= 0 && ResolveWord(start, wordKind_, result)) return result;
    return ResolveName(start, word_, oneStep_);
  }
  // A note that bears the text as its name wins before anything is evaluated.
  if (Node* named = NamedInDocument(start, Parser::TrimQuotes(word_))) return named;
  NodeVector found;
  if (AppendFound(start, Parser::TrimQuotes(word_), found)) return found.empty() ? nullptr : found.at(0);
  return Resolve(start, Evaluate(start, word_));
}

// Takes a value worked out just now, so the lookups Parse did for word_ are done afresh. The value
// is read as a word, path or name and is not evaluated again.
Node* HTPath::Resolve(const Node* start, const std::string& word) const {
  Node* result = nullptr;
  const auto found = SingleWords().find(word);
  if (found != SingleWords().end() && ResolveWord(start, static_cast<int>(found->second), result)) {
    return result;
  }
  return ResolveName(start, word, IsOneStep(word));
}

// True with a null result means the word was understood but leads nowhere from here, and the
// caller then tries no name: "parent" on a top-level note gives null even if some note is called
// "parent".
bool HTPath::ResolveWord(const Node* start, int word, Node*& result) const {
  Hypertext* document = DocumentOf(start);
  switch (static_cast<Word>(word)) {
    case Word::kParent:
      result = FatherBelowRoot(start);
      break;
    case Word::kGrandparent: {
      Node* father = FatherBelowRoot(start);
      result = father != nullptr ? FatherBelowRoot(father) : nullptr;
      break;
    }
    case Word::kChild:
      result = start->Son();
      break;
    case Word::kNextSibling:
      result = NextSibling(start);
      break;
    case Word::kPrevSibling:
      result = PrevSibling(start);
      break;
    case Word::kLastChild:
      result = start->YoungestSon();
      break;
    case Word::kFirstSibling:
      // The root is accepted as father here, so top-level notes have first and last siblings too.
      result = start->Father() != nullptr ? start->Father()->Son() : nullptr;
      break;
    case Word::kLastSibling:
      result = start->Father() != nullptr ? start->Father()->YoungestSon() : nullptr;
      break;
    case Word::kPrevious:
      result = Previous(start);
      break;
    case Word::kNext:
      result = Next(start);
      break;
    case Word::kThis:
      result = Mutable(start);
      break;
    case Word::kCover:
      result = Cover(document, exportOnly_);
      break;
    case Word::kAgent:
      result = document != nullptr ? document->CurrentAgent() : nullptr;
      // False lets a note named "agent" be found while no agent runs.
      return result != nullptr;
    case Word::kAdornment:
      result = document != nullptr ? document->CurrentAdornment() : nullptr;
      if (result == nullptr) result = start->FindAdornment();
      break;
    case Word::kOriginal:
      result = Mutable(start->GetOriginal());
      break;
    case Word::kRandomChild:
      result = RandomChild(start);
      break;
  }
  return true;
}

// Tries the nearest reading first, so a child called "Plan" hides a "Plan" elsewhere in the
// document. An alias found by name is exchanged for its original, which ResolveWord does not do:
// "child" can give an alias.
Node* HTPath::ResolveName(const Node* start, const std::string& word, bool oneStep) const {
  // A path of one step would only repeat the child walk that follows.
  Node* found = oneStep ? nullptr : ParsePath(start, word);
  if (found == nullptr) found = FindChildNamed(start, word);
  if (found == nullptr) found = NamedInDocument(start, word);
  return found != nullptr ? found->GetOriginal() : nullptr;
}

Node* HTPath::RandomChild(const Node* start) const {
  Node* child = start->Son();
  if (child == nullptr) return Mutable(start);
  // The draw becomes a double before the multiplication, so no integer can overflow. The result is
  // scaled to the number of children: with three of them, 2.4 steps twice, leaves 0.4 and picks
  // the third.
  double x = static_cast<double>(OutsideReadings::RandomDraw()) * start->ChildCount() / RAND_MAX;
  while (x > 1.0 && child->Brother() != nullptr) {
    child = child->Brother();
    x -= 1.0;
  }
  return child;
}

// Without exportOnly_ the first step's note is the answer. With it, a note without a page is
// passed over only while it lies inside region; one outside ends the walk with null. Among
// siblings A, B and C where B has no page, the next after A is C, because B descends from region,
// their father.
template <typename Step>
Node* HTPath::Walk(const Node* from, Step step, const Node* region) const {
  if (from == nullptr) return nullptr;
  for (Node* at = step(from); at != nullptr; at = step(at)) {
    if (!exportOnly_ || ExportedPages::HasPage(at)) return at;
    if (region == nullptr || !at->IsDescendedFrom(region)) return nullptr;
  }
  return nullptr;
}

Node* HTPath::Next(const Node* note) const {
  // With the note itself as region, its descendants without pages are passed over, but the first
  // note beyond them must have a page or there is no next one.
  return Walk(
      note, [](const Node* at) { return at->Next(); }, note);
}

Node* HTPath::Previous(const Node* note) const {
  return Walk(
      note, [](const Node* at) { return at->Previous(); }, note);
}

Node* HTPath::NextSibling(const Node* note) const {
  const Node* father = note != nullptr ? note->Father() : nullptr;
  return Walk(
      note, [](const Node* at) { return at->Brother(); }, father);
}

Node* HTPath::PrevSibling(const Node* note) const {
  const Node* father = note != nullptr ? note->Father() : nullptr;
  return Walk(
      note, [](const Node* at) { return at->ElderBrother(); }, father);
}

Node* HTPath::FindChildNamed(const Node* note, const std::string& name) const {
  if (note == nullptr) return nullptr;
  if (name == ".") return Mutable(note);
  // Unlike the word "parent", this may give the root, which lets "../Alpha" climb from a top-level
  // note and come down to another.
  if (name == "..") return note->Father();
  std::string scratch;
  for (Node* child = note->Son(); child != nullptr; child = child->Brother()) {
    if (child->LentName(scratch) == name) return child;
  }
  return nullptr;
}

Node* HTPath::ParsePath(const Node* note, const std::string& path) const {
  const ArgList components(path, '/', true);
  if (components.empty() || note == nullptr) return nullptr;
  const Node* current = note;
  std::size_t index = 0;
  // A leading slash leaves an empty first component: "/Projects/Alpha" splits into "", "Projects"
  // and "Alpha", so the walk starts at the root with index 1. Without the slash it starts at the
  // note.
  if (components[0].empty()) {
    Hypertext* document = DocumentOf(note);
    current = document != nullptr ? document->Root() : nullptr;
    index = 1;
  }
  for (; current != nullptr && index < components.size(); ++index) {
    const std::string& component = components[static_cast<int>(index)];
    // A later empty component, as after a closing slash, ends the path at the note reached so far.
    if (component.empty()) return Mutable(current);
    current = FindChildNamed(current, component);
  }
  // Steps of ".." may end on the root, which a path can pass through but not designate.
  return current != nullptr && !current->IsRoot() ? Mutable(current) : nullptr;
}

int HTPath::Depth() {
  return nesting;
}

bool HTPath::IsExpression(const std::string& text) const {
  if (text.empty()) return false;
  if (text.front() == '$' || text.front() == '"' || text.front() == '\'') return true;
  return Parser::Trim(text).starts_with("find(");
}

std::string HTPath::Evaluate(const Node* note, const std::string& text) const {
  if (note == nullptr) return {};
  try {
    return Action::Evaluate(Mutable(note), Parser::TrimQuotes(text));
  } catch (const Failure&) {
    return {};
  }
}

NodeVector HTPath::All(const Node* note) const {
  NodeVector notes;
  Choose(note, notes);
  return notes;
}

bool HTPath::Choose(const Node* note, NodeVector& result) const {
  if (note == nullptr) return false;
  const Nesting guard;
  if (guard.TooDeep()) return false;
  // When the argument finds nothing, start is null: a list or a set word then succeeds with no
  // notes, and anything else returns false.
  const Node* start = argument_.empty() ? note : HTPath(argument_).Get(note);
  std::string text = Parser::TrimQuotes(Parser::Trim(designator_));
  // A search comes before a list, because a ";" inside its text would otherwise cut it apart.
  if (AppendFound(start, text, result)) return true;
  if (AppendList(start, text, result)) return true;
  if (IsExpression(designator_)) {
    if (Node* named = NamedInDocument(start, Parser::TrimQuotes(text))) {
      result.push_back(named);
      return true;
    }
    text = Evaluate(start, text);
    // An expression may work out to several designators, such as "Alpha;Beta", so its value gets
    // the list and set word readings as well.
    if (AppendList(start, text, result)) return true;
  }
  if (ChooseByWord(start, text, result)) return true;
  // A new object parses the text from the start, so an expression's value such as "parent(/Inbox)"
  // has its argument resolved too.
  Node* single = HTPath(text).Get(start);
  if (single == nullptr) return false;
  result.push_back(single);
  return true;
}

// The notes found are handed on themselves: their names repeat and may hold
// ";" or "/", so read back as designators they would name other notes.
bool HTPath::AppendFound(const Node* start, const std::string& text, NodeVector& result) const {
  if (start == nullptr || !Parser::Trim(text).starts_with("find(")) return false;
  try {
    const std::unique_ptr<AAValue> search = Action::Parse(text, false);
    std::vector<std::string> groups;
    return search != nullptr && search->FindNotes(Mutable(start), groups, result);
  } catch (const Failure&) {
    return false;
  }
}

bool HTPath::AppendList(const Node* start, const std::string& text, NodeVector& result) const {
  const ArgList items(text, ';');
  // A single item is left to the caller: given to All here, the same text would come back to this
  // method until the nesting limit stopped it.
  if (items.size() < 2) return false;
  for (const std::string& item : items.GetList()) {
    // All gives each item its own vector, so in "parent;children" the set word, which replaces its
    // result, cannot wipe out the parent. Order is kept, and a note designated twice appears
    // twice.
    for (Node* designated : HTPath(item).All(start)) result.push_back(designated);
  }
  return true;
}

bool HTPath::ChooseByWord(const Node* start, const std::string& word, NodeVector& result) const {
  const auto found = SetWords().find(word);
  if (found == SetWords().end()) return false;
  switch (found->second) {
    case SetWord::kChildren:
      result = ChooseChildren(start);
      break;
    case SetWord::kDescendants:
      result = ChooseDescendants(start);
      break;
    case SetWord::kAncestors:
      result = ChooseAncestors(start);
      break;
    case SetWord::kSiblings:
      result = ChooseSiblings(start);
      break;
    case SetWord::kAll:
      result = ChooseAll(start);
      break;
  }
  return true;
}

NodeVector HTPath::ChooseChildren(const Node* note) const {
  NodeVector children;
  if (note == nullptr) return children;
  // An alias lists the children of its original.
  for (Node* child = note->GetOriginal()->Son(); child != nullptr; child = child->Brother()) {
    children.push_back(child);
  }
  return children;
}

NodeVector HTPath::ChooseDescendants(const Node* note) const {
  NodeVector descendants;
  if (note == nullptr) return descendants;
  // Each child as it stands, then the descendants of its original. An original
  // already being expanded further up is not expanded again, so an alias of
  // its own ancestor ends the walk there instead of looping.
  struct Expansion {
    const Node* original;
    Node* next;
  };
  // Each entry holds the next child to visit, so the notes come depth first: children A and B,
  // with A1 inside A, give A, A1, B.
  std::vector<Expansion> expanding{{note->GetOriginal(), note->GetOriginal()->Son()}};
  while (!expanding.empty()) {
    Node* child = expanding.back().next;
    if (child == nullptr) {
      expanding.pop_back();
      continue;
    }
    // The brother must be stored before the push below, after which back() is the child's entry.
    expanding.back().next = child->Brother();
    descendants.push_back(child);
    const Node* original = child->GetOriginal();
    // Only entries still open count, so two aliases of one note side by side are both expanded and
    // their descendants are listed twice.
    const bool looping =
        std::any_of(expanding.begin(), expanding.end(),
                    [original](const Expansion& e) { return e.original == original; });
    if (!looping) expanding.push_back({original, original->Son()});
  }
  return descendants;
}

NodeVector HTPath::ChooseAncestors(const Node* note) const {
  NodeVector ancestors;
  if (note == nullptr) return ancestors;
  // Nearest first. An alias gives the containers it lies in itself, not those of its original.
  for (Node* father = FatherBelowRoot(note); father != nullptr; father = FatherBelowRoot(father)) {
    ancestors.push_back(father);
  }
  return ancestors;
}

NodeVector HTPath::ChooseSiblings(const Node* note) const {
  NodeVector siblings;
  if (note == nullptr || note->Father() == nullptr) return siblings;
  // The note itself is among its siblings.
  for (Node* sibling = note->Father()->Son(); sibling != nullptr; sibling = sibling->Brother()) {
    siblings.push_back(sibling);
  }
  return siblings;
}

NodeVector HTPath::ChooseAll(const Node* note) const {
  Hypertext* document = DocumentOf(note);
  return document != nullptr ? OutlineNotes::Of(*document) : NodeVector();
}

Node* HTPath::Create(Node* note) {
  if (note == nullptr) return nullptr;
  // Whatever Get can designate is returned as it is, even a note of that name elsewhere in the
  // document, so a note is made only when nothing answers.
  if (Node* found = Get(note)) return found;
  const ArgList components(designator_, '/', true);
  if (components.empty()) return nullptr;
  Node* current = note;
  std::size_t index = 0;
  if (components[0].empty()) {
    Hypertext* document = DocumentOf(note);
    current = document != nullptr ? document->Root() : nullptr;
    index = 1;
  }
  for (; current != nullptr && index < components.size(); ++index) {
    const std::string& name = components[static_cast<int>(index)];
    if (name.empty()) return current;
    // Steps that exist are walked and making begins at the first missing one: with Projects there,
    // "/Projects/Alpha" makes only Alpha.
    if (Node* child = FindChildNamed(current, name)) {
      current = child;
      continue;
    }
    // "." and ".." name places, never new notes.
    if (name == "." || name == "..") return nullptr;
    // Asked again for each missing note, because the container it would go into changes with every
    // step.
    if (!ActingFor::MayMakeIn(note, current)) return nullptr;
    EditingActions* editing = EditingActions::Installed();
    Node* made =
        editing != nullptr ? editing->CreateNode(name, current, current->YoungestSon()) : nullptr;
    if (made == nullptr || made->Name() == name) {
      current = made;
      continue;
    }
    made->SetName(name);
    return made;
  }
  return current;
}
