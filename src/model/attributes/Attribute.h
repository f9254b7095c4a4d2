// An attribute definition: the name, type code, default value and flags of one
// attribute of a document's notes, and the way its value is read from, written to
// and removed from a note. Definitions form a tree whose inner nodes are the
// categories ("System" and its sub-categories, "User"); a definition owns its sons,
// and the document's registry (Props) owns the root.
//
// The values that ValueFor, ImmediateValue and the default operations answer are
// lent: the note or the definition keeps them. Set takes its value over in every
// kind.
#pragma once

#include <string>

#include "foundation/changes/ChangeKinds.h"
#include "foundation/changes/DocumentEdits.h"
#include "foundation/text/Tree.h"
#include "foundation/text/TreeComparator.h"
#include "model/values/Value.h"

class Hypertext;
class Node;

class Attribute : public TTree<Attribute*> {
 public:
  // The name is cleaned as SetName does; the definition becomes the youngest son
  // of the category when one is given.
  Attribute(const std::string& name, Attribute* category, int type);
  // Destroys every definition below this one and leaves its father; a
  // definition that goes is an edit of more than values (DocumentEdits), so
  // that no count kept of its values is read after it.
  ~Attribute() override;

  // The value the note has for this attribute: its own, inherited or default.
  virtual const Value* ValueFor(const Node* note) const = 0;
  // The note's own or inherited value; null when it has none.
  virtual const Value* ImmediateValue(const Node* note) const = 0;
  virtual void Set(Node* note, OwnedValue value) const = 0;
  virtual void Remove(Node* note) const = 0;

  // A definition with sons is a category.
  virtual bool IsAttributeCategory() const { return HasChildren(); }
  // Takes the value over; the base kind has no default and drops it.
  virtual void SetDefault(OwnedValue value);
  // The default made from text with this definition's type code; a file inside
  // the program's own folder is refused.
  virtual void SetDefault(const std::string& text);
  virtual void SetDefaultBoolean(bool flag);
  virtual const Value* GetDefaultValue(const Node* note) const { return nullptr; }
  virtual const Value* GetTheDefaultValue() const { return nullptr; }
  virtual std::string GetDefaultValueAsString(const Node* note) const;
  virtual std::string GetDefaultValueAsString() const;
  virtual std::string GetDefaultValueAsXML(const Hypertext* document) const;
  // Gives a new note its initial value.
  virtual void NewlyCreated(Node* note) {}

  virtual void SetEditable(bool editable) { editable_ = editable; }
  virtual bool IsEditable() const { return editable_; }
  virtual bool IsHidden() const { return hidden_; }
  virtual void Hide(bool hide) { hidden_ = hide; }
  // False only for the registry's stand-in for unknown names.
  virtual bool IsValid() const { return true; }
  virtual bool IsPreferenceAttribute() const { return false; }
  // Whether a note's value is only what is stored for it: its own, its
  // prototypes', its original's or the default, nothing worked out. Setting
  // one then changes nothing but what reads this definition's values.
  virtual bool IsStoredOnly() const { return false; }
  // Whether the definition is "User" or lies below it.
  virtual bool IsUserAttribute() const;
  virtual int GetKind() const { return 0; }
  virtual bool VisibleInEditor() const { return visibleInEditor_; }
  virtual void VisibleInEditor(bool visible) { visibleInEditor_ = visible; }
  // Keeps ASCII letters and digits, drops white space and turns every other byte
  // into "_": "Due Date" becomes "DueDate", "my-attr" "my_attr".
  virtual void SetName(const std::string& name);
  virtual void SetType(int type) { type_ = type; }
  virtual int GetType() const { return type_; }
  virtual bool IsString() const { return type_ == 0; }
  virtual bool IsSet() const { return type_ == 8; }
  // A sequential number attribute gives each new note the next number.
  virtual void BeSequential(bool sequential) { sequential_ = sequential; }
  virtual bool IsSequential() const { return sequential_; }
  // The change mask that a change of this attribute's value on a note raises.
  virtual ChangeMask GetChangeFacets() const { return changeFacets_; }
  virtual void Changes(ChangeMask facets) { changeFacets_ = facets; }
  // Whether notes may take the value from their prototype.
  virtual bool CanInherit() const { return canInherit_; }
  virtual void CanInherit(bool canInherit) { canInherit_ = canInherit; }
  // The notice that values may have changed: a definition that holds a value it
  // made drops it.
  virtual void Changed() {}
  // Numbers the document's notes when the definition is a sequential number.
  virtual void Initialize(Hypertext* document);
  // Hooks around editing; every kind returns the text unchanged.
  virtual std::string Reformat(const std::string& text) const { return text; }
  virtual std::string Deformat(const std::string& text) const { return text; }
  // Gives the note the next number unless it already holds a greater one.
  virtual void InitializeSequentialValue(Node* note);

  const std::string& Name() const { return name_; }

  // Whether a note has ever stored a value under this definition; until one
  // has, every note reads the default. Never cleared, so it may stay true
  // after the last value is gone.
  bool EverHeld() const { return everHeld_; }
  void MarkHeld() const { everHeld_ = true; }

  // The edits of the values notes read under this definition: a note's own
  // value set or removed (or its text), and the default set. Work that kept
  // what it read of the definition's values (a sorted order, a search's
  // answer) compares the count to tell that none of them changed since.
  // Grows on whichever thread edits; read from any.
  DocumentEdits::ValueCount& ValueEdits() const { return valueEdits_; }
  // The part of ValueEdits no kept sort order reads: edits of notes that came
  // since their document last sorted, whose values no older note reads
  // (Hypertext::KeptOrdersRead). Such notes are placed anew anyway.
  DocumentEdits::ValueCount& UnkeptEdits() const { return unkeptEdits_; }

  // True for any name but the empty one.
  static bool IsValidAttributeName(const std::string& name) { return !name.empty(); }

 private:
  std::string name_;
  int type_;
  bool editable_ = true;
  bool sequential_ = false;
  bool hidden_ = false;
  bool visibleInEditor_ = true;
  bool canInherit_ = true;
  ChangeMask changeFacets_ = 0;
  mutable bool everHeld_ = false;
  mutable DocumentEdits::ValueCount valueEdits_;
  mutable DocumentEdits::ValueCount unkeptEdits_;
};

// Orders definitions by name, byte-wise.
class AttributeNameComparator : public TreeComparison {
 public:
  bool operator()(const Tree* a, const Tree* b) const override;
  // 1 for a null p, -1 for a null q, else -1, 0 or 1 as p's name sorts before,
  // with or after q's.
  virtual int Compare(const void* p, const void* q, unsigned long pSize, unsigned long qSize) const;

  // A tree comparator sorting by name.
  static TreeComparator ByName();
};

// Orders definitions by name, byte-wise: two definitions of one name are one key
// of a note's values, so a value set through one reads back through the other.
// A definition that keys values is renamed through Hypertext::RenameAttribute,
// which files them again. Null goes first.
//
// Every read of a note's value runs it a few times, so it lives here to be
// inlined, and settles most pairs on their first bytes without a call to
// memcmp.
struct AttributeComparator {
  bool operator()(const Attribute* a, const Attribute* b) const {
    if (a == nullptr || b == nullptr) return a == nullptr && b != nullptr;
    if (a == b) return false;
    const std::string& left = a->Name();
    const std::string& right = b->Name();
    if (!left.empty() && !right.empty() && left.front() != right.front()) {
      return static_cast<unsigned char>(left.front()) < static_cast<unsigned char>(right.front());
    }
    return left < right;
  }
};
