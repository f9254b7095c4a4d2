/*
 * Supplies the fallback behaviour of a note: most hooks do nothing or return a fixed answer, so
 * callers can ask a note without testing its kind first. A few answers are built from other
 * methods instead, such as the export questions and the vector form of AcceptsDrop, so overriding
 * the inner method changes the outer answer too. No state is kept here.
 */
#include "model/Node.h"

#include "model/Hypertext.h"

Node::~Node() = default;

std::string Node::XMLKind() const {
  return "item";
}

std::string Node::ToXML() {
  return {};
}

// Only the root answers true here, so an ordinary note does not count as the far end of a web
// link.
bool Node::IsDestinationOfWebLink() const {
  return IsRoot();
}

int Node::GetNameAlignment() const {
  return 0;
}

double Node::LineSpacing() const {
  return 0.0;
}

void Node::ChangedQuery() {}

void Node::RunRule() {}

const Value* Node::InheritFromPrototype(const Attribute* attribute) {
  return nullptr;
}

const Value* Node::InheritFromPrototype(const std::string& name) {
  return nullptr;
}

Node* Node::GetPrototype() const {
  return nullptr;
}

bool Node::CanBePrototype(Node* candidate) const {
  return false;
}

void Node::SetPrototype(Node* prototype, bool copyChildren) {}

bool Node::IsLocked() const {
  return false;
}

bool Node::IsSticky() const {
  return false;
}

bool Node::SortNow() {
  return false;
}

bool Node::Do(NodeVector& changed, bool always) {
  return false;
}

// True because Do has nothing to run at this level, so nothing is outstanding.
bool Node::HasBeenDone() const {
  return true;
}

bool Node::Match(const Node* note, std::vector<std::string>& groups) {
  return false;
}

void Node::OnAddAction(Node* container) {}

void Node::AdornmentActions() {}

void Node::PutOnAdornment(Node* adornment) {}

void Node::MoveOffAdornment(Node* adornment, int index) {}

bool Node::IsAdornment() const {
  return false;
}

bool Node::CanLink() const {
  return true;
}

Picture* Node::GetPicture() const {
  return nullptr;
}

bool Node::IsAlias() const {
  return false;
}

bool Node::IsAliasFor(const Node* original) const {
  return false;
}

void Node::AddAlias(Node* alias) {}

void Node::RemoveAlias(Node* alias) {}

void Node::HidingAlias(Node* alias, bool hiding) {}

void Node::DeletingAlias(Node* alias) {}

NodeVector Node::Aliases() const {
  return {};
}

bool Node::CanBeAliased() const {
  return true;
}

std::uint32_t Node::GetAliasID() const {
  return 0;
}

// Returning the note itself lets callers use the result without asking IsAlias first. A class that
// stands for another note must override both the const and non-const forms, or the two will
// disagree.
Node* Node::GetOriginal() {
  return this;
}

const Node* Node::GetOriginal() const {
  return this;
}

bool Node::AcceptsDrop(Node* dropped) const {
  return true;
}

// Asks the virtual single-note form for each note and stops at the first refusal, so a class that
// overrides only that form also governs group drops. One refused note among three refuses all
// three.
bool Node::AcceptsDrop(const NodeVector& dropped) const {
  for (Node* note : dropped) {
    if (!AcceptsDrop(note)) return false;
  }
  return true;
}

bool Node::IsAgent() const {
  return false;
}

void Node::CanForward(bool forward) {}

bool Node::CanForward() const {
  return false;
}

bool Node::CanReceiveChildren() const {
  return true;
}

void Node::Initialize() {}

std::string Node::ExportFileName() const {
  return DefaultFileName();
}

bool Node::CanExportChildren() const {
  return true;
}

std::string Node::OpenParagraphMarkup(int level, char kind) const {
  return "<p>";
}

std::string Node::CloseParagraphMarkup(int level, char kind) const {
  return "</p>";
}

bool Node::IsExportable() const {
  return true;
}

// Follows IsExportable, so a subclass that turns that off is refused here as well.
bool Node::CanBeExported() const {
  return IsExportable();
}

void Node::Cleanup() {}

void Node::SetPrototypeCache(const Link* link) {}

void Node::ClearPrototypeCache() {}

void Node::UpdateFromNetwork(bool force) {}

void Node::Index() {}

void Node::SuspendIndexing() {}

void Node::ResumeIndexing() {}

Lynx* Node::GetLynx() const {
  return nullptr;
}

bool Node::AboutToMove(Node* parent, Node* after, double x, double y) {
  return true;
}

bool Node::JustMoved(bool changedParent) {
  return true;
}

// The conversion to the base class needs the full Hypertext definition, hence its include; a null
// document stays null.
ChangeHolder* Node::GetChangeHolder() const {
  return GetHypertext();
}
