// A parsed template bound to one export: it owns the element tree, knows the
// exporter that drives the export (none for templates the action language
// builds) and, for a template pulled in by another, the including template.
// Elements are evaluated with it: they ask it for file names and URLs
// (forwarded to the exporter), for the include guard, for a note's text as a
// page shows it, and for auxiliary pages.
//
// The tree never changes once read. What changes during one export call (the
// page note, the include counts, the notes whose texts are being converted, the
// auxiliary text, the link) is the state of that call.
#pragma once

#include <cstddef>
#include <istream>
#include <map>
#include <memory>
#include <ostream>
#include <set>
#include <string>
#include <string_view>

#include "foundation/files/SFile.h"

class AbstractHTMLView;
class ExportElement;
class Exporter;
class Hypertext;
class Link;
class Node;

class ExportTemplate {
 public:
  // How often one note may be included on one page.
  static constexpr int kIncludeLimit = 100;
  // How many notes' texts may be converted inside one another.
  static constexpr std::size_t kTextNesting = 32;

  // Reads the file; an unreadable one leaves the template invalid.
  ExportTemplate(const SFile& file, const Exporter* exporter, const ExportTemplate* including);
  ExportTemplate(std::istream& in, const Exporter* exporter, const ExportTemplate* including);
  // The text as template, for example a template note's text.
  ExportTemplate(const std::string& text, const Exporter* exporter,
                 const ExportTemplate* including);
  virtual ~ExportTemplate();
  ExportTemplate(const ExportTemplate&) = delete;
  ExportTemplate& operator=(const ExportTemplate&) = delete;

  virtual void Initialize() {}
  virtual void Cleanup() {}
  bool IsFor(const SFile& file) const;
  // Writes the template for the note as part of the page note's page. Without
  // a tree a file's template writes its name and ":  template not found".
  virtual short Export(std::ostream& out, const Node* note, const Node* pageNote,
                       AbstractHTMLView* view);
  // Writes the template for the note, as its own page, into the open file;
  // the file's result.
  virtual int Export(SFile& file, const Node* note);
  bool IsValid() const;

  // The text escaped for HTML while the template uses entities.
  std::string EntityFilter(std::string text, bool keepAmpersands) const;
  // The same, appended to `out`.
  void AppendEntityFiltered(std::string& out, std::string_view text, bool keepAmpersands) const;
  std::string URLFor(const Node* note, const Node* from) const;
  std::string HostFor(const Node* note) const;
  // The note's text as its page shows it: converted to HTML for an HTML export,
  // plain otherwise, cut after `count` characters when count is 1 or more, and
  // with codes written into the text evaluated. Without a note, the auxiliary
  // text.
  std::string DoTextMarkup(const Node* note, long count) const;
  // Writes an auxiliary page beside the note's page through this template, its
  // text codes writing `text`; answers the page's file name.
  std::string ExportAuxFile(const Node* note, const std::string& text);

  // Forwarded to the exporter; empty, false or null without one.
  const Node* Exporting() const;
  bool HasChildLinks() const;
  bool HasTextLinks() const;
  bool HasLinkNames() const;
  bool HasBasicLinks() const;
  std::string AuxFileName(const Node* note) const;
  std::string ImageFileName(const Node* note, int index) const;
  std::string ImageLocalFileName(const Node* note, int index) const;
  std::string ImageFileType(const Node* note, int index) const;
  int OpenFileFor(const std::string& path, SFile& file) const;
  int MakeFile(const std::string& path, unsigned long creator, unsigned long type,
               SFile& file) const;
  std::string FileNameFor(const Node* note) const;
  std::string NameOfFile(const Node* note) const;
  bool CanExport(const Node* note) const;
  SFile GetExportFolder() const;
  std::string RootPath() const;
  void RootPath(const std::string& path) const;

  // The include guard, shared by every template of one page.
  bool AlreadyIncluded(const Node* note) const;
  void Including(const Node* note) const;
  // The note's text is being converted for the page: a text code asking for it
  // again would include itself. Also true once texts are nested too deeply.
  bool ExportingTextFrom(const Node* note) const;

  const SFile* GetFile() const { return file_.get(); }
  const Exporter* GetExporter() const { return exporter_; }
  const ExportTemplate* Including() const { return including_; }
  const ExportElement* GetRoot() const { return root_.get(); }
  // The file's name; empty without a file.
  std::string GetName() const;
  // The page note.
  const Node* ForFile() const { return pageNote_; }
  void UseEntities(bool use) { useEntities_ = use; }
  bool UseEntities() const { return useEntities_; }
  void ForLink(const Link* link) const { link_ = link; }
  const Link* ForLink() const { return link_; }

  // The template file a name designates for the document's HTML export.
  static SFile ExportTemplateFor(const std::string& name, const Hypertext* document);
  // The one the note's "HTMLExportTemplate" names.
  static SFile ExportTemplateFor(const Node* note);
  // The text template of that name, else the text template "outline".
  static SFile TextExportTemplateFor(const std::string& name, const Hypertext* document);
  static SFile TextExportTemplateFor(const Node* note);
  // The note a designator names from `note` when it is marked "IsTemplate".
  static const Node* TemplateNote(const std::string& designator, const Node* note);
  // The note's own template: the text of the template note its
  // "HTMLExportTemplate" designates, else the template file it names.
  static std::unique_ptr<ExportTemplate> LoadFor(const Node* note, const Exporter* exporter,
                                                 const ExportTemplate* including);

  // Reads the file into the tree; -1 when it cannot be opened.
  int ReadTemplate(const SFile& file);
  void ReadTemplate(std::istream& in);

 private:
  // The template whose include counts and text marks hold for the page.
  const ExportTemplate& Top() const;
  std::string TextAsPageShowsIt(const Node* note, long count) const;
  // The tree evaluated into one buffer, written to the stream at once.
  void WritePage(std::ostream& out, const Node* note);

  std::unique_ptr<ExportElement> root_;
  const Exporter* exporter_;
  const ExportTemplate* including_;
  std::unique_ptr<SFile> file_;
  bool valid_ = false;
  bool useEntities_ = true;
  std::string auxiliaryText_;
  mutable std::map<const Node*, int> includeCounts_;
  mutable std::set<const Node*> textNotes_;
  const Node* pageNote_ = nullptr;
  // The size of the page written last: pages of one template are much alike, so
  // the next one's buffer is reserved to it.
  std::size_t pageSize_ = 0;
  mutable const Link* link_ = nullptr;
};
