// Where and how the program's document model makes new notes, agents and
// adornments: it picks a place, shows the creation dialog and posts the
// undoable creation; the edit itself makes the note.
#include <memory>
#include <unordered_map>
#include <unordered_set>

#include "foundation/core/Failure.h"
#include "foundation/seams/Questions.h"
#include "model/seams/CreationDialogs.h"
#include "model/seams/DocumentPrefs.h"
#include "model/seams/DocumentServices.h"
#include "model/seams/EditingActions.h"
#include "model/notes/Node.h"
#include "model/seams/NoteView.h"
#include "model/document/SelectionPolicy.h"
#include "model/document/SiblingBoxes.h"
#include "model/document/Tovra.h"

namespace {
// A free place for a new note is a box this wide and high at the candidate corner.
constexpr SiblingBoxes::Size kNewNote{SiblingBoxes::kStepRight, SiblingBoxes::kStepDown};
// What a new agent takes on the map.
constexpr SiblingBoxes::Size kNewAgent{3, 3};
// The gap left right of a reference note.
constexpr double kGap = 0.5;
// New adornments are this wide and high.
constexpr double kAdornmentSize = 5;

// The boxes of the parent's children that `stands` counts.
template <typename Stands>
SiblingBoxes BoxesOf(const Node& parent, Stands stands) {
  SiblingBoxes boxes;
  for (const Node* child = parent.Son(); child != nullptr; child = child->Brother()) {
    if (stands(*child)) boxes.Add(*child);
  }
  return boxes;
}

// The corner of a first note in an empty parent: a container's children sit
// around its middle.
double FirstLeft(const Node& parent, const Node* root) {
  return &parent == root ? 0 : -kGap * parent.GetWidth();
}

// The position right of the reference note (the parent's last child when none):
// (0, 0) in an empty parent.
Node* RightOf(Node* parent, Node* after, double& x, double& y) {
  Node* reference = after != nullptr ? after : parent->YoungestSon();
  x = 0;
  y = 0;
  if (reference != nullptr) {
    reference->GetPosition(x, y);
    x += reference->GetWidth() + kGap;
  }
  return reference;
}

// The edits are posted when an implementation is installed.
EditingActions* Editing() {
  return EditingActions::Installed();
}
}  // namespace

void Tovra::CreateAt(int kind, Node* parent, double x, double y, bool separator,
                     bool allowSeparator) {
  ThrowIfNil(parent, "creating a note in no parent");
  if (!CanEdit()) return;
  switch (kind) {
    case kNote:
      return CreateNote(parent, x, y, separator, allowSeparator);
    case kAgent:
      return CreateAgent(parent, x, y);
    case kAdornment:
      return CreateAdornment(parent, x, y);
    case kSeparator:
      return CreateNote(parent, x, y, true, true);
    default:
      return;
  }
}

void Tovra::CreateAt(int kind, Node* parent, Node* after, bool separator, bool allowSeparator) {
  ThrowIfNil(parent, "creating a note in no parent");
  if (!CanEdit()) return;
  if (after == parent) after = nullptr;
  switch (kind) {
    case kNote:
      return CreateNote(parent, after, separator, allowSeparator);
    case kAgent:
      return CreateAgent(parent, after);
    case kAdornment:
      return CreateAdornment(parent, after);
    case kSeparator:
      return CreateNote(parent, after, true, true);
    default:
      return;
  }
}

void Tovra::DoCreate(Node* parent, Node* after, NoteView* view) {
  CreateNote(parent, after, false, view != nullptr && view->AllowSeparators());
}

void Tovra::DoCreate(Node* parent, double x, double y, NoteView*) {
  CreateNote(parent, x, y, false, false);
}

void Tovra::CreateNote(Node* parent, double x, double y, bool separator, bool allowSeparator) {
  CreateNote(parent, parent->YoungestSon(), x, y, separator, allowSeparator);
}

void Tovra::CreateNote(Node* parent, Node* after, bool separator, bool allowSeparator) {
  double x = 0;
  double y = 0;
  if (FreePlace(parent, after, x, y)) CreateNote(parent, after, x, y, separator, allowSeparator);
}

// Every scan that finds a place passes every child, so a deleted child (kept for
// undo) anywhere among them means no place.
bool Tovra::FreePlace(Node* parent, Node*& after, double& x, double& y) const {
  for (Node* child = parent->Son(); child != nullptr; child = child->Brother()) {
    if (child->IsHidden()) return false;
  }
  after = RightOf(parent, after, x, y);
  if (after == nullptr) x = FirstLeft(*parent, Root());
  BoxesOf(*parent, [](const Node&) { return true; }).MoveToFree(x, y, kNewNote);
  return true;
}

// Each parent's boxes are gathered once, when its first note is placed; each
// note placed then stands in them for the next.
void Tovra::PlaceAsNew(const NodeVector& notes) {
  const std::unordered_set<const Node*> unplaced(notes.begin(), notes.end());
  const auto stands = [&unplaced](const Node& child) {
    return !child.IsHidden() && unplaced.count(&child) == 0;
  };
  std::unordered_map<const Node*, SiblingBoxes> boxes;
  for (Node* note : notes) {
    Node* parent = note->Father();
    if (parent == nullptr) continue;
    auto [siblings, first] = boxes.try_emplace(parent);
    if (first) siblings->second = BoxesOf(*parent, stands);
    double x = FirstLeft(*parent, Root());
    double y = 0;
    if (Node* elder = note->ElderBrother()) RightOf(parent, elder, x, y);
    // A note read from a file keeps its own size.
    siblings->second.MoveToFree(x, y, {note->GetDouble("Width"), note->GetDouble("Height")});
    note->SetDouble("Xpos", x);
    note->SetDouble("Ypos", y);
    if (!note->IsHidden()) siblings->second.Add(*note);
  }
}

void Tovra::CreateNote(Node* parent, Node* after, double x, double y, bool separator,
                       bool allowSeparator) {
  if (parent->IsAgent()) return;
  std::unique_ptr<NoteCreationSpec> spec = CreationDialogs::Current().NewNoteSpec(this);
  if (separator) spec->SetSeparator(true);
  spec->AllowSeparators(allowSeparator);
  if (!spec->Ask(this)) return;
  if (!spec->IsSeparator() && !WelcomesName(spec->Name()) && !spec->Ask(this)) return;
  SetDefaultPrototype(spec->Prototype());
  Selection()->SetSelection(nullptr, false);
  if (EditingActions* editing = Editing()) editing->MakeNote(*spec, parent, after, x, y);
}

bool Tovra::WelcomesName(const std::string& name) {
  if (GetDocument() == nullptr || FindNodeNamed(name) == nullptr) return true;
  if (!GetPreferences().GetBoolean("WarnDuplicateName")) return true;
  const Questions::Confirmation answer = Questions::Current().AskAboutDuplicateName(name);
  if (answer.dontAskAgain) GetDocument()->DontWarnAboutDuplicateNames();
  return answer.confirmed;
}

void Tovra::CreateAgent(Node* parent, double x, double y) {
  CreateAgent(parent, parent->YoungestSon(), x, y);
}

// An agent made without a place is put where no note stands, as a note is.
void Tovra::CreateAgent(Node* parent, Node* after) {
  double x = 0;
  double y = 0;
  Node* reference = RightOf(parent, after, x, y);
  BoxesOf(*parent, [](const Node& child) { return !child.IsHidden(); }).MoveToFree(x, y, kNewAgent);
  CreateAgent(parent, reference, x, y);
}

void Tovra::CreateAgent(Node* parent, Node* after, double x, double y) {
  CreationDialogs& dialogs = CreationDialogs::Current();
  std::unique_ptr<AgentCreationSpec> spec = dialogs.NewAgentSpec(this);
  spec->SetName("agent");
  spec->SetQuery(dialogs.LastFindQuery());
  if (!spec->Ask(this)) return;
  Selection()->SetSelection(nullptr, false);
  if (EditingActions* editing = Editing()) editing->MakeAgent(*spec, parent, after, x, y);
}

void Tovra::CreateAdornment(Node* parent, double x, double y) {
  CreateAdornment(parent, parent->YoungestSon(), x, y);
}

void Tovra::CreateAdornment(Node* parent, Node* after) {
  double x = 0;
  double y = 0;
  Node* reference = RightOf(parent, after, x, y);
  CreateAdornment(parent, reference, x, y);
}

void Tovra::CreateAdornment(Node* parent, Node* after, double x, double y) {
  std::unique_ptr<AdornmentCreationSpec> spec = CreationDialogs::Current().NewAdornmentSpec();
  if (!spec->Ask(this)) return;
  Selection()->SetSelection(nullptr, false);
  if (EditingActions* editing = Editing()) {
    editing->MakeAdornment(*spec, parent, after, x, y, kAdornmentSize, kAdornmentSize);
  }
}

void Tovra::MakeNote(Node* note, long start, long length, NoteView* view) {
  if (note == nullptr || note->IsRoot()) return;
  if (EditingActions* editing = Editing()) editing->NoteFromText(note, start, length, view);
}

void Tovra::MakeNoteInside(Node* note, long start, long length, NoteView* view) {
  if (note == nullptr || note->IsRoot()) return;
  if (EditingActions* editing = Editing()) {
    editing->NoteFromText(note, note->YoungestSon(), start, length, view);
  }
}
