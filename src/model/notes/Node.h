// A note: a node of the document's outline, an end of links and a source of
// attribute values. The note owns its own attribute values, its styled text and its
// sound and script, and carries an identity that survives saving and copying.
// Node gives the neutral answers of the hooks that agents, aliases, adornments and
// concrete notes refine.
//
// Values: a note keeps the values set on it in name order (NoteValues) and owns them;
// reading asks the attribute definition, which answers with the note's own value,
// else the nearest prototype's, else its default. Values handed to Set are taken
// over; values answered by Get are lent.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "foundation/changes/AttributeSource.h"
#include "foundation/drawing/PColor.h"
#include "foundation/geometry/SRect.h"
#include "foundation/time/STime.h"
#include "foundation/text/Tree.h"
#include "model/attributes/Attribute.h"
#include "model/content/Bytes.h"
#include "model/links/LinkBundle.h"
#include "model/links/Linked.h"
#include "model/notes/NodeID.h"
#include "model/notes/NodeVector.h"
#include "model/notes/NoteValues.h"
#include "model/values/Value.h"
#include "model/content/TextSpan.h"

class Action;
class Changeable;
class ChangeHolder;
class Content;
class DocumentPrefs;
class Hypertext;
class LAction;
class Link;
class Lynx;
class NoteView;
class Picture;
class Props;
class QnsCellStruct;
class ScriptingPolicy;
class SFile;
class SMenu;
class SoundPolicy;
class UnicodeString;

class Node : public TTree<Node*>, public Linked, public AttributeSource {
 public:
  // The note's own values, owned by the note.
  using PropertyMap = NoteValues;
  using Property = PropertyMap::value_type;

  // The attributes holding the earlier product's entry and exit scripts.
  static constexpr const char* kEntryScript = "EntryScript";
  static constexpr const char* kExitScript = "ExitScript";
  // The view kinds a note's text is edited in.
  static constexpr int kTextView = 5;
  static constexpr int kExplorerView = 203;

  // Factories: a new note made with the matching constructor. A note outside the
  // tree is the caller's until placed; one made under a parent is its parent's.
  static std::unique_ptr<Node> Create(Hypertext* document);
  static Node* Create(const char* name, Node* parent, Node* after, double x, double y);
  static std::unique_ptr<Node> Create(Hypertext* document, const QnsCellStruct* record);

  // An empty note of the document: "Created" and "Modified" now, black, at (0, 0),
  // no name.
  explicit Node(Hypertext* document);
  // A named note under the parent (which must not be null), after the sibling
  // (null: first), at exactly (x, y).
  Node(const char* name, Node* parent, Node* after, double x, double y);
  // The same note, not yet registered with its document: for a reader, which
  // registers it once it has read its identity.
  struct Unregistered {};
  Node(const char* name, Node* parent, Node* after, double x, double y, Unregistered);
  // A note a reader is loading, not registered either: placed under the parent
  // after the sibling, but without the colour, the name, the place (0, 0), the
  // creation stamps and the fresh identity a new note gets, which the file
  // mostly gives; the reader then gives it those the file did not
  // (GiveUnreadValues, CNode::Register).
  struct Loading {};
  Node(Node* parent, Node* after, Loading);
  // A note of the earlier product's record: identity, name, scripts, position
  // and justification; its text is the reader's to set.
  Node(Hypertext* document, const QnsCellStruct* record);
  // A copy under a new identity and the copy name, with copies of the values,
  // text, sound and script, and, when asked, of the outbound links that are not
  // prototype links. It has no parent and no children.
  Node(const Node& source, bool withLinks);
  // Hides the note, then destroys its subtree and every link that touches it.
  ~Node() override;

  // A copy, the caller's until it is placed (an alias's copy starts beside it).
  virtual std::unique_ptr<Node> Clone(bool withLinks) const;
  // Copies, through their text, the values of `from` that are neither hidden nor
  // inheritable.
  virtual void CopyAttributesFrom(const Node* from);
  // Whether the document file must hold this entry of the properties map.
  virtual bool NeedToWrite(const Property& entry) const;
  virtual void CloneValue(const std::string& name, const Node* from);

  // Walking every note of the document: from begin() (the root) with ++ (the
  // preorder successor) up to end() (null).
  virtual Node* operator++();
  virtual Node* operator++(int);
  virtual Node* begin() const;
  virtual Node* end() const;

  // Document format and export.
  virtual std::string XMLKind() const;
  virtual std::string ToXML();
  // Fills the menu with "normal", a separator and the distinct values the
  // attribute takes in the document, unless there are too many; `values` gets the
  // texts of the value items.
  virtual void BuildValueMenu(SMenu* menu, const Attribute* attribute,
                              std::vector<std::string>& values) const;

  bool IsDestinationOfWebLink() const override;

  // Names made from text.
  virtual std::string MakeName() const;
  virtual void SetNameFromText();

  // Identity. A hidden note equals no note.
  virtual bool operator==(const Node& other) const;
  virtual bool equal(const Node& other) const;
  virtual bool equal(std::uint64_t number, const std::string& creator) const;
  // The creator as the earlier product's records hold it (length-prefixed).
  virtual bool equal(std::uint64_t number, const unsigned char* creator) const;
  virtual Node* FindChildNamed(const std::string& name) const;
  virtual void SetID(std::uint64_t number, const std::string& creator);
  virtual void SetID(const NodeID& id);
  std::string Creator() const override;
  virtual void ValidateHypertext() const;
  virtual const NodeID& GetID() const;
  // A prototype named before it could be found (the document reader's).
  virtual void RequestPrototype(const std::string& name);
  virtual std::string GetPrototypeRequest() const;
  std::uint64_t GetQuennscapeID() const override;
  virtual const std::string& GetQuennscapeCreator() const;

  // Text and fonts.
  virtual Content& GetContent();
  virtual const Content& GetContent() const;
  // The font number of the name on the map; 1 when there is none.
  virtual int NameFont() const;
  // The default text font's name.
  virtual std::string TextFont() const;
  virtual int TextFontNumber() const;
  // The family of the text's first run.
  virtual std::string InitialTextFont() const;
  virtual int TextFontSize() const;
  // The size of the body text on the map for a note of that extent.
  virtual int MapBodyFontSize(double extent) const;
  virtual int GetNameAlignment() const;
  virtual double LineSpacing() const;

  // State.
  // Stamps "Modified" now and marks the document modified: what a user's edit does.
  virtual void HasBeenModified();
  virtual bool OpenTextImmediately() const;
  // 1 for a first child.
  virtual int SiblingOrder() const;
  // Set while the note is out of its document (being deleted, or taken out for undo).
  bool IsHidden() const final { return hidden_; }
  // True when some child is not an adornment.
  virtual bool IsContainer() const;
  virtual bool IsTemplate() const;
  // Asks for a new name and posts the renaming; nothing for the root or a
  // document that may not be edited.
  virtual void Rename(bool flag);

  // Names.
  // The name of the note this one stands for.
  std::string Name() const override;
  // Name without a copy where the name is kept as text (lent until it
  // changes); otherwise it is made in `scratch`.
  const std::string& LentName(std::string& scratch) const;
  // The name shown: the display expression's value when there is one. While it
  // is being worked out, reading the note's own name shown gives its plain name.
  virtual std::string DisplayName() const;
  virtual std::string HoverTitle() const;
  // "/" and each name from the top down, each followed by "/".
  virtual std::string PathName() const;
  virtual bool IsUntitled() const;
  virtual void SetName(const std::string& name);
  // The name (""), the place (0, 0) and creation stamps a new note gets,
  // wherever the note holds none of its own: for a loaded note whose file did
  // not give them. Unless `colorChosen` (the file gave a colour keyword of the
  // black one's group a value other than 0, which would have cleared it), the
  // black keyword too where the note holds no value of it, and its "Color"
  // where the note holds none: what a new note's colour leaves after the file's
  // values.
  void GiveUnreadValues(bool colorChosen);
  // The outline number ("2.3.1"); empty for the root.
  virtual std::string GetSectionNumber() const;
  // The name for a copy: " copy", then " copy 1", " copy 2" ...
  static std::string MakeNameForCopy(const std::string& name);

  // Document and notices.
  // The preferences of the note's document; null without a document.
  virtual const DocumentPrefs* GetPreferences() const;
  // Tells the document, unless the mask is 0, the note is hidden or has none.
  void Changed(ChangeMask mask) override;
  // Raises the attribute's change facets.
  void Changed(const Attribute* attribute) override;
  virtual void ChangedAttribute(const std::string& name);
  virtual void ChangedQuery();
  virtual void UpdateAgentsNow();
  virtual void RunRule();
  Hypertext* GetHypertext() const override;
  // The open view that edits the note's text; null when none.
  virtual NoteView* TextWindow() const;
  // The document, which holds the note's change notices; null without one.
  virtual ChangeHolder* GetChangeHolder() const;
  bool CanEdit() const override;
  // Hands an undoable action to the note's document (Hypertext::PostAction);
  // 'asrt' without one (the action then stays the caller's).
  virtual void PostAction(std::unique_ptr<LAction>&& action);

  // Text.
  virtual bool HasText() const;
  virtual std::size_t TextSize() const;
  virtual int OutlineTextSize(int base) const;
  virtual int MapTextSize(int base) const;
  virtual std::string GetText() const;
  virtual UnicodeString GetUnicodeText() const;
  // UTF-16 code units.
  virtual long UnicodeTextSize() const;
  // Whether the text holds `text` (ASCII case ignored unless asked); true for the
  // empty text.
  virtual bool Find(const char* text, long& position, bool caseSensitive) const;
  // What a text pane hands back when it writes its edits into the note; false when
  // the document may not be edited.
  virtual bool Inscribe(const Bytes* text, const Bytes* style, const Bytes* pictures, double scale);
  // The note's text was shown in a view.
  virtual void Inscribed(Changeable* view);
  virtual std::string GetRTF() const;
  virtual void SetRTF(const Bytes* rtf);
  // Keeps the RTF only: no notice, no indexing.
  virtual void SetRTF(const std::string& rtf);
  virtual void SetStrike(const std::vector<TextSpan>& spans);
  // The text, styles and RTF of the earlier product's blocks, whose text may be
  // UTF-16 behind a byte-order mark.
  virtual void SetText(const Bytes* text, const Bytes* style, const Bytes* rtf);
  virtual void SetText(const std::string& text);
  // SetText for a reader whose style runs come next and replace whatever the
  // text has: the plain run is not worked out.
  void SetTextStyledLater(const std::string& text);
  // One plain run of the default text font, size and colour.
  virtual void PlainStyle();
  virtual void AppendText(const std::string& text);
  virtual void ForPicture(const Picture& picture);
  virtual int WordCount() const;
  virtual int RecursiveWordCount() const;

  // Keywords: attributes used as flags, set when their number is not 0.
  virtual bool HasKeyword(const std::string& name) const;
  virtual bool HasKeyword(const Attribute* attribute) const;
  virtual bool RemoveKeyword(const std::string& name);
  virtual bool RemoveKeyword(const Attribute* attribute);
  virtual bool AddKeyword(const std::string& name);
  virtual bool AddKeyword(const Attribute* attribute);

  // Attributes.
  //
  // The definition of the name (one leading "$" ignored); the registry's invalid
  // stand-in for unknown names. 'asrt' without a document or registry.
  virtual Attribute* GetAttribute(const std::string& name) const;
  // A valid definition that is not a category.
  virtual bool HasAttribute(const std::string& name) const;
  // The attribute named by the note's "Sort".
  virtual Attribute* SortAttribute() const;
  // Setting takes the value over. Nothing for a null attribute.
  virtual void Set(const Attribute* attribute, OwnedValue value);
  // The value the text's own tag gives; 'nilP' for a null attribute.
  virtual void Set(const Attribute* attribute, const std::string& text);
  // An unknown name gets a new basic attribute.
  virtual void Set(const std::string& name, OwnedValue value);
  // An unknown name sets nothing.
  void Set(const std::string& name, const std::string& text) override;
  virtual void Set(const char* name, const std::string& text);
  virtual void Set(const char* name, OwnedValue value);
  virtual void Set(const std::string& name, const STime& time);
  virtual void SetSet(const std::string& name, const std::string& text);
  virtual void SetDouble(const std::string& name, double number);
  virtual void SetLong(const std::string& name, long number);
  virtual void SetUnsigned(const std::string& name, unsigned long number);
  virtual void SetBoolean(const std::string& name, bool flag);
  virtual void SetFile(const std::string& name, const std::string& path);
  virtual void SetFile(const Attribute* attribute, const std::string& path);
  virtual void SetFile(const Attribute* attribute, const SFile& file);

  // Reading: the value is lent.
  virtual const Value* Get(const std::string& name) const;
  virtual const Value* Get(const Attribute* attribute) const;
  std::string GetString(const std::string& name) const override;
  virtual std::string GetString(const Attribute* attribute) const;
  // The text the expression language reads: GetString, but a number with every
  // digit.
  virtual std::string GetExactString(const std::string& name) const;
  virtual std::string GetExactString(const Attribute* attribute) const;
  virtual std::string GetShortString(const std::string& name) const;
  virtual std::string GetShortString(const Attribute* attribute) const;
  virtual std::string GetExportString(const std::string& name, const std::string& format) const;
  virtual std::string GetExportString(const Attribute* attribute, const std::string& format) const;
  // GetExportString without a copy where the value keeps its text (lent until
  // the value changes); any other value's text is made in `scratch`.
  const std::string& ExportText(const Attribute* attribute, const std::string& format,
                                std::string& scratch) const;
  virtual double GetDouble(const std::string& name) const;
  virtual long GetLong(const std::string& name) const;
  virtual long GetLong(const Attribute* attribute) const;
  virtual unsigned long GetUnsignedLong(const std::string& name) const;
  virtual bool GetBoolean(const std::string& name) const;
  virtual bool GetBoolean(const Attribute* attribute) const;
  virtual SFile GetFile(const std::string& name) const;
  virtual STime GetDate(const std::string& name) const;
  // The compiled action of the value, kept by the value; null when none.
  virtual Action* GetAction(const std::string& name) const;
  virtual Action* GetAction(const Attribute* attribute) const;
  // The attribute's default for this note (lent); for an unknown name the
  // registry's stand-in answers.
  virtual const Value* GetDefault(const std::string& name) const;
  virtual std::string GetDefaultAsString(const std::string& name) const;
  virtual bool GetDefaultAsBoolean(const std::string& name) const;
  virtual double GetDefaultAsDouble(const std::string& name) const;
  // The value of the named attribute evaluated as an expression for the target.
  virtual std::string EvaluateActionFor(const std::string& name, const Node* target) const;
  virtual PropertyMap& Properties();
  virtual const PropertyMap& Properties() const;
  virtual std::string PropertyValueAsString(const Property& entry) const;
  // The note's own value, else the one it inherits; null when none (lent).
  virtual const Value* DoGet(const Attribute* attribute) const;
  // The value stored on this note; null when none (lent).
  const Value* DoGetImmediate(const Attribute* attribute) const;
  // The nearest prototype's stored value, for an attribute that may inherit; a
  // prototype met twice ends the search. Null when none.
  const Value* InheritFromPrototype(const Attribute* attribute) const;
  const Value* InheritFromPrototype(const std::string& name) const;
  // A kind whose prototype is not the one kept here (prototypeSource_) says so
  // with prototypeElsewhere_.
  virtual Node* GetPrototype() const;
  // GetPrototype without a call for the kinds that keep their prototype here:
  // a read through prototypes takes each step from the memory it has just read.
  Node* PrototypeForReading() const {
    return prototypeElsewhere_ ? GetPrototype() : KeptPrototype();
  }
  // "IsPrototype".
  virtual bool CanBePrototype() const;
  virtual bool CanBePrototype(Node* candidate) const;
  virtual void SetPrototype(Node* prototype, bool copyChildren);
  // The document's first note of that exact name; null when none or empty.
  virtual Node* FindNodeNamed(const std::string& name) const;
  virtual bool HasImmediate(const std::string& name) const;
  virtual bool HasImmediate(const Attribute* attribute) const;
  // True when neither the note nor any prototype stores a value.
  virtual bool UsesDefault(const std::string& name) const;
  virtual bool UsesDefault(const Attribute* attribute) const;
  // Stores the value, which the note takes over, releasing the one it replaces,
  // and raises the attribute's change facets.
  virtual void DoSet(const Attribute* attribute, OwnedValue value);
  virtual void Remove(const Attribute* attribute);
  // Removes the note's own value of the named attribute.
  virtual void Remove(const std::string& name);
  virtual void DoRemove(const Attribute* attribute);

  // Colours and policies.
  virtual PColor GetColor() const;
  virtual PColor GetOutlineColor() const;
  virtual PColor GetOutlineBackgroundColor() const;
  virtual PColor GetOutlineTextColor() const;
  virtual PColor GetBorderColor() const;
  virtual PColor GetColor(const std::string& name) const;
  // Through the earlier product's colour keywords.
  virtual void SetColor(const PColor& color);
  virtual void SetColor(const std::string& name);
  virtual PColor TranslateColor(const std::string& name) const;
  virtual SoundPolicy* GetSoundPolicy() const;
  virtual void SetSoundPolicy(SoundPolicy* policy);
  virtual ScriptingPolicy* GetScriptingPolicy() const;
  virtual void SetScriptingPolicy(ScriptingPolicy* policy);
  // The note's script, or null; unlike GetScriptingPolicy it makes no holder,
  // so a save may ask every note from several threads.
  const Bytes* KeptScript() const;
  virtual SRect GetWindowPosition() const;
  virtual void SetWindowPosition(const SRect& rectangle);
  // 0 flush left, 1 centred, -1 flush right.
  virtual int Justification() const;
  virtual void SetJustification(int justification);
  virtual int CountPictures() const;

  // Map behaviour.
  virtual bool IsLocked() const;
  virtual bool IsSticky() const;

  // Dates and text colours.
  virtual STime Created() const;
  virtual STime Modified() const;
  virtual void GetTextColors(PColor& fore, PColor& back) const;
  virtual PColor TextColor() const;
  // The note's links must be rebuilt by RestoreLinks.
  virtual void LinksNeedToBeRestored(bool restore);

  // Agents and adornments.
  // What sorting the children did: nothing (the note does not sort them),
  // found them in order, or reordered them.
  enum class Sorted { kNot, kInOrder, kReordered };
  virtual Sorted SortNow();
  virtual bool Do(NodeVector& changed, bool always);
  virtual bool HasBeenDone() const;
  virtual bool Match(const Node* note, std::vector<std::string>& groups);
  virtual void OnAddAction(Node* container);
  virtual void AdornmentActions();
  virtual void PutOnAdornment(Node* adornment);
  virtual void MoveOffAdornment(Node* adornment, int index);

  // Children and kinds.
  // The children that are adornments, in order.
  virtual NodeVector Children() const;
  // The adornments among the parent's children, this note included when it is one.
  virtual NodeVector Siblings() const;
  virtual bool IsAdornment() const;
  // "Separator".
  virtual bool IsSeparator() const;
  bool CanLink() const override;
  // A copy of the note's picture for the caller; null when the note has none.
  virtual std::unique_ptr<Picture> GetPicture() const;
  virtual bool IsAlias() const;
  virtual bool IsAliasFor(const Node* original) const;
  virtual void AddAlias(Node* alias);
  virtual void RemoveAlias(Node* alias);
  virtual void HidingAlias(Node* alias, bool hiding);
  virtual void DeletingAlias(Node* alias);
  virtual NodeVector Aliases() const;
  virtual bool CanBeAliased() const;
  virtual std::uint32_t GetAliasID() const;
  // The note this one stands for: itself unless it is an alias.
  Node* GetOriginal() override;
  const Node* GetOriginal() const override;
  virtual bool AcceptsDrop(Node* dropped) const;
  // True when every note of the vector is accepted; true for none.
  virtual bool AcceptsDrop(const NodeVector& dropped) const;
  virtual bool IsAgent() const;
  virtual void CanForward(bool forward);
  virtual bool CanForward() const;
  virtual bool CanReceiveChildren() const;

  // Making, exporting and indexing.
  virtual void Initialize();
  virtual void NeedsUpdate(bool needed);
  virtual bool NeedsUpdate() const;
  virtual std::string GetHTMLExtension() const;
  // The export file name with the HTML extension, kept to one plain file name.
  virtual std::string FileName() const;
  // The name turned into a file name, as the note's settings say.
  virtual std::string DefaultFileName() const;
  virtual std::string ExportFileName() const;
  virtual bool CanExportChildren() const;
  virtual std::string OpenParagraphMarkup(int level, char kind) const;
  virtual std::string CloseParagraphMarkup(int level, char kind) const;
  virtual bool IsExportable() const;
  virtual bool CanBeExported() const;
  virtual void Cleanup();
  virtual void SetOutlineOrder(std::uint32_t order);
  virtual std::uint32_t GetOutlineOrder() const;
  // The serial its document gave it when it last joined the document's notes,
  // 0 before: kept sort orders tell by it the notes that came since.
  void SetJoined(std::uint64_t serial) { joined_ = serial; }
  std::uint64_t Joined() const { return joined_; }
  virtual void SetPrototypeCache(const Link* link);
  virtual void ClearPrototypeCache();
  // The link's source changed: a note whose prototype link it is follows it.
  virtual void PrototypeLinkMoved(const Link* link);
  virtual void UpdateFromNetwork(bool force);
  // The word profile follows the note's words: at once, or later while the
  // document's profiles wait (Hypertext::DeferProfiles).
  virtual void Index();
  // Builds the word profile now.
  virtual void BuildProfile();
  virtual void SuspendIndexing();
  virtual void ResumeIndexing();
  virtual Lynx* GetLynx() const;
  // Style toggles of the name on the map.
  virtual void ToggleBold();
  virtual void ToggleStrike();
  // Moving: told before and after; the answers are not used.
  virtual bool AboutToMove(Node* parent, Node* after, double x, double y);
  virtual bool JustMoved(bool changedParent);
  // The document's "Name".
  virtual Attribute* NameAttribute() const;
  // The pictures of the text pane's soup, at the pane's magnification.
  virtual void SetSoup(const Bytes* soup, double scale);

  // ---- Placement on the map (NodePlacement.cpp) ----
  // Positions are the top-left corners "Xpos", "Ypos"; boxes add "Width" and
  // "Height". Map units are doubles, y grows downwards; reading order is top to
  // bottom, then left to right.
  virtual void GetPosition(double& x, double& y) const;
  // Sets "Xpos" and "Ypos", each snapped to the quarter-unit grid.
  virtual void SetPosition(double x, double y);
  // v snapped to the quarter unit, halves away from zero.
  virtual double Grid(double v) const;
  virtual double GetWidth() const;
  virtual double GetHeight() const;
  // 1 when the note comes before (x, y) in reading order, -1 after, 0 at it.
  virtual int ComparePosition(double x, double y) const;
  virtual bool IsBefore(double x, double y) const;
  // Equal positions are ordered by identity; 'asrt' for null.
  virtual bool IsBefore(const Node* other) const;
  // Asked of a parent: the child after which `note` belongs at (x, y) to keep the
  // children in reading order; null for the first place.
  virtual Node* PreceedsInMap(const Node* note, double x, double y) const;
  virtual void CalculateMapPosition(const Node* parent, const Node* after, const Node* next,
                                    double& x, double& y) const;
  // A place between the siblings `after` and `next` (either may be null).
  virtual void FindAPlaceNear(const Node* after, const Node* next, double& x, double& y) const;
  // A place right of the note that no sibling stands exactly on.
  virtual void ChoosePositionNear(double& x, double& y) const;
  // Moves (x, y) inside `container` until the note's box meets no other child's.
  virtual void AvoidCollision(const Node* container, double& x, double& y) const;
  // The extent of the children's positions; all 0 without children.
  virtual void GetMapBounds(double& left, double& top, double& right, double& bottom) const;
  // The boxes meet on the grid of hundredths of a unit.
  virtual bool Overlaps(const Node* other) const;
  virtual bool OnAdornment(const Node* adornment) const;
  // Whether the note would lie on the adornment were it at (x, y).
  bool OnAdornmentAt(const Node* adornment, double x, double y) const;
  // The adornments among the siblings that the note lies on, youngest first.
  virtual NodeVector OnAdornments() const;
  // The first sibling adornment that the note overlaps; null when none.
  virtual Node* FindAdornment() const;
  // The visible child adornments, in order.
  virtual NodeVector Adornments() const;
  // An adornment joined the sons before it knew itself one (from its
  // constructor): the list of child adornments is made again.
  void AdornmentJoined();
  // Those with a query and a priority of 0 or more.
  virtual NodeVector SmartAdornments() const;

  // ---- Moving, hiding and deleting (NodeMoving.cpp) ----
  // Posts the undoable move (or copy) into `parent`; 'nilP' for a null parent;
  // true when an edit was posted.
  virtual bool MoveTo(Node* parent, double x, double y, bool duplicate, bool makeAlias,
                      const NodeVector& bundle);
  virtual bool MoveTo(Node* parent, Node* after, bool duplicate, bool makeAlias,
                      const NodeVector& bundle);
  // Moves the note under the parent, after the given son (null: first).
  virtual void DoMoveTo(Node* parent, Node* after);
  // Moves the note under the parent at (x, y), in reading order.
  virtual void DoMoveTo(Node* parent, double x, double y);
  // The move itself, inside one batch of notices.
  virtual void DoMoveToInternal(Node* parent, Node* after, double x, double y);
  // Moves the note and its subtree to another document (null: none).
  virtual void SetHypertext(Hypertext* document);
  // Takes the note out of its document (it keeps its subtree, values and links),
  // or puts it back; the caller places a shown note again.
  void Hide(bool hide) override;
  // The recursive part of Hide, for the note and its descendants.
  virtual void DoHide(bool hide);
  virtual bool CanBeDeleted() const;
  // Asks the document, which asks the user and posts the undoable deletion.
  virtual void AttemptToDelete();
  virtual bool IsSelected() const;
  virtual void Select();
  virtual void Select(bool add);
  virtual void ToggleSelection();
  virtual LinkBundle OutboundLinks() const;
  virtual LinkBundle InboundLinks() const;
  virtual bool HasTextLinks() const;
  // Whether the note is another's prototype, lending it the values it lacks.
  bool LendsValues() const;
  // Moves the text anchors of the note's links back by `delta` for each picture
  // before them, and shortens anchors holding a picture.
  virtual void RestoreLinks(int delta);

  // Lowers every byte of the text in place (ASCII letters).
  static void downcase(std::string& text);

 protected:
  // A note of no document, with identity 0, no values and not registered
  // anywhere: for notes that answer for their identity, values and document
  // themselves.
  Node();

  // The note's document becomes `document`; with one, the identity takes a fresh
  // number there. Registers nothing.
  virtual void AdoptHypertext(Hypertext* document);
  // The flags that IsHidden and LinksNeedToBeRestored keep.
  virtual void MarkHidden(bool hidden);
  virtual bool LinksNeedRestoring() const;
  // Destroys every link that starts or ends at the note, hidden or not.
  void DestroyLinks();
  // The list of child adornments is kept while no adornment joins, leaves or
  // moves among the sons; the document hears of each change of the sons.
  void SonLinked(Tree* son) override;
  void SonUnhooking(Tree* son) override;
  void SonsReordered() override;

 private:
  // The members every note has: no values, the given text, new policies, the
  // three flags cleared.
  Node(Hypertext* document, const NodeID& id, std::unique_ptr<Content> content);
  // Gives this copy the source's sound and script.
  void CopyPolicies(const Node& source);
  // Clones for this copy the source's outbound links that are not prototype links.
  void CloneLinksOf(const Node& source);
  // Releases every value; the entries stay until the map goes.
  void DeleteValues();
  // The attribute of the keyword forms by name, made when missing.
  Attribute* KeywordAttribute(const std::string& name) const;
  // The document's registry; 'asrt' without a document or registry.
  Props& Registry() const;
  // InheritFromPrototype with the name's bit of the notes' summaries at hand.
  const Value* Inherit(const Attribute* attribute, std::uint64_t bit) const;
  // Files the values again under the definitions of the same names in the note's
  // present document, making those it lacks (NodeMoving.cpp).
  void RefileValues();
  // The sons that are adornments, in order, found again after a change.
  const std::vector<Node*>& ChildAdornments() const;

  Hypertext* document_ = nullptr;

 protected:
  // The prototype a note of a kind that has one keeps (CNode, through the
  // source of its prototype link, kept up as the link moves), and whether it is
  // in force. Kept here beside the values: a read that the note's own values
  // cannot answer finds its prototype in the memory it has just read.
  Node* prototypeSource_ = nullptr;
  bool prototypeLinkValid_ = false;
  // Set by a kind whose GetPrototype answers another prototype (an alias: its
  // original's).
  bool prototypeElsewhere_ = false;

  // The prototype kept here, when in force and in the document.
  Node* KeptPrototype() const {
    Node* source = prototypeLinkValid_ ? prototypeSource_ : nullptr;
    return source != nullptr && !source->IsHidden() ? source : nullptr;
  }

 private:
  PropertyMap properties_;
  NodeID id_;
  std::unique_ptr<Content> content_;
  std::uint32_t outlineOrder_ = 0;
  std::uint64_t joined_ = 0;
  // Made when first asked for: few notes have a sound or a script.
  mutable std::unique_ptr<SoundPolicy> soundPolicy_;
  mutable std::unique_ptr<ScriptingPolicy> scriptingPolicy_;
  std::string prototypeRequest_;
  bool needsUpdate_ = false;
  bool hidden_ = false;
  bool linksNeedRestoring_ = false;
  // The child adornments in outline order; valid while adornmentsKnown_.
  // Placing many notes in one container asks for them for every note placed.
  mutable std::vector<Node*> childAdornments_;
  mutable bool adornmentsKnown_ = false;
};
