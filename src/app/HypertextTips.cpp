/*
 * Shows the tip of the day from a hypertext document that remembers what was read and where its
 * window stood. ShowDailyTip opens the user's copy, restores the reading history, picks a note and
 * opens a text view on it. Closing the last view stores the window's place, and the destructor
 * writes the history back.
 */
#include "app/HypertextTips.h"

#include <filesystem>
#include <memory>

#include "document/ListedView.h"
#include "document/ViewFactory.h"
#include "foundation/files/SFile.h"
#include "foundation/files/WellKnownFolders.h"
#include "framework/windows/LWindow.h"
#include "model/document/Hypertext.h"
#include "model/document/SelectionPolicy.h"
#include "model/links/Link.h"
#include "model/notes/History.h"
#include "model/notes/Node.h"
#include "prefs/preferences/Prefs.h"

namespace fs = std::filesystem;

// The tips are no document of the user's: the first new one is "untitled".
HypertextTips::HypertextTips(LCommander* super) : TovraDoc(super, Counted::kNo) {}

// An exception leaving a destructor would end the program. Two separate blocks let the position be
// stored even when writing the history fails.
HypertextTips::~HypertextTips() {
  try {
    if (GetHypertext() != nullptr) GetHypertext()->GetHistory().ToFile(GetHypertextFile());
  } catch (...) {
  }
  try {
    if (CountViews() > 0) RememberPosition(GetView(0));
  } catch (...) {
  }
}

HypertextTips* HypertextTips::ShowDailyTip(LCommander* super) {
  const SFile shipped = SFile::ResourceFile(kFileName);
  if (!shipped.Exists()) return nullptr;
  const fs::path copy = WellKnownFolders::UserData() / kFileName;
  std::error_code error;
  // The shipped file is copied only once; a later start keeps the user's copy. The error code
  // keeps these calls from throwing on file errors.
  if (!fs::exists(copy, error)) {
    fs::create_directories(copy.parent_path(), error);
    fs::copy_file(shipped.GetSpecifier(), copy, error);
    if (error) return nullptr;
  }
  auto tips = std::make_unique<HypertextTips>(super);
  if (!tips->Open(copy, true)) return nullptr;
  // Must come before ChooseTip: it selects the history's current note, from which ChooseTip
  // starts.
  tips->ReadHistory(tips->GetHypertextFile());
  tips->ShowTip(tips->ChooseTip());
  // The caller receives the bare pointer; until here a failure destroys the document.
  return tips.release();
}

Node* HypertextTips::ChooseTip() const {
  Hypertext* model = GetHypertext();
  if (model == nullptr) return nullptr;
  SelectionPolicy* selection = model->Selection();
  Node* candidate = selection != nullptr ? selection->GetSelectedCell() : nullptr;
  if (candidate == nullptr || candidate->IsHidden()) candidate = model->FirstNode();
  if (candidate != nullptr && model->GetHistory().HasRead(candidate)) {
    // A tip already read leads on to the note its plain link points to.
    if (Link* next = model->ChoosePlainLink(candidate, "")) {
      if (next->DestNode() != nullptr) return next->DestNode();
    }
  }
  return model->FirstNode();
}

void HypertextTips::ReadHistory(const SFile& file) {
  Hypertext* model = GetHypertext();
  if (model == nullptr) return;
  History& history = model->GetHistory();
  history.FromFile(file, model);
  const HistoryItem* current = nullptr;
  if (history.Current(current) && current->GetNote() != nullptr) current->GetNote()->Select();
}

bool HypertextTips::RemoveView(ListedView* view) {
  // The position is taken before the base class removes the view, while its window can still be
  // asked.
  if (view != nullptr && HasView(view) && CountViews() == 1) RememberPosition(view);
  return TovraDoc::RemoveView(view);
}

ListedView* HypertextTips::ShowTip(Node* note) {
  if (note == nullptr) return nullptr;
  return ViewFactory(::ViewFactory::kText, note, true);
}

void HypertextTips::RememberPosition(ListedView* view) {
  auto* window = dynamic_cast<LWindow*>(view);
  if (window == nullptr) return;
  SRect bounds;
  window->GetGlobalBounds(bounds);
  Prefs& prefs = GetPreferences();
  prefs.tipWindowX = bounds.Left();
  prefs.tipWindowY = bounds.Top();
  if (IsSpecified()) DoSaveInternal();
}
