#include "export/exporters/HTMLExporter.h"

#include <sstream>

#include "export/exporters/ExportProgress.h"
#include "export/files/ExportFileManager.h"
#include "export/files/ExportFolder.h"
#include "export/html/HTMLMarkup.h"
#include "export/templates/AbstractHTMLView.h"
#include "export/templates/ExportTemplate.h"
#include "foundation/core/Failure.h"
#include "foundation/files/Shell.h"
#include "model/content/Content.h"
#include "model/content/Picture.h"
#include "model/document/Hypertext.h"
#include "model/notes/ExportedPages.h"
#include "model/notes/Node.h"
#include "model/seams/DocumentPrefs.h"
#include "model/seams/DocumentServices.h"

namespace {

// The image format that the document's picture names promise.
PictureKind FormatOfExtension(const std::string& extension) {
  if (extension == ".jpg") return PictureKind::kJPEG;
  if (extension == ".png") return PictureKind::kPNG;
  if (extension == ".gif") return PictureKind::kGIF;
  return PictureKind::kUnknown;
}

}  // namespace

HTMLExporter::HTMLExporter(Hypertext* document) : DocumentExporter(document) {}

HTMLExporter::~HTMLExporter() = default;

ExportFileManager* HTMLExporter::GetFileManager() const {
  if (files_ == nullptr) files_ = std::make_unique<ExportFileManager>(GetHypertext());
  return files_.get();
}

// A link leads to a page the export writes: an alias without a page of its
// own to its original's; a note with neither has no address.
std::string HTMLExporter::RelativeURL(const Node* note, const Node* from) const {
  ExportFileManager* files = GetFileManager();
  const Node* page = note != nullptr && note != from ? ExportedPages::PageFor(note) : note;
  if (note != nullptr && page == nullptr) return {};
  return files->RelativeURL(page, from, files->GetHTMLExtension(page));
}

std::string HTMLExporter::FileNameFor(const Node* note) const {
  const Node* page = ExportedPages::PageFor(note);
  return GetFileManager()->FileNameFor(page != nullptr ? page : note);
}

std::string HTMLExporter::NameOfFile(const Node* note) const {
  return GetFileManager()->NameOfFile(note);
}

std::string HTMLExporter::AuxFileName(const Node* note) const {
  return GetFileManager()->AuxFileName(note);
}

std::string HTMLExporter::ImageLocalFileName(const Node* note, int index) const {
  return GetFileManager()->ImageLocalFileName(note, index);
}

// A picture of a note in another folder is reached from the page being
// written by the way to that folder. A picture a page names is one the export
// must write.
std::string HTMLExporter::ImageFileName(const Node* note, int index) const {
  ExportFileManager* files = GetFileManager();
  const std::string name = ExportFileManager::URLPath(files->ImageFileName(note, index));
  const Node* page = Exporting();
  if (note != nullptr && page != nullptr) shown_.insert({note, index});
  if (note == nullptr || page == nullptr || note->Father() == page->Father()) return name;
  const std::string url =
      files->RelativeURL(note, page, GetHypertext()->GetPreferences().GetImageExtension());
  return url.substr(0, url.rfind('/') + 1) + name;
}

std::string HTMLExporter::NoteTextAsHTML(const Node* note, const Node* pageNote,
                                         const ExportTemplate* context, long count) const {
  return HTMLMarkup(note, pageNote, context, count).ToString();
}

bool HTMLExporter::Prepare(bool ask) {
  ExportFolder folder(GetHypertext());
  folderProblem_.clear();
  if ((ask || !folder.IsValid()) && !folder.Choose()) return false;
  SetExportFolder(folder.Get());
  folderProblem_ = folder.Problem();
  return folderProblem_.empty() && GetErrorCode() == 0;
}

// The file a name designates is looked up once per export: most notes name
// the document's own template.
ExportTemplate* HTMLExporter::ExportTemplateFor(const Node* note) {
  const std::string name = note->GetString("HTMLExportTemplate");
  if (name.empty()) return nullptr;
  if (const Node* templateNote = ExportTemplateInNote(note)) {
    std::unique_ptr<ExportTemplate>& made = noteTemplates_[templateNote];
    if (made == nullptr) made = std::make_unique<ExportTemplate>(templateNote->GetText(), this, nullptr);
    return made.get();
  }
  if (auto found = fileTemplates_.find(name); found != fileTemplates_.end())
    return found->second.get();
  const SFile file = ExportTemplate::ExportTemplateFor(note);
  std::unique_ptr<ExportTemplate>& made = fileTemplates_[name];
  if (template_ == nullptr || !template_->IsFor(file))
    made = std::make_unique<ExportTemplate>(file, this, nullptr);
  return made.get();
}

bool HTMLExporter::ExportOne(std::ostream& out, const Node* note, AbstractHTMLView* view) {
  if (note == nullptr || !note->IsExportable()) return false;
  ExportTemplate* standard = DefaultTemplate();
  ExportTemplate* own = ExportTemplateFor(note);
  if (own != nullptr && !own->IsValid()) ReportMissingTemplate(note->GetString("HTMLExportTemplate"));
  ExportTemplate* used = own != nullptr && own->IsValid() ? own : standard;
  if (used == nullptr) return false;
  used->Export(out, note, note, view);
  return true;
}

void HTMLExporter::ShowProgress(const Node* note, ExportProgress* progress) const {
  if (progress == nullptr) return;
  const Node* top = note;
  while (top->Father() != nullptr && !top->Father()->Tree::IsRoot()) top = top->Father();
  progress->SetSubtitle(top == note ? top->Name() : top->Name() + " ... " + note->Name());
}

// Only a document trusted to run its commands has its pages filtered; for
// any other the page stays as the template made it.
std::string HTMLExporter::Filtered(const Node* note, const std::string& page) const {
  const std::string command = note->GetString("HTMLExportCommand");
  DocumentServices* owner = GetHypertext()->GetDocument();
  if (owner == nullptr || !owner->IsTrustedToRun(command, note)) return page;
  std::ostringstream output;
  Record(Shell().Run(command, page, output));
  return output.str();
}

// A note fed from the network is refreshed before its page is written (the
// HTML view refreshes the note it moves to, so a preview does not fetch at
// every redraw). The exporter's notes are its document's own.
void HTMLExporter::ExportToFile(const Node* note, ExportProgress* progress) {
  if (note == nullptr || !CanExport(note)) return;
  const_cast<Node*>(note)->UpdateFromNetwork(false);
  ShowProgress(note, progress);
  const Node* previous = IsExporting(note);
  std::ostringstream out;
  shown_.clear();
  const bool made = ExportOne(out, note, nullptr);
  IsExporting(previous);
  if (!made) return;
  WritePictures();
  std::string page = out.str();
  const std::string path = GetFileManager()->LocalFileName(note);
  if (path.empty()) return;
  const bool filtered = !note->GetString("HTMLExportCommand").empty();
  if (!filtered && FileContains(path, page)) return;
  if (!filtered && page.empty() && !FileExists(path)) return;
  if (filtered) page = Filtered(note, page);
  // Written in place, as a site's pages are: an export of thousands of pages
  // cannot wait for each to reach the disk.
  WriteInPlace(path, page);
}

void HTMLExporter::WritePictures() {
  for (const PictureOf& picture : shown_) {
    if (written_.insert(picture).second) WritePicture(picture.first, picture.second);
  }
  shown_.clear();
}

// A picture the platform cannot write in the document's format keeps its own
// bytes: a browser tells an image by its bytes, not its name. A movie is kept
// as a record that names it, with no movie to write.
void HTMLExporter::WritePicture(const Node* note, int index) {
  const Content& content = note->GetContent();
  const std::optional<Picture> picture = content.GetPicture(index);
  if (!picture || content.IsMovie(index)) return;
  std::string bytes =
      picture->As(FormatOfExtension(GetHypertext()->GetPreferences().GetImageExtension()));
  if (bytes.empty()) bytes.assign(picture->Data().begin(), picture->Data().end());
  const std::string path = GetFileManager()->ImageLocalFileName(note, index);
  if (path.empty() || FileHolds(path, bytes)) return;
  WriteInPlace(path, bytes);
}

void HTMLExporter::ExportChildren(const Node* first, ExportProgress* progress) {
  if (first == nullptr) return;
  const Node* parent = first->Father();
  if (CanExportChildren(parent) && !GetFileManager()->LocalFileName(parent).empty()) {
    if (!MakeFolders(GetFileManager()->LocalFolderName(parent))) return;
  }
  for (const Node* note = first; note != nullptr; note = note->Brother()) {
    if (progress != nullptr) progress->Advance(1);
    if (PressingCmdPeriod()) {
      Cancel();
      return;
    }
    const Node* previous = IsExporting(note);
    if (CanExport(note)) ExportToFile(note, progress);
    IsExporting(previous);
    if (note->Son() != nullptr && CanExportChildren(note)) ExportChildren(note->Son(), progress);
    if (Cancelled()) return;
  }
}
