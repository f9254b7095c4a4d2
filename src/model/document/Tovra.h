// The program's own document model: a Hypertext whose notes are concrete notes
// (CNode), whose registry holds the built-in attribute catalogue and whose
// configuration (named colours, link types, menus and stamps) is read when it is
// made. It creates notes, agents and adornments where the user asks, through the
// creation dialogs and undoable edits; repairs a document after reading it; gives
// the registry's defaults and the document's macros; and keeps sort order and
// outline order in step with the notes.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include <vector>

#include "model/document/Hypertext.h"
#include "model/document/KeptOrders.h"
#include "model/document/MenuConfigurable.h"
#include "model/document/OutlineNumbers.h"
#include "model/document/Stamp.h"

class Change;
class Colors;
class LinkTypes;
class NoteView;

class Tovra : public Hypertext, public MenuConfigurable {
 public:
  // Note kinds that CreateAt makes.
  enum CreationKind : int { kNote = 0, kAgent = 1, kAdornment = 2, kSeparator = 3 };

  // A new, untitled document model with its root note.
  explicit Tovra(DocumentServices* document);
  // The model of a document about to be read from `file`: the reader sets its root.
  Tovra(const SFile& file, DocumentServices* document);
  ~Tovra() override;

  bool IsTovra() const override { return true; }
  bool IsQuennscape() const override { return false; }
  bool UsingMarquee() const override { return true; }

  // The program's notes.
  std::unique_ptr<Node> MakeNode() override;
  Node* MakeNode(const std::string& name, Node* parent, Node* after, double x, double y) override;
  std::unique_ptr<Node> MakeNode(const QnsCellStruct& record) override;

  // Configuration: the named colour table of colors.xml, the colour menu and
  // stamps of menus.xml.
  Colors* GetColors() override { return colors_.get(); }
  // The colour the text names in the colour table; white for anything else.
  PColor TranslateColor(const std::string& name) override;
  Stamp GetStamp(const std::string& name) const override { return stamps_.Get(name); }
  const Stamp::StampList& GetStamps() const { return stamps_; }
  // The list the Attributes palette edits.
  Stamp::StampList& GetStamps() { return stamps_; }
  // The colour names of the colour menu, in order ("-" a separator).
  const std::vector<std::string>& ColorMenuNames() const { return colorMenu_; }
  void ClearColorMenu() override { colorMenu_.clear(); }
  void AddMenuColor(const std::string& name) override { colorMenu_.push_back(name); }
  // Empties the stamps; the Stamps menu forgets them if it shows them.
  void ClearStamps() override;
  void AddStamp(const XMLItem* item) override { stamps_.Add(item); }
  // The Stamps menu shows this document's stamps, or stops showing them.
  virtual void InstallMenus();
  virtual void RemoveMenus();

  // Links of the program's kind, typed by the document's link-type table.
  LinkTypes* GetLinkTypes() const override { return linkTypes_.get(); }
  [[nodiscard]] std::unique_ptr<Link> CreateLink(const LinkRecord& record) override;
  // The program's link dialog.
  bool LinkEditor(LinkRecord& record) override;

  // Creation, when the document can be edited. Kinds: kNote (a separator when
  // `separator`; the dialog offers separators when `allowSeparator`), kAgent,
  // kAdornment, kSeparator; other kinds make nothing. The sibling form treats an
  // `after` equal to the parent as none and needs a parent ('nilP').
  using Hypertext::CreateAt;
  void CreateAt(int kind, Node* parent, double x, double y, bool separator,
                bool allowSeparator) override;
  void CreateAt(int kind, Node* parent, Node* after, bool separator, bool allowSeparator) override;
  // A note after `after`; separators are offered when the view shows them.
  void DoCreate(Node* parent, Node* after, NoteView* view) override;
  // A note in `parent` at (x, y).
  void DoCreate(Node* parent, double x, double y, NoteView* view) override;

  // Notes: at (x, y), after the parent's last child; at a free place right of
  // `after` (null: the last child); or at (x, y) after `after`. Nothing inside an
  // agent; the note dialog, then the duplicate-name question, decide.
  virtual void CreateNote(Node* parent, double x, double y, bool separator, bool allowSeparator);
  virtual void CreateNote(Node* parent, Node* after, bool separator, bool allowSeparator);
  virtual void CreateNote(Node* parent, Node* after, double x, double y, bool separator,
                          bool allowSeparator);
  // Agents and adornments: at (x, y) after the last child, right of `after` (null:
  // the last child), or at (x, y) after `after`.
  virtual void CreateAgent(Node* parent, double x, double y);
  virtual void CreateAgent(Node* parent, Node* after);
  virtual void CreateAgent(Node* parent, Node* after, double x, double y);
  virtual void CreateAdornment(Node* parent, double x, double y);
  virtual void CreateAdornment(Node* parent, Node* after);
  virtual void CreateAdornment(Node* parent, Node* after, double x, double y);
  // A note named from the passage of `note`'s text, beside it or inside it after
  // its last child; nothing for no note or the root.
  void MakeNote(Node* note, long start, long length, NoteView* view) override;
  void MakeNoteInside(Node* note, long start, long length, NoteView* view) override;

  // Repair after reading: position, identity and creation never inherit, and
  // notes sharing an ID (the later in outline order) get fresh ones.
  virtual void Check();
  // Gives the note a fresh identity of this document; its new number.
  virtual std::uint64_t FixID(Node* note);
  // The registry's attribute of that name stops inheriting; nothing when none.
  virtual void CantInherit(const std::string& name);

  // Defaults.
  //
  // The attribute's default for the root in its stored form; empty when none.
  std::string GetDefaultValueOf(const std::string& name) override;
  bool GetDefaultBooleanValueOf(const std::string& name) override;
  // The proposal, while it is a note of this document and a prototype; otherwise
  // it is forgotten and none.
  Node* GetDefaultPrototype() override;
  void SetDefaultPrototype(Node* prototype) override { defaultPrototype_ = prototype; }
  std::string GetDefaultPathname() const override { return defaultPathname_; }
  void SetDefaultPathname(const std::string& pathname) override { defaultPathname_ = pathname; }

  // Macros: a name is looked up without surrounding blanks and one pair of
  // quotes; stored and deleted exactly as given.
  std::string GetMacro(const std::string& name) override;
  bool SetMacro(const std::string& name, const std::string& text) override;
  void DeleteMacro(const std::string& name) override;

  // The user's attributes.
  std::size_t KeywordCount() const override;
  // Letters only, at least one lower-case, and an upper-case one after the first.
  bool IsWikiWord(const std::string& word) const override;

  // Ordering: outline numbers in tree order from 0 (the root), given again
  // from the first note whose sons joined, left or moved since (see
  // OutlineNumbers);
  // every note sorts its children; after changes that may move sort keys,
  // notes re-sort: every note, or while SortTouchedOnly, only the notes that
  // sorted their children at the last re-sort and the notes the changes
  // touched with their fathers (see SortTouched), each from its kept order
  // where that holds (see KeptOrders); only a note whose children's order
  // changed is told of its structure. Either way the order is the one every
  // note's whole sort gives.
  void UpdateOutlineOrder() override;
  void SonsChanged(const Node* father) override;
  // A root made where the last one stood is numbered whole all the same.
  void SetRoot(std::unique_ptr<Node> root) override;
  void Sort() override;
  virtual void UpdateSorting();
  // The re-sorting of the batches delivered from now on: agents' slices change
  // a few notes of a large document.
  void SortTouchedOnly(bool touchedOnly) { sortTouchedOnly_ = touchedOnly; }
  // Agents are told of the changed notes and notes re-sort before the views hear.
  void DoChanges() override;

  // A prototype link sets, and its removal clears, its note's prototype.
  void LinkAdded(Link* link) override;
  void LinkRemoved(Link* link) override;
  // The kept orders learn of the notes that join and leave.
  void AddNode(Node* note) override;
  void RemoveNode(Node* note) override;
  // No kept order reads a note that joined since the last re-sort (or never
  // joined), of which no note but new ones is an alias, and which lends no
  // note its values.
  bool KeptOrdersRead(const Node& note) const override;
  // Sets "NameAlignment" on every selected note.
  void AlignSelection(const std::string& alignment) override;
  // Keeps whether the toolbar is shown in the document's "ToolbarVisible".
  void ShowingToolbar(bool shown) override;

  // The weblog the preferences name, through the installed weblog services:
  // without them nothing can be posted.
  virtual bool CanPostToWeblog() const;
  // Sends the selected notes.
  virtual void PostToWeblog();
  // Reads the weblog's recent posts into notes.
  virtual void GetRecentPosts();
  // Network drivers (TovraNetwork.cpp), through the installed network
  // services: without them nothing is fetched.
  //
  // Checks the mail, then every note but aliases, from the root in tree order,
  // updates itself from the network; `force` fetches notes fetched only a
  // moment ago too.
  virtual void UpdateAllFromNetwork(bool force);
  // Synchronises the notes of "/Simplenote" with the note service.
  void Sync() override;
  // When "CheckSimplenote" is on, a note service is named and the document is
  // trusted to reach it, starts a synchronisation in the background.
  virtual void SyncSimplenote();
  // A note the user deletes leaves the note service too (see SyncSimplenote).
  void AboutToDelete(Node* note) override;
  // The preferences turn the note service on and the document is trusted to reach it.
  virtual bool MaySyncNotes();
  // Collects the mail into notes when the preference "CheckMail" is on and
  // the document is trusted to.
  virtual void CheckForMail();
  // The note's "AutoFetchCommand" runs as an action on it when it has one;
  // otherwise its "URL" is fetched into it.
  void FetchFromNetwork(Node* note) override;
  // A feed reader's item or feed source on the clipboard becomes a new note
  // after `after` in `parent`.
  bool DoNetNewsWirePaste(Node* parent, Node* after) override;

  // Copied notes travel in the document's XML form.
  std::string ScrapFlavor() const override { return "Cxml"; }

  // Edits of the selection and the clipboard (TovraEditing.cpp).
  //
  // Deletes the selected notes, when the document can be edited and every one
  // of them may be deleted, after asking as "AskToDelete" says: 3 always, 2
  // when the first selected note has children and is no agent.
  using Hypertext::AttemptToDelete;
  void AttemptToDelete() override;
  // Places a copy of each selected note right after it, as one edit.
  using Hypertext::Duplicate;
  void Duplicate() override;
  // Puts the selected notes on the clipboard: their clip under ScrapFlavor(),
  // their titles as UTF-8 ('utf8') and as plain text ('TEXT'); nothing without
  // a selection.
  void Copy() override;
  // Makes the notes of a clip under `parent` after `after` (null: first) with
  // fresh identities; appends the top-level notes made to `made` and answers
  // the first, or null. A clip that does not parse makes nothing and says so.
  Node* FromScrap(const std::string& clip, Node* parent, Node* after, NodeVector& made) override;
  // The start of a clipping file's name.
  virtual std::string GetClippingFileName() const { return "Lorrimond-"; }
  // As the base, but `pattern` is a regular expression (Perl syntax), and with
  // an empty pattern notes without text match too. A pattern that does not
  // compile, or a search that gives up, finds nothing more and says so.
  std::size_t Find(const std::string& pattern, const Attribute* keyword, bool matchCase,
                   NodeVector& found) const override;
  // Gives each note, in order, the place a new note made after its elder
  // sibling gets (right of it, moved on while another sibling is in the way),
  // the notes of the list not yet placed standing nowhere: where a file leaves
  // notes' places out, none is hidden under another.
  void PlaceAsNew(const NodeVector& notes);

 protected:
  // The catalogue in place of the base's attributes, then the configuration.
  virtual void InitializeProperties();
  // Configuration files, read in this order when the model is made; their
  // readers live with the colour table and the link types.
  virtual void ReadColors();
  virtual void ReadLinkTypes();
  virtual void ReadMenus();

 private:
  // Builds what both constructors build; with `root`, a new root note.
  void Equip(bool root);
  // Whether the user goes on with a note of this name: asked only when another
  // note has it and the document warns of duplicate names.
  bool WelcomesName(const std::string& name);
  // The free place for a new note after `after` (null: the last child); false
  // when a deleted child stands in the way.
  bool FreePlace(Node* parent, Node*& after, double& x, double& y) const;
  // The link-type table, its colours read through the colour table.
  std::unique_ptr<LinkTypes> MakeLinkTypes();
  // Every note sorts its children whole; the notes that sort them are kept.
  void SortEveryNote(Change& changes);
  // Sorts the note's children, from their kept order when `mayKeep`, telling
  // the views when their order changed, and keeps the note among those that
  // sort.
  void SortAndTell(Node* note, Change& changes, bool mayKeep);
  // The notes kept at the last re-sort and those the changes touched, with
  // their fathers and their aliases' fathers, sort their children, in outline
  // order; false, having sorted nothing, when no re-sort of every note came
  // before, the whole document changed, or the kept orders may not serve.
  bool SortTouched(Change& changes);

  std::unique_ptr<Colors> colors_;
  std::unique_ptr<LinkTypes> linkTypes_;
  Stamp::StampList stamps_;
  std::vector<std::string> colorMenu_;
  Node* defaultPrototype_ = nullptr;
  std::string defaultPathname_;
  OutlineNumbers outlineNumbers_;
  // The notes that sorted their children at the last re-sort, in the tree of
  // this root.
  std::vector<Node*> sorting_;
  const Node* sortingRoot_ = nullptr;
  KeptOrders keptOrders_;
  bool sortTouchedOnly_ = false;
};
