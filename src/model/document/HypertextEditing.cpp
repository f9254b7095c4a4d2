// The document model's clipboard and creation of notes: what is allowed and
// where, the user's name for a new note, and the undoable edit posted through
// the editing actions, which does the work.
#include <optional>
#include <string>

#include "foundation/changes/StChanges.h"
#include "foundation/core/Failure.h"
#include "foundation/seams/SScrap.h"
#include "foundation/seams/ScrapFlavors.h"
#include "foundation/seams/Warn.h"
#include "foundation/text/UnicodeString.h"
#include "model/content/Content.h"
#include "model/document/Hypertext.h"
#include "model/document/SelectionPolicy.h"
#include "model/links/Link.h"
#include "model/notes/Node.h"
#include "model/seams/EditingActions.h"
#include "model/seams/RecordScrap.h"

namespace {
// The failure of a creation asked for in no parent.
constexpr FourCharCode kMissingParent = MakeFourCharCode("Plin");

EditingActions* Editing() {
  return EditingActions::Installed();
}

std::string AsText(const Bytes& bytes) {
  return std::string(bytes.begin(), bytes.end());
}
}  // namespace

// Leaves the clipboard as it was unless a note is selected and a record writer is installed,
// because both are checked before Clear. Each flavour goes on the one item numbered 1, which is
// the item DoPaste and DoPasteText read back.
void Hypertext::Copy() {
  SelectionPolicy* selection = Selection();
  Node* note = selection != nullptr ? selection->GetSelectedCell() : nullptr;
  RecordScrap* records = RecordScrap::Installed();
  if (note == nullptr || records == nullptr) return;
  SScrap scrap;
  scrap.Clear();
  const SScrap::ItemID item = scrap.Identifier(1);
  scrap.AddFlavor(item, ScrapFlavor(), AsText(records->Write(note)));
  if (!note->HasText()) {
    // A note without text offers its name, so a paste into a text field still yields something.
    scrap.AddFlavor(item, "TEXT", note->Name());
    return;
  }
  scrap.AddFlavor(item, "TEXT", note->GetText());
  const Content& content = note->GetContent();
  if (content.HasStyle()) scrap.AddFlavor(item, "styl", AsText(content.MakeStyleHandle()));
}

void Hypertext::DoPaste(Node* parent, Node* after) {
  // These checks come before the change batch opens, so a refused paste does nothing at all.
  if (!CanEdit() || parent == nullptr || !parent->AcceptsDrop(nullptr)) return;
  EditingActions* editing = Editing();
  if (editing == nullptr) return;
  StChanges batch(this);
  SScrapItem item = SScrap().Item(1);
  // The order of the tests matters: Copy puts both the record and "TEXT" on the item, so trying
  // text first would turn a copied note into a new one made from its bare text. Plain text comes
  // last, when neither the record nor the feed reader's data applies.
  if (item.HasFlavor(ScrapFlavor())) {
    editing->PasteNotes(item.GetFlavorDataAsString(ScrapFlavor()), parent, after);
  } else if (!DoNetNewsWirePaste(parent, after)) {
    DoPasteText(parent, after);
  }
}

void Hypertext::DoPasteText(Node* parent, Node* after) {
  EditingActions* editing = Editing();
  if (editing == nullptr || parent == nullptr) return;
  SScrapItem item = SScrap().Item(1);
  std::optional<std::string> text = item.GetFlavorData(ScrapFlavors::kUTF8PlainText);
  // "TEXT" is read only when the UTF-8 flavour is absent; an empty UTF-8 text still counts as
  // present.
  if (!text) text = item.GetFlavorData("TEXT");
  if (!text) return;
  const std::string clean = UnicodeString(*text, true).RemoveControlCharacters().UTF8();
  const std::string style = item.GetFlavorDataAsString("styl");
  const Bytes styleBytes(style.begin(), style.end());
  // The style is passed as null when its flavour is missing or empty. Otherwise the pointer is to
  // a local, good only for the length of this call.
  editing->PasteText(clean, styleBytes.empty() ? nullptr : &styleBytes, parent, after);
}

// Adds to `made` only the first note that the record yields, and leaves it untouched when nothing
// could be read.
Node* Hypertext::FromScrap(const std::string& clip, Node* parent, Node* after, NodeVector& made) {
  RecordScrap* records = RecordScrap::Installed();
  if (records == nullptr || parent == nullptr) return nullptr;
  Node* first = records->Read(Bytes(clip.begin(), clip.end()), parent, after);
  if (first != nullptr) made.Add(first);
  return first;
}

void Hypertext::CreateChildFor(Node* note, NoteView* view) {
  if (note != nullptr && CanEdit()) DoCreate(note, nullptr, view);
}

void Hypertext::CreateSiblingFor(Node* note, NoteView* view) {
  // The root has no father to hold a sibling, so the request is dropped without a word.
  if (note == nullptr || note->IsRoot() || note->Father() == nullptr || !CanEdit()) return;
  DoCreate(note->Father(), note, view);
}

void Hypertext::CreateAt(int kind, Node* parent, double x, double y, bool separator, bool) {
  // Kinds other than 0 create nothing.
  if (kind == 0) CreateAt(parent, x, y, separator);
}

void Hypertext::CreateAt(int kind, Node* parent, Node* after, bool separator, bool) {
  if (kind == 0) CreateAt(parent, after, separator);
}

void Hypertext::CreateAt(Node* parent, Node* after, bool) {
  // `after` wins over `parent`: the new note goes under the father of `after`, whatever parent was
  // passed.
  if (after != nullptr) {
    CreateSiblingFor(after, nullptr);
  } else {
    CreateChildFor(parent, nullptr);
  }
}

void Hypertext::CreateAt(Node* parent, double x, double y, bool) {
  // Checked before CanEdit, so a null parent throws even when the document can't be edited. The
  // overload that takes `after` ends quietly instead, in CreateChildFor.
  if (parent == nullptr) throw Failure::Code(kMissingParent, "creating a note in no parent");
  if (CanEdit()) DoCreate(parent, x, y, nullptr);
}

void Hypertext::CreateAt(Node* parent, Node*, double x, double y, bool separator) {
  CreateAt(parent, x, y, separator);
}

void Hypertext::DoCreate(Node* parent, Node* after, NoteView* view) {
  std::string name = DefaultNodeName();
  // The name is asked for before anything is posted, so a refusal leaves the document unchanged.
  if (!AskForName(name)) return;
  if (EditingActions* editing = Editing()) editing->CreateNode(name, parent, after, view);
}

void Hypertext::DoCreate(Node* parent, double x, double y, NoteView*) {
  std::string name = DefaultNodeName();
  if (!AskForName(name)) return;
  // Deselecting waits until the name is accepted, so that a refusal keeps the selection too.
  if (SelectionPolicy* selection = Selection()) selection->SetSelection(nullptr, false);
  if (EditingActions* editing = Editing()) editing->CreateNode(name, parent, x, y);
}

void Hypertext::MakeNote(Node* note, long start, long length, NoteView*) {
  if (length <= 0 || note == nullptr || note->IsRoot()) return;
  if (EditingActions* editing = Editing()) editing->NoteFromTextInNotes(note, start, length);
}

void Hypertext::MakeNoteInside(Node* note, long start, long length, NoteView* view) {
  MakeNote(note, start, length, view);
}

bool Hypertext::LinkEditor(LinkRecord& record) {
  return Link::DoEdit(nullptr, record);
}
