// The undoable edits that notes make and post, as the notes see them: the editing
// actions library installs its implementation, which builds each edit and posts
// it to the document's undo handling; model tests install a fake.
#pragma once

#include <memory>
#include <string>

class Link;
class LinkRecord;
class Node;

class EditingActions {
 public:
  virtual ~EditingActions() = default;

  // Makes and posts the undoable creation of a note named `name` as a child of
  // `parent`, right after `after` (null: the first place); the note made, or null.
  virtual Node* CreateNode(const std::string& name, Node* parent, Node* after) = 0;
  // Makes and posts the undoable deletion (hiding) of the note.
  virtual void DeleteNode(Node* note) = 0;
  // Posts the undoable change of the link to the record's name, guard, URL,
  // target, title, CSS class and style.
  virtual void EditLink(Link* link, const LinkRecord& record) = 0;
  // Posts the undoable deletion of the link.
  virtual void DeleteLink(Link* link) = 0;

  // Replaces any earlier implementation; null removes it.
  static void Install(std::unique_ptr<EditingActions> actions);
  // The installed implementation; null when there is none.
  static EditingActions* Installed();
};
