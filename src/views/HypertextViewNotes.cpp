// The operations on notes that the view commands call: creating notes,
// adornments and separators, cleaning up, copying, aliases, promoting and
// demoting, links, the selected note's sound and file, and the texts and style
// queries the views' menus use.
#include <algorithm>
#include <memory>
#include <optional>

#include "actions/edits/bundles/BundleAliasAction.h"
#include "actions/edits/bundles/BundleAttributeAction.h"
#include "actions/edits/bundles/BundleBorderWidthAction.h"
#include "actions/edits/bundles/BundleToggleAction.h"
#include "actions/edits/notes/NodeCleanupAction.h"
#include "document/HypertextDoc.h"
#include "document/QuennscapeViews.h"
#include "foundation/seams/Questions.h"
#include "foundation/seams/SScrap.h"
#include "foundation/seams/ScrapFlavors.h"
#include "foundation/sound/SoundRecorder.h"
#include "foundation/text/SetList.h"
#include "framework/commanders/LAction.h"
#include "framework/print/PrintJob.h"
#include "framework/windows/Window.h"
#include "model/content/Content.h"
#include "model/content/CAppleScript.h"
#include "model/content/ScriptingPolicy.h"
#include "model/content/SoundPolicy.h"
#include "model/document/Hypertext.h"
#include "model/document/SelectionPolicy.h"
#include "model/document/Tovra.h"
#include "model/links/LinkRecord.h"
#include "model/notes/Node.h"
#include "model/seams/EditingActions.h"
#include "prefs/desktop/Browser.h"
#include "prefs/desktop/Clipboard.h"
#include "views/HypertextView.h"
#include "views/MapPolicy.h"

namespace {

// This copy belongs to this file alone, as the one beside the commands is in an unnamed namespace.
// The methods that create notes return without effect when it gives null.
Tovra* Editable(Hypertext* model) {
  return dynamic_cast<Tovra*>(model);
}

}  // namespace

// Creating notes.

Node* HypertextView::CreateNode(Node* container, double h, double v) {
  Tovra* model = Editable(model_);
  if (model == nullptr || container == nullptr) return nullptr;
  // CreateAt reports nothing about its outcome here, so the last child is noted beforehand and
  // compared afterwards. If the container held A and B and C is made at the end, the last child
  // changes from B to C; if it is still B, the result is null.
  Node* last = container->YoungestSon();
  model->CreateAt(Tovra::kNote, container, h, v, false, false);
  Node* made = container->YoungestSon();
  if (made != nullptr && made != last) Renamed(made);
  NewlyCreated(made);
  return made != last ? made : nullptr;
}

// Places the note after a given sibling and not at coordinates. Unlike the overload above, it does
// not call Renamed.
Node* HypertextView::CreateNode(Node* container, Node* after) {
  Tovra* model = Editable(model_);
  if (model == nullptr || container == nullptr) return nullptr;
  Node* last = container->YoungestSon();
  model->CreateAt(Tovra::kNote, container, after, false, false);
  NewlyCreated(container->YoungestSon());
  return container->YoungestSon() != last ? container->YoungestSon() : nullptr;
}

void HypertextView::CreateChildFor(Node* note) {
  Tovra* model = Editable(model_);
  if (model == nullptr || note == nullptr) return;
  // Serves twice: as the predecessor that puts the new note at the end, and as the value that
  // shows later whether anything was made.
  Node* last = note->YoungestSon();
  model->CreateAt(Tovra::kNote, note, last, false, AllowSeparators());
  // The parent is expanded before the child is selected, so that the child is not selected inside
  // a closed note.
  GetMapPolicy()->ExpandNode(note, true);
  Node* made = GetSelectedCell();
  // The selection is expected to have moved to the new note. If it is empty or still on the
  // parent, the last child is taken instead; after a cancelled dialog that is the former last
  // child, or null, and the next line stops there.
  if (made == nullptr || made == note) made = note->YoungestSon();
  if (made == last || made == nullptr) return;
  made->Select();
  Renamed(made);
}

void HypertextView::CreateSiblingFor(Node* note) {
  // An empty name means that the note keeps the name it was created with.
  CreateSiblingFor(note, std::string());
}

// A cancelled dialog leaves the old next sibling in place: it is not taken
// for the new note.
void HypertextView::CreateSiblingFor(Node* note, const std::string& name) {
  Tovra* model = Editable(model_);
  if (model == nullptr || note == nullptr || note->Father() == nullptr) return;
  // With A followed by B, B is kept here. If N is created, A is followed by N, which differs from
  // B, and the work goes on. If the dialog is cancelled, A is still followed by B and the method
  // returns.
  Node* former = note->Brother();
  model->CreateAt(Tovra::kNote, note->Father(), note, false, AllowSeparators());
  Node* made = GetSelectedCell();
  if (made == nullptr || made == note) made = note->Brother();
  if (made == nullptr || made == former) return;
  if (!name.empty()) {
    made->SetName(name);
    Renamed(made);
  }
  // Scrolls to the new note whether or not a name was given.
  ScrollTo(made);
}

// The map policy decides which kind the view gets, so the command that leads here need not know
// what sort of view it is in.
void HypertextView::MakeAdornmentOrSeparator(Node* note) {
  if (GetMapPolicy()->HasAdornments()) {
    MakeAdornment(note);
  } else {
    MakeSeparator(note);
  }
}

void HypertextView::MakeAdornment(Node* note) { CreateBeside(Tovra::kAdornment, note); }

void HypertextView::CreateBeside(int kind, Node* note) {
  Tovra* model = Editable(model_);
  if (model == nullptr) return;
  // A note without a container cannot have a sibling, so the item goes into the viewed container
  // with no predecessor. If there is no viewed container either, nothing is made.
  if (note == nullptr || note->IsRoot() || note->Father() == nullptr) {
    if (parent_ != nullptr) model->CreateAt(kind, parent_, nullptr, false, false);
  } else {
    model->CreateAt(kind, note->Father(), note, false, false);
  }
}

void HypertextView::MakeSeparator(Node* note) {
  Tovra* model = Editable(model_);
  if (model == nullptr) return;
  // True when the separator cannot become a sibling of the note and must go into the viewed
  // container.
  const bool inside = note == nullptr || note->IsRoot() || note->Father() == nullptr;
  Node* container = inside ? parent_ : note->Father();
  if (container == nullptr) return;
  // Inside the container the separator goes to the end; beside a note it follows that note
  // directly. In an empty container the predecessor is null, and the first child is watched
  // instead.
  Node* after = inside ? container->YoungestSon() : note;
  Node* former = after != nullptr ? after->Brother() : container->Son();
  model->CreateAt(Tovra::kNote, container, after, true, true);
  Node* made = after != nullptr ? after->Brother() : container->Son();
  // Without the comparison with the former neighbour, a creation that made nothing would turn an
  // existing note into a separator. In an empty container former is null, so a first child that
  // now exists is the new one.
  if (made != nullptr && made != former) made->SetBoolean("IsSeparator", true);
}

// Pictures hold a character place in the pane but none in the stored text.
void HypertextView::NoteTool(bool inside) {
  Node* note = NodeForToolAction();
  Tovra* model = Editable(model_);
  if (!CanEdit() || note == nullptr || model == nullptr) return;
  // A start of -1 means that there is no place in the text. It stays so when the map pane is the
  // target, since only the text pane can supply an anchor.
  long start = -1;
  long length = 0;
  if (!MapPaneIsTarget()) AnchorForToolAction(start, length);
  // Turns a position in the pane into one in the stored text: a start of 10 with two pictures
  // before it becomes 8. Starts of 0 and -1 have nothing before them to count and are left alone.
  if (start > 0) start -= note->GetContent().CountPicturesBefore(static_cast<unsigned long>(start));
  if (inside) {
    model->MakeNoteInside(note, start, length, this);
  } else {
    model->MakeNote(note, start, length, this);
  }
}

// Clean-up, clipboard, aliases and structure.

void HypertextView::Cleanup(int arrangement) {
  if (parent_ == nullptr || !parent_->HasChildren()) return;
  // Make can answer null, in which case no edit is posted, yet the view still scrolls to the first
  // child.
  if (auto action = NodeCleanupAction::Make(arrangement, parent_)) PostEdit(std::move(action));
  ScrollTo(parent_->Son());
}

void HypertextView::Copy() {
  if (Tovra* model = Editable(model_)) model->Copy();
}

// The notes or text go after the selected note when it lies in view (the
// last in the outline when several are selected); else into the viewed
// container, first.
void HypertextView::Paste() {
  if (model_ == nullptr || !CanEdit()) return;
  Node* viewed = parent_ != nullptr ? parent_ : model_->Root();
  Node* after = LastSelectedInOutline();
  Node* container = after != nullptr ? after->Father() : viewed;
  // A selected note without a container falls back to the viewed one here, so the test below
  // always has a note to ask.
  if (container == nullptr) container = viewed;
  // The paste must land where the user can see it. If the selected note's container is neither the
  // viewed one nor below it, the viewed container is used, and the predecessor is dropped because
  // it is not a child of that container.
  if (container != viewed && !container->IsDescendedFrom(viewed)) {
    container = viewed;
    after = nullptr;
  } else if (after != nullptr && after->IsRoot()) {
    container = after;
    after = nullptr;
  }
  model_->DoPaste(container, after);
}

Node* HypertextView::LastSelectedInOutline() const {
  const SelectionPolicy* selection = Selection();
  Node* last = selection != nullptr ? selection->LastSelectedCellInOutline() : nullptr;
  // A hidden note counts as no selection, so Paste does not put notes next to something the user
  // cannot see.
  return last != nullptr && !last->IsHidden() ? last : nullptr;
}

bool HypertextView::CanPaste() const {
  if (model_ == nullptr || !CanEdit()) return false;
  // Any one of the three flavors is enough: the model's own or either kind of plain text. Only the
  // first item of the scrap is looked at.
  SScrapItem item = SScrap().Item(1);
  return item.HasFlavor(model_->ScrapFlavor()) || item.HasFlavor(ScrapFlavors::kUTF8PlainText) ||
         item.HasFlavor("TEXT");
}

void HypertextView::Cut() {
  // Editing rights are tested before the copy, so a view that may not edit leaves the clipboard as
  // it was. The copy has to come before the deletion, while the notes are still there to be
  // copied.
  if (!CanEdit()) return;
  Copy();
  AttemptToDelete();
}

// Keeps the given order and leaves out the root, hidden notes and notes that refuse an alias. The
// menu status and the edit share this filter, so the command is enabled only when at least one
// alias would be made.
NodeVector HypertextView::AliasableNotes(const NodeVector& notes) const {
  NodeVector kept;
  for (Node* note : notes) {
    if (!note->IsRoot() && !note->IsHidden() && note->CanBeAliased()) kept.push_back(note);
  }
  return kept;
}

bool HypertextView::Aliasable(const NodeVector& notes) const {
  return !AliasableNotes(notes).empty();
}

bool HypertextView::CanMakeAliases(const NodeVector& notes) const {
  return CanEdit() && Aliasable(notes);
}

void HypertextView::MakeAliasFor(const NodeVector& notes) {
  const NodeVector aliasable = AliasableNotes(notes);
  // A mixed selection works on the notes that pass: the root and two ordinary notes give one edit
  // with two notes. If none pass, no edit is posted and Undo gains no empty step.
  if (!aliasable.empty()) PostEdit(std::make_unique<BundleAliasAction>(aliasable));
}

void HypertextView::PromoteChildren(Node* note) {
  EditingActions* editing = EditingActions::Installed();
  if (note == nullptr || editing == nullptr || !CanEdit() || !note->HasChildren()) return;
  editing->PromoteChildren(note);
}

void HypertextView::DemoteSiblings(Node* note) {
  EditingActions* editing = EditingActions::Installed();
  if (note == nullptr || editing == nullptr || !CanEdit()) return;
  // The sibling is tested first, because AcceptsDrop is to be asked about an existing note.
  if (note->Brother() == nullptr || !note->AcceptsDrop(note->Brother())) return;
  editing->DemoteSiblings(note);
}

void HypertextView::OpenOutline(Node* note) {
  if (note == nullptr) return;
  HypertextDoc* document = GetDocument();
  auto* maker = document != nullptr ? dynamic_cast<QuennscapeViews*>(&document->GetViewMaker())
                                    : nullptr;
  // The outline shows the note among its siblings, so it opens on the container; the root has none
  // and is shown itself.
  Node* container = note->IsRoot() ? note : note->Father();
  if (maker != nullptr) maker->Outline(container, true);
  // Done after the outline has been asked for, and also when there was no maker to open it.
  note->Select();
}

// Links made in the view.

void HypertextView::CreateLink(LinkRecord& record) {
  Node* source = record.SourceNode();
  Node* dest = record.DestNode();
  if (!CanEdit() || record.source == nullptr || record.dest == nullptr) return;
  // A link from a note to itself needs a stretch of text as its source, and that must not start
  // where the link ends. With a start of 5 and a length of 3, a destination start of 5 is refused
  // and one of 20 goes on; a length of 0 is refused as well.
  if (record.source == record.dest &&
      (record.sourceLength < 1 || record.sourceStart < 0 || record.sourceStart == record.destStart)) {
    return;
  }
  // Both ends must lie in the same document and each must permit links. This is settled before the
  // dialog, so the user is not asked about a link that cannot be made.
  if (source == nullptr || dest == nullptr || source->GetHypertext() != dest->GetHypertext() ||
      !record.source->CanLink() || !record.dest->CanLink()) {
    return;
  }
  Hypertext* model = source->GetHypertext();
  // The dialog starts with the document's default path name and the guard already in the record,
  // and the user's changes are read back from this same object.
  Questions::LinkTexts texts{model->GetDefaultPathname(), record.guard};
  // Any answer other than OK leaves the record and the default path name unchanged.
  if (Questions::Current().EditLink(texts, source->Name(), dest->Name(), false) !=
      Questions::LinkChoice::kOK) {
    return;
  }
  // The accepted name becomes the document's default, so the dialog for the next link offers it
  // first.
  model->SetDefaultPathname(texts.name);
  record.name = texts.name;
  record.guard = texts.guard;
  DoCreateLink(record);
}

void HypertextView::DoCreateLink(LinkRecord& record) {
  // Makes the link with no tests and no dialog, so a caller that comes here directly must have
  // checked the record itself.
  if (EditingActions* editing = EditingActions::Installed()) editing->CreateLink(record);
}

// The selected note's sound and file.

namespace {

// The clipboard kind of a note's sound.
constexpr FourCharCode kSoundFlavor = MakeFourCharCode("snd ");
// The most a recording may take, and how far in from the window's corner
// the recording dialog opens.
constexpr std::size_t kRecordingCapacity = 4 * 1024 * 1024;
constexpr int kRecorderInset = 15;

SoundPolicy* SoundOf(const Node* note) {
  return note != nullptr ? note->GetSoundPolicy() : nullptr;
}

}  // namespace

void HypertextView::PlaySound() {
  if (SoundPolicy* sound = SoundOf(MyPlace())) sound->PlaySound();
}

// The note may have gone with its document, or out of it for good: only a
// note the view's model still holds is asked.
void HypertextView::StopSound() {
  Node* note = MyPlace();
  // The model is asked before the note is used in any way, because the pointer may refer to a note
  // that no longer exists.
  if (model_ == nullptr || !model_->HasNode(note)) return;
  if (SoundPolicy* sound = SoundOf(note)) sound->StopSound();
}

void HypertextView::SetSound(const Bytes* data) {
  if (SoundPolicy* sound = SoundOf(MyPlace())) sound->SetSound(data);
}

// The sound replaces what the clipboard held.
void HypertextView::CopySound() {
  SoundPolicy* sound = SoundOf(MyPlace());
  // Returns before the clipboard is cleared, so copying from a note without a sound does not lose
  // what the clipboard held.
  if (sound == nullptr || !sound->HasSound()) return;
  Clipboard clipboard;
  clipboard.Clear();
  clipboard.Add(kSoundFlavor, *sound->GetSound());
}

void HypertextView::PasteSound() {
  if (MyPlace() == nullptr) return;
  Bytes data;
  // Both the reported size and the data must show content; otherwise the note keeps the sound it
  // has.
  if (Clipboard().GetHandle(kSoundFlavor, data) > 0 && !data.empty()) SetSound(&data);
}

void HypertextView::RecordSound() {
  SoundRecorder* recorder = SoundRecorder::Installed();
  if (!CanEdit() || MyPlace() == nullptr || recorder == nullptr) return;
  SRect bounds;
  GetGlobalBounds(bounds);
  // The dialog opens 15 pixels right of and below the view's corner: a view at 100, 50 puts it at
  // 115, 65.
  const SPoint corner(bounds.Left() + kRecorderInset, bounds.Top() + kRecorderInset);
  const std::optional<Bytes> recorded = recorder->Record(corner, kRecordingCapacity);
  // A recording that was given up or holds nothing leaves the note's present sound in place.
  if (recorded.has_value() && !recorded->empty()) SetSound(&*recorded);
}

void HypertextView::ClearSound() {
  if (MyPlace() == nullptr) return;
  // The sound is stopped while the note still has it; once it is removed there would be nothing
  // left to stop.
  StopSound();
  SetSound(nullptr);
}

void HypertextView::SetScript(std::unique_ptr<CAppleScript> script) {
  Node* note = MyPlace();
  if (note == nullptr) return;
  // The policy takes over the script, and null removes the one it had, which is how ClearScript
  // works. The change is then announced so that the note is drawn anew.
  note->GetScriptingPolicy()->SetScript(std::move(script));
  note->Changed(kChangeDisplay);
}

void HypertextView::PlayScript() {
  Node* note = MyPlace();
  // Plays only when the note holds a script.
  if (note != nullptr && note->KeptScript() != nullptr) note->GetScriptingPolicy()->PlayScript();
}

void HypertextView::ClearScript() {
  if (MyPlace() != nullptr) SetScript(nullptr);
}

// A file a document names opens only as the browser's rules allow: never a
// program, and only after asking.
void HypertextView::LaunchFile() {
  Node* note = MyPlace();
  if (note == nullptr) return;
  const std::string path = note->GetString("File");
  if (!path.empty()) Browser::Launch(path);
}

void HypertextView::ClearFile() {
  Node* note = MyPlace();
  if (note == nullptr) return;
  // The attribute goes first, so that DoClearFile runs when the note no longer names a file.
  note->Remove("File");
  DoClearFile();
}

// Printing resolution.

namespace {

// The resolution that lengths on the screen are measured in.
constexpr double kScreenResolution = 72.0;

}  // namespace

void HypertextView::BeginPrinting(PrintJob& job) {
  // Only a pointer to the job is kept, so the job must last until EndPrinting clears it.
  // ScaleForPrinting depends on the three values set here.
  printJob_ = &job;
  printing_ = true;
  printResolution_ = AllowHighResolutionPrinting() ? HighestPrintResolution(job) : CurrentResolution(job);
}

void HypertextView::EndPrinting() {
  printJob_ = nullptr;
  printing_ = false;
  printResolution_ = kScreenResolution;
}

double HypertextView::ScaleForPrinting(double x) const {
  if (!printing_ || printJob_ == nullptr) return x;
  // Converts a screen length to printer units and divides by the requested scale. At 300 dots per
  // inch and 100 percent, 36 becomes 300 / 72 * 36 = 150; at 50 percent it is 150 / 0.5 = 300.
  return printResolution_ / kScreenResolution * x / RequestedPrintScale(*printJob_);
}

// A scale of nothing would divide by zero: it prints as drawn.
double HypertextView::RequestedPrintScale(const PrintJob& job) const {
  return job.ScalePercent() > 0 ? job.ScalePercent() / 100.0 : 1.0;
}

// Takes the job without const, because asking for the highest resolution may change the job, while
// CurrentResolution only reads it.
int HypertextView::HighestPrintResolution(PrintJob& job) const { return job.UseHighestResolution(); }

int HypertextView::CurrentResolution(const PrintJob& job) const { return job.Resolution(); }

// Menu texts and style queries.

std::string HypertextView::LockMenuString() const {
  const NodeVector selected = GetSelectedCells();
  // Has to come before the counts are compared, since with nothing selected 0 would equal 0 and
  // the answer would be "Lock". The empty text tells the command's status to disable the item.
  if (selected.empty()) return {};
  // Of three selected notes, three unlocked give "Lock", none gives "Unlock", and one or two give
  // "Change lock".
  const std::size_t unlocked = selected.Unlocked().size();
  if (unlocked == selected.size()) return "Lock";
  if (unlocked == 0) return "Unlock";
  return "Change lock";
}

std::string HypertextView::KeyAttributesFor(const Node* note) const {
  if (note == nullptr || model_ == nullptr) return {};
  const SetList named(note->GetString("KeyAttributes"), ';');
  SetList kept;
  for (const std::string& name : named.GetList()) {
    // Names that the document does not define are left out: from "Color;Shade", where only Color
    // is defined, the result is "Color".
    if (model_->HasAttribute(name)) kept.do_insert(name);
  }
  return kept.ToString(";");
}

// Each selected note flips its own bold name, as one edit that Undo takes back.
void HypertextView::DoBold() {
  PostToggle("NameBold");
}

void HypertextView::DoStrike() {
  PostToggle("NameStrike");
}

void HypertextView::PostToggle(const std::string& attribute) {
  const NodeVector selected = GetSelectedCells();
  if (selected.empty()) return;
  // The edit is posted through the first selected note, so the selection must not be empty at this
  // point.
  selected.at(0)->PostAction(std::make_unique<BundleToggleAction>(selected, attribute));
}

bool HypertextView::AllSelectedHave(const std::string& attribute) const {
  const NodeVector selected = GetSelectedCells();
  // The test for an empty selection is needed because all_of is true for an empty range, which
  // would show the style as set with nothing selected.
  return !selected.empty() && std::all_of(selected.begin(), selected.end(), [&](const Node* note) {
    return note->GetBoolean(attribute);
  });
}

bool HypertextView::SelectionIsBold() const {
  return AllSelectedHave("NameBold");
}

bool HypertextView::SelectionIsStrike() const {
  return AllSelectedHave("NameStrike");
}

std::string HypertextView::SharedText(const NodeVector& notes, const std::string& attribute) const {
  if (notes.empty()) return {};
  const std::string first = notes.at(0)->GetString(attribute);
  for (const Node* note : notes) {
    // One differing note is enough to give up the shared value. An empty result can thus mean no
    // notes, mixed values or a value that really is empty, and callers cannot tell these apart.
    if (note->GetString(attribute) != first) return {};
  }
  return first;
}

int HypertextView::BorderWidthOf(const NodeVector& notes) const {
  if (notes.empty()) return 0;
  const long first = notes.at(0)->GetLong("Border");
  for (const Node* note : notes) {
    // Mixed widths give 0, the same answer as for no notes: 2 and 2 give 2, while 2 and 3 give 0.
    if (note->GetLong("Border") != first) return 0;
  }
  return static_cast<int>(first);
}

std::string HypertextView::BorderStyleOf(const NodeVector& notes) const {
  return SharedText(notes, "BorderBevel");
}

std::string HypertextView::PatternStyleOf(const NodeVector& notes) const {
  return SharedText(notes, "Pattern");
}

void HypertextView::SetBorderStyle(const std::string& style) {
  const NodeVector selected = GetSelectedCells();
  // The whole selection goes into one action, so a single Undo takes the change back for all of
  // its notes. The two setters below work the same way.
  if (!selected.empty()) PostEdit(std::make_unique<BundleBorderStyleAction>(selected, style));
}

void HypertextView::SetPatternStyle(const std::string& style) {
  const NodeVector selected = GetSelectedCells();
  if (!selected.empty()) PostEdit(std::make_unique<BundlePatternStyleAction>(selected, style));
}

void HypertextView::SetBorderWidth(int width) {
  const NodeVector selected = GetSelectedCells();
  if (!selected.empty()) PostEdit(std::make_unique<BundleBorderWidthAction>(selected, width));
}

void HypertextView::EnablePatternChoice(const std::string& pattern, bool& enabled, bool& usesMark,
                                        std::uint16_t& mark) {
  const NodeVector selected = GetSelectedCells();
  usesMark = true;
  // The mark appears only when all selected notes share this pattern; with mixed patterns no named
  // pattern is marked.
  mark = PatternStyleOf(selected) == pattern ? kCheckMark : 0;
  // The flag is only ever turned on here, so with nothing selected the caller's own value stands.
  if (!selected.empty()) enabled = true;
}
