/*
 * Builds notes, attribute definitions and tables of a model from the XML of a whole document or a
 * pasted clip. Notes are made while the parser still runs: the stack open_ follows the nesting,
 * and a note's element leaves the tree once it closes, so the tree does not grow with the notes.
 * Finish then reads the sections that remain, definitions and tables first, then aliases, then
 * links and windows, which refer to notes. Until Finish begins, Abandon can delete the notes
 * placed so far. Small values such as waiting_, styles_ and lastOrder_ carry state from one parser
 * callback to the next.
 */
#include "document/TovraReader.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <limits>
#include <optional>
#include <sstream>
#include <utility>

#include "document/DocumentSections.h"
#include "document/NoteKinds.h"
#include "document/ProgressPlacard.h"
#include "foundation/text/Base64.h"
#include "foundation/core/Failure.h"
#include "foundation/time/STime.h"
#include "foundation/changes/StChanges.h"
#include "foundation/seams/Warn.h"
#include "model/attributes/Attribute.h"
#include "model/attributes/AttributeName.h"
#include "model/content/CAppleScript.h"
#include "model/notes/CNode.h"
#include "model/content/Content.h"
#include "model/seams/DocumentPrefs.h"
#include "model/document/Hypertext.h"
#include "model/document/Tovra.h"
#include "model/notes/NodeID.h"
#include "model/records/QuennscapeColor.h"
#include "model/records/QuennscapeColorAttribute.h"
#include "model/content/Picture.h"
#include "model/attributes/Props.h"
#include "model/content/ScriptingPolicy.h"
#include "model/content/TextSpan.h"
#include "model/values/Value.h"
#include "prefs/preferences/AbstractPrefs.h"

const char* const TovraReader::kNewerVersion =
    "This file was written by a newer version of Lorrimond.";
const char* const TovraReader::kNewerClip =
    "The notes pasted or dropped were copied from a newer version of Lorrimond; they have not "
    "been added.";
const char* const TovraReader::kClipParseFailure =
    "Lorrimond was unable to read the notes pasted or dropped, and has added none of them. The "
    "clip may be damaged, or it may come from a newer version of Lorrimond.  ";
const char* const TovraReader::kOlderVersion =
    "This file was written by an older version of Lorrimond. Actions and Rules have changed; "
    "the file will open as Untitled.";
const char* const TovraReader::kRepairedAnchors =
    "Some links in this file were anchored outside their notes' text. Lorrimond has moved "
    "those anchors back inside the text.";
const char* const TovraReader::kDroppedAliases =
    "Some aliases in this file had no original: it was missing, or was the alias itself. Lorrimond "
    "has left those aliases out.";
const char* const TovraReader::kSkippedElements =
    "Some parts of this file were not understood and have been left out. Saving the document "
    "will not keep them.";

namespace {
// A count of 1 gives "1 note"; 0 and 2 give "0 notes" and "2 notes".
std::string Notes(std::size_t count) {
  return std::to_string(count) + (count == 1 ? " note" : " notes");
}
}  // namespace

std::string TovraReader::SkippedNotes(std::size_t notes) {
  return "Some parts of this file were not understood and have been left out, with the " +
         Notes(notes) + " inside them. Saving the document will not keep them.";
}

std::string TovraReader::NoNotesRead(std::size_t notes) {
  return "Some parts of this file were not understood, and none of its notes could be read: "
         "the " + Notes(notes) + " it holds lie inside those parts. The document will open as "
         "Untitled, so that saving it does not replace the file.";
}

// The order within the list counts: MakeSections goes through it kind by kind, so definitions
// exist before the colours are read, whatever the order in the file. IsSection uses both lists
// too, so a kind left out of them is reported as skipped.
const std::vector<std::string_view> TovraReader::kSectionsBeforeReferences = {
    "attrib", "colors", "menu", "linkTypes"};
const std::vector<std::string_view> TovraReader::kSectionsAfterReferences = {
    "links", "windows", "macros", "preferences"};
const char* const TovraReader::kDroppedPastedAliases =
    "Some pasted notes were aliases with no original in the clip or in this document, or aliases "
    "of themselves; they were not pasted.";

namespace {
// Scripts read from documents are kept in this mode.
constexpr short kScriptMode = 32;

// Line feeds (the parser's line ends) become the model's carriage returns.
std::string WithReturns(std::string text) {
  // One byte replaces one byte, so "a\nb" keeps its length of 3 and positions counted in the text
  // still fit.
  for (char& c : text) {
    if (c == '\n') c = '\r';
  }
  return text;
}

// The attributes of a style run, by field.
enum StyleField { kStart, kHeight, kSize, kAscent, kFont, kBold, kItalic, kUnderline, kColor, kFields };
// Kept in the same order as StyleField, since a name's index here is used as its field: "bold" is
// found at index 5, which is kBold. A new field needs an entry in both, before kFields.
constexpr std::array<std::string_view, kFields> kStyleNames = {
    "start", "height", "size", "ascent", "font", "bold", "italic", "underline", "color"};
using StyleTexts = std::array<std::string_view, kFields>;

// Files the attribute's text under its field, when it is one.
void FileStyleText(std::string_view name, std::string_view text, StyleTexts& texts) {
  // An unknown name is passed over, and a name given twice keeps its last text. The views are not
  // copies, so the array must be used while the attribute strings still live.
  auto field = std::find(kStyleNames.begin(), kStyleNames.end(), name);
  if (field != kStyleNames.end()) texts[std::size_t(field - kStyleNames.begin())] = text;
}

// Content belongs to the note around it and makes no note of its own. MakeNodes tests for the same
// six kinds; one added here alone would be taken out of the tree unread.
bool IsContent(const XMLItem& element) {
  for (const char* kind : {"text", "rtf", "strike", "styles", "pictures", "script"}) {
    if (element.Is(kind)) return true;
  }
  return false;
}
}  // namespace

// With wholeDocument set, the first top-level note of the file becomes the parent itself instead
// of a new note below it. A paste has no such note, and its notes are placed below the parent
// after the given one.
TovraReader::TovraReader(Node* parent, Node* after, bool wholeDocument)
    : parent_(ThrowIfNil(parent, "reading needs a parent note")),
      after_(after),
      model_(ThrowIfNil(parent->GetHypertext(), "reading needs a document")),
      wholeDocument_(wholeDocument) {
  firstPending_ = wholeDocument;
  // MakeNote compares with this to find the notes placed directly under the starting parent, which
  // are the ones Abandon deletes.
  readParent_ = parent;
}

TovraReader::~TovraReader() = default;

// These are the three scopes that Make also opens for itself. They are members here because notes
// made during the parse span many callbacks: StartBuilding opens them, and Finish or Abandon
// closes them.
TovraReader::Building::Building(Hypertext* model)
    : ignore(model), changes(model), declarations(*model->Attributes()) {}

// The kind the probe reports is the whole test, and two root names are accepted. The version is
// not looked at here, so a file too new still counts as this format and is refused later with its
// own message.
bool TovraReader::CouldBeXML(const SFile& file) {
  XMLReader probe;
  const std::string kind = probe.ProbeXML(file, std::numeric_limits<size_t>::max());
  return kind == "lorrimond" || kind == "tovra";
}

std::string TovraReader::ParseFailure() const {
  return wholeDocument_ ? XMLReader::ParseFailure() : kClipParseFailure;
}

bool TovraReader::Finish() {
  // From here on the notes belong to the model: with the list empty, a later Abandon does not
  // delete them.
  made_.clear();
  XMLItem* root = Root();
  if (root == nullptr) return false;
  version_ = root->GetLong("version");
  revision_ = root->GetLong("revision");
  // No note has been made at this point, because ElementOpened saw the same version on the root
  // and let the rest of the parse go by.
  if (version_ > kNewestVersion) {
    warn(wholeDocument_ ? kNewerVersion : kNewerClip);
    return false;
  }
  Make(*root);
  // The scopes from the parse stay open until Make is done, so both halves of the reading lie
  // within them. A file without notes never opened them, and the reset does nothing.
  building_.reset();
  if (sections_ != nullptr) sections_->Check(*model_);
  // The revision matters just for a document of the newest version number; one with a lower
  // version number passes here without the notice.
  if (wholeDocument_ && version_ == kNewestVersion && revision_ <= kLastOlderRevision) {
    model_->OpenAsUntitled(true);
    warn(kOlderVersion);
  }
  return true;
}

void TovraReader::ReadingStarted(std::uint64_t size) {
  reading_.Started(size);
}

void TovraReader::ReadingAdvanced(std::uint64_t parsed) {
  reading_.Advanced(parsed);
}

void TovraReader::ReadingEnded() {
  reading_.Ended();
}

// During the parse there is no placard yet, so steps are merely counted and Make shows them in one
// go. Afterwards the bar moves once per bumpStep_ calls: with a step of 500, 499 calls just count
// and the 500th moves it by 500.
void TovraReader::Bump() {
  if (!loading_) {
    ++bumpedWhileParsing_;
    return;
  }
  if (++bumpCount_ < bumpStep_) return;
  bumpCount_ = 0;
  if (placard_ != nullptr) placard_->Bump(bumpStep_);
}

void TovraReader::Placard(const std::string& title) {
  if (loading_ && placard_ != nullptr) placard_->SetTitle(title);
}

// A child note that opens shows that the note around it has its attributes and leading content
// complete, so that note is made here, just before its first child note goes on the stack. The
// root's version is read first and stops the building if it is too new.
void TovraReader::ElementOpened(XMLItem& element) {
  XMLItem* parent = element.Parent();
  if (parent == nullptr) {
    newer_ = element.GetLong("version") > kNewestVersion;
    return;
  }
  if (newer_) return;
  if (parent->IsRoot()) {
    TopLevelOpened(element);
    return;
  }
  // Elements deeper down, such as those within a section or a content element, stay in the tree
  // for whoever reads their parent.
  if (open_.empty() || open_.back().element != parent) return;
  // A section misplaced inside a note is the file's own (ElementClosed).
  if (IsSection(element)) return;
  OpenNote& enclosing = open_.back();
  // The note's first styles only: runs of a later one would come before its own.
  if (styles_.element == nullptr && element.Is("styles")) {
    styles_.element = &element;
    styles_.runs.clear();
  }
  // An adornment is made in one piece when it closes, so its children open no notes. Content waits
  // in the tree for its note.
  if (enclosing.element->Is("adornment") || IsContent(element)) return;
  // Making the note also uses up its waiting values, so waiting_ never mixes values of a note with
  // those of its child. An element of an unknown kind gets this far too and is read as a plain
  // note; at the top level it would be skipped.
  if (enclosing.note == nullptr) MakeOpenNote(enclosing, element);
  OpenNote child{&element, enclosing.note, enclosing.previous, false};
  open_.push_back(child);
}

void TovraReader::TopLevelOpened(XMLItem& element) {
  // Anything else stays under the root, where MakeSections reads it or TellSkipped reports it.
  if (!IsItem(element)) return;
  StartBuilding();
  open_.push_back({&element, parent_, after_, firstPending_});
  // Cleared after the first top-level note, so that a second one in the same file becomes a child
  // of the parent and not the parent again.
  firstPending_ = false;
}

// Runs its work once, at the first top-level note. The definitions the file puts ahead of its
// notes must exist before any value is set; those that come later are read by Make, and Redeclare
// sorts out values already read.
void TovraReader::StartBuilding() {
  if (building_) return;
  building_.emplace(model_);
  MakeDefinitions(*Root());
}

void TovraReader::MakeDefinitions(XMLItem& root) {
  const Props::Batch declarations(*model_->Attributes());
  for (XMLItem* child = root.First("attrib"); child != nullptr;) {
    // The next element is fetched first, because removing the child from the tree destroys it. The
    // removal also keeps Make from reading the same definitions again.
    XMLItem* next = child->Next("attrib");
    MakeAttribute(*child, nullptr);
    root.RemoveChild(child);
    Bump();
    child = next;
  }
}

void TovraReader::MakeOpenNote(OpenNote& open, const XMLItem& firstChild) {
  open.note = MakeNote(*open.element, open.parent, open.after, open.first);
  // Reading stops at the child that has just opened, which is not complete yet. What stands before
  // it is the note's content, and that is taken out of the tree here.
  open.previous = MakeChildren(*open.element, open.note, nullptr, &firstChild);
}

// Three things can close here: the innermost open note, a section misplaced directly inside it, or
// a content element of it. Anything else is left in the tree.
void TovraReader::ElementClosed(XMLItem& element) {
  if (open_.empty()) return;
  XMLItem* parent = element.Parent();
  if (open_.back().element == &element) {
    // Copied, because the entry is gone after the pop while its places are still needed.
    const OpenNote open = open_.back();
    open_.pop_back();
    Node* note = open.note;
    if (note == nullptr) {
      // No child note was met, so the note is made now in one go, with its attributes, waiting
      // values and content. Otherwise it exists already and just its indexing, suspended in
      // MakeNote, has to resume.
      note = MakeNodes(element, open.parent, open.after, open.first);
    } else {
      note->ResumeIndexing();
    }
    if (open_.empty()) {
      PlaceTopLevel(note, open.first);
    } else {
      // The next child note of the same parent is placed after this one, which keeps the order of
      // the file.
      open_.back().previous = note;
    }
    // Styles its note never read (an adornment's) go with it.
    styles_.element = nullptr;
    parent->RemoveChild(&element);
    return;
  }
  OpenNote& enclosing = open_.back();
  if (parent == enclosing.element && IsSection(element)) {
    // Under the root, MakeSections finds it like any other section. RemoveChild gives up ownership
    // and AddChild takes the released pointer.
    Root()->AddChild(parent->RemoveChild(&element).release());
    return;
  }
  // While the note is not made yet, its content stays in the tree, and MakeOpenNote or MakeNodes
  // reads it later.
  if (enclosing.note == nullptr || parent != enclosing.element) return;
  // A content element after a child note.
  MakeNodes(element, enclosing.note, enclosing.previous, false);
  parent->RemoveChild(&element);
}

// True means that the element is handled here and in TakenElementClosed instead of being added to
// the tree. The attributes come as name and value pointers in turn, ended by a null.
bool TovraReader::TakesElement(const XMLItem& parent, std::string_view kind,
                               const char** attributes) {
  // A style run of the open note's styles goes straight into their runs, in
  // order; the styles element had no child before it.
  if (kind == "tstyle" && &parent == styles_.element && parent.Son() == nullptr) {
    StyleTexts texts;
    for (const char** pair = attributes; pair[0] != nullptr && pair[1] != nullptr; pair += 2) {
      FileStyleText(pair[0], pair[1], texts);
    }
    // The run is built before returning, since texts only views the parser's strings. takingRun_
    // then tells TakenElementClosed that there is no value to store.
    styles_.runs.push_back(StyleRun(texts));
    takingRun_ = true;
    return true;
  }
  if (kind != "attribute" || open_.empty() || open_.back().element != &parent) return false;
  // The name is held until the element closes, when its text is known. It is cleared first so that
  // an element without a name does not take the one before it.
  valueName_.clear();
  for (const char** pair = attributes; pair[0] != nullptr && pair[1] != nullptr; pair += 2) {
    if (std::string_view(pair[0]) == "name") valueName_ = pair[1];
  }
  return true;
}

// A value met before its note is made waits for SetAttributes; one met after a child note finds
// its note in place and is set at once.
void TovraReader::TakenElementClosed(std::string& text) {
  if (std::exchange(takingRun_, false)) return;
  Node* note = open_.back().note;
  if (note != nullptr) {
    SetLateValue(valueName_, text, note);
    return;
  }
  // Slots are reused from note to note and waitingCount_ tells how many are in use: after a note
  // with 5 values, one with 3 leaves 5 slots and a count of 3. Swapping hands the old buffers back
  // for the next value.
  if (waitingCount_ == waiting_.size()) waiting_.emplace_back();
  WaitingValue& value = waiting_[waitingCount_++];
  value.name.swap(valueName_);
  value.text.swap(text);
}

// The first note of a document is the parent itself, so the next one starts its list of children
// with nothing before it. Later notes follow one another.
void TovraReader::PlaceTopLevel(Node* note, bool first) {
  nodeList_.Add(note);
  if (first) {
    parent_ = note;
    after_ = nullptr;
  } else {
    after_ = note;
  }
}

void TovraReader::Abandon() {
  open_.clear();
  styles_ = PendingStyles();
  waitingCount_ = 0;
  // Just the notes placed directly under the starting parent are listed, last one deleted first.
  // The starting parent was not made here and stays.
  for (auto note = made_.rbegin(); note != made_.rend(); ++note) delete *note;
  made_.clear();
  // These lists and firstNode_ may point at the notes just deleted, so they are emptied as well.
  unplaced_ = NodeVector();
  nodeList_ = NodeVector();
  firstNode_ = nullptr;
  renumbered_.clear();
  // Closed last, so that the deletions still run inside the change scopes.
  building_.reset();
}

void TovraReader::Make(XMLItem& root) {
  StIgnoreChanges ignore(model_);
  StChanges changes(model_);
  const Props::Batch declarations(*model_->Attributes());
  loading_ = true;
  // Every element of the file, counted as the parser met them.
  const std::size_t elements = ElementCount();
  // A small file loads without a placard, and the later calls test for that. The range is 32 bits
  // wide, so a larger count is cut to INT32_MAX.
  if (elements > kPlacardElements) {
    placard_ = ProgressPlacard::Make();
    placard_->SetTitle("Loading...");
    placard_->SetRange(0, std::int32_t(std::min<std::size_t>(elements, INT32_MAX)));
    // Leaves about twenty moves of the bar: 40,000 elements, if that is above kManyElements, give
    // a step of 2,000.
    if (elements > kManyElements) bumpStep_ = int(elements / 20);
    // What the parse made already shows as done.
    if (bumpedWhileParsing_ > 0) placard_->Bump(bumpedWhileParsing_);
  }
  // Wherever the file puts a section, the definitions and tables go in before
  // the references, and the links and windows find every note made.
  MakeSections(root, kSectionsBeforeReferences);
  // Waits until the attrib sections are read, so that one walk over the notes moves the values of
  // each redeclared name.
  RefileRedeclared();
  // Placed before the aliases are resolved: an alias takes its stand-in's place.
  if (auto* tovra = dynamic_cast<Tovra*>(model_)) tovra->PlaceAsNew(unplaced_);
  unplaced_ = NodeVector();
  Placard("Resolving aliases");
  MakeAliases();
  MakeSections(root, kSectionsAfterReferences);
  TellSkipped(root);
  placard_.reset();
}

// Notes that were read left the tree as they closed, so what still stands under the root and is
// not a section was not understood. If a whole document gave no note at all while some lie inside
// those parts, it opens as untitled.
void TovraReader::TellSkipped(const XMLItem& root) {
  bool skipped = false;
  std::size_t notes = 0;
  for (const XMLItem* child : root.Children()) {
    if (IsSection(*child)) continue;
    skipped = true;
    notes += NotesWithin(*child);
  }
  if (!skipped) return;
  if (notes == 0) return warn(kSkippedElements);
  if (!wholeDocument_ || !nodeList_.empty()) return warn(SkippedNotes(notes));
  model_->OpenAsUntitled(true);
  warn(NoNotesRead(notes));
}

// Walked without recursion: a file may nest elements deeper than the stack allows.
std::size_t TovraReader::NotesWithin(const XMLItem& element) const {
  std::size_t notes = 0;
  const XMLItem* item = element.Son();
  // Goes down to the son, else across to the brother, else up until one has a brother; coming back
  // to the starting element ends it. For an element x holding an item and a y with an agent
  // inside, the count is 2. Sections are not entered, and the starting element is not counted.
  while (item != nullptr) {
    if (IsItem(*item)) ++notes;
    if (item->Son() != nullptr && !IsSection(*item)) {
      item = item->Son();
      continue;
    }
    while (item != &element && item->Brother() == nullptr) item = item->Parent();
    item = item != &element ? item->Brother() : nullptr;
  }
  return notes;
}

// The outer loop is over the kinds, which gives the lists their order; several sections of one
// kind are read in file order. They stay in the tree, so TellSkipped has to pass over them.
void TovraReader::MakeSections(XMLItem& root, const std::vector<std::string_view>& kinds) {
  for (std::string_view kind : kinds) {
    for (XMLItem* section = root.First(kind); section != nullptr; section = section->Next(kind)) {
      MakeSection(*section);
      Bump();
    }
  }
}

void TovraReader::MakeSection(const XMLItem& section) {
  if (!Reads(section)) return;
  if (section.Is("attrib")) MakeAttribute(section, nullptr);
  if (section.Is("colors")) MakeColors(section);
  if (section.Is("menu")) MakeMenu(section);
  if (section.Is("linkTypes")) MakeLinkTypes(section);
  if (section.Is("links")) {
    Placard("Loading " + std::to_string(section.Children().size()) + " links...");
    MakeLinks(section);
  }
  if (section.Is("windows")) MakeWindows(section);
  if (section.Is("macros")) MakeMacros(section);
  if (section.Is("preferences")) MakePrefs(section);
}

// A paste adds notes and nothing else of the document's: it reads the
// declarations its values need and the links that leave its notes.
bool TovraReader::Reads(const XMLItem& section) const {
  return wholeDocument_ || section.Is("attrib") || section.Is("links");
}

bool TovraReader::IsSection(const XMLItem& element) {
  for (const auto* kinds : {&kSectionsBeforeReferences, &kSectionsAfterReferences}) {
    if (std::find(kinds->begin(), kinds->end(), element.Kind()) != kinds->end()) return true;
  }
  return false;
}

bool TovraReader::IsItem(const XMLItem& element) const {
  return element.Is("item") || element.Is("agent") || element.Is("adornment");
}

// For a content element, parent is the note that owns it, and after comes back unchanged, so
// content between two child notes does not disturb their places. For a note, the new note is
// returned as the place for its next brother.
Node* TovraReader::MakeNodes(XMLItem& element, Node* parent, Node* after, bool first) {
  if (IsContent(element)) {
    if (element.Is("text")) GetText(element, parent);
    if (element.Is("rtf")) GetRTF(element, parent);
    if (element.Is("strike")) GetStrike(element, parent);
    if (element.Is("styles")) GetStyles(element, parent);
    if (element.Is("pictures")) GetPictures(element, parent);
    if (element.Is("script")) GetScript(element, parent);
    Bump();
    return after;
  }
  Node* note = MakeNote(element, parent, after, first);
  if (!element.Is("adornment")) MakeChildren(element, note, nullptr, nullptr);
  // Pairs with SuspendIndexing in MakeNote, and comes after the children so that the text is in
  // place when indexing resumes.
  note->ResumeIndexing();
  return note;
}

// A null end reads to the last child. The result is the last note made, or previous if there were
// none but content. The brother is fetched before RemoveChild destroys the child.
Node* TovraReader::MakeChildren(XMLItem& element, Node* note, Node* previous,
                                const XMLItem* end) {
  for (XMLItem* child = element.Son(); child != end;) {
    XMLItem* next = child->Brother();
    previous = MakeNodes(*child, note, previous, false);
    element.RemoveChild(child);
    child = next;
  }
  return previous;
}

void TovraReader::SetLateValue(const std::string& name, const std::string& text, Node* note) {
  SetValue(name, text, note);
  // SetIdentity has already given the note its name by now, so a Name that arrives this late has
  // to be applied again.
  if (name == "Name") note->SetName(note->GetString("Name"));
}

void TovraReader::SetValue(const std::string& name, const std::string& text, Node* note) {
  if (name == "Alias") readAliases_ = true;
  if (const Attribute* attribute = AttributeNamed(name, *note)) SetOn(note, attribute, text);
}

// Besides setting the value, this notes whether the note has been given a place or a colour. Both
// flags stay set once raised, until SetAttributes resets them for the next note.
void TovraReader::SetOn(Node* note, const Attribute* attribute, const std::string& text) {
  note->Set(attribute, text);
  placeGiven_ = placeGiven_ || attribute->Name() == "Xpos" || attribute->Name() == "Ypos";
  if (std::find(colorKeywords_.begin(), colorKeywords_.end(), attribute) == colorKeywords_.end()) {
    return;
  }
  // Read back from the note, so that a keyword set to 0 does not count as choosing a colour.
  const Value* value = note->DoGetImmediate(attribute);
  colorChosen_ = colorChosen_ || (value != nullptr && value->AsLong() != 0);
}

// Keeps the keywords that black lists and that list black in turn. With no black definition the
// list stays empty, and no value counts as a chosen colour. It is rebuilt with the attribute
// cache, as the definitions may have changed.
void TovraReader::FindColorKeywords() {
  colorKeywords_.clear();
  const auto* black =
      dynamic_cast<const QuennscapeColorAttribute*>(model_->FindQuennscapeColorAttribute(PColor::Black()));
  if (black == nullptr) return;
  // A keyword given a value other than 0 clears the others of its own group.
  for (const QuennscapeColorAttribute* keyword : black->Colors()) {
    const auto& group = keyword->Colors();
    if (std::find(group.begin(), group.end(), black) != group.end()) colorKeywords_.push_back(keyword);
  }
}

// Looks first at the name that stood in the same position in earlier notes, then in the map, and
// last asks the note. After a note with Name, Xpos, Ypos, one with Name, Ypos matches Name at
// once; Ypos misses at position 1, comes from the map and replaces Xpos there. A change of
// generation drops both caches, since their pointers may be stale.
const Attribute* TovraReader::AttributeNamed(const std::string& name, const Node& note) {
  const std::uint64_t generation = model_->Attributes()->Generation();
  if (generation != attributesGeneration_) {
    attributes_.clear();
    lastOrder_.clear();
    attributesGeneration_ = generation;
    FindColorKeywords();
  }
  if (orderAt_ < lastOrder_.size() && lastOrder_[orderAt_].first == name) {
    return lastOrder_[orderAt_++].second;
  }
  auto [place, added] = attributes_.try_emplace(name, nullptr);
  if (added) place->second = note.GetAttribute(name);
  if (added && place->second != nullptr && !place->second->IsValid()) place->second = Undeclared(name);
  if (orderAt_ < lastOrder_.size()) {
    lastOrder_[orderAt_] = {name, place->second};
  } else {
    lastOrder_.emplace_back(name, place->second);
  }
  ++orderAt_;
  return place->second;
}

// A value of an attribute the file does not declare is kept, as an import
// keeps one: in a string user attribute of that name, saved with the
// document from then on. Making it files a new name only, so the names
// looked up so far still stand. A colour keyword of the earlier product is
// read only where the document's colours make it one.
const Attribute* TovraReader::Undeclared(const std::string& name) {
  Props& props = *model_->Attributes();
  // A name that cleaning would change is refused, not altered, so no attribute appears under a
  // name the file did not use.
  if (name.empty() || AttributeName::Clean(name) != name || IsColorKeyword(name)) {
    return props.Sentinel();
  }
  Attribute* made = props.CreateBasicAttribute(name, "User", true, Value::kText);
  if (made == nullptr) return props.Sentinel();
  made->SetDefault("");
  undeclared_.insert(made);
  // Without this, the next lookup would see a new generation and throw away both caches for each
  // such name.
  attributesGeneration_ = props.Generation();
  return made;
}

bool TovraReader::IsColorKeyword(const std::string& name) {
  return std::any_of(std::begin(QuennscapeColor::kKeywords), std::end(QuennscapeColor::kKeywords),
                     [&name](const QuennscapeColor::Keyword& keyword) { return name == keyword.name; });
}

// The order matters: create, set the attributes, fill in unread values, then give the identity,
// which needs the ID and Creator just read. Indexing stays suspended on return, and the caller
// resumes it once the content is in. A null from the note kinds falls back to a plain note.
Node* TovraReader::MakeNote(XMLItem& element, Node* parent, Node* after, bool first) {
  Node* note = first ? parent : nullptr;
  if (!first && element.Is("agent")) note = NoteKinds::Current().MakeAgent(parent, after);
  if (!first && element.Is("adornment")) {
    note = NoteKinds::Current().MakeAdornment(parent, after);
    // The picture is read here because MakeNodes does not go through an adornment's children.
    const XMLItem* picture = element.First("picture");
    if (note != nullptr && picture != nullptr) {
      note->ForPicture(Picture(Base64::DecodeToHandle(picture->Text())));
      HasImage(true);
      Bump();
    }
  }
  // A plain note is registered once, when it has its identity.
  CNode* unregistered = note == nullptr ? CNode::CreateForLoading(parent, after) : nullptr;
  if (unregistered != nullptr) note = unregistered;
  if (!first && parent == readParent_) made_.push_back(note);
  if (firstNode_ == nullptr) firstNode_ = note;
  note->SuspendIndexing();
  std::uint64_t id = 0;
  try {
    SetAttributes(element, note, id);
    // Neither Xpos nor Ypos was given, so Make has the model place the note later, when the notes
    // are all there.
    if (!first && !placeGiven_) unplaced_.push_back(note);
    if (unregistered != nullptr) unregistered->GiveUnreadValues(colorChosen_);
    SetIdentity(note, id, unregistered);
  } catch (...) {
    // A read that fails midway leaves every note it placed registered.
    if (unregistered != nullptr) unregistered->Register(std::nullopt);
    throw;
  }
  if (loading_ && placard_ != nullptr && model_->CellCount() % std::size_t(bumpStep_) == 1) {
    Placard("Loading " + note->Name() + "...");
  }
  return note;
}

// Gives 0, meaning no number, for text that is blank, not a number or out of range. Leading blanks
// are skipped by hand because from_chars does not do so, and characters after the digits are
// ignored: " 42x" gives 42.
std::uint64_t TovraReader::ReadID(const std::string& text) {
  std::size_t start = text.find_first_not_of(" \t\r\n");
  if (start == std::string::npos) return 0;
  std::int64_t signedNumber = 0;
  const char* first = text.data() + start;
  const char* last = text.data() + text.size();
  std::uint64_t number = 0;
  if (*first == '-') {
    if (std::from_chars(first, last, signedNumber).ec != std::errc()) return 0;
    // A negative number wraps round: -5 becomes 18446744073709551611. The text "-1" becomes the
    // largest value, which the test below replaces with the current time.
    number = std::uint64_t(signedNumber);
  } else if (std::from_chars(first, last, number).ec != std::errc()) {
    return 0;
  }
  if (number == std::numeric_limits<std::uint64_t>::max()) {
    return std::uint64_t(STime::CurrentTime());
  }
  return number;
}

// Takes the element's own attributes first, then the values held in waiting_, then the user
// attributes. The ID is handed back through id and not set here, since SetIdentity decides whether
// it is kept.
void TovraReader::SetAttributes(const XMLItem& element, Node* note, std::uint64_t& id) {
  // Back to the first position, so that the names are compared with those of earlier notes from
  // the start.
  orderAt_ = 0;
  colorChosen_ = false;
  placeGiven_ = false;
  userValues_.clear();
  for (const auto& [name, text] : element.Attributes()) {
    if (name == "ID") {
      id = ReadID(text);
    } else if (name == "proto") {
      note->RequestPrototype(text);
    } else if (const Attribute* attribute = AttributeNamed(name, *note)) {
      SetOrHold(note, attribute, text);
    }
  }
  const std::size_t waiting = std::exchange(waitingCount_, 0);
  for (std::size_t i = 0; i < waiting; ++i) {
    const WaitingValue& value = waiting_[i];
    if (value.name == "Alias") readAliases_ = true;
    if (const Attribute* attribute = AttributeNamed(value.name, *note)) {
      SetOrHold(note, attribute, value.text);
    }
  }
  SetUserValues(note);
}

void TovraReader::SetOrHold(Node* note, const Attribute* attribute, const std::string& text) {
  if (attribute->IsUserAttribute()) {
    // Keeps a pointer to the text, not a copy. That holds because SetUserValues uses the list up
    // before SetAttributes returns, while the element and waiting_ are unchanged.
    userValues_.emplace_back(attribute, &text);
  } else {
    SetOn(note, attribute, text);
  }
}

// A note keeps its values in name order: each value given out of that order
// moved all those after it, and a note of 100,000 took many seconds.
void TovraReader::SetUserValues(Node* note) {
  const auto byName = [](const HeldValue& a, const HeldValue& b) {
    return AttributeComparator()(a.first, b.first);
  };
  // The sort is stable, so an attribute given twice is set in file order and the last text wins. A
  // list already in order is not sorted.
  if (!std::is_sorted(userValues_.begin(), userValues_.end(), byName)) {
    std::stable_sort(userValues_.begin(), userValues_.end(), byName);
  }
  for (const auto& [attribute, text] : userValues_) SetOn(note, attribute, *text);
  userValues_.clear();
}

void TovraReader::SetIdentity(Node* note, std::uint64_t id, CNode* unregistered) {
  const std::string creator =
      unregistered != nullptr ? unregistered->LoadedCreator() : note->GetString("Creator");
  // Without an ID in the file, the number the note already carries is used; if that is 0 too, no
  // identity is passed on.
  if (id == 0) {
    id = unregistered != nullptr ? unregistered->LoadedNumber() : note->GetUnsignedLong("ID");
  }
  std::optional<NodeID> identity;
  // A number from a document is kept up to and including kLargestKeptNumber; a larger one, or one
  // from a clip, is replaced below. The creator stays the same either way.
  if (id != 0 && wholeDocument_ && id <= NodeID::kLargestKeptNumber) {
    identity.emplace(id, creator);
  } else if (id != 0) {
    // A pasted note, or one whose number would leave too few for new notes,
    // takes a fresh number; references inside the file follow it.
    renumbered_.emplace(id, note);
    identity.emplace(NodeID(model_).GetID(), creator);
  }
  if (unregistered != nullptr) {
    unregistered->Register(identity);
  } else if (identity) {
    note->SetID(*identity);
  }
  // The name becomes the note's own text; a plain note's mostly is already.
  if (unregistered == nullptr || !HasOwnTextName(*note)) note->SetName(note->GetString("Name"));
}

bool TovraReader::HasOwnTextName(const Node& note) {
  // Looks at the value set on the note itself. No value, or one that keeps no text, answers false,
  // and SetIdentity then sets the name again.
  const Value* name = note.DoGetImmediate(note.NameAttribute());
  return name != nullptr && name->KeptText() != nullptr;
}

void TovraReader::GetText(const XMLItem& element, Node* note) {
  // Taken before the text is set and put back after it, so that RTF which stood ahead of the text
  // in the file still holds.
  const std::string rtf = note->GetRTF();
  // Styles read next replace the plain run the text would be given.
  const XMLItem* next = element.Brother();
  if (next != nullptr && next->Is("styles")) {
    note->SetTextStyledLater(WithReturns(element.Text()));
  } else {
    note->SetText(WithReturns(element.Text()));
  }
  if (!rtf.empty()) note->SetRTF(rtf);
}

void TovraReader::GetRTF(const XMLItem& element, Node* note) {
  note->SetRTF(element.Text());
}

// Reads pairs of start and length: "5 3 12 4" gives a span of 3 at 5 and one of 4 at 12. Reading
// ends at the first thing that is not a number, a start without a length is dropped, and a
// negative length counts as 0.
void TovraReader::GetStrike(const XMLItem& element, Node* note) {
  std::istringstream in(element.Text());
  std::vector<TextSpan> spans;
  std::int32_t start = 0;
  std::int32_t length = 0;
  while (in >> start >> length)
    spans.emplace_back(start, std::uint32_t(std::max(length, 0)), false);
  note->SetStrike(spans);
}

void TovraReader::GetStyles(const XMLItem& element, Node* note) {
  std::vector<StyleElement> runs;
  // TakesElement has already built these runs and they are not in the tree. It stops taking runs
  // once the element has a child, so any children come after them and the order of the file is
  // kept.
  if (&element == styles_.element) {
    runs.swap(styles_.runs);
    styles_.element = nullptr;
    for (std::size_t i = 0; i < runs.size(); ++i) Bump();
  }
  for (const XMLItem* child : element.Children()) {
    runs.push_back(GetStyleRecord(*child));
    Bump();
  }
  note->GetContent().SetStyle(runs, 1.0, PColor::Black());
}

StyleElement TovraReader::GetStyleRecord(const XMLItem& element) const {
  // One pass over the attributes: a run has several, and a document many runs.
  StyleTexts texts;
  for (const auto& [name, text] : element.Attributes()) FileStyleText(name, text, texts);
  return StyleRun(texts);
}

// Shared by the runs taken during the parse and those read from the tree. The file names the font,
// and the number comes from this document's preferences. Bold, italic and underline are on for any
// number other than 0.
StyleElement TovraReader::StyleRun(const StyleTexts& texts) const {
  auto number = [&](StyleField field) { return XMLItem::ReadLong(std::string(texts[field])); };
  StyleElement run;
  run.SetStart(number(kStart));
  run.SetLineHeight(std::int16_t(number(kHeight)));
  run.SetSize(std::int16_t(number(kSize)));
  run.SetAscent(std::int16_t(number(kAscent)));
  run.SetFont(model_->GetPreferences().GetFontNumber(std::string(texts[kFont])));
  run.SetBold(number(kBold) != 0);
  run.SetItalic(number(kItalic) != 0);
  run.SetUnderline(number(kUnderline) != 0);
  run.SetColor(PColor(std::string(texts[kColor])));
  return run;
}

void TovraReader::GetPictures(const XMLItem& element, Node* note) {
  for (const XMLItem* child : element.Children()) GetPicture(*child, note);
}

void TovraReader::GetPicture(const XMLItem& element, Node* note) {
  HasImage(true);
  const SRect frame(std::int32_t(element.GetLong("left")), std::int32_t(element.GetLong("top")),
                    std::int32_t(element.GetLong("right")),
                    std::int32_t(element.GetLong("bottom")));
  note->GetContent().AddPicture(std::int32_t(element.GetLong("position")), frame,
                                Picture(Base64::DecodeToHandle(element.Text())), false);
}

void TovraReader::GetScript(const XMLItem& element, Node* note) {
  ScriptingPolicy* policy = note->GetScriptingPolicy();
  // A note without a scripting policy has nowhere to keep the script, so it is passed over.
  if (policy == nullptr) return;
  policy->SetScript(
      std::make_unique<CAppleScript>(Base64::DecodeToHandle(element.Text()), kScriptMode));
}

void TovraReader::MakeAttribute(const XMLItem& element, Attribute* parent) {
  Attribute* definition = model_->Attributes()->GetAttribute(element.Get("Name"));
  if (undeclared_.erase(definition) != 0) {
    definition = Redeclare(definition, element, parent);
  } else if (definition->IsValid()) {
    // A paste never changes a definition the document has.
    if (!wholeDocument_) return MakeAttributes(element, definition);
    // A definition without a default is written with an empty one: setting
    // that text would give a number or date definition a default of its own.
    const std::string& defaultText = element.Get("default");
    if (!defaultText.empty() || !definition->GetDefaultValueAsXML(model_).empty()) {
      definition->SetDefault(defaultText);
    }
  } else {
    // If nothing could be made, the children get a null parent and FatherFor turns to their own
    // parent attribute.
    definition = Declare(element, parent);
  }
  MakeAttributes(element, definition);
}

void TovraReader::MakeAttributes(const XMLItem& element, Attribute* definition) {
  for (const XMLItem* child : element.Children()) MakeAttribute(*child, definition);
}

Attribute* TovraReader::Declare(const XMLItem& element, Attribute* parent) {
  Props& props = *model_->Attributes();
  const std::string& name = element.Get("Name");
  const long kind = element.GetLong("kind");
  const int type = int(element.GetLong("type"));
  const std::string& defaultText = element.Get("default");
  Attribute* father = FatherFor(name, element, parent);
  const bool editable = element.GetLong("editable") != 0;
  // May stay null if the model refuses the definition. MakeAttribute goes on with that, while
  // Redeclare throws.
  Attribute* definition = nullptr;
  // A paste declares plain definitions: its values take no preference's part.
  if (kind != 0 && wholeDocument_) {
    definition = props.CreatePreferenceAttribute(name, father->Name(), int(kind), editable, type);
  } else {
    definition = props.CreateBasicAttribute(name, father, editable, type);
    if (definition != nullptr && !defaultText.empty()) definition->SetDefault(defaultText);
  }
  if (definition != nullptr) {
    // Sequential is only ever switched on, and the next two are touched just when the file
    // mentions them, so a definition keeps its own setting otherwise.
    if (element.GetLong("sequential") != 0) definition->BeSequential(true);
    if (element.Has("canInherit")) definition->CanInherit(element.GetLong("canInherit") != 0);
    if (element.Has("visibleInEditor")) {
      definition->VisibleInEditor(element.GetLong("visibleInEditor") != 0);
    }
  }
  return definition;
}

// A parent that would leave the definition out of the tree a save walks (one
// not declared, the definition itself, or one below it) is read as none: the
// definition goes with the user's own.
Attribute* TovraReader::FatherFor(const std::string& name, const XMLItem& element,
                                  Attribute* parent) const {
  const Props& props = *model_->Attributes();
  // The definition this one is nested in comes first, then the one named in its parent attribute.
  // If neither is in the tree, it goes below User, or below the root if there is no User. An
  // attribute that names itself as parent ends up under User this way.
  Attribute* named = parent != nullptr ? parent : props.GetAttribute(element.Get("parent"));
  if (InTree(named, name)) return named;
  Attribute* user = props.GetAttribute("User");
  return user->IsValid() ? user : props.Root();
}

bool TovraReader::InTree(const Attribute* definition, const std::string& name) const {
  const Props& props = *model_->Attributes();
  for (; definition != nullptr; definition = definition->Father()) {
    if (!definition->IsValid() || definition->Name() == name) return false;
    if (props.GetAttribute(definition->Name()) != definition) return false;
    if (definition->IsRoot()) return true;
  }
  return false;
}

// The name is free once its stand-in leaves the index, so the declaration is
// always made; the stand-in stays in the tree until its values leave it, and
// the definitions the file put below it go below the declared one.
Attribute* TovraReader::Redeclare(Attribute* undeclared, const XMLItem& element,
                                  Attribute* parent) {
  Props& props = *model_->Attributes();
  props.RemoveAttribute(undeclared);
  Attribute* declared = ThrowIfNil(Declare(element, parent), "a declaration could not be made");
  // The loop ends because AddSon moves each son away, so that Son gives the next one. AddAttribute
  // then files the moved son again.
  while (Attribute* son = undeclared->Son()) {
    declared->AddSon(son);
    props.AddAttribute(son);
  }
  redeclared_.emplace_back(undeclared, declared);
  return declared;
}

void TovraReader::RefileRedeclared() {
  if (redeclared_.empty()) return;
  const std::unordered_map<const Attribute*, const Attribute*> declared(redeclared_.begin(),
                                                                        redeclared_.end());
  struct Held {
    Node* note;
    const Attribute* definition;
    std::string text;
  };
  // Values are kept as text so that the declared type can read them afresh: the text "12" held in
  // a string attribute is set anew on a number definition. They are set after the walk, as setting
  // one would change the map being walked.
  std::vector<Held> held;
  for (Node* note : model_->GetAllNodes()) {
    Node::PropertyMap& values = note->Properties();
    for (auto entry = values.begin(); entry != values.end();) {
      const auto found = declared.find(entry->first);
      if (found == declared.end()) {
        ++entry;
        continue;
      }
      if (entry->second != nullptr) held.push_back({note, found->second, entry->second->AsString()});
      Value::Release(entry->second);
      // The erase gives the entry after it, so this path must not advance as well.
      entry = values.erase(entry);
    }
  }
  // By now no note in the model has a value filed under these definitions, so they can go.
  for (const auto& replaced : redeclared_) delete replaced.first;
  redeclared_.clear();
  for (const Held& value : held) SetOn(value.note, value.definition, value.text);
}

void TovraReader::MakeEachChild(const XMLItem& element,
                                const std::function<void(const XMLItem&)>& make) {
  for (const XMLItem* child : element.Children()) {
    make(*child);
    Bump();
  }
}

void TovraReader::MakeColors(const XMLItem& element) {
  if (sections_ == nullptr || !sections_->HasColorTable()) return;
  MakeEachChild(element, [this](const XMLItem& color) { sections_->AddColor(color); });
}

void TovraReader::MakeMenu(const XMLItem& element) {
  // A menu of any other kind is passed over without a message.
  if (element.Get("kind") == "stamps") MakeStamps(element);
}

void TovraReader::MakeStamps(const XMLItem& element) {
  if (sections_ == nullptr) return;
  // The file's stamps replace those already there and are not added to them; a second stamps menu
  // would in turn replace the first.
  sections_->ClearStamps();
  MakeEachChild(element, [this](const XMLItem& child) {
    if (child.Is("item") || child.Is("stamp")) sections_->AddStamp(child);
  });
}

void TovraReader::MakeLinkTypes(const XMLItem& element) {
  if (sections_ == nullptr || !sections_->HasLinkTypes()) return;
  // Starts afresh for the same reason, and each link type is then added in file order.
  sections_->ResetLinkTypes();
  MakeEachChild(element, [this](const XMLItem& type) { sections_->AddLinkType(type); });
}

void TovraReader::MakeMacros(const XMLItem& element) {
  MakeEachChild(element, [this](const XMLItem& macro) {
    model_->SetMacro(macro.Get("name"), WithReturns(macro.Text()));
  });
}

void TovraReader::MakePrefs(const XMLItem& element) {
  // Without a preferences object the section is passed over, and the model is not marked as having
  // its preferences.
  if (preferences_ == nullptr) return;
  preferences_->FromXML(&element);
  model_->InitializedPreferences(true);
}
