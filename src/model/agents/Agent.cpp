#include "model/agents/Agent.h"

#include <exception>
#include <memory>
#include <optional>
#include <unordered_map>
#include <boost/regex/pattern_except.hpp>

#include "foundation/changes/ChangeKinds.h"
#include "foundation/changes/DocumentEdits.h"
#include "foundation/changes/QuietPasses.h"
#include "foundation/core/Failure.h"
#include "foundation/changes/StChanges.h"
#include "model/values/AAValue.h"
#include "model/agents/ActingFor.h"
#include "model/agents/Action.h"
#include "model/agents/AgentSlice.h"
#include "model/notes/AliasNode.h"
#include "model/notes/NoteWatch.h"
#include "model/attributes/Attribute.h"
#include "model/seams/EditingActions.h"
#include "model/document/Hypertext.h"
#include "model/values/LogicalResult.h"

namespace {

// A copied agent stands this far right of its source.
constexpr double kCopyOffset = 0.5;
// An agent's box on the map.
constexpr double kAgentSize = 3.0;

// New aliases find a free spot of their own only without a clean-up.
bool PlacesAliasesFreely(const std::string& cleanup) {
  return cleanup.empty() || cleanup == "none";
}

// The children as they are now: the caller may move or delete them.
std::vector<Node*> ChildrenOf(const Node* note) {
  std::vector<Node*> children;
  for (Node* child = note->Son(); child != nullptr; child = child->Brother()) {
    children.push_back(child);
  }
  return children;
}

// The first alias of each original among an agent's children, in their order,
// found in one pass however many matches leave.
class FirstAliases {
 public:
  explicit FirstAliases(const Node* agent) {
    for (Node* child = agent->Son(); child != nullptr; child = child->Brother()) {
      if (const auto* alias = dynamic_cast<const AliasNode*>(child)) first_.try_emplace(alias->MadeFor(), child);
    }
  }

  Node* Of(const Node* original) const {
    const auto found = original != nullptr ? first_.find(original) : first_.end();
    return found != first_.end() ? found->second : nullptr;
  }

 private:
  std::unordered_map<const Node*, Node*> first_;
};

}  // namespace

// ---- Construction ----

Agent* Agent::Create(const char* name, Node* parent, Node* after, double x, double y,
                     bool initialize) {
  ThrowIfNot(parent != nullptr, "an agent needs a parent");
  auto* agent = new Agent(name, parent, after, x, y);
  if (initialize) agent->Initialize();
  return agent;
}

Agent::Agent(const char* name, Node* parent, Node* after, double x, double y)
    : CNode(name, parent, after, x, y) {
  InitializeSelf();
}

Agent::Agent(const Agent& source) : CNode(source) {
  ForgetAliases();
  ClearPrototypeCache();
  double x = 0, y = 0;
  source.GetPosition(x, y);
  SetPosition(x + kCopyOffset, y);
  InitializeSelf();
}

// A scan cut short leaves the agent as the document's current one.
Agent::~Agent() {
  Hypertext* document = GetHypertext();
  if (document != nullptr && document->CurrentAgent() == this) document->CurrentAgent(nullptr);
  // The aliases a scan let go wait out of the tree for the clean-up; those still
  // waiting belong to no one else.
  for (Node* alias : pendingRemovals_) {
    if (alias->Father() == nullptr) delete alias;
  }
}

void Agent::InitializeSelf() {
  SetBoolean("Agent", true);
  SetDouble("Width", kAgentSize);
  SetDouble("Height", kAgentSize);
  SetBoolean("HTMLExportChildren", false);
  Changed(kChangeAdornment);
}

std::unique_ptr<Node> Agent::Clone(bool withLinks) const {
  return std::make_unique<Agent>(*this);
}

// ---- Answers ----

std::string Agent::XMLKind() const {
  return "agent";
}

void Agent::ChangedQuery() {}

bool Agent::HasBeenDone() const {
  return (scanCursor_ == nullptr && !makingAliases_) || IsOff();
}

bool Agent::CanBeAliased() const {
  return true;
}

bool Agent::IsAgent() const {
  return true;
}

bool Agent::CanReceiveChildren() const {
  return false;
}

bool Agent::CleaningUp() const {
  return false;
}

bool Agent::AcceptsDrop(Node* dropped) const {
  if (dropped != nullptr && dropped->IsAdornment()) return true;
  if (CleaningUp() && !IsOff()) return false;
  return dropped == nullptr || dropped->Father() == this;
}

void Agent::Rename(bool flag) {
  if (IsRoot() || !CanEdit()) return;
  if (EditingActions* editing = EditingActions::Installed()) editing->ModifyAgent(this);
}

void Agent::Rename() {
  Rename(false);
}

Attribute* Agent::SortAttribute() const {
  Attribute* chosen = GetAttribute(GetString("Sort"));
  return chosen != nullptr && chosen->IsValid() ? chosen : GetAttribute("OutlineOrder");
}

bool Agent::IsOff() const {
  return GetLong("AgentPriority") < 0;
}

bool Agent::OwesScan() const {
  return scannedFrom_ != DocumentEdits::Count();
}

// ---- Scanning ----

bool Agent::Do(NodeVector& changed, bool force) {
  if (IsOff()) return false;
  // Its query and its action act for the agent, whichever note they are for.
  const ActingFor acting(this);
  if (!force) {
    if (skipCounter_ >= GetLong("AgentPriority")) skipCounter_ = 0;
    if (skipCounter_ != 0) {
      ++skipCounter_;
      // The scheduler may not rest on a pass that skipped a scan owed.
      if (OwesScan()) QuietPasses::Owe();
      return false;
    }
  }
  Hypertext* document = GetHypertext();
  if (document == nullptr) return false;
  if (makingAliases_) {
    sliceStart_ = AgentSlice::Start();
    document->CurrentAgent(this);
    return MakeAliases(changed, force);
  }
  if (scanCursor_ != nullptr && !document->HasNode(scanCursor_)) scanCursor_ = nullptr;
  bool found = false;
  if (scanCursor_ == nullptr) {
    found = PrepareToMatch();
    scanFoundWork_ = false;
  }
  if (!IsReady()) {
    // A query that does not compile owes no scan until the next edit.
    scanCursor_ = nullptr;
    scannedFrom_ = scanFrom_;
    return false;
  }
  sliceStart_ = AgentSlice::Start();
  document->CurrentAgent(this);
  while (scanCursor_ != nullptr) {
    if (Examine(scanCursor_)) found = true;
    scanCursor_ = scanCursor_->Next();
    AgentSlice::Busy();
    if (!force && AgentSlice::Spent(sliceStart_)) break;
  }
  // What one slice found counts for the whole scan, which may end slices later;
  // the aliases change only when it ends.
  scanFoundWork_ = scanFoundWork_ || found;
  if (scanCursor_ != nullptr) return false;
  return FinishScan(changed, force);
}

bool Agent::FinishScan(NodeVector& changed, bool force) {
  scanCursor_ = nullptr;
  scannedFrom_ = scanFrom_;
  NeedsUpdate(false);
  StChanges batch(this);
  if (!scanFoundWork_) {
    PerformActions(matchGroups_);
    GetHypertext()->CurrentAgent(nullptr);
    return false;
  }
  ApplyMatches();
  return MakeAliases(changed, force);
}

void Agent::ApplyMatches() {
  ForgetDepartedMatches();
  aliasesChanged_ = false;
  std::optional<FirstAliases> first;
  for (Node* original : previousMatches_) {
    if (currentMatches_.contains(original)) continue;
    if (!first) first.emplace(this);
    RemoveAlias(first->Of(original));
    knownOriginals_.erase(original);
    aliasesChanged_ = true;
  }
  aliasesToMake_.clear();
  for (Node* original : currentMatches_) {
    if (!previousMatches_.contains(original)) aliasesToMake_.push_back(original);
  }
  nextToMake_ = 0;
  lastMade_ = nullptr;
  makingAliases_ = true;
}

bool Agent::MakeAliases(NodeVector& changed, bool force) {
  StChanges batch(this);
  const Hypertext* document = GetHypertext();
  // The user took the last alias made away between slices: the next goes first.
  if (lastMade_ != nullptr && (!document->HasNode(lastMade_) || lastMade_->Father() != this)) {
    lastMade_ = nullptr;
  }
  while (nextToMake_ < aliasesToMake_.size()) {
    Node* original = aliasesToMake_[nextToMake_++];
    // A note that left the document since the scan found it is passed over.
    if (!document->HasNode(original)) continue;
    if (Node* alias = Add(original, lastMade_)) {
      lastMade_ = alias;
      knownOriginals_.insert(original);
      aliasesChanged_ = true;
    }
    AgentSlice::Busy();
    if (!force && AgentSlice::Spent(sliceStart_)) break;
  }
  if (nextToMake_ < aliasesToMake_.size()) return false;
  return TidyAliases(changed, force);
}

// Each step goes over many aliases: it waits for a slice in which no agent has
// worked yet, and a grid's places and each share of its moves end it.
bool Agent::TidyAliases(NodeVector& changed, bool force) {
  if (!force && !AgentSlice::Fresh()) {
    AgentSlice::End();
    return false;
  }
  AgentSlice::Busy();
  const bool grid = GetString("CleanupAction") == "grid";
  if (!grid_.Placed()) {
    aliasesToMake_.clear();
    nextToMake_ = 0;
    lastMade_ = nullptr;
    // An alias dragged out of the grid goes back; one in its place stays still.
    if (grid) {
      grid_.Place(this);
      if (!force) {
        AgentSlice::End();
        return false;
      }
    }
  }
  if (!grid_.Move(this, force, sliceStart_)) {
    AgentSlice::End();
    return false;
  }
  grid_.Forget();
  makingAliases_ = false;
  if (!grid) CNode::Do(changed, force);
  PerformActions(matchGroups_);
  const std::vector<Node*> order = ChildrenOf(this);
  SortNow();
  const bool changedResult = aliasesChanged_ || ChildrenOf(this) != order;
  Finalize();
  if (changedResult) Changed(kChangeStructure);
  GetHypertext()->CurrentAgent(nullptr);
  return changedResult;
}

void Agent::ForgetDepartedMatches() {
  const Hypertext* document = GetHypertext();
  for (auto match = currentMatches_.begin(); match != currentMatches_.end();) {
    if (document != nullptr && document->HasNode(*match)) {
      ++match;
      continue;
    }
    matchGroups_.erase(*match);
    match = currentMatches_.erase(match);
  }
}

bool Agent::PrepareToMatch() {
  const bool needed = NeedsUpdate();
  scanFrom_ = DocumentEdits::Count();
  skipCounter_ = 1;
  currentMatches_.clear();
  matchGroups_.clear();
  previousMatches_ = knownOriginals_;
  if (Prepare()) {
    for (Node* child : ChildrenOf(this)) {
      if (child->IsAlias()) DeleteNode(child);
    }
    previousMatches_.clear();
    knownOriginals_.clear();
  }
  Finalize();
  // The user deleted or added aliases: the children say what the agent holds.
  std::vector<Node*> aliases;
  for (Node* child : ChildrenOf(this)) {
    if (child->IsAlias()) aliases.push_back(child);
  }
  if (knownOriginals_.size() != aliases.size()) {
    knownOriginals_.clear();
    for (Node* alias : aliases) knownOriginals_.insert(alias->GetOriginal());
    previousMatches_ = knownOriginals_;
  }
  Hypertext* document = GetHypertext();
  scanCursor_ = document != nullptr ? document->Root() : nullptr;
  return needed;
}

bool Agent::Prepare() {
  const std::string text = GetString("AgentQuery");
  const bool caseSensitive = GetBoolean("AgentCaseSensitive");
  const bool changed = text != queryText_ || caseSensitive != queryCaseSensitive_;
  if (changed) {
    compiledQuery_.reset();
    queryText_ = text;
    queryCaseSensitive_ = caseSensitive;
    try {
      compiledQuery_ = Action::Parse(text, caseSensitive);
    } catch (const std::exception&) {
      // Text that does not compile leaves the agent not ready.
    }
  }
  Action* action = GetAction("AgentAction");
  agentAction_ = action != nullptr ? action->weak_from_this().lock() : nullptr;
  return changed;
}

bool Agent::IsReady() {
  if (compiledQuery_ != nullptr && compiledQuery_->IsValid()) return true;
  Prepare();
  return compiledQuery_ != nullptr && compiledQuery_->IsValid();
}

bool Agent::CanSearch(Node* note) const {
  return note != nullptr && !note->IsRoot() && !note->IsHidden() && note->Father() != this &&
         note->CanBeAliased();
}

bool Agent::Examine(Node* note) {
  if (!CanSearch(note)) return false;
  Node* original = note->GetOriginal();
  // An alias of the agent is the agent.
  if (original == this) return false;
  std::vector<std::string> groups;
  queryStopped_.clear();
  const bool matched = Match(note, groups);
  // The agent's own query ran out in its scan: its text says what stopped it,
  // unless the person wrote text there.
  if (!queryStopped_.empty() && GetText().empty()) SetText(queryStopped_);
  if (matched) {
    matchGroups_[original] = std::move(groups);
    currentMatches_.insert(original);
    return true;
  }
  return previousMatches_.contains(original);
}

bool Agent::Match(const Node* note, std::vector<std::string>& groups) {
  if (!IsReady() || note == this) return false;
  std::vector<std::string> found;
  if (Holds(note, found)) {
    groups = std::move(found);
    return true;
  }
  for (Node* alias : AliasesOf(note)) {
    found.clear();
    if (Holds(alias, found)) {
      groups = std::move(found);
      return true;
    }
  }
  return false;
}

bool Agent::Holds(const Node* note, std::vector<std::string>& groups) {
  try {
    // Evaluation reads the note only, but the language takes notes as they come.
    const std::string value = compiledQuery_->Value(const_cast<Node*>(note), groups);
    if (!compiledQuery_->Stopped().empty()) queryStopped_ = compiledQuery_->Stopped();
    return LogicalResult(value).IsTrue();
  } catch (const Failure&) {
    // A query that fails for a note does not hold for it.
    return false;
  } catch (const boost::regex_error&) {
    return false;
  }
}

NodeVector Agent::AliasesOf(const Node* note) const {
  if (note->IsAlias() || !note->CanBeAliased()) return {};
  return note->Aliases();
}

// ---- Aliases ----

Node* Agent::Add(Node* original, Node* after) {
  double x = 0, y = 0;
  if (PlacesAliasesFreely(GetString("CleanupAction"))) AvoidCollision(this, x, y);
  return AliasNode::CreateFor(original, this, after, x, y, true);
}

void Agent::RemoveAlias(Node* alias) {
  if (alias == nullptr) return;
  alias->Hide(true);
  pendingRemovals_.insert(alias);
}

void Agent::Finalize() {
  NodeSet pending;
  pending.swap(pendingRemovals_);
  for (Node* alias : pending) {
    if (alias->Father() == this || alias->IsHidden()) DeleteNode(alias);
  }
}

void Agent::DeleteNode(Node* alias) {
  Node* original = alias->GetOriginal();
  alias->Hide(true);
  original->DeletingAlias(alias);
  // Hiding leaves the tree only when the document lets it.
  alias->Unhook();
  delete alias;
}

void Agent::PerformActions(MatchGroups& groups) {
  if (agentAction_ == nullptr) return;
  const NoteWatch::Scope watched(NoteWatch::Over(this));
  const ActingFor acting(this);
  for (Node* child : ChildrenOf(this)) {
    auto found = groups.find(child->GetOriginal());
    if (found == groups.end()) continue;
    agentAction_->Apply(child, found->second);
    child->AdornmentActions();
  }
}
