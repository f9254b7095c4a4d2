/*
 * Ties a document's notes, links, attributes and history together in one model. Notes enter
 * through AddNode and leave through RemoveNode, which keep the list of all notes, the lookup
 * index, the header's cell count and, once KeepLynx has run, the document-wide word profile in
 * step. Views, agents and the modified state are passed on to the DocumentServices object, which
 * may be absent: calls that go through RequireDocument then fail, while others do nothing or
 * answer a default. The destructor drops that object before the notes, so notes unregistering late
 * no longer reach it.
 */
#include "model/document/Hypertext.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "foundation/core/Failure.h"
#include "foundation/seams/Questions.h"
#include "foundation/seams/Warn.h"
#include "foundation/files/SFile.h"
#include "foundation/changes/StChanges.h"
#include "model/agents/AgentManager.h"
#include "model/attributes/Attribute.h"
#include "model/attributes/AttributeBundle.h"
#include "model/seams/DocumentPrefs.h"
#include "model/seams/DocumentServices.h"
#include "model/seams/EditingActions.h"
#include "model/notes/HTPath.h"
#include "model/notes/History.h"
#include "model/links/LinkManager.h"
#include "model/profiles/Lynx.h"
#include "model/profiles/LynxProfiles.h"
#include "model/document/MacroList.h"
#include "model/notes/Node.h"
#include "model/notes/NoteWatch.h"
#include "model/attributes/Props.h"
#include "model/records/QnsLink.h"
#include "model/records/QuennscapeColor.h"
#include "model/records/QuennscapeColorAttribute.h"
#include "model/records/QuennscapeColorAttributes.h"
#include "model/records/QuennscapeSelectionPolicy.h"
#include "model/document/ShownNames.h"
#include "model/document/Stamp.h"
#include "model/values/Value.h"

namespace {
constexpr const char* kSystem = "System";

// Only the program's own engine makes profiles that are Lynx counts; another
// engine's profiles are handles of its own, which the document cannot count.
bool ProfilesAreCounts() {
  return dynamic_cast<LynxProfiles*>(WordProfiles::Installed()) != nullptr;
}
constexpr const char* kQuennscape = "Quennscape";
constexpr const char* kUser = "User";

// "AskToDelete": 1 never ask, 2 ask for notes with children, 3 always ask.
constexpr long kAskAlways = 3;
constexpr long kAskForContainers = 2;

// A name cut before its last "."; whole without one.
std::string WithoutExtension(const std::string& name) {
  // "a.b.xml" becomes "a.b"; ".xml" becomes empty, which UpdateRootName ignores.
  const std::size_t dot = name.rfind('.');
  return dot == std::string::npos ? name : name.substr(0, dot);
}
}  // namespace

Hypertext::Hypertext(DocumentServices* document) : Hypertext(SFile(), document) {
  // Lasts to the end of the constructor, so it covers both the making and the naming of the root.
  StIgnoreChanges ignoring(this);
  root_ = Node::Create(this);
  UpdateRootName();
}

// Makes no root: until SetRoot supplies one, FirstNode answers null and UpdateRootName changes
// nothing.
Hypertext::Hypertext(const SFile& file, DocumentServices* document)
    : document_(document),
      file_(std::make_unique<SFile>(file)),
      links_(std::make_shared<LinkManager>(this)),
      attributes_(std::make_shared<Props>()),
      history_(std::make_shared<History>()),
      colorAttributes_(std::make_shared<QuennscapeColorAttributes>()),
      macros_(std::make_shared<MacroList>()),
      selection_(std::make_unique<QuennscapeSelectionPolicy>(this)) {
  // Runs in the body because it fills both attributes_ and colorAttributes_, which must exist by
  // then.
  InitializeProperties();
}

// Nothing is delivered while the tree goes, and the document, which is going
// too, hears nothing of it; the notes unregister themselves. The links and the
// list of all notes are emptied first, so that closing grows in step with the
// document: otherwise each note going looks for its links among all the links
// and is searched for and erased in the list of all notes. Their storage goes
// before the notes do: a large block freed after the notes' many small ones
// makes the allocator sweep and merge every one of them.
Hypertext::~Hypertext() {
  ReleaseChanges();
  // Must be set before document_ is cleared: CanEdit tests it first, and would otherwise fail in
  // RequireDocument when a departing note asks.
  destroying_ = true;
  // The titles are reached through the document, so they are cleared while the pointer is still
  // there.
  if (ShownNames* titles = document_ != nullptr ? document_->Titles() : nullptr) titles->Clear();
  document_ = nullptr;
  links_->Discard();
  // Nor is the word profile kept in step with notes that all go.
  lynx_.reset();
  // Assigning a new set gives up the old storage as well, where clear() may keep the buckets.
  lynxCounted_ = std::unordered_set<const Node*>();
  profileBacklog_ = ProfileBacklog();
  allNotes_ = OrderedNotes();
  // The notes all go: none need be taken out of the index one at a time.
  index_.Clear();
  // The notes go here, in the body, while the history, attributes and index are still alive:
  // RemoveNode uses the history and the index for each note that unregisters.
  root_.reset();
  selection_.reset();
  file_.reset();
}

// CountLynx skips only the note that is the root at that moment, so a note registered before it
// becomes the root may already be counted and has to be taken out.
void Hypertext::SetRoot(std::unique_ptr<Node> root) {
  // The root's words are no note's.
  if (root != nullptr) WithdrawLynx(root.get());
  root_ = std::move(root);
}

Node* Hypertext::FirstNode() const {
  Node* root = Root();
  return root != nullptr ? root->Son() : nullptr;
}

void Hypertext::UpdateRootName() {
  const std::string name = WithoutExtension(file_->UnicodeName());
  if (!name.empty() && Root() != nullptr) Root()->SetName(name);
}

void Hypertext::BeUntitled() {
  DocumentServices& document = RequireDocument();
  const std::string untitled = document.UntitledDocumentName();
  // The folder stays and only the name changes. The extension is appended as it comes, so it must
  // bring its own dot; the root gets the name without it.
  file_ = std::make_unique<SFile>(
      SFile::At(file_->GetSpecifier().parent_path() / (untitled + document.Extension())));
  if (Root() != nullptr) Root()->SetName(untitled);
}

SFile Hypertext::GetFile() const {
  return *file_;
}

void Hypertext::SetFile(std::unique_ptr<SFile> file) {
  // Null keeps the present file, since GetFile and GetSpecifier use file_ without a check. Unlike
  // SetSpecifier, this does not rename the root.
  if (file != nullptr) file_ = std::move(file);
}

void Hypertext::SetSpecifier(const std::filesystem::path& location) {
  file_ = std::make_unique<SFile>(SFile::At(location));
  UpdateRootName();
}

std::filesystem::path Hypertext::GetSpecifier() const {
  return file_->GetSpecifier();
}

void Hypertext::AddNode(Node* note) {
  ThrowIfNot(note != nullptr, "registering no note");
  // A note is listed once: the list is searched only for notes it holds.
  if (!index_.Add(note)) return;
  allNotes_.Add(note);
  // Comes after the index has taken the note, because CountLynx passes over notes that HasNode
  // does not know.
  CountLynx(note);
  header_.SetCellCount(CellCount());
}

void Hypertext::RemoveNode(Node* note) {
  ThrowIfNot(note != nullptr, "forgetting no note");
  AboutToDelete(note);
  // The note's own profile is needed to take its words out of the total, so this runs while the
  // note is still whole.
  WithdrawLynx(note);
  allNotes_.Remove(note);
  index_.Remove(note);
  history_->Remove(note);
  if (Changes() != nullptr) Changes()->Remove(note);
  if (document_ != nullptr) {
    document_->AgentList().erase(note);
    document_->RemoveFromRules(note);
    if (ShownNames* titles = document_->Titles()) titles->Forget(note);
  }
  header_.SetCellCount(CellCount());
}

bool Hypertext::HasNode(const Node* note) const {
  return note != nullptr && index_.Has(note);
}

std::size_t Hypertext::HiddenCellCount() const {
  return std::size_t(std::count_if(allNotes_.begin(), allNotes_.end(),
                                   [](Node* note) { return note->IsHidden(); }));
}

std::unique_ptr<Node> Hypertext::MakeNode() {
  return Node::Create(this);
}

// Unlike the other two overloads, this one passes no model on: the place comes from the parent and
// the note before it.
Node* Hypertext::MakeNode(const std::string& name, Node* parent, Node* after, double x, double y) {
  return Node::Create(name.c_str(), parent, after, x, y);
}

std::unique_ptr<Node> Hypertext::MakeNode(const QnsCellStruct& record) {
  return Node::Create(this, &record);
}

void Hypertext::NewlyCreated(Node* note) {
  Attributes()->NewlyCreated(note);
}

Node* Hypertext::FindNode(std::uint64_t id) const {
  return index_.Find(id);
}

Node* Hypertext::FindNode(std::uint64_t id, const std::string& creator) const {
  return index_.Find(id, creator);
}

Node* Hypertext::FindNodeNamed(const std::string& name) {
  return index_.Find(name);
}

// Names looked up earlier may now lead to the wrong note, so the index drops its names as a whole,
// whichever note changed.
void Hypertext::Renamed(Node*) {
  index_.ForgetNames();
}

void Hypertext::SonsChanged(const Node*) {
  index_.ForgetNames();
}

// Matches are added to `found` without emptying it first; the answer counts only the matches of
// this call. The root is passed over, and a null keyword accepts notes with any keywords or none.
std::size_t Hypertext::Find(const std::string& text, const Attribute* keyword, bool caseSensitive,
                            NodeVector& found) const {
  std::size_t count = 0;
  for (Node* note : allNotes_) {
    if (note == Root()) continue;
    if (keyword != nullptr && !note->HasKeyword(keyword)) continue;
    long position = 0;
    if (!note->Find(text.c_str(), position, caseSensitive)) continue;
    found.Add(note);
    ++count;
  }
  return count;
}

NodeVector Hypertext::GetTemplateNodes() const {
  NodeVector templates;
  for (Node* note = Root(); note != nullptr; note = note->Next()) {
    if (!note->CanBePrototype() && !note->IsHidden() && !note->IsAlias() && note->IsTemplate()) {
      templates.Add(note);
    }
  }
  return templates;
}

bool Hypertext::TemplateNoteExists(const std::string& path) const {
  Node* note = HTPath(path).Get(Root());
  return note != nullptr && note->IsTemplate();
}

bool Hypertext::UsingPrototypes() const {
  for (Node* note = Root(); note != nullptr; note = note->Next()) {
    // A note that can be a prototype counts even when no other note uses it.
    if (note->GetPrototype() != nullptr || note->CanBePrototype()) return true;
  }
  return false;
}

Attribute* Hypertext::GetAttribute(const std::string& name) const {
  return Attributes()->GetAttribute(name);
}

// Values are kept in name order, so they leave their notes while the name
// changes and come back in the new name's place. A name another definition
// holds is refused, with a warning saying so: its values would be lost.
void Hypertext::RenameAttribute(Attribute* attribute, const std::string& name) {
  const std::string refusal = Attributes()->RenameRefusal(attribute, name);
  if (!refusal.empty()) return warn(refusal);
  std::vector<std::pair<Node*, const Value*>> carried;
  for (Node* note : GetAllNodes()) {
    Node::PropertyMap& values = note->Properties();
    auto entry = values.find(attribute);
    if (entry == values.end()) continue;
    // The map holds bare pointers, so erasing the entry does not free the value; `carried` holds
    // it until it is filed again below.
    carried.emplace_back(note, entry->second);
    values.erase(entry);
  }
  Attributes()->Rename(attribute, name);
  for (auto& [note, value] : carried) {
    const Value*& filed = note->Properties()[attribute];
    // A value already in the slot is released before the carried one replaces it; otherwise it
    // would leak.
    Value::Release(filed);
    filed = value;
  }
}

bool Hypertext::HasAttribute(const std::string& name) const {
  // Used without a null check: an unknown name has to come back as an attribute that is not valid,
  // never as null. Categories share the registry but do not count as attributes here.
  const Attribute* attribute = GetAttribute(name);
  return attribute->IsValid() && !attribute->IsAttributeCategory();
}

// Looked up each time: a registry that is cleared and rebuilt would leave a
// remembered definition dangling.
Attribute* Hypertext::GetNameAttribute() {
  // Every note's name is read through here: the definition is looked up again
  // only once the registry has changed.
  const Props* registry = Attributes().get();
  // Both are compared, since another registry could stand at the same generation number while the
  // remembered definition belongs to the old one.
  if (registry != nameRegistry_ || registry->Generation() != nameGeneration_) {
    nameAttribute_ = GetAttribute("Name");
    nameRegistry_ = registry;
    nameGeneration_ = registry->Generation();
  }
  return nameAttribute_;
}

std::size_t Hypertext::GetQuennscapeAttributes(AttributeBundle& bundle) const {
  const Attribute* category = GetAttribute(kQuennscape);
  if (category->IsValid()) {
    for (Attribute* member = category->Son(); member != nullptr; member = member->Brother()) {
      bundle.Add(member);
    }
  }
  // The bundle's whole size, including whatever it held before the call.
  return bundle.size();
}

void Hypertext::ForgetQuennscapeColors() {
  // Empties only the colour lookup; the registry in attributes_ is not touched here.
  colorAttributes_->clear();
}

Attribute* Hypertext::FindQuennscapeColorAttribute(const PColor& color) {
  return colorAttributes_->Find(color);
}

std::size_t Hypertext::KeywordCount() const {
  const Attribute* category = GetAttribute(kQuennscape);
  return category->IsValid() ? std::size_t(category->ChildCount()) : 0;
}

std::unique_ptr<Link> Hypertext::CreateLink(const LinkRecord& record) {
  return std::make_unique<QnsLink>(record);
}

bool Hypertext::HasLink(const Link* link) const {
  return link != nullptr && links_->Has(link);
}

std::size_t Hypertext::LinkCount() const {
  return links_->size();
}

std::size_t Hypertext::HiddenLinkCount() const {
  return links_->HiddenLinks().size();
}

Stamp Hypertext::GetStamp(const std::string& name) const {
  return Stamp();
}

MacroList Hypertext::GetMacros() const {
  return *macros_;
}

bool Hypertext::RecentlyRead(const Node* note) const {
  return history_->RecentlyRead(note, 7);
}

// A hidden note stays in the list of all notes, where HiddenCellCount finds it, but leaves the
// history, and the document is told as if it were being deleted.
void Hypertext::IsBeingHidden(Node* note) {
  history_->Remove(note);
  if (document_ != nullptr) document_->Deleting(note);
}

void Hypertext::SetSelectionPolicy(std::unique_ptr<SelectionPolicy> policy) {
  selection_ = std::move(policy);
}

const DocumentPrefs& Hypertext::GetPreferences() const {
  return document_ != nullptr ? document_->GetPreferences() : DocumentPrefs::Global();
}

// Has no global fallback, unlike GetPreferences: a model without a document gives null, which
// callers must check, as UpdateFontmap does.
DocumentPrefs* Hypertext::GetEditablePreferences() {
  return document_ != nullptr ? &document_->GetEditablePreferences() : nullptr;
}

bool Hypertext::HasAutomaticBackup() const {
  return GetPreferences().GetBoolean("AutomaticBackup");
}

void Hypertext::UpdateFontmap() {
  if (DocumentPrefs* prefs = GetEditablePreferences()) prefs->UpdateFontmap(this);
}

bool Hypertext::AskForName(std::string& name) {
  return Questions::Current().AskForName(name);
}

void Hypertext::AttemptToDelete() {
  AttemptToDelete(Selection()->GetSelectedCell());
}

void Hypertext::AttemptToDelete(Node* note) {
  if (note == nullptr || IsBusy() || !CanEdit() || !note->CanBeDeleted()) return;
  const long ask = GetPreferences().GetLong("AskToDelete");
  // With a setting of 2, a note without children goes unasked while one with children brings up
  // the question; with 3 both do, and with 1 neither.
  if (ask == kAskAlways || (ask == kAskForContainers && note->HasChildren())) {
    const Questions::Confirmation answer = Questions::Current().AskToDelete(note->Name(), 1);
    if (!answer.confirmed) return;
    // Reached only after a yes, so a cancelled question leaves the setting alone even if its box
    // was ticked.
    if (answer.dontAskAgain) RequireDocument().DontAskToDelete();
  }
  if (EditingActions* editing = EditingActions::Installed()) editing->DeleteNode(note);
}

void Hypertext::Duplicate() {
  Duplicate(Selection()->GetSelectedCell());
}

void Hypertext::Duplicate(Node* note) {
  // The copy is placed by the note's father, so the root and detached notes cannot be duplicated.
  if (note == nullptr || note->IsRoot() || note->Father() == nullptr || !CanEdit()) return;
  if (EditingActions* editing = EditingActions::Installed()) {
    editing->DuplicateNode(note, note->Father(), note);
  }
}

void Hypertext::ValidateInternal(const Node* note,
                                 std::unordered_set<const Node*>& visited) const {
  ThrowIfNot(note != nullptr);
  // An explicit stack: a long run of siblings must not exhaust the call stack.
  std::vector<const Node*> pending{note};
  while (!pending.empty()) {
    const Node* next = pending.back();
    pending.pop_back();
    // Each note may be reached once. A second arrival means a loop or a note in two places, and
    // failing here also keeps the walk finite. The set belongs to the caller, so notes from an
    // earlier call with the same set count too.
    ThrowIfNot(visited.insert(next).second);
    // The sibling is pushed before the child, so the child comes off first and the walk follows
    // outline order.
    if (const Node* sibling = next->Brother()) pending.push_back(sibling);
    if (const Node* child = next->Son()) pending.push_back(child);
  }
}

void Hypertext::CurrentAgent(Node* agent) {
  currentAgent_ = agent;
  const std::string name = agent != nullptr ? agent->DisplayName() : std::string();
  // Listeners get a pointer to a local string that is gone once this method returns, so one that
  // keeps the name must copy it. A null agent sends an empty name.
  BroadcastMessage(kAgentRunning, &name);
}

void Hypertext::UpdateAgentsNow() {
  if (document_ != nullptr) document_->UpdateAgents(true);
}

void Hypertext::EnableAgents(bool enable) {
  // A static switch: it holds for every open model, not just this one.
  AgentManager::sEnabled = enable;
}

bool Hypertext::AgentsAreEnabled() const {
  return AgentManager::sEnabled;
}

bool Hypertext::CanEdit() const {
  // The notes going with the model are not edited (hidden) on the way out.
  if (destroying_) return false;
  return RequireDocument().CanEdit();
}

std::string Hypertext::DefaultNodeName() const {
  return RequireDocument().DefaultNodeName();
}

std::string Hypertext::GetDocumentTitle() const {
  return RequireDocument().GetDocumentName();
}

void Hypertext::RedrawAllViews() {
  if (document_ != nullptr) document_->RedrawAllViews();
}

void Hypertext::UpdateAllViews() {
  if (document_ != nullptr) document_->UpdateAllViews();
}

void Hypertext::ValidateViews() {
  if (document_ != nullptr) document_->ValidateMe();
}

void Hypertext::DoDeferredLayouts() {
  if (document_ != nullptr) document_->DoDeferredLayouts();
}

void Hypertext::Inscribed(Node*, Changeable* view) {
  if (document_ != nullptr) document_->UpdateAfterInscribe(view);
}

OpenViews* Hypertext::ViewMaker() {
  return document_ != nullptr ? document_->ViewMaker() : nullptr;
}

void Hypertext::KeyPressed() {
  if (document_ != nullptr) document_->KeyPressed();
}

void Hypertext::SetModified(bool modified) {
  if (document_ != nullptr) document_->SetModified(modified);
}

bool Hypertext::IsModified() const {
  return document_ != nullptr && document_->IsModified();
}

bool Hypertext::HasView(const Changeable* view) const {
  return document_ != nullptr && document_->HasView(view);
}

void Hypertext::PostAction(std::unique_ptr<LAction>&& action) {
  // What a paste's notes do as they run is undone with the paste.
  if (NoteWatch::Keeps(action)) return;
  RequireDocument().PostEdit(std::move(action));
}

void Hypertext::DoClose() {
  // Waiting changes are delivered before the model begins to ignore them.
  DoChanges();
  IgnoreChanges(true);
}

void Hypertext::KeepLynx() {
  lynx_ = std::make_unique<Lynx>();
  // Without this, CountLynx would take the notes for counted already and leave them out of the new
  // total.
  lynxCounted_.clear();
  for (Node* note : allNotes_) CountLynx(note);
}

void Hypertext::WithdrawLynx(const Node* note) {
  // lynxCounted_ pairs each Unmerge with one earlier Merge: a note never counted, or already
  // withdrawn, changes nothing. The profile taken out is the note's present one, so call this
  // before its words change.
  if (lynx_ == nullptr || lynxCounted_.erase(note) == 0) return;
  lynx_->Unmerge(note->GetLynx());
}

void Hypertext::CountLynx(const Node* note) {
  if (lynx_ == nullptr || !ProfilesAreCounts()) return;
  if (note == Root() || note->IsAlias() || !HasNode(note)) return;
  const Lynx* profile = note->GetLynx();
  // The null test comes before the insert: a note without a profile stays unmarked and can be
  // counted later, and WithdrawLynx never takes out what was not merged.
  if (profile == nullptr || !lynxCounted_.insert(note).second) return;
  lynx_->Merge(profile);
}

void Hypertext::UpdateHeader(QnsHeader& header) const {
  header.SetCellCount(CellCount());
  header.SetLinkCount(LinkCount());
}

const QnsHeader& Hypertext::GetQuennscapeHeader() {
  // AddNode and RemoveNode refresh only the cell count, so the link count is brought up to date
  // here, before the header is handed out.
  UpdateHeader(header_);
  return header_;
}

void Hypertext::SetWindowData(const Bytes* block) {
  windowData_->FromHandle(block);
}

Bytes Hypertext::GetWindowData() const {
  return windowData_->GetData();
}

void Hypertext::InitializeProperties() {
  Props& props = *attributes_;
  // The category is made before the attributes that name it as their parent; the same holds for
  // the colour attributes further down.
  props.CreateBasicAttribute(kSystem);
  for (const char* name : {Node::kEntryScript, Node::kExitScript, "Name", "WindowPlace", "Created",
                           "Modified", "Color", "Xpos", "Ypos"}) {
    props.CreateBasicAttribute(name, kSystem, false, Value::kText);
  }
  props.GetAttribute("Name")->SetDefault(std::string());
  props.CreatePreferenceAttribute("TitleForegroundColor", kSystem, 11, true, Value::kColor);
  props.CreatePreferenceAttribute("TitleBackgroundColor", kSystem, 12, true, Value::kColor);
  props.CreateBasicAttribute(kQuennscape);
  props.CreateBasicAttribute(kUser);

  Attribute* category = props.GetAttribute(kQuennscape);
  std::vector<QuennscapeColorAttribute*> colors;
  for (const auto& [name, color] : QuennscapeColor::kKeywords) {
    auto* attribute = new QuennscapeColorAttribute(name, category, color);
    // The registry is given the new attribute, while `colors` and the lookup filled from it hold
    // the same bare pointers; nothing here deletes them.
    props.AddAttribute(attribute);
    colors.push_back(attribute);
  }
  colorAttributes_->Set(colors);
}

DocumentServices& Hypertext::RequireDocument() const {
  ThrowIfNot(document_ != nullptr, "the model has no document");
  return *document_;
}

std::vector<Changeable*> Hypertext::Changeables() const {
  return document_ != nullptr ? document_->Changeables() : std::vector<Changeable*>();
}
