#include "document/TovraDoc.h"

#include <algorithm>
#include <cstdint>
#include <exception>
#include <new>
#include <utility>

#include "actions/creation/CreationForms.h"
#include "actions/edits/notes/NodeEditingActions.h"
#include "document/AutosaveManager.h"
#include "document/BackupFileManager.h"
#include "document/DocumentViewWindows.h"
#include "document/ListedView.h"
#include "document/QuennscapeWindows.h"
#include "document/RuleManager.h"
#include "document/TovraReader.h"
#include "document/TovraViews.h"
#include "document/ViewFactory.h"
#include "document/ViewManager.h"
#include "foundation/changes/Change.h"
#include "foundation/changes/NoEditNotices.h"
#include "foundation/changes/StChanges.h"
#include "foundation/files/SFile.h"
#include "foundation/seams/Questions.h"
#include "foundation/seams/ToolbarUpdater.h"
#include "foundation/seams/Warn.h"
#include "foundation/time/STime.h"
#include "framework/commanders/LAction.h"
#include "framework/commanders/StringLists.h"
#include "framework/windows/Window.h"
#include "model/agents/AgentManager.h"
#include "model/agents/AgentSlice.h"
#include "model/document/Hypertext.h"
#include "model/document/Tovra.h"
#include "model/notes/Node.h"
#include "model/notes/ValueEdits.h"
#include "prefs/preferences/Prefs.h"

TovraDoc::TovraDoc(LCommander* superCommander) : TovraDoc(superCommander, Counted::kYes) {}

TovraDoc::TovraDoc(LCommander* superCommander, Counted counted)
    : HypertextDoc(superCommander, counted),
      rules_(std::make_unique<RuleManager>(this)),
      autosave_(std::make_unique<AutosaveManager>(this)) {
  SetPrefs(Prefs::Get().Clone());
  SetAgentManager(std::make_unique<AgentManager>());
  SetViewPolicy(std::make_shared<TovraViews>(*this));
  // The notes post their edits through these; one set serves every document.
  NodeEditingActions::InstallUnlessInstalled();
  CreationForms::InstallUnlessInstalled();
  StartIdling(kIdleSeconds);
}

TovraDoc::~TovraDoc() {
  StopIdling();
  if (Hypertext* model = GetHypertext(); model != nullptr && model->Changes() != nullptr) {
    model->Changes()->Clear();
    model->Changes()->Disable();
  }
  rules_.reset();
  autosave_.reset();
}

TovraDoc* TovraDoc::Create(LCommander* superCommander) {
  auto* document = new TovraDoc(superCommander);
  document->GetHypertext()->BeUntitled();
  document->ShowToolbar();
  document->OpenDefaultView();
  document->SetModified(false);
  return document;
}

TovraDoc* TovraDoc::Create(LCommander* superCommander, SFile& file, bool restoreViews) {
  auto document = std::make_unique<TovraDoc>(superCommander);
  if (!document->Open(file.GetSpecifier(), restoreViews)) return nullptr;
  return document.release();
}

// Closing.

bool TovraDoc::AttemptClose(bool quitting) {
  if (IsReverting()) return false;
  if (GetPreferences().readingReminders) {
    const int history = AskSaveHistory();
    if (history == kCancelHistory) return CancelClosing();
    if (history == kSaveHistory) SaveHistory();
  }
  CloseUndoGroup();
  if (HoldsChanges()) {
    switch (AskSaveChanges(quitting)) {
      case kSaveChanges:
        // A save that fails or is cancelled keeps the document and its changes.
        if (!(IsSpecified() ? DoSave() : SaveAs())) return false;
        break;
      case kCancelClosing:
        return CancelClosing();
      default:
        break;
    }
  }
  Close();
  return true;
}

bool TovraDoc::CancelClosing() {
  if (CountViews() == 0) OpenDefaultView();
  return false;
}

// What a window holds unsaved is the document's change: the question to save
// must know of it before the windows close and their edits go with them.
bool TovraDoc::HoldsChanges() {
  if (!IsModified()) {
    InscribeAllViews();
    UpdateAfterInscribe();
  }
  return IsModified();
}

int TovraDoc::AskSaveChanges(bool quitting) {
  // Even a document of one note asks: its text and name are changes too.
  if (!CanEdit()) return kDontSave;
  MakeCurrent();
  std::string name = GetDocumentName();
  for (const std::string cut : {".lrd", ".vemo"}) {
    const std::size_t at = name.rfind(cut);
    if (at != std::string::npos) name.erase(at);
  }
  std::string application = StringLists::Get(200, 1);
  if (application.empty()) application = "Quennscape\u2122";
  switch (Questions::Current().AskSaveChanges(name, application, quitting)) {
    case Questions::SaveChoice::kSave:
      return kSaveChanges;
    case Questions::SaveChoice::kDontSave:
      return kDontSave;
    case Questions::SaveChoice::kCancel:
      break;
  }
  return kCancelClosing;
}

bool TovraDoc::AskToSave() {
  if (!HoldsChanges()) return true;
  switch (AskSaveChanges(false)) {
    case kSaveChanges:
      if (IsSpecified() && GetHypertextFile().Exists()) return DoSave();
      return SaveAs();
    case kCancelClosing:
      if (CountViews() == 0) OpenDefaultView();
      return false;
    default:
      return true;
  }
}

bool TovraDoc::RemoveView(ListedView* view) {
  if (!HasView(view)) return false;
  ThrowIfNot(view != nullptr, "a missing view");
  bool proceed = true;
  if (!IsClosing() && Views().IsLastWindow(this, view)) {
    proceed = IsReverting() || AskToSave();
    if (proceed) SetModified(false);
  }
  HypertextDoc::RemoveView(view);
  LCommander::SetUpdateCommandStatus(true);
  if (!IsClosing() && Views().CountDocumentWindows(this) == 0) {
    if (!proceed) {
      OpenDefaultView();
      return false;
    }
    // The closing window must outlive the document.
    view->GetWindow()->SetSuperCommander(GetSuperCommander());
    return AttemptClose(false);
  }
  Views().SelectNextView();
  return false;
}

void TovraDoc::Close() {
  delete this;
}

// Idle time.

namespace {
// How the model re-sorts after the batch of an agents' slice; every note again
// once the slice is over.
class SortingAfterSlice {
 public:
  explicit SortingAfterSlice(Tovra* model) : model_(model) {}
  ~SortingAfterSlice() { TouchedOnly(false); }
  SortingAfterSlice(const SortingAfterSlice&) = delete;
  SortingAfterSlice& operator=(const SortingAfterSlice&) = delete;

  void TouchedOnly(bool touchedOnly) const {
    if (model_ != nullptr) model_->SortTouchedOnly(touchedOnly);
  }

 private:
  Tovra* model_;
};
}  // namespace

void TovraDoc::SpendTime(const EventRecord&) {
  if (GetHypertext() == nullptr || IsReverting()) return;
  // The agents get what is left of the slice once the other idle work is done.
  const AgentSlice idle(STime::Ticks());
  FillTitles();
  BuildProfiles();
  DoRules();
  if (GetPreferences().automaticAgentUpdate && AgentsAreDue(STime::Ticks())) UpdateAgents(false);
}

// Agents gathering in the front document take about half of the idle time
// until they are done, as a pass at the interval of 100,000 notes takes
// minutes; a pass kept only by the clock or by others' edits keeps the interval.
bool TovraDoc::AgentsAreDue(std::uint32_t now) const {
  const std::uint32_t interval = IsOnDuty() ? kAgentInterval : kAgentInterval * kBackgroundFactor;
  if (std::uint32_t(now - lastKeyPress_) < interval) return false;
  const bool gathering = IsOnDuty() && GetAgentManager().IsFinding();
  return std::uint32_t(now - lastAgentUpdate_) >= (gathering ? lastAgentLength_ : interval);
}

bool TovraDoc::FillTitles() {
  Hypertext* model = GetHypertext();
  if (!titles_.Waiting()) return false;
  const NodeVector changed = titles_.Fill(kTitleSlice);
  const StChanges batch(model);
  for (Node* note : changed) model->AddChange(note, kChangeTitle);
  return true;
}

bool TovraDoc::BuildProfiles() {
  Hypertext* model = GetHypertext();
  if (model->ProfilesReady()) return false;
  if (model->BuildProfiles(kProfileSlice)) StartIdling(kIdleSeconds);
  return true;
}

void TovraDoc::DoRules() {
  if (rules_ == nullptr || IsReverting()) return;
  if (std::uint32_t(STime::Ticks() - lastKeyPress_) < kRulePause) return;
  rules_->Run(IsOnDuty() ? kFrontRuleSlice : kBackRuleSlice);
}

void TovraDoc::UpdateAgents(bool always) {
  const bool modified = IsModified();
  const std::uint64_t edits = ValueEdits::Count();
  try {
    DoUpdateAgents(always);
  } catch (...) {
    // Agent work never stops the document; the agent that failed is let go.
    if (Hypertext* model = GetHypertext()) model->CurrentAgent(nullptr);
  }
  // Gathering aliases is not an edit of the user's; a value an agent's action
  // changed is.
  SetModified(modified || ValueEdits::Count() != edits);
}

void TovraDoc::DoUpdateAgents(bool always) {
  Hypertext* model = GetHypertext();
  if (!AgentManager::sEnabled || model == nullptr) return;
  // A resting scheduler costs nothing, not even a walk over the outline.
  if (!always && GetAgentManager().IsResting()) return;
  const std::uint32_t start = STime::Ticks();
  SliceAgents(always);
  const std::uint32_t now = STime::Ticks();
  longestAgentUpdate_ = std::max(longestAgentUpdate_, (now - start) / 60.0);
  lastAgentUpdate_ = now;
  lastAgentLength_ = now - start;
}

void TovraDoc::SliceAgents(bool always) {
  Hypertext* model = GetHypertext();
  // Declared before the batch, so that it holds while the batch is delivered.
  const SortingAfterSlice sorting(dynamic_cast<Tovra*>(model));
  const StChanges changes(model);
  model->UpdateOutlineOrder();
  GetAgentManager().Update(this, always);
  // A slice re-sorts what it touched; the update of every note, and the slice
  // that ends a pass over the document, re-sort every note.
  sorting.TouchedOnly(!always && GetAgentManager().Cursor() != model->Root());
  AgentList().clear();
}

void TovraDoc::KeyPressed() {
  lastKeyPress_ = STime::Ticks();
}

void TovraDoc::Deleting(Node* note) {
  GetAgentManager().Deleting(note);
}

void TovraDoc::RemoveFromRules(Node* note) {
  if (rules_ != nullptr) rules_->Remove(note);
}

void TovraDoc::CleanupRules() {
  if (rules_ != nullptr) rules_->Cleanup();
  GetAgentManager().Reset();
}

void TovraDoc::RestoreRuleManager() {
  rules_ = std::make_unique<RuleManager>(this);
}

// Views.

void TovraDoc::RestoreViews() {
  HypertextDoc::RestoreViews();
  const Prefs& prefs = GetPreferences();
  if (prefs.toolbarVisible) ToolbarUpdater::MoveTo(std::int16_t(prefs.toolbarX), std::int16_t(prefs.toolbarY));
  RestoreRuleManager();
}

void TovraDoc::RecordWindows() {
  if (Hypertext* model = GetHypertext()) {
    QuennscapeWindows::RecordViews(DocumentViewWindows(*this), model->GetWindowRecords());
  }
  if (ToolbarUpdater::Installed() == nullptr) return;
  Prefs& prefs = GetPreferences();
  prefs.toolbarVisible = ToolbarUpdater::ToolbarIsVisible();
  if (!prefs.toolbarVisible) return;
  const SPoint where = ToolbarUpdater::Location();
  prefs.toolbarX = where.h;
  prefs.toolbarY = where.v;
}

void TovraDoc::OpenDefaultView() {
  if (Testing() || GetHypertext() == nullptr) return;
  OpenDefaultView(GetHypertext()->Root());
}

void TovraDoc::OpenDefaultView(Node* note) {
  if (GetHypertext() == nullptr || note == nullptr) return;
  // The map stands in for the outline while the outline window is not built.
  const bool outline = GetViewMaker().CanMake(::ViewFactory::kOutline);
  ViewFactory(outline ? ::ViewFactory::kOutline : ::ViewFactory::kMap, note, false);
}

void TovraDoc::SetModified(bool modified) {
  if (modified == IsModified()) return;
  HypertextDoc::SetModified(modified);
  Views().SetModified(modified);
}

std::string TovraDoc::DefaultNodeName() const {
  const Hypertext* model = GetHypertext();
  Node* root = model != nullptr ? model->Root() : nullptr;
  if (root != nullptr && root->HasAttribute("Name")) return root->GetDefaultAsString("Name");
  return "untitled";
}

void TovraDoc::CloseUndoGroup() {
  if (GetUndoer() == nullptr) return;
  const bool modified = IsModified();
  {
    StChanges changes(GetHypertext());
    PostAction(nullptr);
  }
  SetModified(modified);
}
