// What a template asks of the export that drives it: the page being written,
// file names and addresses of exported notes, the site's host and root path,
// whether pages are HTML and the note text converted to HTML, auxiliary and
// picture files. The HTML and text exporters implement it; templates that the
// action language builds have none.
#pragma once

#include <string>

class ExportTemplate;
class Node;
class SFile;

class Exporter {
 public:
  virtual ~Exporter() = default;

  // The note whose page is being written; null between pages.
  virtual const Node* Exporting() const = 0;
  // The base URL of the exported site.
  virtual std::string Host() const = 0;
  // A root path was set for the page being written, and that path.
  virtual bool HasRootPath() const = 0;
  virtual std::string RootPath() const = 0;
  virtual void RootPath(const std::string& path) const = 0;
  // The relative URL from one exported page to another.
  virtual std::string RelativeURL(const Node* note, const Node* from) const = 0;
  // The path of the note's page inside the export folder, and its file name.
  virtual std::string FileNameFor(const Node* note) const = 0;
  virtual std::string NameOfFile(const Node* note) const = 0;
  virtual bool CanExport(const Node* note) const = 0;
  virtual SFile GetExportFolder() const = 0;

  // Pages are HTML (the text export answers false).
  virtual bool UseHTML() const = 0;
  // The note's styled text as HTML for a page, cut after `count` characters
  // when it is 1 or more.
  virtual std::string NoteTextAsHTML(const Node* note, const Node* pageNote,
                                     const ExportTemplate* context, long count) const = 0;
  virtual bool HasChildLinks() const = 0;
  virtual bool HasTextLinks() const = 0;
  virtual bool HasLinkNames() const = 0;
  virtual bool HasBasicLinks() const = 0;

  // Files beside a note's page: an auxiliary page and its pictures.
  virtual std::string AuxFileName(const Node* note) const = 0;
  virtual std::string ImageFileName(const Node* note, int index) const = 0;
  virtual std::string ImageLocalFileName(const Node* note, int index) const = 0;
  virtual std::string ImageFileType(const Node* note, int index) const = 0;
  // Opens (making when needed) the file of that export path for writing; the
  // file-system result, 0 on success.
  virtual int OpenFileFor(const std::string& path, SFile& file) const = 0;
  virtual int MakeFile(const std::string& path, unsigned long creator, unsigned long type,
                       SFile& file) const = 0;
};
