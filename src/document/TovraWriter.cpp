/*
 * Turns a model into XML text, either as a whole document or as a clip of some notes. A whole
 * document goes out section by section in a fixed order, and each section writes its own element
 * or leaves it out when its source is absent. Saving to a file sets a pointer to the file's buffer
 * for the length of the save, and that pointer alone decides whether notes may be built on several
 * threads. A clip takes two passes: the first gives every note its new number, the second writes
 * notes and links through that map.
 */
#include "document/TovraWriter.h"

#include <algorithm>
#include <filesystem>
#include <future>
#include <ostream>
#include <streambuf>
#include <string>
#include <thread>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "document/DocumentSections.h"
#include "document/DocumentWindows.h"
#include "document/NoteRangeWriter.h"
#include "document/ProgressPlacard.h"
#include "foundation/files/SFile.h"
#include "foundation/files/SafeSave.h"
#include "foundation/text/NumberText.h"
#include "model/attributes/Attribute.h"
#include "model/attributes/Props.h"
#include "model/document/Hypertext.h"
#include "model/document/MacroList.h"
#include "model/links/Link.h"
#include "model/links/LinkManager.h"
#include "model/notes/Node.h"
#include "model/notes/NodeID.h"
#include "prefs/preferences/AbstractPrefs.h"
#include "prefs/preferences/Prefs.h"

namespace {
constexpr const char* kRoot = "lorrimond";
// The permission bits of a new document: readable by all, as the umask allows.
constexpr mode_t kNewDocumentMode = 0666;

// Below this many notes a save builds its text on one thread: starting and
// joining others costs more than they save (measured even at 1,000 to 1,500
// notes, a quarter faster at 2,000).
constexpr std::size_t kLeastNotesForThreads = 1500;
// The most threads a save builds its text on; more only wait for memory.
constexpr unsigned kMostThreads = 4;
// The parts of the notes the saving thread's run and each later run take.
constexpr std::size_t kFirstRunShare = 2;
constexpr std::size_t kLaterRunShare = 3;

// A stream buffer that appends to a text, for a run built apart.
class AppendingBuffer : public std::streambuf {
 public:
  explicit AppendingBuffer(std::string& text) : text_(text) {}

 protected:
  // No put area is ever set, so single characters arrive here and blocks go to xsputn; nothing is
  // held back and the text is complete without a flush. An end-of-file argument appends nothing
  // and still reports success.
  int_type overflow(int_type c) override {
    if (traits_type::eq_int_type(c, traits_type::eof())) return traits_type::not_eof(c);
    text_.push_back(traits_type::to_char_type(c));
    return c;
  }
  std::streamsize xsputn(const char_type* bytes, std::streamsize count) override {
    text_.append(bytes, std::size_t(count));
    return count;
  }

 private:
  std::string& text_;
};

// The text of the notes from `first` up to `last`, built by a writer of its own.
std::string BuildRun(const NoteRangeWriter::Outline& outline, NoteRangeWriter::FontNames& fonts,
                     std::size_t first, std::size_t last) {
  std::string text;
  AppendingBuffer buffer(text);
  std::ostream out(&buffer);
  NoteRangeWriter writer(fonts, nullptr);
  // The writer and the stream end in the same string, so pieces put straight onto the text and
  // pieces sent through the stream stay in order.
  writer.AppendTo(&text);
  std::uint64_t counter = 0;
  writer.Write(out, outline, first, last, counter);
  return text;
}

// Where each note lies in the tree's preorder, for sorting a selection.
std::unordered_map<const Node*, std::size_t> TreeOrder(const Node* root) {
  std::unordered_map<const Node*, std::size_t> order;
  std::size_t place = 0;
  for (const Node* note = root; note != nullptr; note = note->Next()) order[note] = place++;
  return order;
}

// Notes and everything below them. Asked once for each note and link of a
// clip of thousands, so it walks up from the note instead of down each tree.
class Subtrees {
 public:
  Subtrees() = default;
  explicit Subtrees(const NodeVector& tops) : tops_(tops.begin(), tops.end()) {}
  void Add(const Node* top) { tops_.insert(top); }
  bool Hold(const Node* note) const {
    // The walk starts at the note itself, so a top counts as held by its own tree. A null note
    // gives false.
    for (; note != nullptr; note = note->Father()) {
      if (tops_.count(note) != 0) return true;
    }
    return false;
  }

 private:
  std::unordered_set<const Node*> tops_;
};
}  // namespace

TovraWriter::TovraWriter(Hypertext& model, const DocumentSections* sections,
                         const DocumentWindows* windows)
    : model_(model), sections_(sections), windows_(windows) {}

TovraWriter::~TovraWriter() = default;

int TovraWriter::Write(SFile& file) {
  placard_ = ProgressPlacard::Make();
  placard_->SetTitle("Saving " + file.Name());
  placard_->SetRange(0, std::int32_t(model_.CellCount() + 8));
  bumpCount_ = 0;
  const std::filesystem::path& path = file.GetSpecifier();
  // Room for a block and the note that crosses its end: the text goes to the
  // file block by block as it is made.
  SafeSave::Buffer saving(path, SafeSave::ModeFor(path, kNewDocumentMode),
                          2 * SafeSave::Buffer::kBlockSize);
  std::ostream out(&saving);
  // The stream's buffer is that text, so pieces may go straight onto it.
  AppendStraightTo(&saving.Text());
  // From here until it is cleared, WriteNotes may use threads and hands finished text to the file
  // after each note.
  saving_ = &saving;
  try {
    Write(out);
  } catch (...) {
    // Both pointers lead into a local buffer that the rethrow destroys, so they must be cleared
    // first. Commit is not reached on this path, so the old file keeps its place.
    AppendStraightTo(nullptr);
    saving_ = nullptr;
    throw;
  }
  AppendStraightTo(nullptr);
  saving_ = nullptr;
  saving.Commit();
  file.SetLocation(path);
  placard_.reset();
  return 0;
}

std::ostream& TovraWriter::Write(std::ostream& out) {
  Begin(out);
  WriteAttributes(out);
  WriteColorTable(out);
  WriteStamps(out);
  WriteLinkTypes(out);
  Bump(1);
  WriteNotes(out);
  WriteLinks(out);
  WriteMacros(out);
  WritePreferences(out);
  WriteWindows(out);
  if (placard_ != nullptr) placard_->Bump(1);
  End(out);
  out.flush();
  return out;
}

void TovraWriter::ToClip(std::ostream& out, const Node* note) {
  if (note == nullptr) return;
  note = note->GetOriginal();
  if (note == nullptr) return;
  Begin(out);
  std::uint64_t counter = NodeID::NextFreeNumber();
  // Taking the number keeps it from every later note.
  NodeID taken(counter, std::string());
  idMap_.clear();
  std::uint64_t numbering = counter;
  // All numbers are given before any text is written, from a copy of the counter, so that the
  // writing pass starts at the same number and a link can name its destination by its new number.
  NumberForClip(note, numbering);
  WriteClipNote(out, note, counter);
  WriteLinks(out, note);
  End(out);
}

void TovraWriter::ToClip(std::ostream& out, const NodeVector& notes) {
  std::vector<Node*> sorted(notes.begin(), notes.end());
  std::erase(sorted, nullptr);
  const auto order = TreeOrder(model_.Root());
  // A note that is not in the tree gets the place after all others; the stable sort keeps such
  // notes in the order they were selected.
  auto place = [&order](const Node* note) {
    auto found = order.find(note);
    return found != order.end() ? found->second : order.size();
  };
  std::stable_sort(sorted.begin(), sorted.end(),
                   [&](const Node* a, const Node* b) { return place(a) < place(b); });
  NodeVector kept;
  Subtrees keptTrees;
  // In preorder a note comes after everything above it, so one pass is enough: by the time a note
  // is reached, any selected ancestor is already in keptTrees. A note selected twice is dropped
  // the same way, since a tree holds its own top.
  for (Node* note : sorted) {
    if (keptTrees.Hold(note)) continue;
    kept.Add(note);
    keptTrees.Add(note);
  }
  Begin(out);
  idMap_.clear();
  std::uint64_t numbering = NodeID::NextFreeNumber();
  for (const Node* note : kept) {
    NumberForClip(note, numbering);
    // Leaves one number unused between trees: if the first of three notes gets 100, they take 100
    // to 102 and the next tree starts at 104. The writing loop below steps its counter in the same
    // way, and the two must stay alike.
    ++numbering;
  }
  std::uint64_t counter = NodeID::NextFreeNumber();
  for (const Node* note : kept) {
    WriteClipNote(out, note, counter);
    ++counter;
  }
  // The full selection serves as well as the kept notes, because each one dropped lies in a kept
  // note's tree.
  WriteLinks(out, notes);
  End(out);
}

void TovraWriter::Begin(std::ostream& out) {
  XMLHeader(out);
  Open(out, kRoot);
  Put(out, "version", kVersion);
  Put(out, "revision", kRevision);
  Put(out, "savedBy", Prefs::ProgramVersion());
  EndTag(out);
}

void TovraWriter::End(std::ostream& out) {
  Close(out, kRoot);
}

// Passes progress on in whole multiples of kBumpStep and keeps the rest for later. With 7 waiting,
// a count of 15 makes 22: the placard moves by 20 and 2 stay.
void TovraWriter::Bump(int count) {
  bumpCount_ += count;
  if (bumpCount_ < kBumpStep) return;
  const int steps = bumpCount_ - bumpCount_ % kBumpStep;
  bumpCount_ -= steps;
  if (placard_ != nullptr) placard_->Bump(steps);
}

void TovraWriter::WriteNotes(std::ostream& out) {
  const NoteRangeWriter::Outline outline(model_.Root(), true);
  NoteRangeWriter::FontNames fonts;
  // Only a save to a file is split, as the later runs are appended to its buffer; a plain stream
  // gets everything in one run.
  std::vector<std::size_t> starts =
      saving_ != nullptr ? RunStarts(outline.Size()) : std::vector<std::size_t>();
  if (!starts.empty()) SettleDefaults();
  // With the end added, starts.front() closes the first run and each neighbouring pair bounds a
  // later one. Starts of 400, 1000 and 1600 for 2200 notes give 0 to 400 here and three later
  // runs; with no starts the first run covers every note.
  starts.push_back(outline.Size());
  // The later runs are built on threads of their own (on this one, should no
  // thread be had); each carries its failure back to be raised here.
  std::vector<std::future<std::string>> later;
  for (std::size_t run = 1; run < starts.size(); ++run) {
    later.push_back(std::async(std::launch::async | std::launch::deferred, BuildRun,
                               std::cref(outline), std::ref(fonts), starts[run - 1], starts[run]));
  }
  NoteRangeWriter first(fonts, nullptr);
  first.AppendTo(saving_ != nullptr ? &saving_->Text() : nullptr);
  first.AfterEachNote([this] {
    Bump(1);
    // Lets the file take text while later notes are still being built, so the buffer need not hold
    // the whole first run.
    if (saving_ != nullptr) saving_->Drain();
  });
  std::uint64_t counter = 0;
  first.Write(out, outline, 0, starts.front(), counter);
  for (std::size_t run = 0; run < later.size(); ++run) {
    // Taking the runs in order keeps the notes in outline order whichever thread finishes first.
    // The call waits for the run, builds it here if it was deferred, and raises its failure. There
    // are later runs only when saving_ is set.
    saving_->Append(later[run].get());
    Bump(int(starts[run + 1] - starts[run]));
  }
}

std::vector<std::size_t> TovraWriter::RunStarts(std::size_t notes) const {
  std::vector<std::size_t> starts;
  if (!chosenStarts_.empty()) {
    for (const std::size_t place : chosenStarts_) {
      // Keeps only places that rise strictly and lie inside the notes, so no run is empty. For 8
      // notes, 5, 3, 9 leaves just 5.
      if (place > (starts.empty() ? 0 : starts.back()) && place < notes) starts.push_back(place);
    }
    return starts;
  }
  if (notes < kLeastNotesForThreads) return starts;
  // The processor count may be reported as 0 when unknown; the clamp then gives two threads.
  const std::size_t threads = std::clamp(std::thread::hardware_concurrency(), 2u, kMostThreads);
  // The saving thread also hands every run's text to the file, so its own run
  // is the smaller share that ends about when the others are built.
  const std::size_t shares = kFirstRunShare + kLaterRunShare * (threads - 1);
  // Four threads make 2 + 3 * 3 = 11 shares. For 2200 notes the starts are 2200 * 2 / 11 = 400,
  // then 1000 and 1600, so the first run has 400 notes and the others 600 each.
  for (std::size_t run = 1; run < threads; ++run) {
    starts.push_back(notes * (kFirstRunShare + kLaterRunShare * (run - 1)) / shares);
  }
  return starts;
}

void TovraWriter::SettleDefaults() const {
  const Node* root = model_.Root();
  const Props* definitions = model_.Attributes().get();
  if (root == nullptr || definitions == nullptr) return;
  for (const Attribute* definition = definitions->Root(); definition != nullptr;
       definition = definition->Next()) {
    definition->GetDefaultValue(root);
  }
}

// NumberForClip must already have numbered this tree, because the note writer is given idMap_ for
// the new numbers.
void TovraWriter::WriteClipNote(std::ostream& out, const Node* note, std::uint64_t& counter) {
  NoteRangeWriter::FontNames fonts;
  NoteRangeWriter writer(fonts, &idMap_);
  const NoteRangeWriter::Outline outline(note, false);
  writer.Write(out, outline, 0, outline.Size(), counter);
}

void TovraWriter::NumberForClip(const Node* note, std::uint64_t& counter) {
  // A note that is not written takes no number, and nothing below it is visited.
  if (!NoteRangeWriter::IsWritten(note)) return;
  idMap_[note->GetID().GetID()] = counter++;
  for (const Node* child = note->Son(); child != nullptr; child = child->Brother()) {
    NumberForClip(child, counter);
  }
}

std::uint64_t TovraWriter::Renumbered(std::uint64_t number) const {
  auto found = idMap_.find(number);
  // A number missing from the map is written as it is, so a link from the clip to a note outside
  // it keeps that note's real number.
  return found != idMap_.end() ? found->second : number;
}

std::uint64_t TovraWriter::NumberOf(const Node* note) const {
  return Renumbered(note->GetID().GetID());
}

void TovraWriter::WriteAttributes(std::ostream& out) {
  WriteAttributes(out, model_.Attributes()->Root());
}

void TovraWriter::WriteAttributes(std::ostream& out, const Attribute* definition) {
  // Siblings are taken by the loop and children by recursion before the end tag, so the
  // definitions nest in the XML as they do in the model. A definition that is skipped takes
  // everything below it along.
  for (; definition != nullptr; definition = definition->Brother()) {
    if (!definition->IsValid() || definition->IsHidden()) continue;
    WriteAttribute(out, definition);
    if (definition->Son() != nullptr) WriteAttributes(out, definition->Son());
    Close(out, "attrib");
  }
}

// Leaves the element open after its start tag; the caller writes any children and the end tag.
void TovraWriter::WriteAttribute(std::ostream& out, const Attribute* definition) {
  Open(out, "attrib");
  Put(out, "Name", definition->Name());
  if (!definition->IsRoot()) Put(out, "parent", definition->Father()->Name());
  PutBoolean(out, "editable", definition->IsEditable());
  PutBoolean(out, "visibleInEditor", definition->VisibleInEditor());
  if (definition->IsPreferenceAttribute())
    PutUnsigned(out, "kind", unsigned(definition->GetKind()));
  if (definition->GetType() != 0) PutUnsigned(out, "type", unsigned(definition->GetType()));
  if (definition->IsSequential()) PutBoolean(out, "sequential", true);
  if (!definition->CanInherit()) PutBoolean(out, "canInherit", false);
  Put(out, "default", definition->GetDefaultValueAsXML(&model_));
  EndTag(out);
}

void TovraWriter::WriteColorTable(std::ostream& out) {
  if (sections_ == nullptr || !sections_->HasColorTable()) return;
  Open(out, "colors");
  EndTag(out);
  for (const DocumentSections::NamedColor& entry : sections_->Colors()) {
    Open(out, "color");
    Put(out, "name", entry.name);
    Put(out, "color", entry.color.Channels());
    // Close without a name ends an element that has no content; elements with children or text are
    // closed by name.
    Close(out);
  }
  Close(out, "colors");
}

void TovraWriter::WriteStamps(std::ostream& out) {
  if (!model_.IsTovra()) return;
  Open(out, "menu");
  Put(out, "name", "Value");
  Put(out, "kind", "stamps");
  EndTag(out);
  // Without sections the menu element is still written, only empty, unlike the colours and link
  // types, which are then left out altogether.
  if (sections_ != nullptr) {
    for (const DocumentSections::StampEntry& stamp : sections_->Stamps()) {
      Open(out, "stamp");
      Put(out, "name", stamp.name);
      Put(out, "attribute", stamp.attribute);
      // The flag marks an element that holds text: a line feed after the start tag would become
      // part of the action.
      EndTag(out, true);
      PutText(out, stamp.action);
      Close(out, "stamp");
    }
  }
  Close(out, "menu");
}

void TovraWriter::WriteLinkTypes(std::ostream& out) {
  if (sections_ == nullptr || !sections_->HasLinkTypes()) return;
  Open(out, "linkTypes");
  EndTag(out);
  for (const DocumentSections::LinkTypeEntry& type : sections_->LinkTypes()) {
    Open(out, "linkType");
    Put(out, "name", type.name);
    // The label is written only when it differs from the name.
    if (type.label != type.name) Put(out, "label", type.label);
    PutBoolean(out, "visible", type.visible);
    PutBoolean(out, "showLabel", type.showLabel);
    Put(out, "color", type.color.Channels());
    Put(out, "colorString", type.colorString);
    Put(out, "style", type.style);
    Close(out);
  }
  Close(out, "linkTypes");
}

void TovraWriter::WriteMacros(std::ostream& out) {
  if (!model_.IsTovra()) return;
  Open(out, "macros");
  EndTag(out);
  for (const auto& [name, text] : model_.GetMacros()) {
    Open(out, "macro");
    Put(out, "name", name);
    EndTag(out, true);
    PutText(out, text);
    Close(out, "macro");
  }
  Close(out, "macros");
}

void TovraWriter::WritePreferences(std::ostream& out) {
  // The font map names the fonts of the text this file holds.
  model_.UpdateFontmap();
  // Casting a pointer gives null instead of throwing when the preferences are of another class;
  // the section is then left out.
  const auto* prefs = dynamic_cast<const AbstractPrefs*>(&model_.GetPreferences());
  if (prefs != nullptr) prefs->ToXML(out);
}

void TovraWriter::WriteWindows(std::ostream& out) {
  Open(out, "windows");
  EndTag(out);
  if (windows_ != nullptr) {
    for (const SavedWindow& window : windows_->WindowsToSave()) WriteWindow(out, window);
  }
  Close(out, "windows");
}

void TovraWriter::WriteWindow(std::ostream& out, const SavedWindow& window) {
  // A window without a kind is left out whole. Those that remain name their note by its real
  // number, not through the clip's map.
  if (window.kind.empty()) return;
  Open(out, "window");
  if (window.note != nullptr) {
    PutUnsigned(out, "ID", window.note->GetID().GetID());
    Put(out, "Creator", window.note->GetID().GetCreator());
  }
  Put(out, "type", window.kind);
  if (window.frame.has_value()) Put(out, "bounds", *window.frame);
  Put(out, "x", window.x);
  Put(out, "y", window.y);
  Put(out, "scale", window.scale);
  if (window.checkbox) PutBoolean(out, "checkbox", true);
  if (!window.columns.empty()) Put(out, "columns", window.columns);
  if (window.split != 0) Put(out, "split", window.split);
  WriteIDList(out, "expanded", window.expanded);
  WriteIDList(out, "collapsed", window.collapsed);
  Close(out);
}

void TovraWriter::WriteIDList(std::ostream& out, const char* name, const NodeVector& notes) {
  std::string list;
  for (const Node* note : notes) {
    // Each number is followed by a blank, the last one too: notes 12 and 40 give "12 40 ". Null
    // notes are passed over, and a list that ends up empty writes no attribute.
    if (note != nullptr) list += NumberText::WriteUnsigned(note->GetID().GetID()) + ' ';
  }
  if (!list.empty()) Put(out, name, list);
}

template <typename Keep>
void TovraWriter::WriteLinksWhere(std::ostream& out, Keep keep) {
  // The links element is written even when no link passes the test.
  Open(out, "links");
  EndTag(out);
  for (const Link* link : model_.Links()->All()) {
    if (keep(link)) WriteLink(out, link);
  }
  Close(out, "links");
}

void TovraWriter::WriteLinks(std::ostream& out) {
  WriteLinksWhere(out, [](const Link*) { return true; });
}

void TovraWriter::WriteLinks(std::ostream& out, const Node* note) {
  // Only the source decides, so a link out of the clip is written while one that merely leads into
  // it is not.
  WriteLinksWhere(out, [note](const Link* link) {
    const Node* source = link->SourceNode();
    return source != nullptr && source->IsDescendedFrom(note);
  });
}

void TovraWriter::WriteLinks(std::ostream& out, const NodeVector& notes) {
  const Subtrees copied(notes);
  WriteLinksWhere(out, [&copied](const Link* link) { return copied.Hold(link->SourceNode()); });
}

void TovraWriter::WriteLink(std::ostream& out, const Link* link) {
  const Node* source = link->SourceNode();
  const Node* dest = link->DestNode();
  // This applies after the caller's own choice: a hidden link, or one that lacks either end, is
  // never written, not even in a whole document. A web link therefore needs a destination note as
  // well.
  if (link->IsHidden() || source == nullptr || dest == nullptr) return;
  Open(out, "link");
  Put(out, "name", link->Name());
  PutUnsigned(out, "sourceid", NumberOf(source));
  Put(out, "sourcecreator", source->GetID().GetCreator());
  Put(out, "sstart", long(link->GetSourceStart()));
  Put(out, "slen", long(link->GetSourceLength()));
  Put(out, "style", long(link->GetStyleImmediate().Bits()));
  PutUnsigned(out, "destid", NumberOf(dest));
  Put(out, "destcreator", dest->GetID().GetCreator());
  if (link->IsWebLink()) {
    Put(out, "URL", link->URL());
  } else if (link->GetDestLength() > 0) {
    Put(out, "dstart", long(link->GetDestStart()));
    Put(out, "dlen", long(link->GetDestLength()));
  }
  if (!link->Title().empty()) Put(out, "title", link->Title());
  if (!link->GetCSSClass().empty()) Put(out, "class", link->GetCSSClass());
  if (!link->Target().empty()) Put(out, "target", link->Target());
  Close(out);
}
