// A note: a node of the document's outline, an end of links and a source of
// attribute values. Node declares the operations every note answers and gives the
// neutral answers of its hooks, which agents, aliases, adornments and concrete
// notes refine.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "foundation/AttributeSource.h"
#include "foundation/PColor.h"
#include "foundation/SRect.h"
#include "foundation/STime.h"
#include "foundation/Tree.h"
#include "model/LinkBundle.h"
#include "model/Linked.h"
#include "model/NodeID.h"
#include "model/NodeVector.h"

class Attribute;
class ChangeHolder;
class Content;
class DocumentPrefs;
class Hypertext;
class Link;
class Lynx;
class Picture;
class Value;

class Node : public TTree<Node*>, public Linked, public AttributeSource {
 public:
  // The attributes holding the earlier product's entry and exit scripts.
  static constexpr const char* kEntryScript = "EntryScript";
  static constexpr const char* kExitScript = "ExitScript";
  // The view kinds a note's text is edited in.
  static constexpr int kTextView = 5;
  static constexpr int kExplorerView = 203;

  ~Node() override;

  // Text, placement, dates and attribute removal, as the policies and the earlier
  // product's records read them.
  virtual Content& GetContent() = 0;
  virtual const Content& GetContent() const = 0;
  // 0 flush left, 1 centred, -1 flush right.
  virtual int Justification() const = 0;
  virtual SRect GetWindowPosition() const = 0;
  virtual STime Created() const = 0;
  virtual STime Modified() const = 0;
  // Removes the note's own value of the named attribute.
  virtual void Remove(const std::string& name) = 0;

  // Document format and export.
  virtual std::string XMLKind() const;
  virtual std::string ToXML();

  bool IsDestinationOfWebLink() const override;

  // Text presentation.
  virtual int GetNameAlignment() const;
  virtual double LineSpacing() const;

  // Agents and rules.
  virtual void ChangedQuery();
  virtual void RunRule();

  // Prototypes.
  virtual const Value* InheritFromPrototype(const Attribute* attribute);
  virtual const Value* InheritFromPrototype(const std::string& name);
  virtual Node* GetPrototype() const;
  virtual bool CanBePrototype(Node* candidate) const;
  virtual void SetPrototype(Node* prototype, bool copyChildren);

  // Map behaviour.
  virtual bool IsLocked() const;
  virtual bool IsSticky() const;

  // Agents and adornments.
  virtual bool SortNow();
  virtual bool Do(NodeVector& changed, bool always);
  virtual bool HasBeenDone() const;
  virtual bool Match(const Node* note, std::vector<std::string>& groups);
  virtual void OnAddAction(Node* container);
  virtual void AdornmentActions();
  virtual void PutOnAdornment(Node* adornment);
  virtual void MoveOffAdornment(Node* adornment, int index);

  // Kinds, aliases and drops.
  virtual bool IsAdornment() const;
  bool CanLink() const override;
  // A new picture block owned by the caller; null when the note has none.
  virtual Picture* GetPicture() const;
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
  virtual std::string DefaultFileName() const = 0;
  virtual std::string ExportFileName() const;
  virtual bool CanExportChildren() const;
  virtual std::string OpenParagraphMarkup(int level, char kind) const;
  virtual std::string CloseParagraphMarkup(int level, char kind) const;
  virtual bool IsExportable() const;
  virtual bool CanBeExported() const;
  virtual void Cleanup();
  virtual void SetPrototypeCache(const Link* link);
  virtual void ClearPrototypeCache();
  virtual void UpdateFromNetwork(bool force);
  virtual void Index();
  virtual void SuspendIndexing();
  virtual void ResumeIndexing();
  virtual Lynx* GetLynx() const;
  // Moving: told before and after; the answers are not used.
  virtual bool AboutToMove(Node* parent, Node* after, double x, double y);
  virtual bool JustMoved(bool changedParent);

  // Used by note vectors and designators; the bodies come with attribute access,
  // names, placement and the tree.
  virtual long GetLong(const std::string& name) = 0;
  virtual bool GetBoolean(const std::string& name) = 0;
  virtual STime GetDate(const std::string& name) = 0;
  virtual PColor GetColor(const std::string& name) = 0;
  virtual std::string GetShortString(const std::string& name) = 0;
  virtual std::string DisplayName() const = 0;
  virtual void SetName(const std::string& name) = 0;
  // True when some child is not an adornment.
  virtual bool IsContainer() const = 0;
  // The document, which holds the note's change notices; null without one.
  virtual ChangeHolder* GetChangeHolder() const;

  // What attribute definitions ask of a note.
  //
  // The value of the named attribute (lent); the definition decides where it
  // comes from.
  virtual const Value* Get(const std::string& name) const = 0;
  // The note's own value, else the one it inherits; null when none (lent).
  virtual const Value* DoGet(const Attribute* attribute) const = 0;
  // Stores the value, which the note takes over, releasing the one it replaces,
  // and raises the attribute's change facets.
  virtual void DoSet(const Attribute* attribute, const Value* value) = 0;
  virtual void DoRemove(const Attribute* attribute) = 0;
  virtual std::string GetText() const = 0;
  virtual void SetText(const std::string& text) = 0;
  // "/" and each name from the top down, each followed by "/".
  virtual std::string PathName() const = 0;
  // The document's first note of that exact name; null when none.
  virtual Node* FindNodeNamed(const std::string& name) const = 0;
  // The preferences of the note's document; null without a document.
  virtual const DocumentPrefs* GetPreferences() const = 0;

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
  // The adornments among the siblings that the note lies on, youngest first.
  virtual NodeVector OnAdornments() const;
  // The first sibling adornment that the note overlaps; null when none.
  virtual Node* FindAdornment() const;
  // The visible child adornments, in order.
  virtual NodeVector Adornments() const;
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
  // Moves the text anchors of the note's links back by `delta` for each picture
  // before them, and shortens anchors holding a picture.
  virtual void RestoreLinks(int delta);

  // ---- Built with identity, attribute access, text and names ----
  // Declared here until those land; the test notes implement them.
  virtual Attribute* GetAttribute(const std::string& name) const = 0;
  virtual void Set(const Attribute* attribute, const Value* value) = 0;
  virtual void Set(const Attribute* attribute, const std::string& text) = 0;
  virtual void Set(const std::string& name, const Value* value) = 0;
  using Linked::Set;
  virtual void SetDouble(const std::string& name, double number) = 0;
  virtual void SetBoolean(const std::string& name, bool flag) = 0;
  virtual double GetDouble(const std::string& name) const = 0;
  // The stored value only, never an inherited one (lent).
  virtual const Value* DoGetImmediate(const Attribute* attribute) const = 0;
  virtual bool HasText() const = 0;
  virtual bool IsSeparator() const = 0;
  virtual const NodeID& GetID() const = 0;
  virtual std::uint32_t GetOutlineOrder() const = 0;
  // A copy of the note, made and started like a new one; the caller places it.
  virtual Node* Clone(bool withLinks) const = 0;
  virtual void LinksNeedToBeRestored(bool restore) = 0;

 protected:
  // The note's document becomes `document`; with one, the identity takes a
  // fresh number. Registers nothing.
  virtual void AdoptHypertext(Hypertext* document) = 0;
  // The flags that IsHidden and LinksNeedToBeRestored keep.
  virtual void MarkHidden(bool hidden) = 0;
  virtual bool LinksNeedRestoring() const = 0;
};
