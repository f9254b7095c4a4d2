// Finds template files: the document's chosen HTML and text templates, the
// templates that notes and codes name, and those that come with the program.
// A name from a document designates a file inside the template folders only: a
// name with "..", an absolute path, a hidden file or folder, or one that leads
// outside through a link names no file. A template folder is the program's, or
// the folder of a template whose path the document names and the user lets it
// use; nothing found on the way is ever kept as the user's choice.
#pragma once

#include <string>
#include <vector>

#include "foundation/files/SFile.h"

class Hypertext;

class STemplateFile {
 public:
  // The document's HTML template; else the program's template of that file's
  // name; else the program's HTML template folder.
  static SFile HTMLTemplate(const Hypertext* document);
  // The template of that name beside the document's HTML template (as a colon
  // path, then by its last name), else the program's template of that name;
  // else no file.
  static SFile HTMLTemplate(const Hypertext* document, const std::string& name);
  // The document's text template; else one found by the last names of its
  // stored path beside the document, when the user lets the document use it;
  // else the program's text template of that file's name, else the program's
  // text template folder.
  static SFile TextTemplate(const Hypertext* document);
  // The template of that name beside the document's text template, else the
  // program's text template of that name; else no file.
  static SFile TextTemplate(const Hypertext* document, const std::string& name);

  // The name may designate a file inside a template folder.
  static bool IsAcceptableName(const std::string& name);
  // Whether the file the document's preference `key` names is there and the
  // person did not let the document use it.
  static bool Refused(const Hypertext* document, const std::string& key);

 private:
  // The program's own files, and those the user lets the document use.
  static bool MayRead(const Hypertext* document, const SFile& file);
  // A file, not a folder, found beside the document by the last one or two
  // names of its stored path, that the user lets it use; no file otherwise.
  static SFile MovedWithDocument(const Hypertext* document,
                                 const std::vector<std::string>& components);
  // The file the preference's path names; no file for an empty path.
  static SFile Named(const Hypertext* document, const std::string& key);
  // The preference's file when it exists and the document may use it.
  static SFile ChosenTemplate(const Hypertext* document, const std::string& key);
  // The folder itself for a folder reference, else the folder holding the file.
  static SFile FolderOf(const SFile& file);
  // An existing entry of the folder for the name, first as a path, then by its
  // last name; no file otherwise.
  static SFile Beside(const SFile& folder, const std::string& name);
};
