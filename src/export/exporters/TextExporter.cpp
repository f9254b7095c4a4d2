/*
 * Collects the notes for the current mode, renders each through the default template and joins the
 * results into one text. AskOptions or SetMode fixes the mode, Prepare stores the file to write,
 * and DoExport then walks the list from ChooseNodes, with ExportToFile appending to written_ until
 * the whole is converted and saved once. FileText fills the same written_ buffer but hands the
 * text back, so it must not run in the middle of an export. The stream form of DoExport bypasses
 * the buffer and its line feed conversion.
 */
#include "export/exporters/TextExporter.h"

#include <sstream>

#include "export/exporters/ExportProgress.h"
#include "export/paths/PathMap.h"
#include "export/templates/AbstractHTMLView.h"
#include "export/templates/ExportTemplate.h"
#include "export/templates/STemplateFile.h"
#include "foundation/files/SafeSave.h"
#include "foundation/seams/Dialogs.h"
#include "model/document/Hypertext.h"
#include "model/document/SelectionPolicy.h"
#include "model/notes/HTPath.h"
#include "model/notes/Node.h"
#include "model/seams/DocumentPrefs.h"

namespace {
const char* const kFallbackTemplate = ":text templates:item.html";
constexpr mode_t kFileMode = 0666;

// Note text breaks its paragraphs with carriage returns; a text file on this
// system ends its lines with line feeds.
std::string WithLineFeeds(const std::string& text) {
  std::string lines;
  lines.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    // Of a return followed by a line feed only the line feed survives, copied on the next turn; a
    // lone return becomes one. So "a\r\nb\rc" gives "a\nb\nc".
    if (text[i] != '\r') {
      lines += text[i];
    } else if (i + 1 == text.size() || text[i + 1] != '\n') {
      lines += '\n';
    }
  }
  return lines;
}
}  // namespace

TextExporter::TextExporter(Hypertext* document) : DocumentExporter(document) {}

TextExporter::~TextExporter() = default;

// The choices of the options dialog as one list: the whole document, the
// first note with its descendants, and each reading path.
bool TextExporter::AskOptions() {
  PathMap paths;
  paths.FromHypertext(GetHypertext());
  std::vector<std::string> items = {"The whole document", "A note and its descendants"};
  std::vector<std::string> names;
  for (const auto& [name, path] : paths) {
    items.push_back("The path " + path->Name());
    names.push_back(path->ActualName());
  }
  const std::optional<std::size_t> chosen = Dialogs::Current().ChooseItem("Export as text", items);
  if (!chosen) return false;
  // The first two items stand in the order of kDocument (0) and kDescendants (1), so their index
  // is the mode itself. Path items start at 2 with names running parallel: item 3 picks names[1].
  // Another fixed item would shift both.
  if (*chosen < 2) {
    SetMode(int(*chosen), {});
  } else {
    SetMode(kPath, names[*chosen - 2]);
  }
  return true;
}

void TextExporter::SetMode(int mode, const std::string& pathName) {
  mode_ = mode;
  pathName_ = mode == kPath ? pathName : std::string();
}

// Outline order: a note comes before its children, and a child's whole branch before that child's
// next brother. Brothers of the starting note are left out.
void TextExporter::AddDescendants(NodeVector& notes, Node* note) {
  if (note == nullptr) return;
  notes.push_back(note);
  for (Node* child = note->Son(); child != nullptr; child = child->Brother())
    AddDescendants(notes, child);
}

void TextExporter::AddPath(NodeVector& notes, const std::string& name) const {
  PathMap paths;
  paths.FromHypertext(GetHypertext());
  auto found = paths.find(name);
  // A path that is gone since it was chosen adds no notes and raises no error.
  if (found != paths.end()) found->second->NodesOnPath(GetHypertext(), notes);
}

NodeVector TextExporter::ChooseNodes(Node* note) const {
  NodeVector notes;
  switch (mode_) {
    case kDocument:
      AddDescendants(notes, GetHypertext()->Root());
      break;
    case kDescendants:
      AddDescendants(notes, note);
      break;
    case kPath:
      AddPath(notes, pathName_);
      break;
    case kSelection:
      if (const SelectionPolicy* selection = GetHypertext()->Selection())
        notes = selection->GetSelectedCells();
      break;
    default:
      break;
  }
  return notes;
}

// Every note goes through the one template: without it there is nothing to
// write, and no file to ask for.
bool TextExporter::Prepare(bool ask) {
  if (DefaultTemplate() == nullptr) return false;
  const std::optional<Dialogs::SaveChoice> choice =
      Dialogs::Current().ChooseSaveFile("export file", "Export as text", {});
  if (!choice) return false;
  output_ = choice->file;
  return true;
}

void TextExporter::DoExport() {
  DoExport(GetHypertext()->FirstNode());
}

void TextExporter::DoExport(Node* note) {
  const NodeVector notes = ChooseNodes(note);
  ExportProgress* progress = ExportProgress::Installed();
  if (progress != nullptr) progress->Open("Exporting...", long(notes.size()));
  written_.clear();
  for (Node* chosen : notes) {
    IsExporting(chosen);
    ExportToFile(chosen, nullptr);
    if (progress != nullptr) progress->Advance(1);
  }
  IsExporting(nullptr);
  if (progress != nullptr) progress->Close();
  // Tested after the walk, so without a file name or a template nothing on disk is touched. An
  // empty list of notes does not stop the write.
  if (output_.empty() || DefaultTemplate() == nullptr) return;
  // Converting the joined text, not each note's, makes a return ending one note and a line feed
  // opening the next count as a single break.
  SafeSave::Write(output_, WithLineFeeds(written_), SafeSave::ModeFor(output_, kFileMode));
}

std::string TextExporter::FileText(Node* note) {
  written_.clear();
  for (Node* chosen : ChooseNodes(note)) {
    IsExporting(chosen);
    ExportToFile(chosen, nullptr);
  }
  IsExporting(nullptr);
  std::string text = WithLineFeeds(written_);
  written_.clear();
  return text;
}

void TextExporter::DoExport(std::ostream& out, Node* note, AbstractHTMLView* view) {
  for (Node* chosen : ChooseNodes(note)) {
    IsExporting(chosen);
    // Called directly, so the root is not left out here as it is in ExportToFile.
    ExportOne(out, chosen, view);
  }
  IsExporting(nullptr);
}

void TextExporter::ExportToFile(const Node* note, ExportProgress* progress) {
  // The document mode's list begins with the root, which takes a progress step in DoExport but
  // writes nothing.
  if (note == nullptr || note->Tree::IsRoot()) return;
  std::ostringstream out;
  ExportOne(out, note, nullptr);
  written_ += out.str();
}

void TextExporter::ExportOne(std::ostream& out, const Node* note, AbstractHTMLView* view) {
  // A separator with a title is still written. The view is told only after these checks, so it
  // never hears of a note skipped here.
  if (note == nullptr || note->IsAdornment() || (note->IsSeparator() && note->IsUntitled())) return;
  ExportTemplate* used = DefaultTemplate();
  if (used == nullptr) return;
  if (view != nullptr) view->Exporting(note);
  used->UseEntities(false);
  used->Export(out, note, note, view);
}

void TextExporter::UseTemplate(const std::string& text) {
  template_ = std::make_unique<ExportTemplate>(text, this, nullptr);
}

// The document's text template is a template note when its path names one:
// the text preview's template menu keeps a note's path there.
const Node* TextExporter::ExportTemplateInNote(const Node* note) const {
  if (note == nullptr) return nullptr;
  const DocumentPrefs& prefs = GetHypertext()->GetPreferences();
  const std::string designator = prefs.GetString("ExportTextTemplate");
  // A designator that is set decides alone: when it finds no note, the path is not tried.
  if (!designator.empty()) return HTPath(designator).Get(note);
  const std::string path = prefs.GetString(TemplatePreference());
  return path.empty() ? nullptr : ExportTemplate::TemplateNote(path, note);
}

std::unique_ptr<ExportTemplate> TextExporter::LoadTemplateFromFile() {
  const SFile chosen = STemplateFile::TextTemplate(GetHypertext());
  if (GetErrorCode() == 0 && !chosen.IsDirectory())
    return std::make_unique<ExportTemplate>(chosen, this, nullptr);
  SFile fallback = GetHypertext()->GetFile();
  if (Record(fallback.Set(kFallbackTemplate)) != 0) return nullptr;
  auto loaded = std::make_unique<ExportTemplate>(fallback, this, nullptr);
  return loaded->IsValid() ? std::move(loaded) : nullptr;
}

void TextExporter::Cleanup() {
  written_.clear();
}
