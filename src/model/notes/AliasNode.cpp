/*
 * Makes aliases and routes what is asked of them either to the original or to the alias itself. A
 * CreateFor call finds the original, the constructor writes the alias's own values through Build,
 * and only then does forwarding start. Reads fall back to the original whenever there is one, but
 * writes reach it only while forwarding is on. Hiding and showing also move the alias between the
 * original's lists, and both ways of parting, destruction and LoseOriginal, end with no original.
 */
#include "model/notes/AliasNode.h"

#include "foundation/core/Failure.h"
#include "model/attributes/Attribute.h"
#include "model/document/Hypertext.h"

namespace {

// The space between a note and an alias made beside it.
constexpr double kGapBeside = 0.5;
// A copy of an alias stands this far right of it.
constexpr double kCloneOffset = 0.5;

bool IsDateOfRecord(const Attribute* attribute) {
  return attribute != nullptr &&
         (attribute->Name() == "Created" || attribute->Name() == "Modified");
}

// The note's original, when an alias of it may be made; null otherwise.
Node* AliasableOriginal(Node* note) {
  // A null note throws, while the refusals below give null, which callers must expect.
  ThrowIfNot(note != nullptr, "an alias needs a note");
  if (note->IsHidden() || !note->CanBeAliased() || note->IsRoot()) return nullptr;
  // An alias that stands for nothing any more gives no original.
  Node* original = note->GetOriginal();
  if (original->IsAlias()) return nullptr;
  // Build needs a CNode, since it registers the alias through CNode::AliasMade.
  return dynamic_cast<CNode*>(original) != nullptr ? original : nullptr;
}

// The original an alias is built for: a concrete note, which takes its aliases
// with it when it goes, and never itself an alias.
Node* Checked(Node* original) {
  // Runs while the base constructor's arguments are worked out, so a wrong original fails before
  // any part of the alias exists.
  ThrowIfNot(dynamic_cast<CNode*>(original) != nullptr && !original->IsAlias(),
             "an alias stands for a concrete note");
  return original;
}

void StructureChangedAround(Node* note) {
  if (Node* father = note->Father()) father->Changed(kChangeStructure);
}

// A note at x 3 with width 4 gives 7.5.
double RightOf(const Node* note) {
  double x = 0, y = 0;
  note->GetPosition(x, y);
  return x + note->GetDouble("Width") + kGapBeside;
}

double TopOf(const Node* note) {
  double x = 0, y = 0;
  note->GetPosition(x, y);
  return y;
}

}  // namespace

// ---- Making aliases ----

AliasNode* AliasNode::CreateFor(Node* note, Node* parent, Node* after, double x, double y,
                                bool initialize) {
  Node* original = AliasableOriginal(note);
  if (original == nullptr) return nullptr;
  auto* alias = new AliasNode(original, parent, after, x, y);
  if (initialize) alias->Initialize();
  StructureChangedAround(note);
  return alias;
}

AliasNode* AliasNode::CreateFor(Node* note) {
  Node* original = AliasableOriginal(note);
  if (original == nullptr) return nullptr;
  auto* alias = new AliasNode(original, note);
  StructureChangedAround(note);
  return alias;
}

AliasNode::AliasNode(Node* original, Node* parent, Node* after, double x, double y)
    : CNode(Checked(original)->Name().c_str(), parent, after, x, y), original_(original) {
  prototypeElsewhere_ = true;
  Build(x, y);
  original_->AddAlias(this);
  // Switched on last: with forwarding on during Build, DoSet would write the inheritable values to
  // the original.
  forwarding_ = true;
}

AliasNode::AliasNode(Node* original, Node* beside)
    : CNode(Checked(original)->Name().c_str(), beside->Father(), beside, RightOf(beside),
            TopOf(beside)),
      original_(original) {
  prototypeElsewhere_ = true;
  // Build makes this a standing alias, which the original ends with itself, although AddAlias is
  // not called here.
  Build(RightOf(beside), TopOf(beside));
  forwarding_ = true;
}

AliasNode::~AliasNode() {
  // The last chance to tell the original, which would otherwise keep a dangling pointer: the base
  // destructor no longer reaches this class's Hide.
  if (original_ != nullptr) original_->DeletingAlias(this);
  original_ = nullptr;
  forwarding_ = false;
}

void AliasNode::Build(double x, double y) {
  Prepare();
  SetPosition(x, y);
  // The size starts as the original's but is the alias's own, so either can change later without
  // the other.
  SetDouble("Width", original_->GetWidth());
  SetDouble("Height", original_->GetHeight());
  CloneValue("Created", original_);
  CloneValue("Modified", original_);
  SetUnsigned("Alias", static_cast<unsigned long>(original_->GetQuennscapeID()));
  CNode::SetID(GetID());
  dynamic_cast<CNode*>(original_)->AliasMade(this);
}

void AliasNode::Prepare() {
  // A name kept here would be found first by DoGet and hide later renamings of the original.
  if (Attribute* name = NameAttribute()) DoRemove(name);
}

std::unique_ptr<Node> AliasNode::Clone(bool withLinks) const {
  if (original_ == nullptr) return nullptr;
  double x = 0, y = 0;
  GetPosition(x, y);
  // Placed after the elder brother, the copy comes just before this alias. CreateFor checks the
  // original again, so a hidden original gives null here too.
  return std::unique_ptr<Node>(
      CreateFor(original_, Father(), ElderBrother(), x + kCloneOffset, y, true));
}

// Does not tell the original; CNode::EndAliases has already taken the alias off its lists.
void AliasNode::LoseOriginal() {
  original_ = nullptr;
  forwarding_ = false;
}

// ---- Reading and writing through the alias ----

Node* AliasNode::GetOriginal() {
  return forwarding_ && original_ != nullptr ? original_ : this;
}

const Node* AliasNode::GetOriginal() const {
  return forwarding_ && original_ != nullptr ? original_ : this;
}

const Value* AliasNode::DoGet(const Attribute* attribute) const {
  // Build cloned both dates into the alias, so its own copies must be passed over or they would go
  // stale.
  if (original_ != nullptr && IsDateOfRecord(attribute)) return original_->DoGet(attribute);
  if (const Value* own = DoGetImmediate(attribute)) return own;
  // Reading does not depend on forwarding, so a value seen here may not be the alias's own;
  // HasOwnValue asks DoGetImmediate for that reason.
  return original_ != nullptr ? original_->DoGet(attribute) : nullptr;
}

void AliasNode::DoSet(const Attribute* attribute, OwnedValue value) {
  // CNode::WriteIdentity turns forwarding off for a moment so that ID and Creator stay on the
  // alias.
  if (forwarding_ && original_ != nullptr && attribute != nullptr && attribute->CanInherit()) {
    original_->DoSet(attribute, std::move(value));
  } else {
    Node::DoSet(attribute, std::move(value));
  }
}

Content& AliasNode::GetContent() {
  return original_ != nullptr ? original_->GetContent() : CNode::GetContent();
}

const Content& AliasNode::GetContent() const {
  // The pointer to const selects the const GetContent of the original.
  const Node* original = original_;
  return original != nullptr ? original->GetContent() : CNode::GetContent();
}

Node* AliasNode::GetPrototype() const {
  return original_ != nullptr ? original_->GetPrototype() : nullptr;
}

void AliasNode::SetPrototype(Node* prototype, bool copyChildren) {
  // The change is made to the original, so its other aliases show the new prototype too.
  if (original_ != nullptr) original_->SetPrototype(prototype, copyChildren);
}

Lynx* AliasNode::GetLynx() const {
  const Node* original = GetOriginal();
  // Without forwarding GetOriginal answers this alias, and asking it again would recurse without
  // end.
  return original != this ? original->GetLynx() : CNode::GetLynx();
}

int AliasNode::RecursiveWordCount() const {
  return 0;
}

std::uint32_t AliasNode::GetAliasID() const {
  return original_ != nullptr ? static_cast<std::uint32_t>(original_->GetQuennscapeID()) : 0;
}

void AliasNode::CanForward(bool forward) {
  forwarding_ = forward;
}

bool AliasNode::CanForward() const {
  return forwarding_;
}

// ---- Answers ----

bool AliasNode::IsAlias() const {
  return true;
}

bool AliasNode::IsAliasFor(const Node* original) const {
  // The null test keeps an alias that stands for nothing from matching a null note.
  return original != nullptr && original == MadeFor();
}

bool AliasNode::CanBeAliased() const {
  // This does not build chains: AliasableOriginal goes through the alias to its original.
  return true;
}

bool AliasNode::CanReceiveChildren() const {
  return false;
}

bool AliasNode::AcceptsDrop(Node* dropped) const {
  return false;
}

bool AliasNode::Do(NodeVector& changed, bool always) {
  return false;
}

// ---- Hiding and showing ----

void AliasNode::Hide(bool hide) {
  const bool wasHidden = IsHidden();
  if (hide && !wasHidden) {
    // Taken before CNode::Hide changes anything, and only on the first hiding, so hiding twice
    // keeps the first place.
    GetPosition(hiddenX_, hiddenY_);
    hiddenParent_ = Father();
    // An agent sorts its aliases anyway.
    hiddenElder_ = hiddenParent_ != nullptr && hiddenParent_->IsAgent() ? nullptr : ElderBrother();
  }
  CNode::Hide(hide);
  if (!hide && wasHidden && !IsHidden()) PutBack();
  // For an alias made beside a note, being shown is what first puts it in the original's alias
  // list.
  if (original_ != nullptr) original_->HidingAlias(this, hide);
}

// The remembered notes may have left the document meanwhile; they are only
// compared until the document vouches for them.
void AliasNode::PutBack() {
  Hypertext* document = GetHypertext();
  Node* parent = hiddenParent_;
  Node* elder = hiddenElder_;
  // Cleared before the early return, so no remembered pointer outlives this showing.
  hiddenParent_ = hiddenElder_ = nullptr;
  if (document == nullptr || !document->HasNode(parent)) return;
  // An elder that has left the document or moved to another container no longer marks the place.
  // HasNode comes first, so Father is asked only of a note the document still has.
  if (!document->HasNode(elder) || elder->Father() != parent) elder = nullptr;
  DoMoveToInternal(parent, elder, hiddenX_, hiddenY_);
}
