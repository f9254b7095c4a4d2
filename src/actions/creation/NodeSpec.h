// The creation spec of an ordinary note: its name, actions, display
// expression, colour, sorting, key attributes and flags, filled in by the note
// dialog ("Create note" for a new note, "Rename" for an existing one) and
// written into the note by the make and modify actions.
#pragma once

#include <string>

#include "actions/creation/AbstractSpec.h"
#include "model/notes/NoteSettings.h"
#include "model/seams/CreationSettings.h"

class NodeSpec : public AbstractSpec, public NoteCreationSpec, public NoteSettings {
 public:
  // A new note from the document's defaults.
  explicit NodeSpec(Hypertext* document);
  // The note as it stands, for editing it.
  explicit NodeSpec(Node* note);

  // Runs the note dialog; true after a valid OK, with the form updated.
  bool Ask(Hypertext* document) override;
  // Called when the prototype pop-up changes.
  virtual void DoChoosePrototype(PDialog& dialog, Node* chosen);
  // Writes the form into the note; 'asrt' for null.
  void Set(Node* note) const override;

  // What the document model reads and sets.
  std::string Name() const override { return name; }
  Node* Prototype() const override { return prototype; }
  bool IsSeparator() const override { return separator; }
  void SetSeparator(bool on) override { separator = on; }
  void AllowSeparators(bool allow) override { allowSeparator = allow; }

  std::string name;
  std::string onAdd;
  std::string displayExpression;
  std::string rule;
  std::string color = "normal";
  Node* note = nullptr;
  // "*default": no list of its own; otherwise names joined by ";".
  std::string keyAttributes = "*default";
  bool separator = false;
  bool isTemplate = false;
  bool allowSeparator = false;

 private:
  void Fill(PDialog& dialog, Hypertext* document);
  // A choice in the key-attributes menu, at once.
  void ChooseKeyAttribute(PDialog& dialog, Hypertext* document);
  bool Validate(PDialog& dialog, Hypertext* document) const;
  void Read(PDialog& dialog);
};
