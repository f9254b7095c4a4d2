// Writes a chosen set of notes, one after another, into one text file the
// user names, each through the text export template with no entity escaping
// and its text plain. The set is the whole document, a note with its
// descendants, the notes along a reading path, or the selected notes. The
// text export preview writes the same into a stream.
//
// The file is written whole when the walk ends, or not at all: not when the
// template cannot be found. Its lines end in line feeds, whatever breaks the
// notes' paragraphs.
#pragma once

#include <filesystem>
#include <iosfwd>
#include <memory>
#include <string>

#include "export/exporters/DocumentExporter.h"
#include "model/notes/NodeVector.h"

class AbstractHTMLView;

class TextExporter : public DocumentExporter {
 public:
  enum Mode { kDocument = 0, kDescendants = 1, kPath = 2, kSelection = 3 };

  explicit TextExporter(Hypertext* document);
  ~TextExporter() override;

  // Asks which notes to write; false when the user cancels.
  bool AskOptions() override;
  // The path name counts in the path mode only.
  virtual void SetMode(int mode, const std::string& pathName);
  int GetMode() const { return mode_; }
  // The notes to write, in order; `note` heads the descendants mode.
  virtual NodeVector ChooseNodes(Node* note) const;
  // Asks for the file to write; false when the user cancels.
  bool Prepare(bool ask) override;
  void DoExport() override;
  // Writes the chosen notes into the file; Failure with the OS error when
  // it cannot be written.
  void DoExport(Node* note) override;
  // Writes the chosen notes into the stream, telling the view about each.
  virtual void DoExport(std::ostream& out, Node* note, AbstractHTMLView* view);
  // The text the file of an export from the note gets: the chosen notes but
  // the root, its lines ending in line feeds.
  std::string FileText(Node* note);
  virtual void ExportOne(std::ostream& out, const Node* note, AbstractHTMLView* view);
  // The exporter's template becomes one read from the text.
  virtual void UseTemplate(const std::string& text);
  // The note the document's "ExportTextTemplate" designates from the note;
  // else the template note the path of its text template names.
  const Node* ExportTemplateInNote(const Node* note) const override;
  // The file the export writes; empty until prepared.
  const std::filesystem::path& OutputFile() const { return output_; }
  void Cleanup() override;

 protected:
  void ExportToFile(const Node* note, ExportProgress* progress) override;
  std::unique_ptr<ExportTemplate> LoadTemplateFromFile() override;
  const char* TemplatePreference() const override { return "ExportTextTemplatePath"; }

 private:
  static void AddDescendants(NodeVector& notes, Node* note);
  void AddPath(NodeVector& notes, const std::string& name) const;

  int mode_ = kDocument;
  std::string pathName_;
  std::filesystem::path output_;
  std::string written_;
};
