// The undoable edits that notes make and post, as the notes see them: the editing
// actions library installs its implementation, which builds each edit and posts
// it to the document's undo handling; model tests install a fake.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "foundation/geometry/SPoint.h"
#include "model/content/Bytes.h"

class AdornmentCreationSpec;
class AgentCreationSpec;
class Link;
class LinkRecord;
class Node;
class NodeVector;
class NoteCreationSpec;
class NoteView;

class EditingActions {
 public:
  virtual ~EditingActions() = default;

  // Makes and posts the undoable creation of a note named `name` as a child of
  // `parent`, right after `after` (null: the first place); the note made, or null.
  virtual Node* CreateNode(const std::string& name, Node* parent, Node* after) = 0;
  // The same for a note made from `view` (null: none), which presents it.
  virtual Node* CreateNode(const std::string& name, Node* parent, Node* after, NoteView* view) = 0;
  // The same at (x, y) in `parent`, after the child whose centre is nearest.
  virtual Node* CreateNode(const std::string& name, Node* parent, double x, double y) = 0;
  // Makes and posts the undoable paste of the notes of a clip of the model's
  // clipboard flavour (FromScrap reads it) under `parent` after `after` (null:
  // first). A clip that yields no note posts an edit that does nothing.
  virtual void PasteNotes(const std::string& clip, Node* parent, Node* after) = 0;
  // Makes and posts the undoable paste of text, with its style runs when
  // `style` is not null or empty, as one new note under `parent` after `after`.
  virtual void PasteText(const std::string& text, const Bytes* style, Node* parent,
                         Node* after) = 0;
  // Makes and posts the undoable paste of one note made outside the tree (the
  // model's MakeNode(), already filled) under `parent` after `after` (null:
  // first), at a free place there. The edit takes the note.
  virtual void PasteNote(std::unique_ptr<Node> note, Node* parent, Node* after) = 0;
  // Makes and posts the undoable deletion (hiding) of the note.
  virtual void DeleteNode(Node* note) = 0;
  // Makes and posts the undoable deletion (hiding) of the selected notes, as one
  // edit.
  virtual void DeleteSelection(const NodeVector& notes) = 0;
  // Makes and posts the undoable placing of a copy of each selected note right
  // after it, as one edit.
  virtual void DuplicateSelection(const NodeVector& notes) = 0;
  // Posts the undoable change of the link to the record's name, guard, URL,
  // target, title, CSS class and style.
  virtual void EditLink(Link* link, const LinkRecord& record) = 0;
  // Posts the undoable deletion of the link.
  virtual void DeleteLink(Link* link) = 0;

  // Makes and posts the undoable renaming of the note.
  virtual void Rename(Node* note, const std::string& name) = 0;

  // Makes and posts the undoable move of `note` into `parent`, at (x, y) or right
  // after the son `after` (null: the first place). The edit works out the place
  // when it is made and moves the note with DoMoveToInternal when done.
  virtual void MoveNode(Node* note, Node* parent, double x, double y) = 0;
  virtual void MoveNode(Node* note, Node* parent, Node* after) = 0;
  // The same for the undoable placing of a copy of `note`.
  virtual void DuplicateNode(Node* note, Node* parent, double x, double y) = 0;
  virtual void DuplicateNode(Node* note, Node* parent, Node* after) = 0;

  // Makes and posts the undoable creation, from the creation settings, of a note,
  // an agent or an adornment (`width` by `height`) under `parent` right after
  // `after` (null: first), at (x, y). Each edit keeps a copy of the settings.
  virtual void MakeNote(const NoteCreationSpec& spec, Node* parent, Node* after, double x,
                        double y) = 0;
  virtual void MakeAgent(const AgentCreationSpec& spec, Node* parent, Node* after, double x,
                         double y) = 0;
  virtual void MakeAdornment(const AdornmentCreationSpec& spec, Node* parent, Node* after, double x,
                             double y, double width, double height) = 0;
  // Makes and posts the undoable making of a note from the passage of `note`'s
  // text at `start` for `length` characters (none: a note "Note for" the note),
  // linked both ways with the passage: beside `note`, or inside `parent` right
  // after `after`. The view the command came from (null: none) shows the note.
  virtual void NoteFromText(Node* note, long start, long length, NoteView* view) = 0;
  virtual void NoteFromText(Node* parent, Node* after, long start, long length, NoteView* view) = 0;
  // The earlier product's form: the note goes into the child "Notes" of
  // `note`'s parent (made when missing), linked both ways with the passage.
  virtual void NoteFromTextInNotes(Node* note, long start, long length) = 0;
  // Moves, copies and aliases of a bundle of notes dragged together with `note`,
  // into `parent` at (x, y) or right after the son `after` (null: the first
  // place), each posted as one undoable edit. A move at a position also takes
  // the note's elder sibling before the move, which undoing puts it back after.
  virtual void MoveBundle(Node* note, const NodeVector& bundle, Node* parent, Node* elder, double x,
                          double y) = 0;
  virtual void MoveBundle(Node* note, const NodeVector& bundle, Node* parent, Node* after) = 0;
  virtual void DuplicateBundle(Node* note, const NodeVector& bundle, Node* parent, double x,
                               double y) = 0;
  virtual void DuplicateBundle(Node* note, const NodeVector& bundle, Node* parent, Node* after) = 0;
  virtual void AliasBundle(Node* note, const NodeVector& bundle, Node* parent, double x,
                           double y) = 0;
  virtual void AliasBundle(Node* note, const NodeVector& bundle, Node* parent, Node* after) = 0;

  // Runs the settings dialog of the note (`flag` enables the dialog's one
  // optional control) or of the adornment, and when the user confirms posts the
  // undoable change of the settings.
  virtual void EditNote(Node* note, bool flag) = 0;
  virtual void EditAdornment(Node* adornment) = 0;

  // Agents.
  //
  // Asks for the agent's settings in the agent dialog and, when the user
  // confirms, posts the undoable change of them.
  virtual void ModifyAgent(Node* agent) = 0;
  // A note and the place a grid gives it.
  struct GridPlace {
    Node* note;
    double x, y;
  };
  // The places a grid with that spacing gives the container's children on its
  // map, of those not in theirs already, in the grid's order. Nothing moves:
  // the caller moves them, at once or a share at a time, without undo.
  virtual std::vector<GridPlace> GridPlaces(Node* container, double spacing) = 0;

  // Map.
  //
  // Resizes the note to width by height map units, its top-left corner moving
  // from `from` to `to` (pixels at `scale` pixels per unit), posted as one
  // undoable edit.
  virtual void ResizeNode(Node* note, double width, double height, const SPoint& from,
                          const SPoint& to, double scale) = 0;

  // Structure and links made from a view's commands. Each makes and posts
  // one undoable edit and answers whether it did; an implementation without
  // the edit answers false and changes nothing.
  //
  // Outdents the note's children (they follow the note in its parent).
  virtual bool PromoteChildren(Node* note) { return false; }
  // Indents the note's younger siblings under it.
  virtual bool DemoteSiblings(Node* note) { return false; }
  // The view shows the note as its viewed note; undoing goes back.
  virtual bool Hoist(Node* note, NoteView* view) { return false; }
  virtual bool Unhoist(NoteView* view) { return false; }
  // Makes the link of the record; undoing removes it.
  virtual bool CreateLink(const LinkRecord& record) { return false; }

  // Installs the editing actions used from now on (null: none); returns the ones they replace.
  static std::unique_ptr<EditingActions> Install(std::unique_ptr<EditingActions> actions);
  // The installed editing actions; null when there are none.
  static EditingActions* Installed();
};
