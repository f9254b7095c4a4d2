// The document: one open file of notes. It owns the model, its own copy of the
// preferences (cloned from the application's), the list of its open views,
// its agent manager and its undo stack, which hears the Undo and Redo commands
// and takes every action posted to the document. It stands in the commander
// chain between its view windows and the application, and serves the model as
// its DocumentServices. Reading and writing files go through the installed
// DocumentFormat.
//
// A plain HypertextDoc owns the program's own model (Tovra); documents of
// other kinds derive from it and refine the hooks.
#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "document/DocumentWindows.h"
#include "foundation/core/Failure.h"
#include "framework/commanders/LDocument.h"
#include "model/seams/DocumentServices.h"
#include "model/notes/NodeVector.h"

class AgentManager;
class CMultipleUndoer;
class DocumentStanding;
class Hypertext;
class ListedView;
class Prefs;
class SFile;
class ViewManager;
class Views;

class HypertextDoc : public LDocument, public DocumentServices {
 public:
  static constexpr FourCharCode kFileType = MakeFourCharCode("Tovr");
  static constexpr FourCharCode kCreator = MakeFourCharCode("Tovr");

  // A document with an empty model; without a super commander it is a test
  // document, which opens no views and is not counted.
  explicit HypertextDoc(LCommander* superCommander);
  // Drops the undo stack, closes the views, then deletes the model, the view
  // list, the agent manager and the preferences copy.
  ~HypertextDoc() override;
  HypertextDoc(const HypertextDoc&) = delete;
  HypertextDoc& operator=(const HypertextDoc&) = delete;

  // The number of documents made with a super commander since start-up.
  static int DocumentCount() { return sDocumentCount; }

  // The model: the program's own (Tovra); the file form has no root until it
  // is read.
  //
  virtual std::unique_ptr<Hypertext> CreateHypertext();
  virtual std::unique_ptr<Hypertext> CreateHypertext(const SFile& file);
  // Installs a model and points the preferences at it.
  virtual void SetFile(std::unique_ptr<Hypertext> model);
  Hypertext* GetHypertext() const { return model_.get(); }
  // The file of the model; NotAFile without a model.
  virtual SFile GetHypertextFile() const;
  // The model moves to the file, and the document has a file of its own.
  virtual void SetSpecifier(const std::filesystem::path& location);
  // The model's file is that file.
  virtual bool UsesFileSpec(const std::filesystem::path& location) const;
  virtual bool SameFile(const SFile& file) const;
  // False for a document without a file of its own; else whether its file is
  // locked.
  virtual bool IsLocked(const Hypertext* model) const;
  virtual FourCharCode GetFileType() const { return kFileType; }

  // Reading and writing (DocumentFormat): the document reads its file, or
  // writes itself to its model's file. Failure 'nilP' without a format.
  virtual bool OpenFile(SFile& file);
  virtual bool DoSaveInternal();
  // The windows the file just read keeps: they open once the document has the
  // model they show (RestoreViews).
  virtual void KeepSavedWindows(std::vector<SavedWindow> windows);
  // Opens the windows the file kept: those of the program's own format, then
  // the earlier product's window records of the model.
  virtual void RestoreViews();

  // The reading history, kept with the document's file. The answers of
  // AskSaveHistory.
  //
  static constexpr int kCancelHistory = 0;
  static constexpr int kSaveHistory = 1;
  static constexpr int kDontSaveHistory = 2;
  // Whether the user wants the saved history read: false when cancelled.
  virtual bool AskReadHistory();
  // One of the three answers above.
  virtual int AskSaveHistory();
  // The model's history reads the file; when it then has a current note, that
  // note's text window comes to the front.
  virtual void ReadHistory(const SFile& file);
  // The model's history writes itself into the model's file; nothing for a
  // document without a file of its own.
  virtual void SaveHistory();
  // Brings the agents up to date, then exports the document as HTML pages into
  // its export folder (`ask`: the user chooses the folder); a failure is told
  // as a warning.
  virtual void ExportHTML(bool ask);
  virtual void DoExportHTML(bool ask);
  // The warning for a failed export: the note being exported, if any, and
  // what the file-system error means.
  static std::string ExportFailedWarning(const Node* exporting, int error);

  // Editing.
  //
  bool CanEdit() const override;
  virtual bool CanCreateNodes() const { return true; }
  virtual bool IsTips() const { return false; }
  CMultipleUndoer* GetUndoer() const { return undoer_.get(); }
  void PostEdit(std::unique_ptr<LAction>&& action) override;

  // Preferences.
  //
  const DocumentPrefs& GetPreferences() const override;
  Prefs& GetPreferences() { return *prefs_; }
  DocumentPrefs& GetEditablePreferences() override;
  // Deletes the current copy and installs `prefs`, pointed at the model.
  virtual void SetPrefs(std::unique_ptr<Prefs> prefs);
  // Brings the document in line with changed preferences: read-only takes
  // effect only on opening, so ReadOnly set without BecomeReadOnly is cleared;
  // the toolbar shows or hides after "ToolbarVisible"; the views redraw.
  virtual void UpdatePreferences();
  // Makes the program's toolbar (DocumentToolbar), or the earlier product's of
  // the kind "ToolbarKind" says for a document read from that product's file,
  // and shows it when "ToolbarVisible" is on, else hides it.
  virtual void ShowToolbar();
  // Runs the preferences dialog on this document's preferences, opening at
  // `pane` when it is not negative; only the reader pane when the document
  // can't be edited.
  virtual void EditDocumentPreferences(int pane);
  // The preferences copy travels in the document's file: it writes nothing
  // of its own.
  virtual void SaveDocumentPreferences();
  virtual void SaveDocumentPreferences(SFile& file);
  void DontAskToDelete() override;
  void DontWarnAboutDuplicateNames() override;

  // Names.
  //
  // "untitled", then a blank and the document count when above 1.
  virtual std::string UntitledDocumentName() const override;
  std::string Extension() const override { return ".qns"; }
  std::string DefaultNodeName() const override { return "untitled"; }
  // The file's name for a document with a file; else the untitled name with
  // the extension.
  virtual std::string GetDescriptor() const;
  // The descriptor (the untitled name without a file), cut before the
  // extension.
  std::string GetDocumentName() const override;

  // Views.
  //
  virtual ViewManager& Views() const { return *views_; }
  virtual int CountViews() const;
  virtual ListedView* GetView(int i) const;
  virtual bool HasView(const ListedView* view) const;
  bool HasView(const Changeable* view) const override;
  // Adds the view unless the list holds it.
  virtual void AddView(ListedView* view);
  // Takes the view out of the list; false when it was not listed, 'asrt' for
  // none. Answers whether the document closes with this view, which it never
  // does here.
  virtual bool RemoveView(ListedView* view);
  virtual ListedView* FindView(int kind, const Node* note) const;
  // The view of that kind on that note, its window brought to the front.
  virtual ListedView* SelectView(int kind, const Node* note);
  // The view of that kind on the note through the view maker: the open one
  // brought to the front, or a new one; null when none could be made.
  virtual ListedView* ViewFactory(int kind, Node* note, bool makeNew);
  // The view maker; a QuennscapeViews until another is set.
  virtual ::Views& GetViewMaker() const { return *viewMaker_; }
  // Installs the view maker; the one it replaces goes when nothing else holds it.
  virtual void SetViewPolicy(std::shared_ptr<::Views> maker);
  // The first map, chart or outline showing the note comes to the front,
  // scrolled to it; nothing when none shows it.
  virtual void TryToView(Node* note);
  // The menu bar is brought up to date.
  virtual void UpdateMenus();
  // The view last added; null without views.
  virtual ListedView* FindView() const;
  // Brings the window of FindView() to the front.
  virtual void MakeCurrent();
  virtual void Activating(ListedView* view);
  virtual void UpdateViewManager(ListedView* view);
  // 'asrt' while the model gathers changes.
  virtual void UpdateNow();
  virtual void UpdateAllViews();
  virtual void RulesHaveBeenUpdated();
  void RedrawAllViews() override;
  void DoDeferredLayouts() override;
  void ValidateMe() override;
  void InscribeAllViews() override;
  // Hands the preferences to the views (and to `view`), keeping the front
  // window and the selected note.
  void UpdateAfterInscribe() override;
  virtual void UpdateAfterInscribe(ListedView* view);
  void UpdateAfterInscribe(Changeable* view) override;
  // Stops the model gathering changes, drops those pending and closes the
  // document's views.
  virtual void CloseViews();
  std::vector<Changeable*> Changeables() const override;
  OpenViews* ViewMaker() override;

  // Agents and rules: hooks of the program's documents.
  //
  virtual void SetAgentManager(std::unique_ptr<AgentManager> manager);
  virtual AgentManager& GetAgentManager() const { return *agentManager_; }
  void UpdateAgents(bool all) override {}
  virtual void DoUpdateAgents(bool all) {}
  virtual double AgentUpdateDuration() const { return 0.0; }
  // The notes changed since the agents last ran, in the model's order.
  virtual NodeVector ChangedNotes() const;
  std::set<const Node*>& AgentList() override { return changedNotes_; }
  void KeyPressed() override {}
  void Deleting(Node* note) override {}
  void RemoveFromRules(Node* note) override {}

  // Trust: what the document may run and use is its standing's to decide
  // (DocumentStanding), and nothing else's.
  //
  bool IsTrustedToRun(const std::string& what, const Node* actor) override;
  // The same for the document itself.
  bool IsTrustedToRun(const std::string& what) { return IsTrustedToRun(what, nullptr); }
  bool MayChange(const Node* actor, const Node* target) override;
  bool MayUsePath(const std::string& what, const std::string& path) override;
  DocumentStanding& Standing() const { return *standing_; }

  // Menu commands (HypertextDocCommands.cpp): the windows that open on the
  // selected note, the preferences, the reading history, the fixed note
  // colours and the built-in prototypes. A command that opens a window stays
  // disabled until its window is part of the program.
  //
  bool ObeyCommand(CommandT command, void* ioParam) override;
  void FindCommandStatus(CommandT command, bool& enabled, bool& usesMark, std::uint16_t& mark,
                         std::string& name) override;
  // The selected note; null without a model or a selection.
  Node* SelectedNote() const;
  // The editing commands (HypertextDocEditing.cpp): copy, paste, a new
  // sibling or child of the selected note, promoting its children and
  // demoting its younger siblings. Each answers whether it knew the command.
  bool ObeyEditingCommand(CommandT command, void* ioParam);
  bool FindEditingCommandStatus(CommandT command, bool& enabled);

  bool Testing() const { return testing_; }
  void Testing(bool testing) { testing_ = testing; }
  bool IsClosing() const { return closing_; }
  bool IsReverting() const { return reverting_; }

  // The framework's document.
  void SetModified(bool modified) override { LDocument::SetModified(modified); }
  bool IsModified() const override { return LDocument::IsModified(); }

 protected:
  // Whether a document made with a super commander counts among those the
  // untitled names number: the program's own helper documents (the tips) don't.
  enum class Counted { kYes, kNo };
  HypertextDoc(LCommander* superCommander, Counted counted);

  void SetReverting(bool reverting) { reverting_ = reverting; }
  // What the document holds was read from a file: the record for the file
  // says what it may run and use.
  void ReadFromElsewhere();
  // What the document holds was read from one of the earlier product's files:
  // it shows that product's toolbar.
  void ReadFromEarlierProduct() { fromEarlierProduct_ = true; }

 private:
  class DocumentViews;

  void PointPreferencesAtModel();
  // Shows or hides the toolbar there is after "ToolbarVisible".
  void ShowOrHideToolbar();
  static int sDocumentCount;

  std::unique_ptr<DocumentStanding> standing_;
  std::unique_ptr<ViewManager> views_;
  std::unique_ptr<AgentManager> agentManager_;
  std::unique_ptr<Hypertext> model_;
  std::unique_ptr<Prefs> prefs_;
  std::unique_ptr<DocumentViews> openViews_;
  std::shared_ptr<::Views> viewMaker_;
  bool closing_ = false;
  bool reverting_ = false;
  bool testing_ = false;
  bool fromEarlierProduct_ = false;
  // Attached to the document, which does not own it.
  std::unique_ptr<CMultipleUndoer> undoer_;
  std::vector<SavedWindow> savedWindows_;
  // Live notes only: the model takes out each note that leaves it.
  std::set<const Node*> changedNotes_;
};
