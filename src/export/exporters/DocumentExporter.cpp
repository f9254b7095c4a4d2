/*
 * Runs a document's export: it loads the template, walks the notes to be exported and has each
 * written below the export folder. Export resets the state of the run, and DoExport then visits
 * the notes, naming each through IsExporting before ExportToFile gets it. File steps leave their
 * result in Record, and a failed write goes to WriteFailed, which lets the walk go on and makes
 * Export throw at the end. Messages about missing templates are held back during the walk. Many
 * methods are const yet change this shared state, so their order matters.
 */
#include "export/exporters/DocumentExporter.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <optional>
#include <sstream>

#include "export/exporters/ExportProgress.h"
#include "export/templates/ExportTemplate.h"
#include "export/templates/STemplateFile.h"
#include "foundation/core/Failure.h"
#include "foundation/files/ConfinedFolder.h"
#include "foundation/seams/Warn.h"
#include "foundation/text/CharClass.h"
#include "model/document/Hypertext.h"
#include "model/notes/HTPath.h"
#include "model/notes/Node.h"
#include "model/seams/DocumentPrefs.h"

namespace {

constexpr int kWritePermission = 2;
const char* const kFallbackTemplate = ":html templates:item.html";

// The result of resolving a path, worked out from the file system (a copied
// reference forgets its last error): a path that would lead outside the
// folder designates nothing.
int ResolutionResult(const SFile& file) {
  const std::filesystem::path& location = file.GetSpecifier();
  if (location.empty()) return SFile::kNotPossible;
  std::error_code error;
  if (std::filesystem::exists(location, error)) return 0;
  // The difference steers the callers: for a missing folder Placed makes the path and looks again,
  // for a missing file the file can be created.
  return std::filesystem::is_directory(location.parent_path(), error) ? SFile::kFileNotFound
                                                                     : SFile::kFolderNotFound;
}

// Why the file of the path was not written, as the user can act on it; a
// file that `existed` was there before, a page kept from an earlier export.
std::string WhyNotWritten(int error, bool existed) {
  switch (error) {
    case ELOOP:
      return "it is a symbolic link, and an export never writes through a link";
    case ConfinedFolder::kNotAFile:
      return "a pipe, a device or a socket stands where it goes";
    case ENOTDIR:
      return "a file or a link stands where a folder goes";
    case EISDIR:
      return "a folder stands where it goes";
    case EACCES:
    case EPERM:
      return existed ? "the file there may not be written to" : "the folder may not be written to";
    case EROFS:
      return "the disk may only be read";
    case ENOSPC:
    case EDQUOT:
      return "the disk is full";
    case EINVAL:
    case ENAMETOOLONG:
    case EILSEQ:
      return "its name is not one the disk allows";
    default:
      return std::strerror(error);
  }
}

// The colon path as the user sees it below the export folder.
std::string Shown(std::string path) {
  // A path of colons alone gives npos, which min turns into the full length, so everything is
  // erased. ":notes:page.html" comes out as "notes/page.html".
  path.erase(0, std::min(path.find_first_not_of(':'), path.size()));
  while (!path.empty() && path.back() == ':') path.pop_back();
  std::replace(path.begin(), path.end(), ':', '/');
  return path;
}

}  // namespace

DocumentExporter::DocumentExporter(Hypertext* document) : document_(document) {}

// Defined here, where ExportTemplate and ConfinedFolder are complete types, as destroying a
// unique_ptr to them requires.
DocumentExporter::~DocumentExporter() = default;

// Pages that could not be written are not a reason to stop the walk, but the
// run must not end as if all went well.
void DocumentExporter::Export(bool ask) {
  ThrowIfNil(document_, "nothing to export");
  if (!AskOptions()) return;
  reportedTemplates_.clear();
  unsaid_.clear();
  // The folder may have been made anew since the last run.
  confined_.reset();
  // LoadTemplate may report a missing template; with walking_ false the warning comes at once
  // instead of waiting for the end of a walk.
  walking_ = false;
  LoadTemplate();
  // Cleared after LoadTemplate, which may record the result of looking up the fallback template
  // here.
  errorCode_ = 0;
  failedWrites_ = 0;
  firstFailure_ = 0;
  firstFailedPath_.clear();
  if (!Prepare(ask)) return;
  DoExport();
  Cleanup();
  // Thrown last, so that Cleanup has run and the pages that could be written are there.
  if (failedWrites_ > 0) throw Failure::OSError(firstFailure_, FailedWritesMessage());
}

std::string DocumentExporter::FailedWritesMessage() const {
  const std::string count =
      failedWrites_ == 1 ? "It was the only file" : std::to_string(failedWrites_) + " files were";
  return "The export could not write \"" + Shown(firstFailedPath_) + "\": " + WhyNotWritten(firstFailure_, firstFailedExisted_) +
         ". " + count + " not written; the rest of the export was written.";
}

std::string DocumentExporter::Host() const {
  std::string host = document_->GetPreferences().GetString("ExportURL");
  if (!host.empty() && host.back() != '/') host += '/';
  return host;
}

void DocumentExporter::RootPath(const std::string& path) const {
  rootPath_ = path;
  rootPathSet_ = true;
}

bool DocumentExporter::CanExport(const Node* note) const {
  return note != nullptr && note->IsExportable() && note->CanBeExported();
}

bool DocumentExporter::CanExportChildren(const Node* note) const {
  if (note == nullptr || note->Son() == nullptr) return false;
  // The root's children are exported whatever its HTMLExportChildren says. The qualified call
  // picks Tree's own IsRoot, bypassing any override.
  return note->Tree::IsRoot() || note->GetBoolean("HTMLExportChildren");
}

std::string DocumentExporter::NoteTextAsHTML(const Node* note, const Node* pageNote,
                                             const ExportTemplate* context, long count) const {
  return note != nullptr ? note->GetText() : std::string();
}

std::string DocumentExporter::ImageFileType(const Node* note, int index) const {
  const std::string ext = document_->GetPreferences().GetImageExtension();
  if (ext == ".gif") return "GIFf";
  if (ext == ".png") return "PNGf";
  if (ext == ".swf") return "SWFL";
  return "JPEG";
}

int DocumentExporter::Record(int result) const {
  // Successes overwrite too: errorCode_ holds the result of the latest step, not the first
  // failure, which WriteFailed keeps. Returning the result lets a call be recorded and tested in
  // one expression.
  errorCode_ = result;
  return result;
}

void DocumentExporter::WriteFailed(const std::string& path, int result) const {
  if (failedWrites_++ != 0) return;
  firstFailure_ = result;
  firstFailedPath_ = path;
  firstFailedExisted_ = Confined().Exists(path);
}

SFile DocumentExporter::ExportFile(const std::string& path) const {
  return SFile::Inside(exportFolder_, path);
}

int DocumentExporter::PlaceFor(const std::string& path, SFile& file) const {
  file = ExportFile(path);
  return Placed(path, file);
}

int DocumentExporter::Placed(const std::string& path, SFile& file) const {
  int result = ResolutionResult(file);
  // Folders are made only when a file needs them. The file is resolved again afterwards, and
  // kFileNotFound is then the normal answer for a new page; a folder that could not be made shows
  // up in the second result.
  if (result == SFile::kFolderNotFound) {
    MakePathTo(path);
    file = ExportFile(path);
    result = ResolutionResult(file);
  }
  return Record(result);
}

int DocumentExporter::MakeFile(const std::string& path, unsigned long creator, unsigned long type,
                               SFile& file) const {
  const int result = PlaceFor(path, file);
  // Zero means the file is there already and is left alone; other errors go back to the caller
  // with nothing created. Unlike in OpenPlaced, a failure here is not counted as a failed write.
  if (result != SFile::kFileNotFound) return result;
  return Record(file.CreateFile(FourCharCode(creator), FourCharCode(type)));
}

// A file opened here is one the export writes: failing to open it counts as
// a file not written. A file made here is empty already: truncating it would
// only make the file system flush it to disk when it is closed, which for
// thousands of fresh pages costs more than writing them.
int DocumentExporter::OpenFileFor(const std::string& path, SFile& file) const {
  file = ExportFile(path);
  return OpenPlaced(path, file);
}

int DocumentExporter::OpenPlaced(const std::string& path, SFile& file) const {
  int result = Placed(path, file);
  // Remembered before result is overwritten. Each later step runs only while result is 0, so the
  // first error is the one reported.
  const bool made = result == SFile::kFileNotFound;
  if (made) result = Record(file.CreateFile(0, MakeFourCharCode("TEXT")));
  if (result == 0) result = Record(file.Open(kWritePermission));
  if (result == 0 && !made) result = Record(file.Truncate());
  if (result != 0) WriteFailed(path, result);
  return result;
}

// Each folder is made through ExportFile, so none is made outside the folder.
void DocumentExporter::MakePathTo(const std::string& path) const {
  // What follows the last colon is the file's name: ":a:b:page.html" makes ":a", then ":a:b".
  // Empty names from leading or doubled colons are skipped.
  const std::size_t last = path.rfind(':');
  if (last == std::string::npos) return;
  std::istringstream folders(path.substr(0, last));
  std::string accumulated;
  for (std::string name; std::getline(folders, name, ':');) {
    if (name.empty()) continue;
    accumulated += ":" + name;
    SFile folder = ExportFile(accumulated);
    if (!folder.GetSpecifier().empty()) folder.CreateDirectory();
  }
}

bool DocumentExporter::FileExists(const std::string& path) const {
  return Confined().Exists(path);
}

bool DocumentExporter::FileContains(const std::string& path, const std::string& text) const {
  const std::optional<std::string> held = Confined().Read(path, text.size());
  return held && SameButBlanks(*held, text);
}

bool DocumentExporter::FileHolds(const std::string& path, const std::string& bytes) const {
  // A read that yields nothing is an empty optional, which equals no string, so the answer is then
  // false.
  return Confined().Read(path, bytes.size()) == bytes;
}

bool DocumentExporter::WriteInPlace(const std::string& path, const std::string& bytes) const {
  const int result = Record(Confined().Write(path, bytes));
  if (result != 0) WriteFailed(path, result);
  return result == 0;
}

bool DocumentExporter::MakeFolders(const std::string& path) const {
  const int result = Record(Confined().MakeFolders(path));
  if (result != 0) WriteFailed(path, result);
  return result == 0;
}

void DocumentExporter::SetExportFolder(const SFile& folder) {
  exportFolder_ = folder;
  // confined_ was built from the old folder's path; Confined makes a new one at the next use.
  confined_.reset();
}

const ConfinedFolder& DocumentExporter::Confined() const {
  if (confined_ == nullptr) confined_ = std::make_unique<ConfinedFolder>(exportFolder_.GetSpecifier());
  return *confined_;
}

bool DocumentExporter::SameButBlanks(const std::string& content, const std::string& text) {
  if (content.size() != text.size()) return false;
  for (std::size_t i = 0; i < content.size(); ++i) {
    if (content[i] != text[i] && !CharClass::IsAsciiWhiteSpace(content[i])) return false;
  }
  return true;
}

const Node* DocumentExporter::IsExporting(const Node* note) {
  // Sets the current note and returns the one before, so that a caller can put it back. The root
  // path is cleared on each call and does not come back with it.
  const Node* previous = current_;
  current_ = note;
  rootPath_.clear();
  rootPathSet_ = false;
  return previous;
}

const Node* DocumentExporter::ExportTemplateInNote(const Node* note) const {
  if (note == nullptr) return nullptr;
  const std::string designator = note->GetString("HTMLExportTemplate");
  return designator.empty() ? nullptr : HTPath(designator).Get(note);
}

// A missing template must never be written into the pages in place of them.
void DocumentExporter::LoadTemplate() {
  // Set before trying, so that DefaultTemplate does not search again after a failure.
  templateLoaded_ = true;
  if (const Node* templateNote = ExportTemplateInNote(document_->Root())) {
    template_ = std::make_unique<ExportTemplate>(templateNote->GetText(), this, nullptr);
    return;
  }
  template_ = LoadTemplateFromFile();
  if (template_ != nullptr && template_->IsValid()) return;
  template_.reset();
  const bool refused = STemplateFile::Refused(document_, TemplatePreference());
  Say(DocumentTemplateName(), refused ? " was not allowed" : " could not be found");
}

ExportTemplate* DocumentExporter::DefaultTemplate() {
  if (template_ == nullptr && !templateLoaded_) LoadTemplate();
  return template_.get();
}

std::string DocumentExporter::DocumentTemplateName() const {
  const std::string path = document_->GetPreferences().GetString(TemplatePreference());
  // Without a separator find_last_of gives npos, and npos + 1 wraps to 0, which keeps the whole
  // name.
  return path.substr(path.find_last_of(":/") + 1);
}

void DocumentExporter::ReportMissingTemplate(const std::string& name) const {
  // A note that keeps the document's template was told of with it.
  const bool documents = name == document_->GetPreferences().GetString(TemplatePreference());
  // LoadTemplate reports under the name without its folders, while the name here is the full
  // preference, so the set in Say might not catch the repeat; hence this separate test.
  if (documents && templateLoaded_ && template_ == nullptr) return;
  Say(name, " could not be found");
}

void DocumentExporter::Say(const std::string& name, const std::string& what) const {
  // insert tells whether the name is new, which limits each name to one message per run.
  if (!reportedTemplates_.insert(name).second) return;
  const std::string named = name.empty() ? std::string() : " \"" + name + "\"";
  unsaid_.push_back("The export template" + named + what + "; nothing was written with it.");
  if (!walking_) SayMissingTemplates();
}

void DocumentExporter::SayMissingTemplates() const {
  // Moved to a local list first, so that a message added while warn runs cannot disturb the loop;
  // clear then gives the moved-from vector a known state.
  const std::vector<std::string> messages = std::move(unsaid_);
  unsaid_.clear();
  for (const std::string& message : messages) warn(message);
}

std::unique_ptr<ExportTemplate> DocumentExporter::LoadTemplateFromFile() {
  const SFile chosen = STemplateFile::HTMLTemplate(document_);
  if (errorCode_ == 0 && !chosen.IsDirectory())
    return std::make_unique<ExportTemplate>(chosen, this, nullptr);
  SFile fallback = document_->GetFile();
  if (Record(fallback.Set(kFallbackTemplate)) != 0) return nullptr;
  auto loaded = std::make_unique<ExportTemplate>(fallback, this, nullptr);
  return loaded->IsValid() ? std::move(loaded) : nullptr;
}

bool DocumentExporter::PressingCmdPeriod() const {
  const ExportProgress* progress = ExportProgress::Installed();
  return progress != nullptr && progress->CancelPressed();
}

long DocumentExporter::CountExportedNotes(const Node* first) const {
  long count = 0;
  for (const Node* note = first; note != nullptr; note = note->Brother()) {
    // Two separate tests: a note that is not exported itself may still have exported descendants.
    // They must match the tests of the walk, or the progress total will be off.
    if (CanExport(note)) ++count;
    if (CanExportChildren(note)) count += CountExportedNotes(note->Son());
  }
  return count;
}

void DocumentExporter::DoExport() {
  DoExport(document_->FirstNode());
}

void DocumentExporter::DoExport(Node* first) {
  if (first == nullptr) return;
  const long count = CountExportedNotes(first->Father() != nullptr ? first->Father() : first);
  ExportProgress* progress = ExportProgress::Installed();
  if (progress != nullptr) {
    progress->Open("Exporting " + std::to_string(count) + " pages. (Press " + kCancelKeys + " to cancel)",
                   count);
  }
  cancelled_ = false;
  walking_ = true;
  for (const Node* note = first; note != nullptr; note = note->Brother()) {
    // Comes before any writing, because it clears the root path that the page before may have set.
    IsExporting(note);
    // The flag is set but not cleared inside the loop, so a cancel lasts after the keys are let go
    // and the check after the loop still sees it.
    if (PressingCmdPeriod()) cancelled_ = true;
    if (cancelled_) break;
    if (CanExport(note)) {
      if (progress != nullptr) progress->Advance(1);
      ExportToFile(note, nullptr);
    }
    if (note->Son() != nullptr && CanExportChildren(note)) ExportChildren(note->Son(), progress);
    IsExporting(nullptr);
  }
  // Needed after a break, which leaves the current note set.
  IsExporting(nullptr);
  // Progress closes before the messages appear. Once walking_ is false Say warns at once; what was
  // held back follows, and the notice of a stopped export comes last.
  if (progress != nullptr) progress->Close();
  walking_ = false;
  SayMissingTemplates();
  if (cancelled_) warn(StoppedMessage());
}

std::string DocumentExporter::StoppedMessage() const {
  return "The export was stopped before it ended: the pages in \u201C" + exportFolder_.GetSpecifier().string() +
         "\u201D are incomplete, and some of their links lead to pages that were not written.";
}
