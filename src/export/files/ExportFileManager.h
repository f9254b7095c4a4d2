// Where every exported note's page lies inside the export folder, fixed once
// per export: a file name made from the note's name ("note" and its number when
// the name has no letter or digit to show), unique within its folder,
// with the children of a note in a folder named after the note's file, so that
// the folder mirrors the outline. Answers, for any note, its page path (colon
// and slash forms), its bare file name, the folder of its children, the
// relative URL from one page to another, and names for its pictures and for
// extra files written beside its page.
//
// Paths are colon paths relative to the export folder: ":About:Team.html".
// Every name comes from a note's cleaned file name, so no path can leave the
// export folder.
#pragma once

#include <cstddef>
#include <map>
#include <set>
#include <string>
#include <vector>

class Hypertext;
class Node;

class ExportFileManager {
 public:
  static const std::string fileDelimiter;
  static const std::string relativePathPrefix;

  // Names every note of the document.
  explicit ExportFileManager(Hypertext* document);
  virtual ~ExportFileManager() = default;
  ExportFileManager(const ExportFileManager&) = delete;
  ExportFileManager& operator=(const ExportFileManager&) = delete;

  // The note's page as a colon path; empty when the note has none.
  virtual std::string LocalFileName(const Node* note) const;
  // The colon path of the folder that holds the note's children, ending in ":".
  virtual std::string LocalFolderName(const Node* note) const;
  // The URL by which the page of `from` refers to the page of `target` ("#"
  // for the same page), its names escaped as URLPath does. Failure 'asrt' without a target.
  virtual std::string RelativeURL(const Node* target, const Node* from, const std::string& ext);
  // The note's page as a slash path relative to the export folder.
  virtual std::string FileNameFor(const Node* note) const;
  // The page's bare file name with its extension.
  virtual std::string NameOfFile(const Node* note) const;
  // Reserves and answers a new colon path for an extra file beside the note's page.
  virtual std::string AuxFileName(const Node* note);
  // The file name of the note's picture number n, and its colon path beside
  // the note's page.
  virtual std::string ImageFileName(const Node* note, int n);
  virtual std::string ImageLocalFileName(const Node* note, int n);
  // The note's page extension; ".html" without a note.
  virtual std::string GetHTMLExtension(const Node* note) const;
  // The first name in the folder, starting from the note's wanted name, that
  // no page or extra file holds yet; nothing is reserved.
  virtual void UniqueFileNameFor(const Node* note, const std::string& folder, std::string& name);
  // Names the document's notes, top-level notes first in order.
  virtual void Initialize();
  // The path of the folder named after a page's path: the extension replaced
  // by ":".
  virtual std::string StripExtension(const std::string& path) const;
  // The note's wanted file name with its extension.
  virtual std::string MakeFileNameFor(const Node* note) const;
  // The page's file name without folder and extension.
  virtual std::string ShortNameFor(const Node* note) const;
  // The wanted name with "_" and i before its extension, cut to the note's
  // maximum length.
  virtual void Variation(const Node* note, int i, std::string& name) const;
  // Names the note inside the folder of its parent's page, then its children.
  virtual void AddName(const Node* note, const std::string& folder);

  // The slash form of a colon path, without a leading "/".
  static std::string UnixPath(const std::string& path);
  // A slash path as a link writes it: every byte a URL path may not hold raw
  // ("#", "?", "%", spaces, anything beyond ASCII) percent-encoded.
  static std::string URLPath(const std::string& path);

 private:
  // The note's "HTMLFileNameMaxLength", 8 at least.
  static std::size_t MaxLength(const Node* note);
  // The stored path up to and including its last ":"; ":" when there is none.
  std::string FolderOfPage(const Node* note) const;
  // The name of the folder for the children of a page of that file name.
  static std::string ChildFolderName(const std::string& fileName);
  // The name cut, between its base and extension, to what a file system holds.
  static std::string FitName(const std::string& base, const std::string& ext);
  // The folder components and the file name of a colon path.
  static std::vector<std::string> Components(const std::string& path);

  Hypertext* document_;
  std::set<std::string> usedNames_;
  std::map<const Node*, std::string> names_;
};
