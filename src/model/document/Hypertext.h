// The document model: one per open document, owned by its document object. It
// owns the note tree (through its root note) and knows every note of it: by
// identity, by name and by path; it holds the attribute registry, the links, the
// reading history, the macros, the selection and the pending change notices,
// which it delivers to the document's views once per outermost batch (see
// ChangeDocument). What only the document object knows (preferences, views, the
// modified flag, names) it asks the document for; questions for the user go
// through the installed Questions.
//
// A plain Hypertext is a complete model (the earlier product's documents live in
// one); the program's own model derives from it and refines the hooks.
#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <unordered_set>
#include <vector>

#include "foundation/changes/ChangeDocument.h"
#include "foundation/drawing/PColor.h"
#include "model/document/ModelBroadcaster.h"
#include "model/notes/NodeIndex.h"
#include "model/notes/NodeVector.h"
#include "model/notes/OrderedNotes.h"
#include "model/profiles/ProfileBacklog.h"
#include "model/records/QnsHeader.h"
#include "model/records/WindowData.h"

class Attribute;
class AttributeBundle;
class Changeable;
class Colors;
class DocumentPrefs;
class DocumentServices;
class History;
class LAction;
class Link;
class LinkManager;
class LinkRecord;
class LinkTypes;
class Lynx;
class MacroList;
class Node;
class NoteView;
class OpenViews;
class Props;
class QnsCellStruct;
class QuennscapeColorAttributes;
class SelectionPolicy;
class Stamp;
class SFile;

class Hypertext : public ChangeDocument, public ModelBroadcaster {
 public:
  // Broadcast by CurrentAgent; the data is the agent's display name (a
  // std::string), empty when no agent runs.
  static constexpr long kAgentRunning = 4030;
  // Relayed from the document's page and mail fetchers whenever their state
  // changes, so that its status displays can show it; the data is the fetcher.
  static constexpr long kFetchProgress = 4010;

  // A new, empty document: the root note is made (by the installed note factory)
  // while changes are ignored, so that no notice results, and is named after the
  // file. The document may be null.
  explicit Hypertext(DocumentServices* document);
  // The model of a document about to be read from `file`: it has no root until
  // the reader sets one.
  Hypertext(const SFile& file, DocumentServices* document);
  // Delivers nothing more, then destroys the tree (the notes take their links
  // with them) and the links left.
  ~Hypertext() override;
  Hypertext(const Hypertext&) = delete;
  Hypertext& operator=(const Hypertext&) = delete;

  // The document object; null for a model without one.
  virtual DocumentServices* GetDocument() const { return document_; }
  virtual void SetDocument(DocumentServices* document) { document_ = document; }

  // The tree.
  //
  // The root note: the invisible parent of the top-level notes; null before one is set.
  virtual Node* Root() const { return root_.get(); }
  // The first top-level note, from which Next() walks the document; null when none.
  Node* FirstNode() const;
  // Installs a root, destroying the one it replaces.
  virtual void SetRoot(std::unique_ptr<Node> root);
  // Names the root after the file: its name up to its last ".", unless that is
  // empty.
  virtual void UpdateRootName();
  // The document becomes "untitled": the file and the root take the document's
  // untitled name. Needs a document ('asrt').
  virtual void BeUntitled();

  // Where the document lives.
  //
  // A copy of the file.
  virtual SFile GetFile() const;
  // Replaces the file; the root keeps its name.
  virtual void SetFile(std::unique_ptr<SFile> file);
  // Moves the file to the location, and names the root after it.
  virtual void SetSpecifier(const std::filesystem::path& location);
  virtual std::filesystem::path GetSpecifier() const;

  // The registry of notes.
  //
  // Registers a note in the list of all notes and the indexes; a note already
  // registered keeps its place.
  virtual void AddNode(Node* note);
  // Forgets a note before it is hidden, moves to another document or is destroyed:
  // it leaves the lists, the reading history, the pending notices and the rules.
  virtual void RemoveNode(Node* note);
  // Told first by RemoveNode; nothing here.
  virtual void AboutToDelete(Node* note) {}
  virtual bool HasNode(const Node* note) const;
  // Whether an order of sorted notes kept for later re-sorts may read the
  // note's values; an edit of a note none reads is counted apart
  // (Attribute::UnkeptEdits). Every note here.
  virtual bool KeptOrdersRead(const Node& note) const { return true; }
  // Every note in the order it was registered; both forms are the list itself.
  // Notes removed leave it when it is next asked for: ask again after removing.
  virtual const NodeVector& GetAllNodes() const { return allNotes_.Notes(); }
  virtual const NodeVector& GetAllNodesFast() const { return allNotes_.Notes(); }
  // The registered notes, and those of them that are hidden.
  virtual std::size_t CellCount() const { return allNotes_.size(); }
  virtual std::size_t HiddenCellCount() const;

  // Making notes; each new note registers itself.
  //
  // An empty note outside the tree, the caller's until placed.
  virtual std::unique_ptr<Node> MakeNode();
  // A named note under `parent` after `after` (null: first), at (x, y); the
  // parent owns it.
  virtual Node* MakeNode(const std::string& name, Node* parent, Node* after, double x, double y);
  // A note from a record of the earlier product's files, the caller's until placed.
  virtual std::unique_ptr<Node> MakeNode(const QnsCellStruct& record);
  // Gives a new note its initial values.
  virtual void NewlyCreated(Node* note);

  // Lookups.
  //
  // A note registered under this number, whatever its creator; null when none.
  virtual Node* FindNode(std::uint64_t id) const;
  // The note whose identity has this number and creator; null when none.
  virtual Node* FindNode(std::uint64_t id, const std::string& creator) const;
  // The first note in outline order with exactly this name, aliases skipped; the
  // root and unnamed notes are never found.
  virtual Node* FindNodeNamed(const std::string& name);
  // A note's name changed: the next lookup by name reads the names again.
  virtual void Renamed(Node* note);
  // Appends to `found` every note but the root, in registration order, whose text
  // contains `text` and, when a keyword is given, that has the keyword; answers
  // how many it appended.
  virtual std::size_t Find(const std::string& text, const Attribute* keyword, bool caseSensitive,
                           NodeVector& found) const;
  // The notes that may serve as export templates, in outline order.
  virtual NodeVector GetTemplateNodes() const;
  // Whether the path, from the root, names a template.
  virtual bool TemplateNoteExists(const std::string& path) const;
  // Whether some note, the root included, has a prototype or can be one.
  virtual bool UsingPrototypes() const;

  // Attributes.
  //
  // The attribute registry, owned for the document's whole life.
  virtual const std::shared_ptr<Props>& Attributes() const { return attributes_; }
  // The definition of that name; the registry's invalid stand-in when none.
  virtual Attribute* GetAttribute(const std::string& name) const;
  // Renames the definition in the registry; every note's value filed under its
  // old name goes with it, replacing a value the note holds under the new name.
  void RenameAttribute(Attribute* attribute, const std::string& name);
  // A valid definition that is not a category.
  virtual bool HasAttribute(const std::string& name) const;
  virtual Attribute* GetNameAttribute();
  // Appends the attributes of the category "Quennscape" to the bundle; its size.
  virtual std::size_t GetQuennscapeAttributes(AttributeBundle& bundle) const;
  // The earlier product's boolean colour attribute matching the colour; null when none.
  virtual Attribute* FindQuennscapeColorAttribute(const PColor& color);
  // The number of attributes of the category "Quennscape".
  virtual std::size_t KeywordCount() const;
  // The default value of an attribute as text; empty here.
  virtual std::string GetDefaultValueOf(const std::string& attributeName) { return {}; }
  virtual bool GetDefaultBooleanValueOf(const std::string& attributeName) { return false; }
  // The colour named in the document's colour table; black here.
  virtual PColor TranslateColor(const std::string& name) { return PColor::Black(); }
  // The first stamp of that name; the empty stamp here.
  virtual Stamp GetStamp(const std::string& name) const;

  // Configuration.
  //
  // The named colour table that configuration and colour-scheme files fill; none
  // here (the program's own model owns one).
  virtual Colors* GetColors() { return nullptr; }
  // The preferences that configuration files set: the document's; none without
  // a document.
  virtual DocumentPrefs* GetEditablePreferences();
  // A command that lets events in while it works (a stamp applied to many
  // notes) holds the document busy (StBusyDocument); until it ends, the
  // document's commands must not start.
  virtual bool IsBusy() const { return busy_; }
  virtual void SetBusy(bool busy) { busy_ = busy; }

  // Links.
  //
  // The document's links, which the model shares.
  virtual LinkManager* Links() { return links_.get(); }
  // A new link of the earlier product's kind made from the record, not yet
  // among the document's links (Links()->Add places it).
  [[nodiscard]] virtual std::unique_ptr<Link> CreateLink(const LinkRecord& record);
  // False for null.
  virtual bool HasLink(const Link* link) const;
  virtual std::size_t LinkCount() const;
  virtual std::size_t HiddenLinkCount() const;
  // Told by the link registry after a link joined the document, and as one
  // leaves; nothing here.
  virtual void LinkAdded(Link* link) {}
  virtual void LinkRemoved(Link* link) {}
  // Which link a reader follows from the note: a plain link, the text link at
  // an offset, or the default; null when none qualifies.
  //
  // The first link from the note, in order, that is neither hidden nor a text
  // link and whose guard holds in the context.
  virtual Link* ChoosePlainLink(const Node* note, const std::string& context);
  // Of the shown links anchored at the offset whose guard holds, the only one;
  // with several, the reader's pick when `ask`, else the last.
  virtual Link* ChooseTextLink(const Node* note, std::int64_t offset, bool ask);
  // The plain link; with "OrrinDefaultBug" on, a text link at offset 0 first.
  virtual Link* ChooseDefaultLink(const Node* note);
  // The note a reader arriving at `note` is shown: the note, unless its
  // keywords ">random" (a child not recently read, tried ten times) or ">next"
  // (the first child not recently read) lead elsewhere; "¥" and ">reset" also
  // empty the reading history.
  virtual Node* InterpretSpecialKeywords(Node* note);

  // The link type that new links get; none here.
  virtual std::string GetDefaultPathname() const { return {}; }
  virtual void SetDefaultPathname(const std::string& pathname) {}

  // The prototype proposed for the next new note; none here.
  virtual Node* GetDefaultPrototype() { return nullptr; }
  virtual void SetDefaultPrototype(Node* prototype) {}

  // The document's table of link types; none here.
  virtual LinkTypes* GetLinkTypes() const { return nullptr; }

  // Similarity.
  //
  // The document's word profile, in which each word counts the notes holding it;
  // null while the model keeps none.
  virtual Lynx* GetLynx() const { return lynx_.get(); }
  // Keep a kept document profile in step, note by note, so that no step ever
  // rebuilds it whole: a note's words leave it before the note's profile changes
  // or the note leaves the document (WithdrawLynx), and are counted again once
  // it has changed or the note has come (CountLynx). Counted are the listed
  // notes other than the root and aliases.
  void WithdrawLynx(const Node* note);
  void CountLynx(const Node* note);
  // Profiles built after reading: from DeferProfiles on, notes' word profiles
  // wait (PostponeProfile answers true) until BuildProfiles has built them
  // all. Until then ProfilesReady is false and what shows profiles waits; a
  // reader that must answer at once (the language, exports) completes them
  // first (CompleteProfiles).
  void DeferProfiles() { profileBacklog_.Open(); }
  bool ProfilesReady() const { return !profileBacklog_.IsOpen(); }
  bool PostponeProfile(Node* note) { return profileBacklog_.Postpone(note); }
  // The note goes (deleted, or moved to another document); whether it waited.
  bool ForgetProfile(const Node* note) { return profileBacklog_.Forget(note); }
  // Builds waiting profiles, at least one, until the budget is spent; true
  // once all are built.
  bool BuildProfiles(std::chrono::nanoseconds budget) { return profileBacklog_.Build(budget); }
  void CompleteProfiles() { profileBacklog_.Complete(); }
  std::size_t WaitingProfiles() const { return profileBacklog_.Waiting(); }

  // Macros. This model keeps its list as it is: a macro reads empty, setting one
  // is accepted and changes nothing.
  virtual std::string GetMacro(const std::string& name) { return {}; }
  virtual bool SetMacro(const std::string& name, const std::string& text) { return true; }
  virtual void DeleteMacro(const std::string& name) {}
  // A copy of the list.
  virtual MacroList GetMacros() const;

  // The reading history.
  virtual History& GetHistory() const { return *history_; }
  // Whether the note is anywhere in the history.
  virtual bool RecentlyRead(const Node* note) const;
  // A note is about to be hidden: it leaves the history and the document is told.
  virtual void IsBeingHidden(Node* note);

  // The selection.
  //
  // Installs the policy; the one it replaces is destroyed.
  virtual void SetSelectionPolicy(std::unique_ptr<SelectionPolicy> policy);
  virtual SelectionPolicy* Selection() { return selection_.get(); }

  // The preferences: the document's, or the application's without a document.
  virtual const DocumentPrefs& GetPreferences() const;
  virtual bool HasAutomaticBackup() const;
  // Rebuilds the font map of the document's preferences from the notes' text;
  // nothing without a document.
  virtual void UpdateFontmap();

  // Flags.
  virtual bool AllowScripts() const { return allowScripts_; }
  virtual void SetAllowScripts(bool allow) { allowScripts_ = allow; }
  virtual bool AllowBrowser() const { return allowBrowser_; }
  virtual void SetAllowBrowser(bool allow) { allowBrowser_ = allow; }
  virtual bool GetLayoutIsEnabled() const { return layoutEnabled_; }
  virtual void LayoutIsEnabled(bool enabled) { layoutEnabled_ = enabled; }
  // Set by the reader when the document must open as an untitled copy.
  virtual bool OpenAsUntitled() const { return openAsUntitled_; }
  virtual void OpenAsUntitled(bool untitled) { openAsUntitled_ = untitled; }
  // Set by the reader when the file carried the document's own preferences.
  virtual bool InitializedPreferences() const { return initializedPreferences_; }
  virtual void InitializedPreferences(bool initialized) { initializedPreferences_ = initialized; }
  // The earlier product's documents; not the program's own.
  virtual bool IsQuennscape() const { return true; }
  virtual bool IsTovra() const { return false; }

  // Questions and edits.
  //
  // Asks for a name, starting from `name`; true and the new name when the user
  // confirms.
  virtual bool AskForName(std::string& name);
  // Deletes the selected note, or the note, when it may be deleted: as
  // "AskToDelete" says (1 never, 2 for notes with children, 3 always), the user
  // is asked first, and may switch the question off.
  virtual void AttemptToDelete();
  virtual void AttemptToDelete(Node* note);
  // Places a copy of the selected note, or of the note, right after it, as one
  // undoable edit; nothing for the root or in a document that cannot be edited.
  virtual void Duplicate();
  virtual void Duplicate(Node* note);

  // The clipboard (HypertextEditing.cpp).
  //
  // Puts the selected note on the clipboard: its record scrap under
  // ScrapFlavor(), and its text (with its style runs as 'styl') or else its
  // name as plain text; nothing without a selected note.
  virtual void Copy();
  // Pastes under `parent` after `after` (null: first), as one undoable edit:
  // the notes of the model's flavour when the clipboard holds it, else a feed
  // reader's item, else the text. Nothing unless the document can be edited
  // and the parent takes notes.
  virtual void DoPaste(Node* parent, Node* after);
  // One note holding the clipboard's text (control characters taken out) and
  // its style runs.
  virtual void DoPasteText(Node* parent, Node* after);
  // A feed reader's item as a note; false here: there is none to paste.
  virtual bool DoNetNewsWirePaste(Node* parent, Node* after) { return false; }
  // Makes the notes of a clip of ScrapFlavor() under `parent` after `after`
  // with fresh identities; appends the notes made to `made` and answers the
  // first, or null. Here the clip is a record scrap; a damaged one makes
  // nothing and says so.
  virtual Node* FromScrap(const std::string& clip, Node* parent, Node* after, NodeVector& made);

  // Creation, when the document can be edited: the user names the note
  // (starting from DefaultNodeName()) and the creation is posted.
  //
  // A new first child of `note`; a new sibling right after `note` (not the root).
  virtual void CreateChildFor(Node* note, NoteView* view);
  virtual void CreateSiblingFor(Node* note, NoteView* view);
  // Kind 0 (a plain note) goes on to the forms without a kind; other kinds
  // make nothing here.
  virtual void CreateAt(int kind, Node* parent, double x, double y, bool separator,
                        bool allowSeparator);
  virtual void CreateAt(int kind, Node* parent, Node* after, bool separator, bool allowSeparator);
  // A sibling of `after`, or without one a first child of `parent`.
  virtual void CreateAt(Node* parent, Node* after, bool separator);
  // At (x, y) in `parent` ('Plin' for none); the second form ignores `after`.
  virtual void CreateAt(Node* parent, double x, double y, bool separator);
  virtual void CreateAt(Node* parent, Node* after, double x, double y, bool separator);
  virtual void DoCreate(Node* parent, Node* after, NoteView* view);
  // Clears the selection first.
  virtual void DoCreate(Node* parent, double x, double y, NoteView* view);
  // A note from `length` characters of `note`'s text at `start`, linked both
  // ways with the passage, in the container "Notes" beside the note; nothing
  // for no passage, no note or the root. The inside form does the same.
  virtual void MakeNote(Node* note, long start, long length, NoteView* view);
  virtual void MakeNoteInside(Node* note, long start, long length, NoteView* view);
  // The link dialog for a link being made; true when the user confirms, with
  // the record holding the choices.
  virtual bool LinkEditor(LinkRecord& record);

  // Agents.
  //
  // The agent or adornment whose query or action runs now; null when none.
  virtual Node* CurrentAgent() const { return currentAgent_; }
  // Records the agent and broadcasts kAgentRunning.
  virtual void CurrentAgent(Node* agent);
  virtual Node* CurrentAdornment() const { return currentAdornment_; }
  virtual void CurrentAdornment(Node* adornment) { currentAdornment_ = adornment; }
  // The document brings every agent up to date.
  virtual void UpdateAgentsNow();
  // Lets every agent scheduler run, or stops them all.
  virtual void EnableAgents(bool enable);
  virtual bool AgentsAreEnabled() const;

  // Forwarded to the document. The questions need one ('asrt' without); the
  // other requests do nothing without one.
  virtual bool CanEdit() const;
  virtual std::string DefaultNodeName() const;
  virtual std::string GetDocumentTitle() const;
  virtual void RedrawAllViews();
  virtual void UpdateAllViews();
  virtual void ValidateViews();
  virtual void DoDeferredLayouts();
  virtual void Inscribed(Node* note, Changeable* view);
  // The registry of the document's open views; null without a document.
  virtual OpenViews* ViewMaker();
  virtual void KeyPressed();
  void SetModified(bool modified) override;
  virtual bool IsModified() const;
  bool HasView(const Changeable* view) const override;
  // Hands an undoable action to the current NoteWatch, else to the document's undo
  // stack, which does it and keeps it; 'asrt' without a document (the caller's).
  virtual void PostAction(std::unique_ptr<LAction>&& action);

  // Change delivery: what is pending is delivered, then nothing more is recorded.
  virtual void DoClose();

  // The earlier product's file header.
  //
  // Writes the note and link counts into the header.
  virtual void UpdateHeader(QnsHeader& header) const;
  // The model's own header, brought up to date.
  virtual const QnsHeader& GetQuennscapeHeader();
  // The header of the file the model was read from, kept for writing it back.
  virtual void SetQuennscapeHeader(const QnsHeader& header) { header_ = header; }
  // The earlier product's saved windows: a copy of the block the file held
  // (none for null), and the records the model keeps.
  virtual void SetWindowData(const Bytes* block);
  virtual Bytes GetWindowData() const;
  virtual WindowData& GetWindowRecords() { return *windowData_; }

  // Hooks of the derived model; nothing here.
  virtual void FetchFromNetwork(Node* note) {}
  virtual void Validate() {}
  // Proves the tree below `note` (its children, their children and its later
  // siblings) reaches no note twice: Failure 'asrt' for a null `note` or a note
  // met again, which is appended to `visited` as the walk goes.
  void ValidateInternal(const Node* note, std::unordered_set<const Node*>& visited) const;
  virtual void Sync() {}
  virtual void AlignSelection(const std::string& alignment) {}
  virtual void UpdateOutlineOrder() {}
  // Told, by a note of this document, when its sons joined, left or were
  // reordered: a name may find another note first in outline order now.
  virtual void SonsChanged(const Node* father);
  virtual void Sort() {}
  virtual bool IsWikiWord(const std::string& word) const { return false; }
  // The toolbar was shown or hidden.
  virtual void ShowingToolbar(bool shown) {}
  // The clipboard flavour that holds this model's copied notes: the record
  // scrap here.
  virtual std::string ScrapFlavor() const { return "Sclp"; }
  // Whether map views offer marquee selection.
  virtual bool UsingMarquee() const { return false; }

 protected:
  // The list the derived model reads and writes its macros in.
  MacroList& Macros() { return *macros_; }
  const MacroList& Macros() const { return *macros_; }
  // Forgets the earlier product's colour attributes, before their definitions go.
  void ForgetQuennscapeColors();
  // The program's model keeps a document word profile from the start: made
  // from the notes listed so far, then kept in step as they change.
  void KeepLynx();

 private:
  // The earlier product's attribute set: the categories "System", "Quennscape"
  // and "User", and the seven colours.
  void InitializeProperties();
  DocumentServices& RequireDocument() const;
  std::vector<Changeable*> Changeables() const override;
  bool HasRoot() const override { return Root() != nullptr; }

  DocumentServices* document_;
  std::unique_ptr<Node> root_;
  std::unique_ptr<SFile> file_;
  OrderedNotes allNotes_;
  std::shared_ptr<LinkManager> links_;
  std::shared_ptr<Props> attributes_;
  // The definition "Name" stands for in the registry of that generation.
  Attribute* nameAttribute_ = nullptr;
  const Props* nameRegistry_ = nullptr;
  std::uint64_t nameGeneration_ = 0;
  std::shared_ptr<History> history_;
  std::shared_ptr<QuennscapeColorAttributes> colorAttributes_;
  std::shared_ptr<MacroList> macros_;
  std::unique_ptr<SelectionPolicy> selection_;
  bool allowScripts_ = true;
  bool allowBrowser_ = true;
  NodeIndex index_;
  Node* currentAgent_ = nullptr;
  Node* currentAdornment_ = nullptr;
  bool openAsUntitled_ = false;
  bool layoutEnabled_ = true;
  QnsHeader header_;
  std::shared_ptr<WindowData> windowData_ = std::make_shared<WindowData>();
  bool initializedPreferences_ = false;
  bool destroying_ = false;
  std::unique_ptr<Lynx> lynx_;
  // The notes whose words the document profile holds.
  std::unordered_set<const Node*> lynxCounted_;
  ProfileBacklog profileBacklog_;
  bool busy_ = false;
};
