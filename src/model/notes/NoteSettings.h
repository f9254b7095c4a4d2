// The settings a new note is made from: the editing library's note form,
// filled in by its dialog, writes its values into the note made from it.
#pragma once

class Node;

class NoteSettings {
 public:
  virtual ~NoteSettings() = default;
  // Writes the settings into the note.
  virtual void Set(Node* note) const = 0;
};
