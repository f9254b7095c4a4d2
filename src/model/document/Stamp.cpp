/*
 * Applies a stamp by compiling its action text for a note's document, running the result on the
 * note and reporting the change. Both ApplyTo forms go through the virtual DoApply, which compiles
 * afresh for each note; Compile with the static DoApply lets a caller compile once and run many
 * times. StampList keeps its stamps in a vector, where a search by name takes the first match and
 * StampMenu finds them by position.
 */
#include "model/document/Stamp.h"

#include <algorithm>

#include "foundation/changes/ChangeKinds.h"
#include "foundation/core/Failure.h"
#include "foundation/changes/StChanges.h"
#include "foundation/xml/XMLItem.h"
#include "model/agents/Action.h"
#include "model/document/Hypertext.h"
#include "model/notes/Node.h"
#include "model/notes/NodeVector.h"
#include "model/seams/ResponsiveView.h"
#include "model/document/StBusyDocument.h"
#include "model/document/StampMenu.h"

Stamp::Stamp(std::string name, std::string action)
    : name_(std::move(name)), action_(std::move(action)) {}

void Stamp::ApplyTo(Node* note) const {
  if (note != nullptr) DoApply(note);
}

// Events that run between notes may change the list the caller passed (the
// selection) or delete notes of it, so the run works on its own copy and asks
// the document whether each note is still there.
void Stamp::ApplyTo(const NodeVector& notes, ResponsiveView* view) const {
  if (notes.empty()) return;
  const NodeVector run = notes;
  Node* first = run[0];
  Hypertext* document = first != nullptr ? first->GetHypertext() : nullptr;
  // A stamp chosen while ProcessEvents runs below meets the busy flag of the outer run and ends
  // here.
  if (document != nullptr && document->IsBusy()) return;
  // Declared before the change scope and so destroyed after it: the collected changes are
  // delivered while the document is still busy.
  StBusyDocument busy(document);
  StChanges changes(first);
  for (Node* note : run) {
    // Asked before the note is touched, since an earlier turn may have deleted it and left the
    // pointer dangling.
    if (document != nullptr && !document->HasNode(note)) continue;
    DoApply(note);
    if (view != nullptr) view->ProcessEvents();
  }
}

void Stamp::DoApply(Node* note) const {
  if (note != nullptr) DoApply(note, *Compile(note->GetHypertext()));
}

std::unique_ptr<Action> Stamp::Compile(Hypertext* document) const {
  return Action::Create(document, action_);
}

void Stamp::DoApply(Node* note, Action& compiled) {
  compiled.Apply(note, {});
  note->Changed(kChangeDisplay | kChangeAdornment);
}

std::string Stamp::Unescape(const std::string& text) const {
  std::string result;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (c == '\\') {
      // A backslash that ends the text has nothing to keep and vanishes; a backslash before a
      // space keeps that space.
      if (++i < text.size()) result += text[i];
    } else if (c != ' ' && c != '\t' && c != '\n' && c != '\v' && c != '\f' && c != '\r') {
      result += c;
    }
  }
  return result;
}

Stamp::StampList::~StampList() {
  // The menu holds a bare pointer to the list it shows, so it must let go before the stamps are
  // destroyed.
  StampMenu::Forget(this);
}

Stamp Stamp::StampList::Get(const std::string& name) const {
  for (const Stamp& stamp : stamps_) {
    if (stamp.GetName() == name) return stamp;
  }
  return Stamp();
}

void Stamp::StampList::Put(const Stamp& stamp) {
  const auto same = std::find_if(stamps_.begin(), stamps_.end(),
                                 [&](const Stamp& held) { return held.GetName() == stamp.GetName(); });
  if (same != stamps_.end()) {
    *same = stamp;
  } else {
    stamps_.push_back(stamp);
  }
}

bool Stamp::StampList::Remove(const std::string& name) {
  const auto same = std::find_if(stamps_.begin(), stamps_.end(),
                                 [&](const Stamp& held) { return held.GetName() == name; });
  if (same == stamps_.end()) return false;
  // Later stamps move down one place, so a menu showing this list needs StampMenu::Build before
  // its items match again.
  stamps_.erase(same);
  return true;
}

void Stamp::StampList::SortByName() {
  std::stable_sort(stamps_.begin(), stamps_.end(),
                   [](const Stamp& a, const Stamp& b) { return a.GetName() < b.GetName(); });
}

void Stamp::StampList::Add(const XMLItem* item) {
  ThrowIfNot(item != nullptr, "a stamp needs its element");
  std::string action = item->Text();
  if (!action.empty()) {
    for (char& c : action) {
      if (c == '\n') c = '\r';
    }
  } else if (item->Has("action")) {
    action = item->Get("action");
  } else {
    action = item->Get("attribute") + "=" + item->Get("value");
  }
  stamps_.emplace_back(item->Get("name"), action);
}
