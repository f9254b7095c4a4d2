// What a map pane does with the keys its in-place editor does not take: the
// window installs a key policy in its pane (MapPane::SetKeyPolicy), and the
// pane passes on every key the policy does not take. KeyPolicy takes nothing;
// MapKeyPolicy takes Home, End, Enter (rename), Return (a new note), the two
// Delete keys and Option-Tab, and makes new notes through the window's
// commands; TovraMapKeyPolicy makes them through the view directly. The
// policy acts only through the view: its selection, its command policy and
// its window's commands.
#pragma once

class HypertextView;
class Node;
struct EventRecord;

class KeyPolicy {
 public:
  KeyPolicy() = default;
  virtual ~KeyPolicy() = default;
  KeyPolicy(const KeyPolicy&) = delete;
  KeyPolicy& operator=(const KeyPolicy&) = delete;

  // Whether the key was taken.
  virtual bool Do(const EventRecord& event, HypertextView& view) { return false; }
  // The view's selected note; null for none.
  virtual Node* SelectedCell(const HypertextView& view) const;
  // When the view can edit: its pending text goes into the note, then its
  // command policy renames the note.
  virtual void Rename(Node* note, HypertextView& view);
  // Makes a note next to the note (the selection, null for none).
  virtual void CreateNear(Node* note, HypertextView& view) {}
};

class MapKeyPolicy : public KeyPolicy {
 public:
  // Keys with Command held go on to the menus.
  bool Do(const EventRecord& event, HypertextView& view) override;
  // Through the window's commands: a child of the viewed note (or for no
  // note), else a sibling of the note.
  void CreateNear(Node* note, HypertextView& view) override;
};

class TovraMapKeyPolicy : public MapKeyPolicy {
 public:
  // A child of the viewed note when it is the note; a sibling of the note;
  // with no note, a note after the viewed note's last child, or its first.
  void CreateNear(Node* note, HypertextView& view) override;
};
