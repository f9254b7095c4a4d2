// Fills a template pop-up with the export templates a note can use and titles
// it with the one in force: the item that asks for a file, the document's
// template notes, the template files beside the document's template and the
// program's own templates, with lines between the groups. It lives while its
// owner builds the menu; the pop-up keeps the items, and the owner acts on the
// choice (the first item asks for a file, a template note's path names that
// note, any other item is a file's name).
#pragma once

#include <memory>
#include <string>

#include "framework/panes/PaneTypes.h"

class EPane;
class Node;
class SFile;
class SMenu;

class TemplateMenu {
 public:
  // The first item of the previews' menus (its last character an ellipsis).
  static constexpr const char* kChooseFile = "Choose template file\u2026";

  // Empties the pop-up of the owner's panes and adds the first item, a line
  // and the template notes; with no pop-up there, nothing is added later.
  TemplateMenu(Node* note, EPane& panes, PaneIDT popup, std::string attribute, std::string firstItem);
  virtual ~TemplateMenu();
  TemplateMenu(const TemplateMenu&) = delete;
  TemplateMenu& operator=(const TemplateMenu&) = delete;

  // The files beside the document's template, then a line; none when that
  // template is one of the program's, whose templates come next anyway.
  void AddTemplateFiles(const SFile& documentTemplate);
  // The files beside the template at the path the user chose, the one at the
  // path marked, then a line; none when it is missing or one of the program's.
  void AddTemplateFiles(const std::string& path);
  // The files of the program's template folder.
  void AddBuiltInTemplates(const SFile& folder);
  // Titles and enables the pop-up for the note's value: a template note by
  // its path, else the HTML (text) template file of that name when it exists,
  // else the first item.
  void Finish(const std::string& value);
  void FinishText(const std::string& value);
  // The same with the template file the caller found for the value.
  void Finish(const std::string& value, const SFile& file);
  // Makes the item reading the title current (the first item when none
  // does) and enables or disables the pop-up.
  void EnableButton(bool on, const std::string& title);
  // The text, as a path from the document's root, names a template note.
  bool TemplateNoteExists(const std::string& name) const;

 private:
  void AddTemplateNotes();
  // The folder's files by name, the one named `current` marked; false when
  // it listed none.
  bool AddFolder(const SFile& folder, const std::string& current);
  // The template's folder, unless it is the program's own.
  static bool IsBuiltInFolder(const SFile& folder);
  // The file name the note's value ends in.
  std::string ValueFileName() const;

  Node* note_;
  EPane& panes_;
  PaneIDT popup_;
  std::string attribute_;
  std::string firstItem_;
  std::unique_ptr<SMenu> menu_;
};
