// A stamp: a named piece of action text that is applied to notes in one gesture
// (from the Stamps menu and palettes, or from an action that names it). A stamp
// is a value; copies carry the same three texts. Each document keeps its stamps
// in a Stamp::StampList, in order, duplicate names allowed.
#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

class Action;
class Hypertext;
class Node;
class NodeVector;
class ResponsiveView;
class XMLItem;

class Stamp {
 public:
  class StampList;

  // The empty stamp: applying it only reports the change.
  Stamp() = default;
  Stamp(std::string name, std::string action);
  virtual ~Stamp() = default;
  Stamp(const Stamp&) = default;
  Stamp& operator=(const Stamp&) = default;

  virtual std::string GetName() const { return name_; }
  virtual std::string GetAction() const { return action_; }
  // Empty for every stamp made from a name and an action.
  virtual std::string GetAttribute() const { return attribute_; }

  // Nothing for a null note; otherwise DoApply.
  virtual void ApplyTo(Node* note) const;
  // Applies the stamp to each note in order while the changes are collected on
  // the first note's document, so that they are delivered once, at the end
  // (also when an action fails and ends the run). With a view, pending events
  // run after each note; meanwhile the document is held busy, notes that left
  // it are passed over, and a stamp chosen again does nothing.
  virtual void ApplyTo(const NodeVector& notes, ResponsiveView* view) const;
  // Compiles the action for the note's document, runs it once on the note and
  // reports the change 0x201 for the note, also when the action is empty.
  virtual void DoApply(Node* note) const;
  // The action compiled for the document, to run on many of its notes.
  std::unique_ptr<Action> Compile(Hypertext* document) const;
  // Runs the compiled action once on the note and reports the change 0x201.
  static void DoApply(Node* note, Action& compiled);
  // The text with white space left out; a backslash is dropped and the character
  // after it is kept as it is.
  virtual std::string Unescape(const std::string& text) const;

 private:
  std::string name_;
  std::string attribute_;
  std::string action_;
};

class Stamp::StampList {
 public:
  using const_iterator = std::vector<Stamp>::const_iterator;

  StampList() = default;
  // The Stamps menu stops showing the list.
  ~StampList();
  StampList(const StampList&) = default;
  StampList& operator=(const StampList&) = default;

  // A copy of the first stamp of exactly that name; the empty stamp when none.
  Stamp Get(const std::string& name) const;
  void push_back(const Stamp& stamp) { stamps_.push_back(stamp); }
  // Replaces the first stamp of the stamp's name, or appends it when none has it.
  void Put(const Stamp& stamp);
  // Removes the first stamp of exactly that name; false when none has it.
  bool Remove(const std::string& name);
  // Orders the stamps by name, byte by byte (capitals first); equal names keep
  // their order.
  void SortByName();
  // Appends the stamp an element describes: its "name" with its text content
  // (each line feed made a carriage return); with no content, its "action"
  // attribute; with neither, its "attribute", "=" and its "value". A null
  // element is 'asrt'.
  void Add(const XMLItem* item);

  void clear() { stamps_.clear(); }
  std::size_t size() const { return stamps_.size(); }
  bool empty() const { return stamps_.empty(); }
  const Stamp& operator[](std::size_t index) const { return stamps_[index]; }
  const_iterator begin() const { return stamps_.begin(); }
  const_iterator end() const { return stamps_.end(); }

 private:
  std::vector<Stamp> stamps_;
};
