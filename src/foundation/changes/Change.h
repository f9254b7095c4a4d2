// The pending change notices of a document and the rules for delivering them to
// its views. Each notice is a note (null: the whole document) and a change mask;
// notices for one note are ORed together. They are kept in the order the notes
// were first noticed, so that a delivery never depends on where notes happen to
// sit in memory. The document owns one Change and delivers a copy of it whenever
// no batch holds the notices back.
#pragma once

#include <set>
#include <unordered_map>
#include <vector>

#include "foundation/changes/ChangeKinds.h"

class Node;
class Changeable;
class ChangeDocument;

class Change {
 public:
  Change() = default;
  Change(const Change&) = default;
  // Copies the notices and the holding flag; the enabled flag stays.
  Change& operator=(const Change& other);

  // ORs the mask into the note's notice; nothing while disabled.
  void Add(const Node* note, ChangeMask mask);
  // ORs the other set's notices into this one; nothing while disabled. A
  // whole-document notice may not be merged: 'asrt'.
  void Add(const Change& other);
  void Clear();
  // Forgets the note's notice; a null note forgets nothing.
  void Remove(const Node* note);

  void Enable(bool enabled) { enabled_ = enabled; }
  void Enable() { enabled_ = true; }
  void Disable() { enabled_ = false; }
  bool Enabled() const { return enabled_; }

  // True when some notice shares a bit with `bits`.
  bool HasChange(ChangeMask bits) const;
  // Adds every noticed note (null for the whole document) except those whose only
  // change is being hidden; nothing while disabled.
  void AddChangedNodesTo(std::set<const Node*>& notes) const;
  bool empty() const { return !whole_ && index_.empty(); }

  // Tells one view: at most one call, see Change.cpp.
  void ExecuteFor(Changeable* view) const;
  // Tells each view of the list that the document still has and that does not
  // ignore changes.
  void ExecuteFor(const std::vector<Changeable*>& views, const ChangeDocument& document) const;

  // True when some notice is more than a selection change.
  bool IsModified() const;
  bool Holding() const { return holding_; }
  void Hold(bool holding) { holding_ = holding; }
  // Tells the application's toolbar about the note (null: the whole document).
  void UpdateToolbar(const Node* note) const;

 private:
  // A note's notice; a removed note's entry stays, with no note, until Clear.
  struct Notice {
    const Node* note;
    ChangeMask mask;
  };

  // Calls `visit(note, mask)` for the whole-document notice first, then for each
  // note's in the order first noticed.
  template <typename Visit>
  void ForEach(Visit visit) const;
  void AddNote(const Node* note, ChangeMask mask);

  bool enabled_ = true;
  bool holding_ = false;
  bool whole_ = false;
  ChangeMask wholeMask_ = 0;
  std::vector<Notice> notes_;
  std::unordered_map<const Node*, std::size_t> index_;  // note -> its entry
};
