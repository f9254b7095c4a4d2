// The driver of every export of a document through templates: it owns the
// document-wide template, knows the export folder, walks the notes in outline
// order deciding which are written and whose children are visited, shows the
// progress and hears the cancel keystroke, and offers the file services that
// codes and exporters use: making a file (and the folders on its way) inside
// the export folder, and asking whether a file exists or already holds a text.
// The HTML and text exporters derive from it and write the notes.
//
// Every path it is given is a colon path inside the export folder; one that
// would lead outside (through "..", or a link) designates no file. File
// results are kept in the error code (0: none), not thrown.
#pragma once

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "export/templates/Exporter.h"
#include "foundation/files/SFile.h"

class ConfinedFolder;
class ExportProgress;
class ExportTemplate;
class Hypertext;
class Node;

class DocumentExporter : public Exporter {
 public:
  explicit DocumentExporter(Hypertext* document);
  ~DocumentExporter() override;

  // One whole run: options, template, preparing, walking and cleaning up.
  // Failure 'nilP' without a document; every other failure leaves it as it
  // came.
  virtual void Export(bool ask);

  // What templates ask of it.
  const Node* Exporting() const override { return current_; }
  std::string Host() const override;
  bool HasRootPath() const override { return rootPathSet_; }
  std::string RootPath() const override { return rootPath_; }
  void RootPath(const std::string& path) const override;
  std::string RelativeURL(const Node* note, const Node* from) const override { return {}; }
  std::string FileNameFor(const Node* note) const override { return {}; }
  std::string NameOfFile(const Node* note) const override { return {}; }
  bool CanExport(const Node* note) const override;
  SFile GetExportFolder() const override { return exportFolder_; }
  bool UseHTML() const override { return false; }
  std::string NoteTextAsHTML(const Node* note, const Node* pageNote, const ExportTemplate* context,
                             long count) const override;
  bool HasChildLinks() const override { return true; }
  bool HasTextLinks() const override { return true; }
  bool HasLinkNames() const override { return true; }
  bool HasBasicLinks() const override { return true; }
  std::string AuxFileName(const Node* note) const override { return {}; }
  std::string ImageFileName(const Node* note, int index) const override { return {}; }
  std::string ImageLocalFileName(const Node* note, int index) const override { return {}; }
  std::string ImageFileType(const Node* note, int index) const override;
  // Makes the file and opens it for writing, emptied; the error code.
  int OpenFileFor(const std::string& path, SFile& file) const override;
  // Makes the file (and the folders on its way) inside the export folder;
  // `file` then designates it. The error code: 0 when the file exists now.
  int MakeFile(const std::string& path, unsigned long creator, unsigned long type,
               SFile& file) const override;

  // The run's steps.
  virtual bool AskOptions() { return true; }
  // Loads the document-wide template; one that cannot be found, or that the
  // person did not let the document use, is reported so and none is kept, so
  // that nothing is written through it.
  virtual void LoadTemplate();
  // The document-wide template, loaded on first use; null when it was not found.
  ExportTemplate* DefaultTemplate();
  virtual bool Prepare(bool ask) { return true; }
  virtual void DoExport();
  // Writes the note and its following siblings, each with its children.
  virtual void DoExport(Node* first);
  virtual void Cleanup() {}

  // Makes the note current, with no root path; answers the one it replaces.
  const Node* IsExporting(const Node* note);
  // The export file of the path, resolved inside the export folder.
  SFile ExportFile(const std::string& path) const;
  // Whether a file or folder lies at the path (a link there counts as none).
  bool FileExists(const std::string& path) const;
  // The regular file at the path holds the text, blanks of the file aside.
  bool FileContains(const std::string& path, const std::string& text) const;
  // The regular file at the path holds exactly these bytes.
  bool FileHolds(const std::string& path, const std::string& bytes) const;
  // The same length and the same characters wherever the content's is no blank.
  static bool SameButBlanks(const std::string& content, const std::string& text);
  // Creates the folders of the path, the file name left out.
  void MakePathTo(const std::string& path) const;
  int GetErrorCode() const { return errorCode_; }
  Hypertext* GetHypertext() const { return document_; }
  void SetExportFolder(const SFile& folder);
  bool Cancelled() const { return cancelled_; }
  // The pages that could not be written in this run.
  long FailedWrites() const { return failedWrites_; }
  // What the user is told when pages could not be written: the first one,
  // why, and that the rest was written.
  std::string FailedWritesMessage() const;
  // What the user is told when they stop an export: the folder holds part
  // of the pages only.
  std::string StoppedMessage() const;
  // The keys that stop an export, as the desktop names them.
  static constexpr const char* kCancelKeys = "Ctrl+Period or Esc";

  // The note named by the note's "HTMLExportTemplate"; null for none.
  virtual const Node* ExportTemplateInNote(const Node* note) const;
  virtual bool CanExportChildren(const Node* note) const;
  // The notes of the walk from the note on that are written.
  long CountExportedNotes(const Node* first) const;

 protected:
  virtual void ExportToFile(const Node* note, ExportProgress* progress) {}
  virtual void ExportChildren(const Node* first, ExportProgress* progress) {}
  // The document's template file as a template; null when there is none.
  virtual std::unique_ptr<ExportTemplate> LoadTemplateFromFile();
  // The document preference that names the document's template file.
  virtual const char* TemplatePreference() const { return "ExportTemplatePath"; }
  // Tells the user, once in a run, that the template of that name was not
  // found (nothing more for the document's own template, said when loaded);
  // during the walk, once it ends and its progress is gone.
  void ReportMissingTemplate(const std::string& name) const;
  // The user holds the cancel keystroke.
  bool PressingCmdPeriod() const;
  // Resolves the path inside the export folder into `file`, making the
  // folders on its way; the error code (kFileNotFound: only the file is missing).
  int PlaceFor(const std::string& path, SFile& file) const;
  // The same and OpenFileFor for a file already resolved from the path.
  int Placed(const std::string& path, SFile& file) const;
  int OpenPlaced(const std::string& path, SFile& file) const;
  // Writes the bytes as the whole file of the path, in place, making the
  // folders on its way; a failure is counted. False when it was not written.
  bool WriteInPlace(const std::string& path, const std::string& bytes) const;
  // Makes the folder of the path and the folders on its way; a failure is
  // counted. False when the folder is not there.
  bool MakeFolders(const std::string& path) const;
  // Stores a file result as the error code and answers it.
  int Record(int result) const;
  // The file of the path could not be written: counted, the first one
  // reported when the run ends.
  void WriteFailed(const std::string& path, int result) const;
  void Cancel() { cancelled_ = true; }

  std::unique_ptr<ExportTemplate> template_;

 private:
  // The name of the document's template as its preferences give it.
  std::string DocumentTemplateName() const;
  // Says, once a run for each template name, that nothing was written with
  // it and `what` kept it from use.
  void Say(const std::string& name, const std::string& what) const;
  // Says the missing templates not yet said.
  void SayMissingTemplates() const;
  // The export folder, opened on first use in a run: a run's pages are read
  // and written through it without resolving each path anew.
  const ConfinedFolder& Confined() const;

  Hypertext* document_;
  const Node* current_ = nullptr;
  mutable std::string rootPath_;
  mutable bool rootPathSet_ = false;
  mutable int errorCode_ = 0;
  mutable long failedWrites_ = 0;
  mutable int firstFailure_ = 0;
  mutable std::string firstFailedPath_;
  mutable bool firstFailedExisted_ = false;
  bool cancelled_ = false;
  bool templateLoaded_ = false;
  mutable std::set<std::string> reportedTemplates_;
  // The walk's progress takes every keystroke and click while it is up: a
  // message then could never be answered, so it waits in `unsaid_`.
  bool walking_ = false;
  mutable std::vector<std::string> unsaid_;
  SFile exportFolder_;
  mutable std::unique_ptr<ConfinedFolder> confined_;
};
