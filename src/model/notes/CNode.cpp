#include "model/notes/CNode.h"

#include <algorithm>
#include <memory>
#include <optional>
#include <unordered_set>
#include <vector>
#include <boost/regex/pattern_except.hpp>

#include "foundation/files/ColonPath.h"
#include "foundation/core/Failure.h"
#include "foundation/files/SFile.h"
#include "foundation/text/UnicodeString.h"
#include "model/agents/ActingFor.h"
#include "model/agents/Action.h"
#include "model/notes/AliasNode.h"
#include "model/notes/NoteSettings.h"
#include "model/notes/NoteWatch.h"
#include "model/attributes/Attribute.h"
#include "model/notes/PrototypeEdits.h"
#include "model/attributes/AttributeValueComparator.h"
#include "model/content/Content.h"
#include "model/seams/DocumentServices.h"
#include "model/document/Hypertext.h"
#include "model/links/Link.h"
#include "model/links/LinkManager.h"
#include "model/links/LinkRecord.h"
#include "model/values/LogicalResult.h"
#include "model/notes/OutlineOrderComparator.h"
#include "model/records/QnsCellStruct.h"
#include "model/document/StInscribeAllViews.h"
#include "model/values/Value.h"

namespace {

// A level of copied prototype children takes no further child past this count.
constexpr int kMostCopies = 250;
// The space between an adornment and a note moved off it.
constexpr double kGap = 0.5;
// Each further note moved off in one pass lands this much further on.
constexpr double kStep = 0.1;

// The document's current adornment while an adornment's query or action runs.
class CurrentAdornment {
 public:
  CurrentAdornment(Hypertext* document, Node* adornment) : document_(document) {
    if (document_ != nullptr) document_->CurrentAdornment(adornment);
  }
  CurrentAdornment(const CurrentAdornment&) = delete;
  CurrentAdornment& operator=(const CurrentAdornment&) = delete;
  ~CurrentAdornment() {
    if (document_ != nullptr) document_->CurrentAdornment(nullptr);
  }

 private:
  Hypertext* document_;
};

// Runs the owner's action attribute on the note. The attribute's value compiles
// its text once and keeps the action until the text changes; the run holds a
// share of it, so an action that rewrites its own text finishes safely. Text
// that does not compile does nothing. An edit that watches the owner hears
// what the action changes.
void RunAction(const Node& owner, const std::string& name, Node* note) {
  if (owner.GetString(name).empty()) return;
  Action* action = owner.GetAction(name);
  if (action == nullptr) return;
  const std::shared_ptr<Action> running = action->weak_from_this().lock();
  const NoteWatch::Scope watched(NoteWatch::Over(&owner));
  const ActingFor acting(&owner);
  action->Apply(note, {});
}

// The part of a colon path from its second-to-last colon (":Folder:File"), or the
// whole text when it has fewer than two colons.
std::string LastTwoParts(const std::string& text) {
  const std::size_t last = text.rfind(':');
  if (last == std::string::npos || last == 0) return text;
  const std::size_t before = text.rfind(':', last - 1);
  return before == std::string::npos ? text : text.substr(before);
}

// The start-up of a note made in a container: the document gives it its initial
// values, then the container's "OnAdd" and its adornments' run on it.
std::unique_ptr<CNode> Started(std::unique_ptr<CNode> note, Node* container) {
  note->Initialize();
  note->OnAddAction(container);
  note->AdornmentActions();
  return note;
}

}  // namespace

// ---- Construction and identity ----

std::unique_ptr<CNode> CNode::Create(Hypertext* document) {
  auto note = std::make_unique<CNode>(document);
  note->Initialize();
  return note;
}

std::unique_ptr<CNode> CNode::Create(Hypertext* document, const QnsCellStruct* record) {
  auto note = std::make_unique<CNode>(document, record);
  Node* container = note->Father();
  return Started(std::move(note), container);
}

CNode* CNode::Create(const char* name, Node* parent, Node* after, double x, double y, bool start) {
  auto note = std::make_unique<CNode>(name, parent, after, x, y);
  // The parent owns the note from its construction on.
  return start ? Started(std::move(note), parent).release() : note.release();
}

// The settings come after the document's initial values, so that they hold,
// and before the container's "OnAdd", which may change them.
CNode* CNode::Create(const NoteSettings& settings, Node* parent, Node* after, double x, double y) {
  auto note = std::make_unique<CNode>("", parent, after, x, y);
  note->Initialize();
  settings.Set(note.get());
  note->OnAddAction(parent);
  note->AdornmentActions();
  // The parent owns the note from its construction on.
  return note.release();
}

std::unique_ptr<CNode> CNode::Create(const Node& source, bool withLinks) {
  auto note = std::make_unique<CNode>(source, withLinks);
  Node* container = note->Father();
  return Started(std::move(note), container);
}

CNode* CNode::CreateForLoading(Node* parent, Node* after) {
  return new CNode(parent, after, Loading{});
}

CNode::CNode(Hypertext* document) : Node(document) {
  Start();
}

CNode::CNode(const char* name, Node* parent, Node* after, double x, double y)
    : Node(name, parent, after, x, y) {
  Start();
}

// The Node constructor already took the record's identity.
CNode::CNode(Hypertext* document, const QnsCellStruct* record) : Node(document, record) {
  Start();
}

CNode::CNode(const Node& source, bool withLinks) : Node(source, withLinks) {
  Start();
  // A copy holds its original's words from the start.
  Index();
}

CNode::CNode(Node* parent, Node* after, Loading)
    : Node(parent, after, Loading{}), identityPending_(true) {
  lynx_ = MakeLynx();
}

CNode::CNode(const CNode& source)
    : Node(source, true),
      hiddenAliases_(source.hiddenAliases_),
      aliases_(source.aliases_),
      prototypeLink_(source.prototypeLink_),
      lynx_(MakeLynx()),
      indexing_(source.indexing_) {
  prototypeSource_ = source.prototypeSource_;
  prototypeLinkValid_ = source.prototypeLinkValid_;
}

CNode::~CNode() {
  // Its words leave the document's profile even when the note cannot be hidden.
  if (Hypertext* document = GetHypertext()) {
    document->WithdrawLynx(this);
    document->ForgetProfile(this);
  }
  Hide(true);
  EndAliases();
  DestroyLinks();
}

void CNode::Start() {
  lynx_ = MakeLynx();
  const NodeID id = GetID();
  CNode::SetID(id);
}

std::unique_ptr<Node> CNode::Clone(bool withLinks) const {
  return Create(*this, withLinks);
}

void CNode::SetID(const NodeID& id) {
  Hypertext* document = GetHypertext();
  if (document != nullptr) document->RemoveNode(this);
  Node::SetID(id);
  WriteIdentity();
  if (document != nullptr) document->AddNode(this);
}

std::uint64_t CNode::LoadedNumber() {
  return HasOwnValue("ID") ? GetUnsignedLong("ID") : LoadingIdentity().GetID();
}

std::string CNode::LoadedCreator() {
  return HasOwnValue("Creator") ? GetString("Creator") : LoadingIdentity().GetCreator();
}

const NodeID& CNode::LoadingIdentity() {
  if (identityPending_) Node::SetID(NodeID(GetHypertext()));
  identityPending_ = false;
  return GetID();
}

void CNode::Register(const std::optional<NodeID>& identity) {
  if (identity) {
    Node::SetID(*identity);
    identityPending_ = false;
    WriteIdentity();
  } else {
    LoadingIdentity();
    WriteIdentity(true);
  }
  if (Hypertext* document = GetHypertext()) document->AddNode(this);
}

void CNode::WriteIdentity(bool whereMissing) {
  // An alias writes these on itself rather than on its original.
  const bool forwarding = CanForward();
  CanForward(false);
  if (!whereMissing || !HasOwnValue("ID")) SetUnsigned("ID", GetID().GetID());
  if (!whereMissing || !HasOwnValue("Creator")) Set("Creator", GetID().GetCreator());
  CanForward(forwarding);
}

bool CNode::HasOwnValue(const std::string& name) const {
  return DoGetImmediate(GetAttribute(name)) != nullptr;
}

void CNode::SetID(std::uint64_t number, const std::string& creator) {
  SetID(NodeID(number, creator));
}

// ---- Prototypes ----

const Link* CNode::CachedPrototype() const {
  return prototypeLinkValid_ ? prototypeLink_ : nullptr;
}

void CNode::SetPrototypeCache(const Link* link) {
  PrototypeEdits::Add();
  prototypeLink_ = link;
  prototypeSource_ = link != nullptr ? link->SourceNode() : nullptr;
  prototypeLinkValid_ = link != nullptr;
}

void CNode::ClearPrototypeCache() {
  SetPrototypeCache(nullptr);
}

void CNode::PrototypeLinkMoved(const Link* link) {
  if (!prototypeLinkValid_ || link != prototypeLink_) return;
  PrototypeEdits::Add();
  prototypeSource_ = link->SourceNode();
}

Node* CNode::GetPrototype() const {
  return KeptPrototype();
}

bool CNode::CanBePrototype(Node* candidate) const {
  std::unordered_set<const Node*> met{this};
  for (const Node* step = candidate; step != nullptr; step = step->GetPrototype()) {
    if (!met.insert(step).second) return false;
  }
  return true;
}

void CNode::SetPrototype(Node* prototype, bool copyChildren) {
  Node* old = GetPrototype();
  Hypertext* document = GetHypertext();
  if (prototype == old || !CanBePrototype(prototype) || document == nullptr) return;
  // Pending edits in the views are written first; the views catch up at the end.
  StInscribeAllViews inscribing(document->GetDocument());
  RemovePrototype();
  if (prototype != nullptr) {
    LinkRecord record;
    record.source = prototype;
    record.dest = this;
    record.name = "prototype";
    // The document sets this note's prototype cache as it adds the link.
    document->Links()->Add(document->CreateLink(record));
  }
  if (copyChildren) ClonePrototypeChildren(prototype);
  InheritTextFromPrototype(prototype, old);
  Changed(GetAttribute("Prototype"));
}

// Every prototype link into the note goes, also one from a hidden prototype,
// which GetPrototype does not answer: a note keeps at most one.
void CNode::RemovePrototype() {
  Hypertext* document = GetHypertext();
  LinkManager* links = document != nullptr ? document->Links() : nullptr;
  if (links == nullptr) return;
  for (Link* link : links->ListLinksTo(this, true)) {
    // Deleting a link tells the document, which clears the cache.
    if (link->IsPrototype()) links->Delete(link);
  }
}

void CNode::InheritTextFromPrototype(const Node* newPrototype, const Node* oldPrototype) {
  if (newPrototype == nullptr) return;
  const bool showsInheritedText =
      oldPrototype != nullptr ? GetText() == oldPrototype->GetText() : !HasText();
  if (showsInheritedText) GetContent() = newPrototype->GetContent();
}

void CNode::ClonePrototypeChildren(const Node* prototype) {
  if (prototype == nullptr || !prototype->HasChildren()) return;
  if (!prototype->GetBoolean("PrototypeBequeathsChildren")) return;
  // Made by a rule, an action or an agent, they are its notes.
  if (!ActingFor::MayMakeIn(nullptr, this)) return;
  if (!CanReceiveChildren() || prototype->IsAgent() || IsDescendedFrom(prototype) ||
      GetOriginal()->IsDescendedFrom(prototype) || HasChildren()) {
    return;
  }
  CloneDescendants(prototype, this);
}

int CNode::CloneDescendants(const Node* from, Node* into) {
  if (from == nullptr || into == nullptr || !from->HasChildren()) return 0;
  Hypertext* document = into->GetHypertext();
  int made = 0;
  for (Node* child = from->Son(); child != nullptr && made <= kMostCopies;
       child = child->Brother()) {
    std::unique_ptr<Node> copy = child->Clone(false);
    copy->SetPrototype(child->GetPrototype(), false);
    copy->SetBoolean("IsPrototype", false);
    // A copy does not keep a prototype's disabled rule or display expression.
    if (document != nullptr) {
      copy->Set("RuleDisabled", document->GetDefaultValueOf("RuleDisabled"));
      copy->Set("DisplayExpressionDisabled",
                document->GetDefaultValueOf("DisplayExpressionDisabled"));
    }
    copy->SetName(child->Name());
    copy->DoMoveTo(into, into->YoungestSon());
    Node* placed = copy.release();
    placed->SetDouble("Xpos", child->GetDouble("Xpos"));
    placed->SetDouble("Ypos", child->GetDouble("Ypos"));
    made += 1 + CloneDescendants(child, placed);
  }
  return made;
}

// ---- Setting values ----

void CNode::Set(const Attribute* attribute, OwnedValue value) {
  if (attribute == nullptr) throw Failure::Code(kNilPointer, "setting a value needs an attribute");
  NoteWatch::Changing(*this);
  attribute->Set(this, std::move(value));
  if (attribute->GetType() == Value::kText && attribute->IsUserAttribute()) Index();
}

void CNode::Set(const Attribute* attribute, const std::string& text) {
  if (attribute == nullptr || !attribute->IsValid()) return;
  if (attribute->GetType() == Value::kFile) {
    SetFileValue(attribute, text);
  } else {
    Set(attribute, Value::Create(attribute->GetType(), text));
  }
}

void CNode::Set(const std::string& name, OwnedValue value) {
  const Attribute* attribute = GetAttribute(name);
  if (attribute == nullptr || !attribute->IsValid()) return;
  Set(attribute, std::move(value));
}

void CNode::Set(const std::string& name, const std::string& text) {
  if (const Attribute* attribute = GetAttribute(name)) Set(attribute, text);
}

void CNode::SetFileValue(const Attribute* attribute, const std::string& text) {
  const Value* fallback = attribute->GetDefaultValue(this);
  SFile folder;
  if (fallback == nullptr || !fallback->AsFile(folder)) {
    Set(attribute, Value::Create(Value::kFile, UnicodeString(text, true)));
    return;
  }
  const SFile named = SFile::Inside(folder, text.substr(text.rfind(':') + 1));
  if (named.Exists()) {
    Set(attribute, Value::ForFile(named));
    return;
  }
  const Hypertext* document = GetHypertext();
  const SFile documentFile = document != nullptr ? document->GetFile() : SFile::NoFile();
  std::optional<std::filesystem::path> resolved;
  if (documentFile.IsValid()) {
    resolved = ColonPath::Resolve(LastTwoParts(text), documentFile.Parent().GetSpecifier());
  }
  if (resolved && SFile::At(*resolved).Exists()) {
    Set(attribute, Value::ForFile(SFile::At(*resolved)));
  } else {
    Set(attribute, Value::Create(Value::kFile, text));
  }
}

// ---- Rules and actions ----

void CNode::RunRule() {
  if (!GetBoolean("RuleDisabled")) RunAction(*this, "Rule", this);
}

void CNode::OnAddAction(Node* container) {
  if (container != nullptr)
    RunAction(*container, "OnAdd", this);
}

bool CNode::AboutToMove(Node* parent, Node* after, double x, double y) {
  return true;
}

bool CNode::JustMoved(bool changedParent) {
  if (changedParent) OnAddAction(Father());
  AdornmentActions();
  return true;
}

void CNode::AdornmentActions() {
  if (Father() == nullptr) return;
  for (Node* adornment : OnAdornments()) {
    CurrentAdornment current(GetHypertext(), adornment);
    OnAddAction(adornment);
  }
}

void CNode::PutOnAdornment(Node* adornment) {
  if (adornment == nullptr || OnAdornment(adornment)) return;
  double x = 0, y = 0;
  adornment->GetPosition(x, y);
  SetPosition(x, y);
  CurrentAdornment current(GetHypertext(), adornment);
  OnAddAction(adornment);
}

void CNode::MoveOffAdornment(Node* adornment, int index) {
  if (!OnAdornment(adornment)) return;
  double x = 0, y = 0;
  adornment->GetPosition(x, y);
  x += adornment->GetDouble("Width") + kGap + index * kStep;
  y += index * kStep;
  if (index != 0) {
    SetDouble("Xpos", x);
    SetDouble("Ypos", y);
  } else {
    SetPosition(x, y);
  }
  const NodeVector stillOn = OnAdornments();
  if (!stillOn.empty()) MoveOffAdornment(stillOn[0], 0);
}

bool CNode::Do(NodeVector& changed, bool always) {
  if (!HasChildren()) return false;
  const NodeVector smart = SmartAdornments();
  if (smart.empty()) return false;
  std::vector<Node*> candidates;
  for (Node* child = Son(); child != nullptr; child = child->Brother()) {
    if (!child->IsAdornment() && !child->IsSeparator() && !child->IsLocked()) {
      candidates.push_back(child);
    }
  }
  int movedOff = 0;
  for (Node* candidate : candidates) {
    for (Node* adornment : smart) {
      CurrentAdornment current(GetHypertext(), adornment);
      const std::string query = adornment->GetString("AgentQuery");
      if (query.empty()) continue;
      bool matches = false;
      try {
        const bool caseSensitive = adornment->GetBoolean("AgentCaseSensitive");
        matches = !LogicalResult(Action::Evaluate(candidate, query, caseSensitive)).IsFalse();
      } catch (const Failure&) {
        // A query that fails matches nothing.
      } catch (const boost::regex_error&) {
      }
      if (matches) {
        candidate->PutOnAdornment(adornment);
        break;
      }
      candidate->MoveOffAdornment(adornment, movedOff++);
    }
  }
  for (Node* adornment : smart) adornment->Cleanup();
  return false;
}

void CNode::Initialize() {
  if (Hypertext* document = GetHypertext()) document->NewlyCreated(this);
}

Node::Sorted CNode::SortNow() {
  // Asked of every note after each change: fewer than two sons without counting them.
  if (Son() == nullptr || Son()->Brother() == nullptr) return Sorted::kNot;
  const std::unique_ptr<AttributeValueComparator> order =
      AttributeValueComparator::ForChildrenOf(*this);
  if (order == nullptr) return Sorted::kNot;
  return order->SortChildren(this) ? Sorted::kReordered : Sorted::kInOrder;
}

// ---- Aliases ----

void CNode::AddAlias(Node* alias) {
  if (std::find(aliases_.begin(), aliases_.end(), alias) == aliases_.end()) {
    aliases_.push_back(alias);
  }
}

void CNode::RemoveAlias(Node* alias) {
  aliases_.Remove(alias);
}

void CNode::HidingAlias(Node* alias, bool hiding) {
  if (hiding) {
    RemoveAlias(alias);
    hiddenAliases_.push_back(alias);
  } else {
    AddAlias(alias);
    hiddenAliases_.Remove(alias);
    hiddenWithNote_.Remove(alias);
  }
}

void CNode::DeletingAlias(Node* alias) {
  aliases_.Remove(alias);
  hiddenAliases_.Remove(alias);
  standingAliases_.Remove(alias);
  hiddenWithNote_.Remove(alias);
}

NodeVector CNode::Aliases() const {
  return aliases_;
}

void CNode::DoHide(bool hide) {
  if (hide == IsHidden()) return;
  if (IsAlias()) {
    Node::DoHide(hide);
    return;
  }
  if (hide) {
    std::vector<Node*> hiding(aliases_.begin(), aliases_.end());
    OutlineOrderComparator().Sort(hiding);
    // Each alias tells this note as it hides, moving itself to the hidden list.
    for (Node* alias : hiding) alias->Hide(true);
    for (Node* alias : hiding) hiddenWithNote_.push_back(alias);
    Node::DoHide(true);
    return;
  }
  Node::DoHide(false);
  Hypertext* document = GetHypertext();
  const NodeVector hidden = hiddenAliases_;
  for (Node* alias : hidden) {
    if (alias != nullptr && document != nullptr && document->HasNode(alias)) alias->Hide(false);
  }
}

// ---- Alias lifetime ----

void CNode::AliasMade(Node* alias) {
  if (std::find(standingAliases_.begin(), standingAliases_.end(), alias) ==
      standingAliases_.end()) {
    standingAliases_.push_back(alias);
  }
}

void CNode::ForgetAliases() {
  aliases_.clear();
  hiddenAliases_.clear();
}

// An alias in a tree goes with the tree's note; a hidden one out of every tree
// belongs to whoever hid it: to this note when it was hidden with it, else to
// the edit that hid it, which keeps it as an alias of nothing.
void CNode::EndAliases() {
  const NodeVector standing = standingAliases_;
  for (Node* alias : standing) {
    const bool owned =
        alias->Father() != nullptr ||
        std::find(hiddenWithNote_.begin(), hiddenWithNote_.end(), alias) != hiddenWithNote_.end();
    if (owned) {
      alias->Unhook();
      // The alias forgets itself here as it goes.
      delete alias;
    } else if (auto* loose = dynamic_cast<AliasNode*>(alias)) {
      DeletingAlias(alias);
      loose->LoseOriginal();
    }
  }
}
