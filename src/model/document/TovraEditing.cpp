// The program's model: edits of the selection, the clipboard and text search.
#include <algorithm>
#include <sstream>
#include <string>

#include <boost/regex.hpp>

#include "foundation/seams/Questions.h"
#include "foundation/seams/SScrap.h"
#include "foundation/seams/Warn.h"
#include "model/document/ClipReader.h"
#include "model/document/ClipWriter.h"
#include "model/document/SelectionPolicy.h"
#include "model/document/Tovra.h"
#include "model/notes/Node.h"
#include "model/notes/NodeVector.h"
#include "model/seams/DocumentPrefs.h"
#include "model/seams/DocumentServices.h"
#include "model/seams/EditingActions.h"

namespace {
// "AskToDelete": 3 always ask, 2 ask for a first selected note with children
// that is no agent; anything else never.
constexpr long kAskAlways = 3;
constexpr long kAskForContainers = 2;
}  // namespace

// The guards run before any question is put, so the user is not asked about a deletion that could
// not happen. The list of notes is taken once: the notes checked and counted here are the ones
// handed to DeleteSelection, whatever happens to the selection while the question is open.
void Tovra::AttemptToDelete() {
  SelectionPolicy* selection = Selection();
  if (selection == nullptr || selection->SelectionCount() == 0 || IsBusy() || !CanEdit()) return;
  const NodeVector notes = selection->GetSelectedCells();
  // One note that refuses deletion stops the whole command: with five selected and one refusing,
  // none is deleted.
  if (std::any_of(notes.begin(), notes.end(),
                  [](const Node* note) { return !note->CanBeDeleted(); })) {
    return;
  }
  const long ask = GetPreferences().GetLong("AskToDelete");
  // This is null when the selected notes are all hidden. Such a selection does not count as a
  // container, so setting 2 skips the question, while setting 3 asks with an empty name.
  const Node* first = selection->GetFirstSelectedCell();
  const bool container = first != nullptr && first->HasChildren() && !first->IsAgent();
  if (ask == kAskAlways || (ask == kAskForContainers && container)) {
    const std::string name = first != nullptr ? first->Name() : std::string();
    const Questions::Confirmation answer =
        Questions::Current().AskToDelete(name, notes.size());
    if (!answer.confirmed) return;
    // Reached after a confirmed answer, so cancelling with "don't ask again" ticked leaves the
    // preference alone.
    if (answer.dontAskAgain && GetDocument() != nullptr) GetDocument()->DontAskToDelete();
  }
  if (EditingActions* editing = EditingActions::Installed()) editing->DeleteSelection(notes);
}

void Tovra::Duplicate() {
  SelectionPolicy* selection = Selection();
  if (selection == nullptr || selection->SelectionCount() == 0 || !CanEdit()) return;
  if (EditingActions* editing = EditingActions::Installed()) {
    editing->DuplicateSelection(selection->GetSelectedCells());
  }
}

// The clip text is built before the scrap is cleared, so a missing writer or an exception while
// writing leaves the old clipboard contents in place.
void Tovra::Copy() {
  SelectionPolicy* selection = Selection();
  ClipWriter* writer = ClipWriter::Installed();
  if (selection == nullptr || selection->SelectionCount() == 0 || writer == nullptr) return;
  const NodeVector notes = selection->GetSelectedCells();
  std::ostringstream clip;
  writer->ToClip(clip, notes);
  SScrap scrap;
  scrap.Clear();
  const SScrap::ItemID item = scrap.Identifier(1);
  // The three flavors describe one item: the first carries the written notes, the other two just
  // their titles as text.
  scrap.AddFlavor(item, ScrapFlavor(), clip.str());
  scrap.AddFlavor(item, "utf8", notes.TitleListUnicode());
  scrap.AddFlavor(item, "TEXT", notes.TitleList());
}

Node* Tovra::FromScrap(const std::string& clip, Node* parent, Node* after, NodeVector& made) {
  ClipReader* reader = ClipReader::Installed();
  if (reader == nullptr || parent == nullptr) return nullptr;
  return reader->FromClip(clip, parent, after, made);
}

// Matches are appended to what the caller's vector already holds; the result counts this call's
// matches alone.
std::size_t Tovra::Find(const std::string& pattern, const Attribute* keyword, bool matchCase,
                        NodeVector& found) const {
  std::size_t count = 0;
  try {
    const auto flags = matchCase ? boost::regex::perl : boost::regex::perl | boost::regex::icase;
    const boost::regex expression(pattern, flags);
    for (Node* note : GetAllNodes()) {
      if (note == Root()) continue;
      // An empty pattern matches any text, so notes without text stay in and the keyword alone
      // decides.
      if (!pattern.empty() && !note->HasText()) continue;
      if (keyword != nullptr && !note->HasKeyword(keyword)) continue;
      if (!boost::regex_search(note->GetText(), expression)) continue;
      found.Add(note);
      ++count;
    }
  } catch (const boost::regex_error& error) {
    // A malformed pattern such as "(" throws while the expression is built, before any note is
    // visited.
    warn("The search pattern \"" + pattern + "\" cannot be used: " + error.what());
    return 0;
  }
  return count;
}
