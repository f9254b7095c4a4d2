/*
 * Ties one open document together: its model, its copy of the preferences, its views and its undo
 * stack, mostly by passing calls on to the object that does the work. Opening sets the document's
 * standing before the installed format reads the file, and the saved windows wait in savedWindows_
 * until RestoreViews opens them. Questions of what may run, change a note or be used as a path go
 * to DocumentStanding. SetFile and SetPrefs both point the preferences at the model again, so the
 * two stay paired. The destructor takes the parts down in a fixed order.
 */
#include "document/HypertextDoc.h"

#include <utility>
#include <new>

#include "actions/edits/undo/CMultipleUndoer.h"
#include "document/DocumentFormat.h"
#include "document/DocumentStanding.h"
#include "document/DocumentToolbar.h"
#include "document/DocumentViewWindows.h"
#include "document/ViewFactory.h"
#include "document/ListedView.h"
#include "document/QuennscapeViews.h"
#include "document/QuennscapeWindows.h"
#include "document/ViewManager.h"
#include "foundation/files/SafeSave.h"
#include "foundation/seams/Questions.h"
#include "foundation/seams/ToolbarUpdater.h"
#include "foundation/files/SFile.h"
#include "foundation/changes/StChanges.h"
#include "framework/windows/LWindow.h"
#include "framework/windows/UDesktop.h"
#include "framework/windows/Window.h"
#include "model/agents/AgentManager.h"
#include "model/notes/History.h"
#include "model/document/Hypertext.h"
#include "model/notes/Node.h"
#include "model/seams/NetworkServices.h"
#include "model/seams/NoteView.h"
#include "model/document/SelectionPolicy.h"
#include "model/document/Tovra.h"
#include "prefs/preferences/PreferenceEditor.h"
#include "prefs/preferences/Prefs.h"

// The document's views as the notes look for them.
class HypertextDoc::DocumentViews : public OpenViews {
 public:
  explicit DocumentViews(HypertextDoc& document) : document_(document) {}

  // A view that is no NoteView comes back as null, just as a missing view does, here and in the
  // two methods below.
  NoteView* FindView(int kind, const Node* note) const override {
    return dynamic_cast<NoteView*>(document_.FindView(kind, note));
  }
  NoteView* ViewFor(int kind, const Node* note) override {
    return dynamic_cast<NoteView*>(document_.SelectView(kind, note));
  }
  NoteView* OpenView(int kind, Node* note) override {
    return dynamic_cast<NoteView*>(document_.ViewFactory(kind, note, false));
  }

 private:
  HypertextDoc& document_;
};

int HypertextDoc::sDocumentCount = 0;

HypertextDoc::HypertextDoc(LCommander* superCommander) : HypertextDoc(superCommander, Counted::kYes) {}

HypertextDoc::HypertextDoc(LCommander* superCommander, Counted counted)
    : LDocument(superCommander),
      standing_(std::make_unique<DocumentStanding>(*this)),
      views_(std::make_unique<ViewManager>()),
      agentManager_(std::make_unique<NullAgentManager>()),
      prefs_(Prefs::Get().Clone()),
      openViews_(std::make_unique<DocumentViews>(*this)),
      viewMaker_(std::make_shared<QuennscapeViews>(*this)),
      testing_(superCommander == nullptr) {
  // Test documents and helper documents are left out, so that they do not raise the number in the
  // next untitled name.
  if (!testing_ && counted == Counted::kYes) ++sDocumentCount;
  try {
    auto undoer = std::make_unique<CMultipleUndoer>();
    AddAttachment(undoer.get(), nullptr, false);
    undoer_ = std::move(undoer);
  } catch (const std::bad_alloc&) {
    // A document without an undo stack still works; its edits cannot be undone.
  }
  // Inside a constructor the call resolves to this class's CreateHypertext, so a derived document
  // starts with a Tovra too and has to install its own model through SetFile later. It comes last
  // because SetFile uses standing_ and prefs_.
  SetFile(CreateHypertext());
}

HypertextDoc::~HypertextDoc() {
  // Before the undo history goes: it may hold the last of a parked note.
  if (model_ != nullptr) ToolbarUpdater::DocumentClosing(model_.get());
  undoer_.reset();
  // Set before the views close, so that whatever they call meanwhile can learn from IsClosing that
  // the document is going.
  closing_ = true;
  CloseViews();
  // reset empties model_ before it deletes the model, so anything called back during the deletion
  // finds GetHypertext null.
  model_.reset();
  views_.reset();
  agentManager_.reset();
  prefs_.reset();
}

// The model.

std::unique_ptr<Hypertext> HypertextDoc::CreateHypertext() {
  return std::make_unique<Tovra>(this);
}

std::unique_ptr<Hypertext> HypertextDoc::CreateHypertext(const SFile& file) {
  return std::make_unique<Tovra>(file, this);
}

// The old model is deleted at the assignment, when model_ already holds the new one. The
// preferences still point at the old model until the last step, so that step must not be left out.
void HypertextDoc::SetFile(std::unique_ptr<Hypertext> model) {
  model_ = std::move(model);
  standing_->NewModel();
  PointPreferencesAtModel();
}

SFile HypertextDoc::GetHypertextFile() const {
  if (model_ == nullptr) return NotAFile();
  return model_->GetFile();
}

void HypertextDoc::SetSpecifier(const std::filesystem::path& location) {
  ThrowIfNil(model_.get(), "the document has no model");
  model_->SetSpecifier(location);
  SetSpecified(true);
}

bool HypertextDoc::UsesFileSpec(const std::filesystem::path& location) const {
  return model_ != nullptr && model_->GetFile() == SFile(location.string());
}

bool HypertextDoc::SameFile(const SFile& file) const {
  return model_ != nullptr && model_->GetFile() == file;
}

bool HypertextDoc::IsLocked(const Hypertext* model) const {
  return IsSpecified() && model != nullptr && model->GetFile().IsLocked();
}

bool HypertextDoc::OpenFile(SFile& file) {
  // Looked up first: without a format the call fails before the standing changes or leftover files
  // are removed.
  DocumentFormat* format = ThrowIfNil(DocumentFormat::Installed(), "no document format");
  // What a file brings may come from elsewhere: it asks before it runs anything,
  // even while it is read.
  standing_->Reading(std::filesystem::path(file.UnixPath()));
  // Saves of it that were killed before they finished leave their new files.
  SafeSave::RemoveLeftovers(file.GetSpecifier());
  return format->Read(*this, file);
}

bool HypertextDoc::DoSaveInternal() {
  DocumentFormat* format = ThrowIfNil(DocumentFormat::Installed(), "no document format");
  SFile file = GetHypertextFile();
  // A write that answers false ends here, so neither the standing nor the network hears of a save
  // that did not happen.
  if (!format->Write(*this, file)) return false;
  standing_->Saved();
  if (NetworkServices* network = NetworkServices::Installed()) network->DocumentSaved(model_.get());
  return true;
}

void HypertextDoc::KeepSavedWindows(std::vector<SavedWindow> windows) {
  savedWindows_ = std::move(windows);
}

void HypertextDoc::RestoreViews() {
  // Taken out of the member first, so the records are used once: a second call opens none of them
  // again, and they are gone even when there is no model.
  const std::vector<SavedWindow> windows = std::move(savedWindows_);
  savedWindows_.clear();
  Hypertext* model = GetHypertext();
  if (model == nullptr) return;
  DocumentViewWindows opener(*this);
  for (const SavedWindow& window : windows) opener.RestoreWindow(window);
  // The same opener serves both sets of windows, so a kind found missing among the first is not
  // warned about again here.
  QuennscapeWindows::RestoreViews(model->GetWindowRecords(), *model, opener);
}

// The reading history.

bool HypertextDoc::AskReadHistory() {
  return Questions::Current().AskReadHistory(GetDocumentName());
}

int HypertextDoc::AskSaveHistory() {
  switch (Questions::Current().AskSaveHistory(GetDocumentName())) {
    case Questions::SaveChoice::kSave:
      return kSaveHistory;
    case Questions::SaveChoice::kDontSave:
      return kDontSaveHistory;
    case Questions::SaveChoice::kCancel:
      break;
  }
  return kCancelHistory;
}

void HypertextDoc::ReadHistory(const SFile& file) {
  if (model_ == nullptr) return;
  History& history = model_->GetHistory();
  history.FromFile(file, model_.get());
  const HistoryItem* current = nullptr;
  if (!history.Current(current) || current->GetNote() == nullptr) return;
  // The current note's window, opened when it is not open yet, comes to the front.
  if (ListedView* view = ViewFactory(::ViewFactory::kText, current->GetNote(), false)) {
    view->GetWindow()->Select();
  }
}

void HypertextDoc::SaveHistory() {
  // A document never saved has no file to keep it beside.
  if (model_ != nullptr && IsSpecified()) model_->GetHistory().ToFile(model_->GetFile());
}

// Editing.

bool HypertextDoc::CanEdit() const {
  return !prefs_->IsReadOnly();
}

void HypertextDoc::PostEdit(std::unique_ptr<LAction>&& action) {
  LCommander::PostAction(std::move(action));
}

// Preferences.

const DocumentPrefs& HypertextDoc::GetPreferences() const {
  return *prefs_;
}

DocumentPrefs& HypertextDoc::GetEditablePreferences() {
  return *prefs_;
}

void HypertextDoc::SetPrefs(std::unique_ptr<Prefs> prefs) {
  ThrowIfNil(prefs.get(), "no preferences");
  prefs_ = std::move(prefs);
  PointPreferencesAtModel();
}

void HypertextDoc::UpdatePreferences() {
  if (prefs_->readOnly && !prefs_->becomeReadOnly) prefs_->readOnly = false;
  ShowOrHideToolbar();
  RedrawAllViews();
}

void HypertextDoc::ShowToolbar() {
  // A document of the program's own passes 0 whatever ToolbarKind holds; only one read from the
  // earlier product's file uses that preference. Showing or hiding follows, because Make may keep
  // a toolbar that already exists.
  DocumentToolbar::Make(GetSuperCommander(), fromEarlierProduct_ ? prefs_->GetToolbarKind(CanEdit())
                                                                : DocumentToolbar::kProgramsOwn);
  ShowOrHideToolbar();
}

void HypertextDoc::ShowOrHideToolbar() {
  if (prefs_->toolbarVisible) {
    ToolbarUpdater::Show();
  } else {
    ToolbarUpdater::Hide();
  }
}

void HypertextDoc::EditDocumentPreferences(int pane) {
  if (pane >= 0) prefs_->preferencePane = pane;
  // The views are inscribed before the dialog and updated after it, whether or not anything
  // changed; only the call to UpdatePreferences depends on the dialog's answer.
  InscribeAllViews();
  PreferenceEditor editor(this, *prefs_, !CanEdit());
  const bool changed = editor.Edit(false);
  UpdateAfterInscribe();
  model_->Sync();
  if (changed) UpdatePreferences();
}

void HypertextDoc::SaveDocumentPreferences() {
  SFile file = GetHypertextFile();
  SaveDocumentPreferences(file);
}

void HypertextDoc::SaveDocumentPreferences(SFile& file) {
  prefs_->ToFile(file);
}

void HypertextDoc::DontAskToDelete() {
  prefs_->DontAskToDelete();
  // The application's preferences are changed too, so documents made later, which clone them,
  // start with the same setting. The duplicate-name warning below is turned off for this document
  // alone.
  Prefs::Get().DontAskToDelete();
}

void HypertextDoc::DontWarnAboutDuplicateNames() {
  prefs_->warnDuplicateName = false;
}

void HypertextDoc::PointPreferencesAtModel() {
  prefs_->ForHypertext(model_.get());
}

// Names.

std::string HypertextDoc::UntitledDocumentName() const {
  std::string name = "untitled";
  if (sDocumentCount > 1) name += " " + std::to_string(sDocumentCount);
  return name;
}

// An untitled document keeps the name it was given when it became untitled,
// whatever documents came after it.
std::string HypertextDoc::GetDescriptor() const {
  const std::string named = model_ != nullptr ? model_->GetFile().Name() : std::string();
  // A specified document answers with its file's name even when that is empty; the untitled name
  // is for one with neither a name nor a file of its own, or without a model.
  if (!named.empty() || (model_ != nullptr && IsSpecified())) return named;
  return UntitledDocumentName() + Extension();
}

std::string HypertextDoc::GetDocumentName() const {
  std::string name = GetDescriptor();
  const std::size_t extension = name.find(Extension());
  // Cuts from the first place the extension occurs: "untitled 2.qns" gives "untitled 2", and a
  // name without it stays whole.
  if (extension != std::string::npos) name.erase(extension);
  return name;
}

// Views.

int HypertextDoc::CountViews() const {
  return views_->GetCount();
}

ListedView* HypertextDoc::GetView(int i) const {
  return views_->GetView(i);
}

bool HypertextDoc::HasView(const ListedView* view) const {
  return views_->Has(view);
}

bool HypertextDoc::HasView(const Changeable* view) const {
  // The list may be gone already: the destructor drops views_ before the agent manager and the
  // preferences, and reset empties the pointer before deleting the list.
  return views_ != nullptr && views_->Has(view);
}

void HypertextDoc::AddView(ListedView* view) {
  if (!views_->Has(view)) views_->Add(view);
}

bool HypertextDoc::RemoveView(ListedView* view) {
  ThrowIfNot(view != nullptr, "a missing view");
  if (views_->Has(view)) views_->Remove(view);
  return false;
}

ListedView* HypertextDoc::FindView(int kind, const Node* note) const {
  return views_->Find(kind, note);
}

ListedView* HypertextDoc::SelectView(int kind, const Node* note) {
  ListedView* view = FindView(kind, note);
  if (view != nullptr) view->GetWindow()->Select();
  return view;
}

// This method hides the class of the same name, which is why the kinds are written
// ::ViewFactory::kMap with the leading colons.
ListedView* HypertextDoc::ViewFactory(int kind, Node* note, bool makeNew) {
  return viewMaker_->ViewFactory(kind, note, makeNew);
}

void HypertextDoc::SetViewPolicy(std::shared_ptr<::Views> maker) {
  if (maker != nullptr) viewMaker_ = std::move(maker);
}

void HypertextDoc::TryToView(Node* note) {
  if (note == nullptr) return;
  for (int i = 0; i < views_->GetCount(); ++i) {
    ListedView* view = views_->GetView(i);
    // A missing view gets kind 0 and showsNote false, so it is passed over. A text window on the
    // note does not count either; only the three kinds named below do.
    const int kind = view != nullptr ? view->GetType() : 0;
    const bool showsNote = view != nullptr && view->Viewing() == note;
    if (showsNote && (kind == ::ViewFactory::kMap || kind == ::ViewFactory::kChart ||
                      kind == ::ViewFactory::kOutline)) {
      view->GetWindow()->Select();
      view->ScrollTo(note);
      return;
    }
  }
}

void HypertextDoc::UpdateMenus() {
  LCommander::SetUpdateCommandStatus(true);
}

ListedView* HypertextDoc::FindView() const {
  const int count = views_->GetCount();
  return count > 0 ? views_->GetView(count - 1) : nullptr;
}

void HypertextDoc::MakeCurrent() {
  if (ListedView* view = FindView()) view->GetWindow()->Select();
}

void HypertextDoc::Activating(ListedView* view) {
  views_->MoveToFront(view);
}

void HypertextDoc::UpdateViewManager(ListedView* view) {
  views_->Update(view);
}

void HypertextDoc::UpdateNow() {
  ThrowIfNot(model_ == nullptr || !model_->AccumulatingChanges(),
             "views updated while changes are gathered");
  views_->UpdateNow();
}

void HypertextDoc::UpdateAllViews() {
  views_->UpdateAllViews();
}

void HypertextDoc::RulesHaveBeenUpdated() {
  views_->UpdateAfterRules();
}

void HypertextDoc::RedrawAllViews() {
  views_->RedrawAllViews();
}

void HypertextDoc::DoDeferredLayouts() {
  views_->DoDeferredLayouts();
}

void HypertextDoc::ValidateMe() {
  if (model_ == nullptr) return;
  model_->Validate();
  views_->Validate();
}

void HypertextDoc::InscribeAllViews() {
  views_->InscribeAllViews();
}

void HypertextDoc::UpdateAfterInscribe() {
  // The cast picks the ListedView overload; a bare nullptr would fit the Changeable one equally
  // well and not compile.
  UpdateAfterInscribe(static_cast<ListedView*>(nullptr));
}

void HypertextDoc::UpdateAfterInscribe(ListedView* view) {
  // The front window and the selected note are remembered first, since handing out the preferences
  // may disturb both, and are selected again at the end.
  LWindow* front = UDesktop::FetchTopRegular();
  Node* selected = nullptr;
  if (model_ != nullptr && model_->Selection() != nullptr) {
    selected = model_->Selection()->GetSelectedCell();
  }
  {
    // Changes are ignored only within this block, so the selections made after it are outside the
    // guard.
    StIgnoreChanges ignore(model_.get());
    views_->UpdateAfterInscribe(prefs_.get());
    if (view != nullptr) view->SetPreferences(prefs_.get());
  }
  if (front != nullptr) front->Select();
  if (selected != nullptr) selected->Select();
}

void HypertextDoc::UpdateAfterInscribe(Changeable* view) {
  for (int i = 0; i < views_->GetCount(); ++i) {
    ListedView* each = views_->GetView(i);
    if (each != nullptr && each->GetChangeable() == view) {
      UpdateAfterInscribe(each);
      return;
    }
  }
  UpdateAfterInscribe();
}

void HypertextDoc::CloseViews() {
  ValidateMe();
  if (model_ != nullptr) {
    // Gathering is switched off before the pending changes are dropped, and both come before the
    // views close, so that these changes are not left for closing views.
    model_->AccumulateChanges(false);
    model_->Changes()->Clear();
  }
  views_->CloseViews(this);
}

std::vector<Changeable*> HypertextDoc::Changeables() const {
  return views_ != nullptr ? views_->Changeables() : std::vector<Changeable*>();
}

OpenViews* HypertextDoc::ViewMaker() {
  return openViews_.get();
}

// Agents.

void HypertextDoc::SetAgentManager(std::unique_ptr<AgentManager> manager) {
  if (manager != nullptr && manager.get() != agentManager_.get())
    agentManager_ = std::move(manager);
}

NodeVector HypertextDoc::ChangedNotes() const {
  NodeVector changed;
  if (model_ == nullptr || changedNotes_.empty()) return changed;
  // Goes through the model's notes rather than the set, because the set is ordered by address. If
  // the model has notes 1 to 4 and the set holds 4 and 2, the result is 2, 4.
  for (Node* note : model_->GetAllNodesFast()) {
    if (changedNotes_.contains(note)) changed.Add(note);
  }
  return changed;
}

// Trust.

bool HypertextDoc::IsTrustedToRun(const std::string& what, const Node* actor) {
  return standing_->MayRun(what, actor);
}

bool HypertextDoc::MayChange(const Node* actor, const Node* target) {
  return standing_->MayChange(actor, target);
}

bool HypertextDoc::MayUsePath(const std::string& what, const std::string& path) {
  return standing_->MayUsePath(what, path);
}

void HypertextDoc::ReadFromElsewhere() {
  // No path is given, which stands for a file of another program's kind: there is no path whose
  // record could be looked up.
  standing_->Reading(std::nullopt);
}
