/*
 * Parses a template into a tree and evaluates that tree for one note at a time, writing the page
 * to a stream or a file. An included template points back to its includer, and the outermost one
 * holds the include counts and the notes whose text is being converted, so both limits span the
 * whole page. Questions about file names, links and folders go on to the exporter, which may be
 * null. The static functions at the end choose the template for a note, trying a template note
 * before a file.
 */
#include "export/templates/ExportTemplate.h"

#include <fstream>
#include <sstream>

#include "export/files/ExportFileManager.h"
#include "export/html/HTMLMarkup.h"
#include "export/templates/ExportElement.h"
#include "export/templates/Exporter.h"
#include "export/templates/STemplateFile.h"
#include "foundation/core/Failure.h"
#include "foundation/text/UTF8.h"
#include "model/document/Hypertext.h"
#include "model/notes/HTPath.h"
#include "model/seams/DocumentPrefs.h"
#include "model/notes/Node.h"

namespace {
// What a host is before the user sets one: the bare scheme.
constexpr const char* kBareScheme = "http://";

// Marks a note's text as being converted for as long as it lives.
class StTextNote {
 public:
  StTextNote(std::set<const Node*>& notes, const Node* note) : notes_(notes), note_(note) {
    // The set holds a note once, so of two marks on the same note the first to end would remove it
    // for both.
    notes_.insert(note_);
  }
  ~StTextNote() { notes_.erase(note_); }
  StTextNote(const StTextNote&) = delete;
  StTextNote& operator=(const StTextNote&) = delete;

 private:
  std::set<const Node*>& notes_;
  const Node* note_;
};
}  // namespace

ExportTemplate::ExportTemplate(const SFile& file, const Exporter* exporter,
                               const ExportTemplate* including)
    : exporter_(exporter), including_(including), file_(std::make_unique<SFile>(file)) {
  // An included template belongs to its includer's page, so it takes over the page note. It must
  // be made while the includer is exporting, since Export resets pageNote_ at its end, and the
  // includer must outlive it because only a plain pointer is kept.
  if (including_ != nullptr) pageNote_ = including_->pageNote_;
  ReadTemplate(file);
}

ExportTemplate::ExportTemplate(std::istream& in, const Exporter* exporter,
                               const ExportTemplate* including)
    : exporter_(exporter), including_(including) {
  if (including_ != nullptr) pageNote_ = including_->pageNote_;
  ReadTemplate(in);
}

ExportTemplate::ExportTemplate(const std::string& text, const Exporter* exporter,
                               const ExportTemplate* including)
    : exporter_(exporter), including_(including) {
  if (including_ != nullptr) pageNote_ = including_->pageNote_;
  std::istringstream in(text);
  ReadTemplate(in);
}

ExportTemplate::~ExportTemplate() = default;

int ExportTemplate::ReadTemplate(const SFile& file) {
  std::ifstream in(file.UnixPath(), std::ios::binary);
  // Some platforms open a directory as a stream without complaint, hence the second test. In a new
  // template root_ is still null here, and Export then writes the "template not found" line
  // instead of a page.
  if (!in.is_open() || file.IsDirectory()) {
    valid_ = false;
    return -1;
  }
  ReadTemplate(in);
  return 0;
}

void ExportTemplate::ReadTemplate(std::istream& in) {
  // A stream that has already failed gives a null tree, which is why IsValid tests root_ as well
  // as the flag.
  root_ = ExportElement::FromStream(in);
  valid_ = true;
}

bool ExportTemplate::IsValid() const {
  return root_ != nullptr && valid_;
}

bool ExportTemplate::IsFor(const SFile& file) const {
  return IsValid() && file_ != nullptr && *file_ == file;
}

std::string ExportTemplate::GetName() const {
  return file_ != nullptr ? file_->Name() : std::string();
}

short ExportTemplate::Export(std::ostream& out, const Node* note, const Node* pageNote,
                             AbstractHTMLView* view) {
  // Counts left from the previous page would bring notes on this one to the include limit too
  // early.
  includeCounts_.clear();
  pageNote_ = pageNote;
  short result = 0;
  // With nobody watching, the page is built in one buffer and the result stays 0; a view needs the
  // element-by-element way, which also yields the children's result.
  if (root_ != nullptr && view == nullptr) {
    WritePage(out, note);
  } else if (root_ != nullptr) {
    result = root_->Export(out, note, this, view);
  } else if (file_ != nullptr) {
    // A template read from text or a stream has no file to name and writes nothing here.
    out << file_->Name() << ":  template not found";
  }
  pageNote_ = nullptr;
  return result;
}

void ExportTemplate::WritePage(std::ostream& out, const Node* note) {
  std::string page;
  // The last page's size serves as the guess for this one, sparing the buffer repeated growth. It
  // is updated only once a page is complete.
  page.reserve(pageSize_);
  try {
    root_->AppendValue(page, note, this);
  } catch (...) {
    // What came before the failing code is written, as a stream would have it.
    out << page;
    throw;
  }
  pageSize_ = page.size();
  out << page;
}

int ExportTemplate::Export(SFile& file, const Node* note) {
  includeCounts_.clear();
  if (root_ == nullptr) return 0;
  // The page is finished in memory before the file is touched, so an exception from a code leaves
  // the file unwritten.
  std::ostringstream page;
  Export(page, note, note, nullptr);
  return file.Write(page.str());
}

std::string ExportTemplate::EntityFilter(std::string text, bool keepAmpersands) const {
  if (!useEntities_) return text;
  return HTMLMarkup::EntityFilter(text, keepAmpersands, false);
}

void ExportTemplate::AppendEntityFiltered(std::string& out, std::string_view text,
                                          bool keepAmpersands) const {
  if (useEntities_) {
    HTMLMarkup::AppendEntityFiltered(out, text, keepAmpersands, false);
  } else {
    out += text;
  }
}

std::string ExportTemplate::URLFor(const Node* note, const Node* from) const {
  if (exporter_ == nullptr) return {};
  const std::string file = note != nullptr ? ExportFileManager::URLPath(FileNameFor(note)) : std::string();
  // A root path wins over the host, and both are joined to the file as they stand: "/a/" and
  // "b.html" give "/a/b.html", with no separator added.
  if (exporter_->HasRootPath()) return exporter_->RootPath() + file;
  const std::string host = exporter_->Host();
  // A null note has no relative address, so it gets the host alone. For a real note an empty host
  // or the bare scheme counts as unset and leads to a relative URL.
  if (note == nullptr || (!host.empty() && host != kBareScheme)) return host + file;
  return exporter_->RelativeURL(note, from);
}

std::string ExportTemplate::HostFor(const Node* note) const {
  return exporter_ != nullptr ? exporter_->Host() : std::string();
}

std::string ExportTemplate::DoTextMarkup(const Node* note, long count) const {
  // ExportAuxFile exports with a null note, and this is where its text enters the page.
  if (note == nullptr) return auxiliaryText_;
  if (exporter_ == nullptr || !exporter_->UseHTML()) {
    const std::string text = note->GetText();
    // A count below 1 asks for the whole text; otherwise it counts characters, not bytes, so a
    // two-byte "é" is one.
    if (count < 1) return text;
    return std::string(UTF8::FirstCharacters(text, static_cast<std::size_t>(count)));
  }
  const std::string html = exporter_->NoteTextAsHTML(note, pageNote_, this, count);
  // Without a caret the text can hold no code, so parsing it would change nothing. With one, the
  // conversion is done again under the note's mark.
  if (html.find('^') == std::string::npos) return html;
  return TextAsPageShowsIt(note, count);
}

std::string ExportTemplate::TextAsPageShowsIt(const Node* note, long count) const {
  // The mark must be set before the conversion and last through the evaluation, so that a code in
  // the text that leads back to this note can find out through ExportingTextFrom.
  StTextNote converting(Top().textNotes_, note);
  const std::unique_ptr<ExportElement> tree =
      ExportElement::FromText(exporter_->NoteTextAsHTML(note, pageNote_, this, count));
  std::string text;
  tree->AppendValue(text, note, this);
  return text;
}

std::string ExportTemplate::ExportAuxFile(const Node* note, const std::string& text) {
  const std::string name = AuxFileName(note);
  SFile file;
  // The name is returned even when the file cannot be opened, so having a name does not show that
  // a file was written.
  if (OpenFileFor(name, file) != 0) return name;
  // Set only around the export: DoTextMarkup reads it for the null note passed on the next line.
  auxiliaryText_ = text;
  Export(file, nullptr);
  auxiliaryText_.clear();
  if (file.Close() != 0) throw Failure::Code(kAssertionFailed);
  return name;
}

const ExportTemplate& ExportTemplate::Top() const {
  // Includes can be several deep; climbing to the end gives every template of a page the same
  // counts and marks.
  const ExportTemplate* top = this;
  while (top->including_ != nullptr) top = top->including_;
  return *top;
}

bool ExportTemplate::AlreadyIncluded(const Node* note) const {
  const auto& counts = Top().includeCounts_;
  const auto found = counts.find(note);
  // Answers only from what Including has recorded, so each inclusion has to be reported there for
  // the limit to work.
  return found != counts.end() && found->second >= kIncludeLimit;
}

void ExportTemplate::Including(const Node* note) const {
  ++Top().includeCounts_[note];
}

bool ExportTemplate::ExportingTextFrom(const Node* note) const {
  const std::set<const Node*>& converting = Top().textNotes_;
  // Two ways of running on are stopped: a circle, as when A shows B and B shows A again, and a
  // long chain of different notes, where the set's size is the depth.
  return converting.contains(note) || converting.size() >= kTextNesting;
}

// This and the members down to RootPath pass the question to the exporter. Without one they answer
// null, false, an empty string, no file or kFileNotFound, so a template can be evaluated on its
// own.
const Node* ExportTemplate::Exporting() const {
  return exporter_ != nullptr ? exporter_->Exporting() : nullptr;
}

bool ExportTemplate::HasChildLinks() const {
  return exporter_ != nullptr && exporter_->HasChildLinks();
}

bool ExportTemplate::HasTextLinks() const {
  return exporter_ != nullptr && exporter_->HasTextLinks();
}

bool ExportTemplate::HasLinkNames() const {
  return exporter_ != nullptr && exporter_->HasLinkNames();
}

bool ExportTemplate::HasBasicLinks() const {
  return exporter_ != nullptr && exporter_->HasBasicLinks();
}

std::string ExportTemplate::AuxFileName(const Node* note) const {
  return exporter_ != nullptr ? exporter_->AuxFileName(note) : std::string();
}

std::string ExportTemplate::ImageFileName(const Node* note, int index) const {
  return exporter_ != nullptr ? exporter_->ImageFileName(note, index) : std::string();
}

std::string ExportTemplate::ImageLocalFileName(const Node* note, int index) const {
  return exporter_ != nullptr ? exporter_->ImageLocalFileName(note, index) : std::string();
}

std::string ExportTemplate::ImageFileType(const Node* note, int index) const {
  return exporter_ != nullptr ? exporter_->ImageFileType(note, index) : std::string();
}

int ExportTemplate::OpenFileFor(const std::string& path, SFile& file) const {
  // Without an exporter the caller's file object is left as it was.
  return exporter_ != nullptr ? exporter_->OpenFileFor(path, file) : SFile::kFileNotFound;
}

int ExportTemplate::MakeFile(const std::string& path, unsigned long creator, unsigned long type,
                             SFile& file) const {
  return exporter_ != nullptr ? exporter_->MakeFile(path, creator, type, file)
                              : SFile::kFileNotFound;
}

std::string ExportTemplate::FileNameFor(const Node* note) const {
  return exporter_ != nullptr ? exporter_->FileNameFor(note) : std::string();
}

std::string ExportTemplate::NameOfFile(const Node* note) const {
  return exporter_ != nullptr ? exporter_->NameOfFile(note) : std::string();
}

bool ExportTemplate::CanExport(const Node* note) const {
  return exporter_ != nullptr && exporter_->CanExport(note);
}

SFile ExportTemplate::GetExportFolder() const {
  return exporter_ != nullptr ? exporter_->GetExportFolder() : SFile::NoFile();
}

std::string ExportTemplate::RootPath() const {
  return exporter_ != nullptr ? exporter_->RootPath() : std::string();
}

void ExportTemplate::RootPath(const std::string& path) const {
  // Changes the exporter, not this template, so other templates with the same exporter see the new
  // path too.
  if (exporter_ != nullptr) exporter_->RootPath(path);
}

SFile ExportTemplate::ExportTemplateFor(const std::string& name, const Hypertext* document) {
  return STemplateFile::HTMLTemplate(document, name);
}

SFile ExportTemplate::ExportTemplateFor(const Node* note) {
  const std::string name = note->GetString("HTMLExportTemplate");
  const Hypertext* document = note->GetHypertext();
  // The document's own choice, which a note inherits by default, is a path the
  // user gave; any other name must lie in a template folder.
  if (name.empty() || (document != nullptr &&
                       name == document->GetPreferences().GetString("ExportTemplatePath"))) {
    return STemplateFile::HTMLTemplate(document);
  }
  return ExportTemplateFor(name, document);
}

SFile ExportTemplate::TextExportTemplateFor(const std::string& name, const Hypertext* document) {
  const SFile named = STemplateFile::TextTemplate(document, name);
  // A name without an existing file falls back to "outline", which is returned without a check
  // that it exists.
  return named.Exists() ? named : STemplateFile::TextTemplate(document, "outline");
}

SFile ExportTemplate::TextExportTemplateFor(const Node* note) {
  return TextExportTemplateFor(note->GetString("TextExportTemplate"), note->GetHypertext());
}

const Node* ExportTemplate::TemplateNote(const std::string& designator, const Node* note) {
  const Node* found = designator.empty() ? nullptr : HTPath(designator).Get(note);
  // The designator may also be the name of a template file, so a note it happens to reach counts
  // only when marked IsTemplate; otherwise null sends LoadFor on to the files.
  return found != nullptr && found->GetBoolean("IsTemplate") ? found : nullptr;
}

std::unique_ptr<ExportTemplate> ExportTemplate::LoadFor(const Node* note, const Exporter* exporter,
                                                        const ExportTemplate* including) {
  if (const Node* templateNote = TemplateNote(note->GetString("HTMLExportTemplate"), note)) {
    return std::make_unique<ExportTemplate>(templateNote->GetText(), exporter, including);
  }
  // A file that cannot be read still gives an object, never null; IsValid tells the difference.
  return std::make_unique<ExportTemplate>(ExportTemplateFor(note), exporter, including);
}
