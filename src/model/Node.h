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
#include "model/Linked.h"
#include "model/NodeVector.h"

class Attribute;
class ChangeHolder;
class Content;
class DocumentPrefs;
class Link;
class Lynx;
class Picture;
class Value;

class Node : public TTree<Node*>, public Linked, public AttributeSource {
 public:
  // The attributes holding the earlier product's entry and exit scripts.
  static constexpr const char* kEntryScript = "EntryScript";
  static constexpr const char* kExitScript = "ExitScript";

  ~Node() override;

  // Text, placement, dates and attribute removal, as the policies and the earlier
  // product's records read them.
  virtual Content& GetContent() = 0;
  virtual const Content& GetContent() const = 0;
  // 0 flush left, 1 centred, -1 flush right.
  virtual int Justification() const = 0;
  virtual void GetPosition(double& x, double& y) const = 0;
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
  // The adornment this note lies on; null when none.
  virtual Node* FindAdornment() const = 0;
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
  // Moves the note under the parent, after the given son (null: first).
  virtual void DoMoveTo(Node* parent, Node* after) = 0;

  // What the document model asks of its notes for searches, templates and the
  // selection; the bodies come with attribute access and text.
  //
  // Whether the note's text contains `text`: always for an empty text, never for
  // a note without text; without `caseSensitive` both are lowered first.
  virtual bool Find(const std::string& text, long& position, bool caseSensitive) const = 0;
  // The note is not hidden and its value of the attribute is true.
  virtual bool HasKeyword(const Attribute* attribute) = 0;
  // "IsTemplate" and "IsPrototype" as booleans.
  virtual bool IsTemplate() = 0;
  virtual bool CanBePrototype() = 0;
  virtual void SetLong(const std::string& name, long value) = 0;
  // The note may be edited and is not the root.
  virtual bool CanBeDeleted() const = 0;

  // What actions ask of a note; the bodies come with attribute access.
  //
  // The definition of the name (one leading "$" ignored); the registry's invalid
  // stand-in for unknown names.
  virtual Attribute* GetAttribute(const std::string& name) const = 0;
  // Announces that the note's attribute is about to change.
  virtual void ChangedAttribute(const std::string& name) = 0;
  // The note holds a value of its own: not inherited, not the default.
  virtual bool HasImmediate(const std::string& name) const = 0;
  using Linked::Set;
  virtual void Set(const std::string& name, const STime& time) = 0;
  // Stores a value of a set attribute.
  virtual void SetSet(const std::string& name, const std::string& text) = 0;
  // The colour the note's document gives for a colour name or notation.
  virtual PColor TranslateColor(const std::string& name) const = 0;
};
