// What the document model reads and sets of the creation settings from which new
// notes, agents and adornments are made: the editing-actions library's settings
// classes (with the rest of what their dialogs fill in) implement these, and the
// undoable creation actions take them (EditingActions). Ask shows their dialog.
#pragma once

#include <string>

class Hypertext;
class Node;

class CreationSpec {
 public:
  virtual ~CreationSpec() = default;
  // Shows the settings dialog filled from these settings; true when the user
  // confirms, with the settings updated.
  virtual bool Ask(Hypertext* document) = 0;
};

// A new note: its name, its prototype (null: none) and whether it is a separator.
class NoteCreationSpec : public CreationSpec {
 public:
  virtual std::string Name() const = 0;
  // The name the dialog starts from (a wiki word followed to a note not made
  // yet); settings without a name of their own ignore it.
  virtual void SetName(const std::string& name) {}
  virtual Node* Prototype() const = 0;
  virtual bool IsSeparator() const = 0;
  virtual void SetSeparator(bool separator) = 0;
  // Whether the dialog lets the user make the note a separator.
  virtual void AllowSeparators(bool allow) = 0;
};

// A new agent: its name and query.
class AgentCreationSpec : public CreationSpec {
 public:
  virtual void SetName(const std::string& name) = 0;
  virtual void SetQuery(const std::string& query) = 0;
};

// A new adornment.
class AdornmentCreationSpec : public CreationSpec {};
