// Writes a document (or one note) as a tree of HTML files inside the export
// folder: every exported note gets its own page, made by its template, and the
// children of a note go into a folder named after the note's file. File names
// and relative URLs come from the export file manager. A note's export command,
// when set and the document is trusted to run it, filters its page.
//
// The pictures a page shows are written beside the pages of their notes, under
// the names the page gives them, in the document's image format where the
// platform can write it. An unchanged page or picture is not rewritten; a file
// that cannot be written is counted and makes the export fail when it ends. A
// note whose template cannot be found gets no page.
#pragma once

#include <iosfwd>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <utility>

#include "export/exporters/DocumentExporter.h"

class AbstractHTMLView;
class ExportFileManager;

class HTMLExporter : public DocumentExporter {
 public:
  explicit HTMLExporter(Hypertext* document);
  ~HTMLExporter() override;

  std::string RelativeURL(const Node* note, const Node* from) const override;
  std::string FileNameFor(const Node* note) const override;
  std::string NameOfFile(const Node* note) const override;
  std::string AuxFileName(const Node* note) const override;
  std::string ImageFileName(const Node* note, int index) const override;
  std::string ImageLocalFileName(const Node* note, int index) const override;
  bool UseHTML() const override { return true; }
  std::string NoteTextAsHTML(const Node* note, const Node* pageNote, const ExportTemplate* context,
                             long count) const override;
  // Makes sure there is an export folder; `ask` asks for one even when the
  // document's is valid. False when the user declines or the folder chosen
  // cannot take the export (FolderProblem says why).
  bool Prepare(bool ask) override;
  // Why the folder the last Prepare found cannot take the export; empty when it can.
  const std::string& FolderProblem() const { return folderProblem_; }

  // Writes the note's page through its template into the stream, telling the
  // view (may be null) about each piece; false when the note has no template.
  virtual bool ExportOne(std::ostream& out, const Node* note, AbstractHTMLView* view);
  // The template the note names, made once per export; null when the
  // default one applies.
  virtual ExportTemplate* ExportTemplateFor(const Node* note);
  ExportFileManager* GetFileManager() const;
  // Writes one note's page; the progress (may be null) shows where it is.
  void ExportToFile(const Node* note, ExportProgress* progress) override;

 protected:
  void ExportChildren(const Node* first, ExportProgress* progress) override;

 private:
  // The page's text after the note's command, when it has one it may run.
  std::string Filtered(const Node* note, const std::string& page) const;
  void ShowProgress(const Node* note, ExportProgress* progress) const;
  // Writes the pictures the page just made showed, each once in an export.
  void WritePictures();
  void WritePicture(const Node* note, int index);

  using PictureOf = std::pair<const Node*, int>;
  // The pictures the page being made shows, and those written in this export.
  mutable std::set<PictureOf> shown_;
  std::set<PictureOf> written_;
  std::string folderProblem_;

  mutable std::unique_ptr<ExportFileManager> files_;
  // The templates notes name: template notes, and files by the name notes
  // give (null: the default template's file).
  std::map<const Node*, std::unique_ptr<ExportTemplate>> noteTemplates_;
  std::map<std::string, std::unique_ptr<ExportTemplate>> fileTemplates_;
};
