/*
 * Carries out navigation, paging and search commands for a view with a text pane; the Explorer's
 * versions also work on the map beside the text. A search tries the current text first and then
 * moves to the next note, by name, that holds the string. FindText stores the string and case flag
 * that FindAgain reads, so it has to come before a repeated search. The move itself is left to
 * DoFindAgain, which opens a text window in one class and stays in the same view in the other.
 */
#include "views/TextCommandPolicy.h"

#include <QApplication>
#include <algorithm>
#include <vector>

#include "document/HypertextDoc.h"
#include "document/QuennscapeViews.h"
#include "document/ViewFactory.h"
#include "model/document/Hypertext.h"
#include "model/notes/Node.h"
#include "model/notes/NodeVector.h"
#include "views/HypertextView.h"
#include "views/MapPolicy.h"
#include "views/TextDisplay.h"
#include "views/ViewMaker.h"
#include "views/map/MapPane.h"

// The text window.

void TextCommandPolicy::OpenView() {
  HypertextDoc* document = GetView()->GetDocument();
  auto* maker = document != nullptr ? dynamic_cast<QuennscapeViews*>(&document->GetViewMaker())
                                    : nullptr;
  // With a maker of another type, or without a document or viewed note, the command does nothing.
  if (maker != nullptr && GetHypertext() != nullptr && GetParentNode() != nullptr) {
    maker->MapFor(GetParentNode());
  }
}

void TextCommandPolicy::GoDown() {
  Node* note = GetSelectedCell();
  if (note != nullptr) GoTo(note->Son(), 0);
}

void TextCommandPolicy::PageText(int direction) {
  TextDisplay* display = GetTextDisplay();
  if (display == nullptr) return;
  const int height = display->Bounds().Height();
  // A strip of 16 stays in sight from page to page: a height of 400 scrolls by 384. Below 16 the
  // distance would turn negative and reverse the direction.
  if (height < 16) return;
  display->ScrollPinnedImageBy(0, direction * (height - 16), true);
}

void TextCommandPolicy::PageUp() {
  PageText(-1);
}

void TextCommandPolicy::PageDown() {
  PageText(1);
}

bool TextCommandPolicy::Navigate() {
  const TextSpan selection = GetTextSelection();
  if (GetView()->CanEdit()) return FollowTextLink(selection.Start());
  TextDisplay* display = GetTextDisplay();
  std::string word;
  // In a read-only text the word at the selection decides, not the position. Without a display it
  // stays empty.
  if (display != nullptr) display->FindWordAt(selection.Start(), word, false);
  return FollowPlainLink(word);
}

bool TextCommandPolicy::CanNavigate() {
  Node* note = GetSelectedCell();
  Hypertext* model = GetHypertext();
  if (note == nullptr || model == nullptr) return false;
  if (!GetView()->CanEdit()) return CommandPolicy::CanNavigate();
  const TextSpan selection = GetTextSelection();
  // A text link at the selection is tried first; the word is looked up only when there is none.
  if (model->ChooseTextLink(note, selection.Start(), false) != nullptr) return true;
  TextDisplay* display = GetTextDisplay();
  if (display == nullptr) return false;
  std::string word;
  display->FindWordAt(selection.Start(), word, false);
  return model->ChoosePlainLink(note, word) != nullptr;
}

bool TextCommandPolicy::FindText(const std::string& text, bool caseSensitive, bool inThisNote) {
  findString_ = text;
  findFlag_ = caseSensitive;
  return FindAgain(true, inThisNote);
}

// The notes holding the text, by name in byte order; the search goes on in
// the one after this note, and beeps when there is none.
bool TextCommandPolicy::FindAgain(bool first, bool inThisNote) {
  GetView()->SelectTextPane();
  TextDisplay* display = GetTextDisplay();
  if (display != nullptr && display->Find(findString_, findFlag_, first)) return true;
  Hypertext* model = GetHypertext();
  if (inThisNote || model == nullptr) return false;
  NodeVector found;
  model->Find(findString_, nullptr, findFlag_, found);
  std::vector<Node*> byName(found.begin(), found.end());
  // The stable sort keeps notes of equal name in the order Find gave them.
  std::stable_sort(byName.begin(), byName.end(),
                   [](const Node* a, const Node* b) { return a->Name() < b->Name(); });
  const auto here = std::find(byName.begin(), byName.end(), MyPlace());
  // The end is tested first, because here + 1 is not valid there. If Apple, Birch and Cedar hold
  // the text, a search in Birch goes on to Cedar and one in Cedar beeps, without starting over.
  if (here == byName.end() || here + 1 == byName.end()) {
    QApplication::beep();
    return false;
  }
  DoFindAgain(*(here + 1));
  return true;
}

bool TextCommandPolicy::DoFindAgain(Node* note) {
  if (note == nullptr) return false;
  HypertextView* window = ViewMaker::OpenView(ViewFactory::kText, note);
  if (window == nullptr) return false;
  // The new window has its own commands, so the string and flag are handed over. Passing true
  // keeps a miss there from going on to further notes and opening more windows.
  window->GetCommands()->FindText(findString_, findFlag_, true);
  return true;
}

// The Explorer.

void ExplorerCommandPolicy::Page(int direction) {
  auto* pane = dynamic_cast<MapPane*>(GetMapPane());
  if (!GetView()->MapIsActive() || pane == nullptr) {
    PageText(direction);
    return;
  }
  // Keeps a strip of 32 in sight: a pane 500 high scrolls by 468.
  pane->ScrollPinnedImageBy(0, direction * (pane->Frame().Height() - 32), true);
}

void ExplorerCommandPolicy::PageUp() {
  Page(-1);
}

void ExplorerCommandPolicy::PageDown() {
  Page(1);
}

void ExplorerCommandPolicy::GoUp() {
  Node* note = GetSelectedCell();
  Node* viewed = GetParentNode();
  if (note == nullptr || note->IsRoot() || viewed == nullptr) return;
  // From the viewed note itself the view first has to widen to the father, which otherwise lies
  // outside it.
  if (note == viewed) GetView()->SetParent(note->Father());
  GetView()->DoGoTo(note->Father(), 0);
}

void ExplorerCommandPolicy::GoDown() {
  Node* note = GetSelectedCell();
  if (note == nullptr || note->Son() == nullptr) return;
  MapPolicy* policy = GetView()->GetMapPolicy();
  // Expanded before the move, so that the child is already shown on the map when the view goes to
  // it.
  if (!policy->IsExpanded(note)) policy->ExpandNode(note, true);
  GoTo(note->Son(), 0);
}

void ExplorerCommandPolicy::GoNext() {
  auto* pane = dynamic_cast<MapPane*>(GetMapPane());
  Node* note = GetSelectedCell();
  if (pane != nullptr && note != nullptr) GoTo(pane->NodeAfter(note), 0);
}

void ExplorerCommandPolicy::GoPrevious() {
  auto* pane = dynamic_cast<MapPane*>(GetMapPane());
  Node* note = GetSelectedCell();
  Node* before = pane != nullptr && note != nullptr ? pane->NodeBefore(note) : nullptr;
  // The test keeps the step back from leaving the part of the outline this view shows.
  if (before != nullptr && IsInView(before)) GoTo(before, 0);
}

// The find string survives the move to the note.
bool ExplorerCommandPolicy::DoFindAgain(Node* note) {
  if (note == nullptr) return false;
  GetView()->SelectTextPane();
  GoTo(note, 0);
  // Has to follow GoTo, so that the search runs in the new note's text; true ends it there on a
  // miss.
  FindText(FindString(), FindFlag(), true);
  return false;
}
