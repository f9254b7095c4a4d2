/*
 * Makes, copies and destroys notes, and holds the plain answers that special kinds override. The
 * constructors funnel through one private constructor that fills the members; they then set values
 * and place, and join the document through AddNode, except those made for a reader or without a
 * document. Values are handed over as OwnedValue, so a copy clones what it takes from its source.
 * Destruction runs the other way: hide, destroy children, links and values, then leave the
 * document and the tree. While a constructor or destructor of this class runs, virtual calls reach
 * Node's own versions, not those of a derived kind.
 */
#include "model/notes/Node.h"

#include <memory>
#include <utility>

#include "foundation/core/Failure.h"
#include "model/content/Picture.h"
#include "model/content/CAppleScript.h"
#include "model/content/Content.h"
#include "model/document/Hypertext.h"
#include "model/links/Link.h"
#include "model/links/LinkManager.h"
#include "model/notes/NoteWatch.h"
#include "model/records/QnsCellStruct.h"
#include "model/records/QuennscapeColorAttribute.h"
#include "model/content/ScriptingPolicy.h"
#include "model/content/SoundPolicy.h"
#include "model/values/Value.h"

namespace {

// Used in constructor initializers, so a null parent is caught before it is dereferenced and
// before any member of the new note exists.
Hypertext* DocumentOfParent(const Node* parent) {
  return ThrowIfNil(parent, "a new note needs a parent")->GetHypertext();
}

// The record is checked here because the initializer list reads it before the constructor's body
// could test it.
NodeID IdentityOf(const QnsCellStruct* record) {
  ThrowIfNil(record, "a note of the earlier product needs its record");
  return NodeID(record->id, record->creator);
}

// The black a new note is given (Node::SetColor), stored without clearing the
// other colour keywords, which a new note does not hold, and its "Color" only
// where the note holds none.
void GiveUnreadColor(Node& note) {
  Hypertext* document = note.GetHypertext();
  if (document == nullptr) return;
  // The keyword is looked up by its colour first; the attribute named "black" is the fallback.
  const Attribute* keyword = document->FindQuennscapeColorAttribute(PColor::Black());
  if (keyword == nullptr) keyword = note.GetAttribute("black");
  if (keyword == nullptr || !keyword->IsValid()) return;
  // DoGetImmediate sees just the note's own value, so a keyword inherited from a prototype does
  // not stop the note from getting its own. A stored 0 counts as a value and is kept.
  if (note.DoGetImmediate(keyword) == nullptr) {
    note.DoSet(keyword, Value::ForInt(1));
    note.Changed(kChangeDisplay);
  }
  // The cast gives null when the fallback found an ordinary attribute. Such a keyword carries no
  // colour to copy, so "Color" is then left as it is.
  const auto* colorKeyword = dynamic_cast<const QuennscapeColorAttribute*>(keyword);
  const Attribute* color = document->GetAttribute("Color");
  if (colorKeyword != nullptr && color->IsValid() && note.DoGetImmediate(color) == nullptr) {
    color->Set(&note, Value::ForColor(PColor(colorKeyword->GetColor())));
  }
}

// "Created" and "Modified" of a new note: one moment, taken once.
void StampCreation(Node& note) {
  // Cloned for "Created" first, then moved into "Modified": after the move `now` holds nothing to
  // clone. Sharing one reading of the clock makes the two stamps equal.
  OwnedValue now = Value::ForToday();
  note.Set("Created", now->Clone());
  note.Set("Modified", std::move(now));
}

}  // namespace

// Construction. The public constructors delegate, so that once the members are
// made a failing step ends in the destructor, which takes the note out of its
// tree, its links and its document again.

Node::Node(Hypertext* document, const NodeID& id, std::unique_ptr<Content> content)
    : document_(document),
      id_(id),
      content_(std::move(content)) {}

Node::Node() : Node(nullptr, NodeID(0, std::string()), std::make_unique<Content>()) {}

std::unique_ptr<Node> Node::Create(Hypertext* document) {
  return std::make_unique<Node>(document);
}

// Returned as a plain pointer because the note is already placed: the parent's destructor deletes
// its children, so the caller must not.
Node* Node::Create(const char* name, Node* parent, Node* after, double x, double y) {
  return new Node(name, parent, after, x, y);
}

std::unique_ptr<Node> Node::Create(Hypertext* document, const QnsCellStruct* record) {
  return std::make_unique<Node>(document, record);
}

std::unique_ptr<Node> Node::Clone(bool withLinks) const {
  return std::make_unique<Node>(*this, withLinks);
}

Node::Node(Hypertext* document) : Node(document, NodeID(document), std::make_unique<Content>()) {
  StampCreation(*this);
  SetColor(PColor::Black());
  Set("Xpos", Value::ForDouble(0));
  Set("Ypos", Value::ForDouble(0));
  if (document_ != nullptr) document_->AddNode(this);
}

Node::Node(const char* name, Node* parent, Node* after, double x, double y)
    : Node(name, parent, after, x, y, Unregistered{}) {
  if (document_ != nullptr) document_->AddNode(this);
}

Node::Node(const char* name, Node* parent, Node* after, double x, double y, Unregistered)
    : Node(DocumentOfParent(parent), NodeID(DocumentOfParent(parent)),
           std::make_unique<Content>()) {
  SetName(name != nullptr ? name : "");
  // Comes before the coordinates are set below, since placing may leave values on the quarter-unit
  // grid. Asked for x = 10.1, the grid gives 10; the later Set puts 10.1 back.
  DoMoveToInternal(parent, after, x, y);
  StampCreation(*this);
  SetColor(PColor::Black());
  // The place asked for, not the one snapped to the grid.
  Set("Xpos", Value::ForDouble(x));
  Set("Ypos", Value::ForDouble(y));
}

// Placed as DoMoveToInternal places a new note, without the notices nobody
// hears while a document is read, and without the number a loaded note mostly
// reads: it takes one (CNode::LoadingIdentity) only when the file gives none.
Node::Node(Node* parent, Node* after, Loading)
    : Node(DocumentOfParent(parent), NodeID(0, std::string()), std::make_unique<Content>()) {
  // Three cases: no sibling makes the note the first child; a sibling under this parent puts it
  // right after that one; a sibling under another parent leaves the note unplaced, without a
  // father to own it.
  if (after == nullptr) {
    parent->AddFirstSon(this);
  } else if (after->Father() == parent) {
    after->AddBrother(this);
  }
}

// The tests use DoGetImmediate, so a value that merely comes from a prototype or a default counts
// as missing and the note receives its own. Values the file gave are not overwritten.
void Node::GiveUnreadValues(bool colorChosen) {
  if (!colorChosen) GiveUnreadColor(*this);
  if (DoGetImmediate(NameAttribute()) == nullptr) SetName("");
  for (const char* place : {"Xpos", "Ypos"}) {
    if (DoGetImmediate(GetAttribute(place)) == nullptr) {
      // The qualified call runs Node's version even for a kind that overrides Set, and the
      // std::string picks the overload for names held as strings.
      Node::Set(std::string(place), Value::ForDouble(0));
    }
  }
  const bool created = DoGetImmediate(GetAttribute("Created")) != nullptr;
  const bool modified = DoGetImmediate(GetAttribute("Modified")) != nullptr;
  // Both stamps are tested before either is written, and the clock is read just when one is
  // missing. A note loaded with "Created" but no "Modified" keeps the first and gets the present
  // moment for the second.
  if (created && modified) return;
  OwnedValue now = Value::ForToday();
  if (!created) Set("Created", now->Clone());
  if (!modified) Set("Modified", std::move(now));
}

Node::Node(Hypertext* document, const QnsCellStruct* record)
    : Node(document, IdentityOf(record), std::make_unique<Content>()) {
  SetName(record->name);
  // An empty script is not stored, so reading the attribute still falls through to the prototype
  // or the default.
  if (!record->entryScript.empty()) Set(kEntryScript, Value::Create(record->entryScript));
  if (!record->exitScript.empty()) Set(kExitScript, Value::Create(record->exitScript));
  StampCreation(*this);
  if (document_ != nullptr) document_->AddNode(this);
  SetPosition(record->X(), record->Y());
  // A justification of 0, flush left, is not stored either; 1 or -1 becomes a value of the note.
  if (const int justification = record->Justification(); justification != 0) {
    SetJustification(justification);
  }
}

// The source is read through its virtual accessors, so a kind that answers for its document, text
// or values itself is copied by what it answers. The order matters: the copied values include the
// source's name and stamps, so the new name and the new stamps must be written after them.
Node::Node(const Node& source, bool withLinks)
    : Node(source.GetHypertext(), NodeID(source.GetHypertext()),
           std::make_unique<Content>(source.GetContent())) {
  prototypeRequest_ = source.GetPrototypeRequest();
  linksNeedRestoring_ = source.LinksNeedRestoring();
  for (const auto& [attribute, value] : source.Properties()) {
    // Cloned because each note releases its own values; a shared one would be released twice.
    // Entries can be null after DeleteValues, and those are passed over.
    if (value != nullptr) Set(attribute, value->Clone());
  }
  CopyPolicies(source);
  SetName(MakeNameForCopy(source.Name()));
  if (document_ != nullptr) document_->AddNode(this);
  StampCreation(*this);
  if (withLinks) CloneLinksOf(source);
}

// Looks at the source's members directly, since its getters would make empty holders in a note
// that has no sound or script. The sound is shared between the two notes, while the script is
// copied, so the copy's script is a separate object.
void Node::CopyPolicies(const Node& source) {
  const SoundPolicy* sound = source.soundPolicy_.get();
  if (sound != nullptr && sound->HasSound()) GetSoundPolicy()->SetSound(sound->SharedSound());
  const ScriptingPolicy* scripting = source.scriptingPolicy_.get();
  if (scripting != nullptr && scripting->HasScript()) {
    GetScriptingPolicy()->SetScript(
        std::make_unique<CAppleScript>(*scripting->GetScript(), CAppleScript::kNoteMode));
  }
}

// Needs the copy to have its document, whose manager takes ownership of each cloned link. Without
// a document or a manager no link is copied.
void Node::CloneLinksOf(const Node& source) {
  LinkManager* links = document_ != nullptr ? document_->Links() : nullptr;
  if (links == nullptr) return;
  for (Link* link : links->ListLinksFrom(&source, true).OmitPrototypes()) {
    std::unique_ptr<Link> copy = link->Clone(this);
    ThrowIfNil(copy.get(), "a link of the note could not be copied");
    // Placed while it still starts at the original, whose links are told to
    // change, and then moved to this note.
    links->Add(std::move(copy))->SetSource(this);
  }
}

// Links go while the document is still at hand to find its manager, and the document forgets the
// note before the note leaves the tree.
Node::~Node() {
  Hide(true);
  // Son() is asked afresh on each turn, because unhooking the eldest child makes its brother the
  // eldest. Each child's destructor clears its own subtree the same way.
  while (Node* child = Son()) {
    child->Unhook();
    delete child;
  }
  DestroyLinks();
  DeleteValues();
  if (document_ != nullptr) document_->RemoveNode(this);
  NoteWatch::Gone(this);
  Unhook();
}

void Node::DestroyLinks() {
  LinkManager* links = document_ != nullptr ? document_->Links() : nullptr;
  if (links == nullptr) return;
  // The flag includes hidden links, which matters because the destructor has hidden the note by
  // now.
  for (Link* link : links->ListLinks(this, true)) links->Delete(link);
}

void Node::DeleteValues() {
  for (auto& entry : properties_) {
    Value::Release(entry.second);
    // Cleared so that a later lookup finds no value instead of one already released.
    entry.second = nullptr;
  }
}

// Identity and equality.

const NodeID& Node::GetID() const {
  return id_;
}

void Node::SetID(std::uint64_t number, const std::string& creator) {
  SetID(NodeID(number, creator));
}

void Node::SetID(const NodeID& id) {
  // Takes over the number and the creator and tells the document nothing; a reader therefore sets
  // the identity before registering the note.
  id_ = NodeID(id.GetID(), id.GetCreator());
}

std::string Node::Creator() const {
  return id_.GetCreator();
}

const std::string& Node::GetQuennscapeCreator() const {
  return id_.GetCreator();
}

std::uint64_t Node::GetQuennscapeID() const {
  return id_.GetID();
}

bool Node::equal(const Node& other) const {
  // A hidden note is not equal even to itself, so code that must recognise a note taken out of its
  // document has to compare pointers.
  if (IsHidden() || other.IsHidden()) return false;
  return id_.Equal(other.GetID());
}

bool Node::equal(std::uint64_t number, const std::string& creator) const {
  return !IsHidden() && id_.Equal(number, creator);
}

bool Node::equal(std::uint64_t number, const unsigned char* creator) const {
  return !IsHidden() && id_.Equal(number, creator);
}

bool Node::operator==(const Node& other) const {
  return equal(other);
}

void Node::AdoptHypertext(Hypertext* document) {
  document_ = document;
  // Without a document the old identity stays, as there is nothing to be unique in.
  if (document != nullptr) id_.MakeUnique(document);
}

// Hiding and link repair keep their state here.

void Node::MarkHidden(bool hidden) {
  hidden_ = hidden;
}

void Node::LinksNeedToBeRestored(bool restore) {
  linksNeedRestoring_ = restore;
}

bool Node::LinksNeedRestoring() const {
  return linksNeedRestoring_;
}

// Tree walks.

int Node::SiblingOrder() const {
  return 1 + CountElderSiblings();
}

bool Node::IsContainer() const {
  for (const Node* child = Son(); child != nullptr; child = child->Brother()) {
    if (!child->IsAdornment()) return true;
  }
  return false;
}

NodeVector Node::Children() const {
  NodeVector adornments;
  for (Node* child = Son(); child != nullptr; child = child->Brother()) {
    if (child->IsAdornment()) adornments.push_back(child);
  }
  return adornments;
}

NodeVector Node::Siblings() const {
  const Node* parent = Father();
  return parent != nullptr ? parent->Children() : NodeVector();
}

Node* Node::begin() const {
  // Starts at the document's root whichever note is asked, not at this note.
  return document_ != nullptr ? document_->Root() : nullptr;
}

Node* Node::end() const {
  return nullptr;
}

Node* Node::operator++() {
  // Changes nothing in the note: the caller must assign the answer, as in note = ++*note, to
  // advance. The postfix form gives the successor too, not the note it was called on.
  return Next();
}

Node* Node::operator++(int) {
  return Next();
}

// Document services.

Hypertext* Node::GetHypertext() const {
  return document_;
}

void Node::UpdateAgentsNow() {
  if (Hypertext* document = GetHypertext()) document->UpdateAgentsNow();
}

void Node::ValidateHypertext() const {
  if (document_ != nullptr) document_->Validate();
}

bool Node::CanEdit() const {
  const Hypertext* document = GetHypertext();
  return document != nullptr && document->CanEdit();
}

void Node::PostAction(std::unique_ptr<LAction>&& action) {
  Hypertext* document = GetHypertext();
  // Tested before the action is moved, so a failure leaves it with the caller.
  ThrowIfNot(document != nullptr, "the note has no document to post to");
  document->PostAction(std::move(action));
}

const DocumentPrefs* Node::GetPreferences() const {
  const Hypertext* document = GetHypertext();
  return document != nullptr ? &document->GetPreferences() : nullptr;
}

// Text and policies.

Content& Node::GetContent() {
  return *content_;
}

const Content& Node::GetContent() const {
  return *content_;
}

SoundPolicy* Node::GetSoundPolicy() const {
  // Writes the mutable member although the method is const, so two threads must not ask the same
  // note at once.
  if (soundPolicy_ == nullptr) {
    soundPolicy_ = std::make_unique<SoundPolicy>(const_cast<Node*>(this));
  }
  return soundPolicy_.get();
}

void Node::SetSoundPolicy(SoundPolicy* policy) {
  // Takes ownership of the policy. Handing back the one already held does nothing; resetting to
  // the same pointer would delete the object being kept. Null drops the holder, and the next
  // GetSoundPolicy makes a new one.
  if (policy != soundPolicy_.get()) soundPolicy_.reset(policy);
}

ScriptingPolicy* Node::GetScriptingPolicy() const {
  if (scriptingPolicy_ == nullptr) {
    scriptingPolicy_ = std::make_unique<ScriptingPolicy>(const_cast<Node*>(this));
  }
  return scriptingPolicy_.get();
}

void Node::SetScriptingPolicy(ScriptingPolicy* policy) {
  // The same ownership rule as for the sound policy.
  if (policy != scriptingPolicy_.get()) scriptingPolicy_.reset(policy);
}

const Bytes* Node::KeptScript() const {
  return scriptingPolicy_ != nullptr ? scriptingPolicy_->GetScript() : nullptr;
}

// Bookkeeping of the document and its reader.

void Node::RequestPrototype(const std::string& name) {
  prototypeRequest_ = name;
}

std::string Node::GetPrototypeRequest() const {
  return prototypeRequest_;
}

void Node::SetOutlineOrder(std::uint32_t order) {
  outlineOrder_ = order;
}

std::uint32_t Node::GetOutlineOrder() const {
  return outlineOrder_;
}

void Node::NeedsUpdate(bool needed) {
  needsUpdate_ = needed;
}

bool Node::NeedsUpdate() const {
  return needsUpdate_;
}

// The neutral answers of the hooks.

std::string Node::XMLKind() const {
  return "item";
}

std::string Node::ToXML() {
  return {};
}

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

Node::Sorted Node::SortNow() {
  return Sorted::kNot;
}

bool Node::Do(NodeVector& changed, bool always) {
  return false;
}

bool Node::HasBeenDone() const {
  // A plain note has no work of its own in Do, so it counts as done.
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

std::unique_ptr<Picture> Node::GetPicture() const {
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

Node* Node::GetOriginal() {
  // Callers can ask any plain note for its original without testing for an alias first.
  return this;
}

const Node* Node::GetOriginal() const {
  return this;
}

bool Node::AcceptsDrop(Node* dropped) const {
  return true;
}

bool Node::AcceptsDrop(const NodeVector& dropped) const {
  for (Node* note : dropped) {
    // Goes through the virtual test for a single note, so a kind that refines that one refines
    // this too. The first refusal settles the answer.
    if (!AcceptsDrop(note)) return false;
  }
  return true;
}

bool Node::IsAgent() const {
  return false;
}

// Ignored here: the getter below keeps answering false whatever was set.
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

bool Node::CanBeExported() const {
  // Asks the virtual IsExportable, so a kind that overrides that alone changes both answers.
  return IsExportable();
}

void Node::Cleanup() {}

void Node::SetPrototypeCache(const Link* link) {}

void Node::ClearPrototypeCache() {}

void Node::PrototypeLinkMoved(const Link* link) {}

void Node::UpdateFromNetwork(bool force) {}

void Node::Index() {}

void Node::BuildProfile() {}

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

ChangeHolder* Node::GetChangeHolder() const {
  // Asks the virtual GetHypertext, so a kind that finds its document elsewhere need not override
  // this as well.
  return GetHypertext();
}
