/*
 * Lists a document's prototypes in a menu and applies the chosen one to a set of notes. Build
 * walks the document and records the offered notes in prototypes_ in the same order as their
 * items; Do turns an item number back into a note through that list, so it needs a Build first and
 * depends on the two staying in step.
 */
#include "actions/menus/PrototypeMenu.h"

#include <memory>

#include "foundation/seams/SMenu.h"
#include "framework/menus/SMacControlMenu.h"
#include "model/document/Hypertext.h"
#include "model/notes/Node.h"

PrototypeMenu::PrototypeMenu(SMenu* menu, Hypertext* document, Node* currentPrototype, Node* note,
                             const NodeVector& notes)
    : menu_(menu), document_(document), current_(currentPrototype), note_(note), notes_(notes) {}

PrototypeMenu& PrototypeMenu::IncludePrivateNotes(bool include) {
  includePrivate_ = include;
  return *this;
}

bool PrototypeMenu::Offers(const Node* note) const {
  // Aliases are left out even when private notes are included.
  if (note->IsAlias()) return false;
  if (!includePrivate_ && note->GetBoolean("Private")) return false;
  return note->CanBePrototype();
}

void PrototypeMenu::Build() {
  if (menu_ == nullptr) return;
  menu_->Clear();
  menu_->Add("none", SMenu::kUseMenuItem);
  menu_->AddSeparator();
  // Emptied before the document is checked, so without a document only "none" can still be
  // applied.
  prototypes_.clear();
  if (document_ == nullptr) return;
  for (Node* note = document_->Root(); note != nullptr; note = note->Next()) {
    if (Offers(note)) prototypes_.push_back(note);
  }
  int currentItem = 0;
  int item = kFirstPrototypeItem;
  for (Node* prototype : prototypes_) {
    menu_->Add(prototype->Name(), SMenu::kUseMenuItem);
    // A prototype the note may not take keeps its item and its list entry, so the later item
    // numbers still match.
    if (note_ != nullptr && !note_->CanBePrototype(prototype)) menu_->Disable(item);
    if (prototype == current_) currentItem = item;
    ++item;
  }
  if (currentItem == 0) return;
  menu_->SetCurrentItem(currentItem);
  menu_->SetMark(currentItem, SMenu::kCheckMark);
}

void PrototypeMenu::Do(int item) {
  if (item == kNoneItem) {
    SetPrototype(notes_, nullptr);
    return;
  }
  // Item 5 gives index 2, the third prototype. The separator, item 2, gives -1 and is ignored.
  const int index = item - kFirstPrototypeItem;
  if (index < 0 || std::size_t(index) >= prototypes_.size()) return;
  SetPrototype(notes_, prototypes_[index]);
}

void PrototypeMenu::SetPrototype(const NodeVector& notes, Node* prototype) {
  for (Node* note : notes) SetPrototype(note, prototype);
}

void PrototypeMenu::SetPrototype(Node* note, Node* prototype) {
  if (note == nullptr) return;
  note->SetPrototype(prototype, true);
  // The document's default follows each non-null note, so "none" clears it too, while an empty set
  // of notes leaves it as it was.
  Hypertext* document = document_ != nullptr ? document_ : note->GetHypertext();
  if (document != nullptr) document->SetDefaultPrototype(prototype);
}

NodeVector PrototypeMenu::BuildPopup(Hypertext* document, Node* currentPrototype, Node* note,
                                     LMenuController& popup) {
  const std::unique_ptr<SMenu> menu = SMacControlMenu::Create(&popup);
  NodeVector notes;
  if (note != nullptr) notes.push_back(note);
  PrototypeMenu prototypes(menu.get(), document, currentPrototype, note, notes);
  prototypes.Build();
  // Returned by value, because the builder and its menu object end with this call. The caller
  // finds the prototype of an item at its number minus kFirstPrototypeItem.
  return prototypes.GetPrototypeList();
}
