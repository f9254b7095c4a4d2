// The concrete note: every ordinary note of a document, and the base of agents,
// aliases and adornments. It fills Node's hooks with what makes a note active:
// values inherited from a prototype (the source of the note's "prototype" link),
// text and children handed down by a new prototype, the "Rule" run by the
// document's rule manager, the "OnAdd" action of the container or adornment a note
// arrives in, smart adornments that gather the children their queries match, and
// the list of aliases that stand for the note and are hidden with it.
#pragma once

#include <optional>
#include <string>

#include "model/notes/Node.h"
#include "model/profiles/WordProfiles.h"

class Link;
class NoteSettings;
class QnsCellStruct;

class CNode : public Node {
 public:
  // Factories: the note made with the matching constructor, then started as a new
  // note of its place: Initialize, and the "OnAdd" actions of its container and of
  // the adornments it lies on. The name-and-place form starts the note only when
  // asked. A note made under a parent is its parent's; any other is the caller's
  // until placed.
  static std::unique_ptr<CNode> Create(Hypertext* document);
  static std::unique_ptr<CNode> Create(Hypertext* document, const QnsCellStruct* record);
  static CNode* Create(const char* name, Node* parent, Node* after, double x, double y, bool start);
  static std::unique_ptr<CNode> Create(const Node& source, bool withLinks);
  // A note made under the parent from the settings a dialog filled in: given
  // its initial values, then the settings, then started in its container.
  static CNode* Create(const NoteSettings& settings, Node* parent, Node* after, double x,
                       double y);
  // A note a reader is loading under the parent, after the sibling: placed as
  // the name-and-place form places it and never started, without the name and
  // stamps the reader gives it (Node::GiveUnreadValues), and not registered
  // with its document until the reader has given it its identity; its "ID" and
  // "Creator" values are written then, once.
  static CNode* CreateForLoading(Node* parent, Node* after);

  // Each constructor ends by writing the note's identity into "ID" and "Creator"
  // (SetID), which registers the note with its document again.
  explicit CNode(Hypertext* document);
  CNode(const char* name, Node* parent, Node* after, double x, double y);
  // The note of the earlier product's record, under the record's identity.
  CNode(Hypertext* document, const QnsCellStruct* record);
  // A copy of any note, with its outbound links when asked; the alias lists and
  // the prototype cache start empty.
  CNode(const Node& source, bool withLinks);
  // CreateForLoading's note.
  CNode(Node* parent, Node* after, Loading);
  // The copy that agents and adornments make of themselves: with links, the alias
  // lists and the prototype cache copied, the identity left as the copy made it.
  CNode(const CNode& source);
  CNode& operator=(const CNode&) = delete;
  // Hides the note while it is still a concrete note, so that its aliases hide
  // with it, then destroys the links that touch it; Node's destructor does the rest.
  ~CNode() override;

  // A copy made by the factory.
  std::unique_ptr<Node> Clone(bool withLinks) const override;

  // Identity: the document forgets the note, the identity changes, "ID" and
  // "Creator" are written on the note itself (never forwarded by an alias), and
  // the document registers the note again.
  void SetID(const NodeID& id) override;
  void SetID(std::uint64_t number, const std::string& creator) override;
  // The identity a note made by CreateForLoading has read: its own "ID" and
  // "Creator" values where it has them, else those of a fresh identity, taken
  // once, when first needed.
  std::uint64_t LoadedNumber();
  std::string LoadedCreator();
  // Registers a note made by CreateForLoading with its document, under the
  // identity given (written on it as SetID does) or else the one it has, whose
  // "ID" and "Creator" it is given where it holds no value of its own.
  void Register(const std::optional<NodeID>& identity);

  // Prototypes.
  //
  // The cached "prototype" link whose destination is this note; null when none.
  virtual const Link* CachedPrototype() const;
  void SetPrototypeCache(const Link* link) override;
  void ClearPrototypeCache() override;
  void PrototypeLinkMoved(const Link* link) override;
  // The source of the cached link, unless it is hidden; cheap, as every inherited
  // read walks the chain: the source is kept in the note, so a hop reads no link.
  Node* GetPrototype() const override;
  // Refuses the note itself and a candidate whose chain of prototypes runs in a
  // circle or through this note; null (no prototype) is accepted.
  bool CanBePrototype(Node* candidate) const override;
  // Makes `prototype` (null: none) the note's prototype, handing its text down and,
  // when asked, copies of its children.
  void SetPrototype(Node* prototype, bool copyChildren) override;
  // Deletes the prototype links that end at this note.
  virtual void RemovePrototype();
  // Takes the new prototype's text when the note still shows the old one's, or,
  // without an old one, has none.
  virtual void InheritTextFromPrototype(const Node* newPrototype, const Node* oldPrototype);
  // Copies the prototype's children into a note that has none, when the prototype
  // bequeaths them and the rule or agent running, if any, may make notes.
  virtual void ClonePrototypeChildren(const Node* prototype);
  // Copies the children of `from` (and theirs) to the end of `into`'s; the number
  // of notes made. A level takes no further child once it has made more than 250.
  virtual int CloneDescendants(const Node* from, Node* into);

  // Setting values: each ends in the attribute's own Set, and a changed user text
  // attribute re-indexes the note.
  //
  using Node::Set;
  // 'nilP' for a null attribute.
  void Set(const Attribute* attribute, OwnedValue value) override;
  // Nothing for an invalid attribute; a file attribute's text is resolved first.
  void Set(const Attribute* attribute, const std::string& text) override;
  // Nothing for a name the registry does not know.
  void Set(const std::string& name, OwnedValue value) override;
  void Set(const std::string& name, const std::string& text) override;
  // Sets a file attribute from a path text: a name in the folder of the
  // attribute's default, else a path in the document's folder, else the text.
  virtual void SetFileValue(const Attribute* attribute, const std::string& text);

  // Rules and actions, run through the action language.
  //
  // Runs "Rule" on the note unless "RuleDisabled".
  void RunRule() override;
  // Runs the container's "OnAdd" on this note, which was put into it.
  void OnAddAction(Node* container) override;
  bool AboutToMove(Node* parent, Node* after, double x, double y) override;
  // A note arriving in a new container takes its "OnAdd"; then its adornments'.
  bool JustMoved(bool changedParent) override;
  // Runs the "OnAdd" of each adornment the note lies on.
  void AdornmentActions() override;
  // Moves the note to the adornment's corner and runs the adornment's "OnAdd".
  void PutOnAdornment(Node* adornment) override;
  // Moves the note just right of the adornment, stepped by `index` tenths, and on
  // past any other adornment it then lies on.
  void MoveOffAdornment(Node* adornment, int index) override;
  // The smart-adornment pass over the children: each child goes onto the first
  // adornment whose query it matches and off the others. Always false.
  bool Do(NodeVector& changed, bool always) override;
  // Tells the document that the note was made.
  void Initialize() override;
  // Sorts the children by the attribute named in "Sort", then "SortAlso", each
  // forwards or backwards and through its transform; false when there is nothing
  // to sort by or at most one child.
  Sorted SortNow() override;

  // Aliases: not owned, none listed twice.
  void AddAlias(Node* alias) override;
  void RemoveAlias(Node* alias) override;
  // Moves the alias between the visible and the hidden list.
  void HidingAlias(Node* alias, bool hiding) override;
  void DeletingAlias(Node* alias) override;
  NodeVector Aliases() const override;
  // Hiding hides the note's aliases first, in outline order; showing shows again
  // the hidden ones its document still holds.
  void DoHide(bool hide) override;

  // ---- Display, export, naming and the network (CNodeDisplay.cpp) ----
  // Moves on the map post one undoable edit of the note and the notes moved
  // with it: an alias making, a copy or a move. 'nilP' for a null container;
  // false when the document may not be edited or nothing was posted.
  bool MoveTo(Node* parent, double x, double y, bool duplicate, bool makeAlias,
              const NodeVector& bundle) override;
  bool MoveTo(Node* parent, Node* after, bool duplicate, bool makeAlias,
              const NodeVector& bundle) override;
  // (0, 0) without neighbours; a free place near them in a new container; the
  // note's own place otherwise.
  void CalculateMapPosition(const Node* parent, const Node* after, const Node* next, double& x,
                            double& y) const override;
  // A child of this container keeps its outline place: its elder sibling.
  Node* PreceedsInMap(const Node* note, double x, double y) const override;

  // Display values, read from the note's attributes.
  double GetWidth() const override;
  double GetHeight() const override;
  bool IsLocked() const override;
  bool IsSticky() const override;
  // "LineSpacing" is a percentage: 100 gives 0.
  double LineSpacing() const override;
  PColor TextColor() const override;
  void GetTextColors(PColor& fore, PColor& back) const override;
  // The number of the family "NameFont" names; 1 when it names none.
  int NameFont() const override;
  std::string TextFont() const override;
  int TextFontSize() const override;
  // "left" -2, "right" -1, "center" 1, in any case; 0 for anything else.
  int GetNameAlignment() const override;
  // "normal" is the prototype's colour, else the one the default names; other
  // texts are colour texts or names in the document's colour table.
  using Node::GetColor;
  PColor GetColor(const std::string& name) const override;
  void SetColor(const PColor& color) override;
  // "normal" removes the note's own "Color".
  void SetColor(const std::string& name) override;

  // Export values.
  std::string GetHTMLExtension() const override;
  // The original's "HTMLExportFileName" as a plain file name, else the default.
  std::string ExportFileName() const override;
  bool CanExportChildren() const override;
  // False only for a separator that holds no notes and lacks text or a title.
  bool IsExportable() const override;
  bool CanBeExported() const override;
  // The markup around a paragraph: indented when it starts with a tab, else the
  // first paragraph's or the others'.
  std::string OpenParagraphMarkup(int index, char first) const override;
  std::string CloseParagraphMarkup(int index, char first) const override;

  // The note in the clipboard form of the document format; empty when no
  // writer is installed.
  std::string ToXML() override;
  // The first sentence or line of the text, or as many of its words as fit in
  // 512 bytes followed by an ellipsis.
  std::string MakeName() const override;
  // Runs the note's settings dialog and posts the change; nothing for the root
  // or a document that may not be edited.
  void Rename(bool flag) override;

  // The network. Code that reaches outside the document runs only when the
  // document is trusted.
  //
  // Looks the note's "Address" up with the geocoding service.
  virtual void UpdateGeocode();
  // Geocodes the note, then fetches its content again when "AutoFetch" asks
  // and, unless forced, 300 seconds have passed since "LastFetched".
  void UpdateFromNetwork(bool force) override;

  // The word profile: the text, the name and the user's text attributes.
  // Rebuilds the note's profile, keeping the document's in step; while the
  // document's profiles wait, the note waits with them.
  void Index() override;
  void BuildProfile() override;
  void SuspendIndexing() override;
  void ResumeIndexing() override;
  Lynx* GetLynx() const override;

  static bool file_exists(const SFile& file);

  // ---- Alias lifetime ----
  // Every alias standing for the note registers here, listed or not: when the
  // note is destroyed it destroys the aliases in a tree and those hidden with
  // it, and cuts loose those that someone else hid (and owns), so that no alias
  // is left pointing at it.
  virtual void AliasMade(Node* alias);

 protected:
  // A copy stands for none of its source's aliases.
  void ForgetAliases();

 private:
  // Takes the identity the Node constructor gave through SetID.
  void Start();
  // The identity of a note made by CreateForLoading, made fresh the first time.
  const NodeID& LoadingIdentity();
  // Writes the identity into "ID" and "Creator" on the note itself; only into
  // those it holds no value of its own for, when asked.
  void WriteIdentity(bool whereMissing = false);
  bool HasOwnValue(const std::string& name) const;
  // What the note's destruction does to the aliases that stand for it.
  void EndAliases();
  // Fills the profile from the text, the name and the user attributes' texts.
  void Rescan(Hypertext* document);

  // Whether the document may run what reaches outside it.
  bool TrustedToRun(const std::string& what) const;

  NodeVector hiddenAliases_;
  NodeVector aliases_;
  // Its source and whether it is in force are Node's prototypeSource_ and
  // prototypeLinkValid_.
  const Link* prototypeLink_ = nullptr;
  // The word profile, the note's own; null without a profile engine.
  LynxPointer lynx_;
  bool indexing_ = true;
  // A loaded note's identity is still the placeholder it was made with.
  bool identityPending_ = false;

  // Every alias that stands for the note, listed or not.
  NodeVector standingAliases_;
  // The aliases hidden because the note was hidden: nobody else owns them.
  NodeVector hiddenWithNote_;
};
