// Ordered lists of notes that own none of them: destroying or clearing one leaves
// the notes alone. Duplicates are allowed unless an operation says otherwise.
// NodeVector is the selection, the notes a designator or an agent finds and the
// notes a command acts on, and answers the questions asked of a whole selection;
// ConstNodeVector is its read-only twin.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "foundation/drawing/PColor.h"
#include "foundation/time/STime.h"

class Linked;
class Node;

class NodeVector {
 public:
  using const_iterator = std::vector<Node*>::const_iterator;

  // Orders notes newest first by "Created" or "Modified"; undated notes go first.
  struct CreateComparator {
    bool operator()(Node* a, Node* b) const;
  };
  struct ModifiedComparator {
    bool operator()(Node* a, Node* b) const;
  };

  NodeVector() = default;
  explicit NodeVector(const std::vector<Node*>& notes) : notes_(notes) {}
  virtual ~NodeVector() = default;
  NodeVector(const NodeVector&) = default;
  NodeVector& operator=(const NodeVector&) = default;

  // True when some entry is the note whose link end is `end`.
  virtual bool Has(const Linked* end) const;
  virtual void Add(Node* note) { push_back(note); }
  virtual std::size_t GetCount() const { return size(); }
  virtual bool empty() const { return notes_.empty(); }
  virtual void clear() { notes_.clear(); }
  virtual std::size_t size() const { return notes_.size(); }
  // Removes every entry that is the note.
  virtual void Remove(const Node* note);
  // Removes every entry `drop` answers true for, in place: the entries kept stay
  // in the vector's own storage.
  template <typename Drop>
  void RemoveIf(Drop drop) {
    std::erase_if(notes_, drop);
  }
  // Removes one entry that is the note, looking from both ends at once, where
  // the notes added first and last are; false when none is.
  virtual bool RemoveOne(const Node* note);

  // Filters: new vectors in the same order.
  virtual NodeVector RemoveAliases() const;
  virtual NodeVector RemoveAdornments() const;
  virtual NodeVector Unlocked() const;
  // False for no notes.
  virtual bool OnlyAdornments() const;

  // Both checked: an index outside the vector throws std::out_of_range.
  virtual Node* at(int index) const;
  virtual Node* operator[](int index) const { return at(index); }
  virtual void push_back(Node* note) { notes_.push_back(note); }
  // Puts the note first.
  virtual void Insert(Node* note);
  // Appends the notes of `other` that this vector does not hold yet; a copy of
  // the result.
  virtual NodeVector Append(const NodeVector& other);

  // Values the notes share: the text, or "" when they differ or there are none.
  virtual std::string ColorOf(const std::string& name) const { return SharedValue(name); }
  virtual std::string SharedValue(const std::string& name) const;
  // The shared whole number; -1 when they differ or there are none.
  virtual long SharedNumber(const std::string& name) const;
  // 1 all true, 0 all false or no notes, 2 mixed.
  virtual int SharedBoolean(const std::string& name) const;
  // The shared colour; middle grey when they differ or there are none.
  virtual PColor SharedColor(const std::string& name) const;

  // One line per note: tabs for its depth below the shallowest, its display
  // name, a carriage return. TitleList writes Mac OS Roman, TitleListUnicode UTF-8.
  virtual std::string TitleList() const;
  virtual std::string TitleListUnicode() const;

  // Sets the attribute from its text on every note, inside one batch of notices.
  virtual void Set(const std::string& name, const std::string& value) const;
  // True for no notes.
  virtual bool SameParent() const;
  virtual bool AgentsAndContainers() const;
  // The `count` newest notes (0: all), newest first.
  virtual NodeVector Newest(int count) const;
  virtual NodeVector MostRecentlyModified(int count) const;
  // True when every note inherits the very same stored value of the attribute;
  // `text` is then its short form from the first note's prototype, else empty.
  virtual bool GetCommonInheritedValueAsString(const std::string& name, std::string& text) const;
  // Undated notes (never) are passed over; never when no note has a date.
  virtual STime EarliestDate(const std::string& name) const;
  virtual STime LatestDate(const std::string& name) const;
  virtual bool operator==(const NodeVector& other) const { return notes_ == other.notes_; }

  const_iterator begin() const { return notes_.begin(); }
  const_iterator end() const { return notes_.end(); }

 private:
  template <typename Keep>
  NodeVector Filtered(Keep keep) const;
  NodeVector NewestBy(const std::string& dateName, int count) const;
  // The dated note's date that goes before every other; never when none is dated.
  template <typename Before>
  STime DateBy(const std::string& name, Before before) const;
  std::string Titles(bool macRoman) const;

  std::vector<Node*> notes_;
};

class ConstNodeVector {
 public:
  using const_iterator = std::vector<const Node*>::const_iterator;

  ConstNodeVector() = default;
  virtual ~ConstNodeVector() = default;
  ConstNodeVector(const ConstNodeVector&) = default;
  ConstNodeVector& operator=(const ConstNodeVector&) = default;

  virtual void AddItem(const Node* note) { push_back(note); }
  virtual void push_back(const Node* note) { notes_.push_back(note); }
  // Both checked: an index outside the vector throws std::out_of_range.
  virtual const Node* at(int index) const;
  virtual const Node* operator[](int index) const { return at(index); }
  virtual bool empty() const { return notes_.empty(); }
  virtual void clear() { notes_.clear(); }
  virtual std::size_t size() const { return notes_.size(); }

  const_iterator begin() const { return notes_.begin(); }
  const_iterator end() const { return notes_.end(); }

 private:
  std::vector<const Node*> notes_;
};
