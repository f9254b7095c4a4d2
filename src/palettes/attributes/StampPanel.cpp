/*
 * Edits the document's stamps through a list, a name field and an action field. Apply and Delete
 * work directly on the document's own list, then Rebuild sorts it, refills the rows and renews the
 * menu, and DefinitionsChanged follows when something was stored or removed. Build is the milder
 * form used on installing, which leaves a list with a chosen row alone.
 */
#include "palettes/attributes/StampPanel.h"

#include <QApplication>

#include "framework/commanders/StDontBroadcast.h"
#include "model/document/StampMenu.h"
#include "model/document/Tovra.h"
#include "palettes/attributes/PanelList.h"

namespace {
constexpr const char* kCreate = "Create";
constexpr const char* kChange = "Change";
}  // namespace

void StampPanel::FinishCreateSelf() {
  if (List() == nullptr) return;
  for (const PaneIDT id : {kList, kApply, kDelete}) ListenTo(id);
  SetTitle(kApply, kCreate);
}

PanelList* StampPanel::List() { return Get<PanelList>(kList); }

LView* StampPanel::Scroller() { return List(); }

Stamp::StampList* StampPanel::GetStamps() {
  // Only a Tovra keeps stamps; for another kind of document, or none, the cast gives null and the
  // callers do nothing with stamps.
  auto* model = dynamic_cast<Tovra*>(GetHypertext());
  return model != nullptr ? &model->GetStamps() : nullptr;
}

const Stamp* StampPanel::FindStamp(const std::string& name) {
  const Stamp::StampList* stamps = GetStamps();
  if (stamps == nullptr) return nullptr;
  for (const Stamp& stamp : *stamps) {
    // The result points into the document's list, so it should not be held across a change to that
    // list.
    if (stamp.GetName() == name) return &stamp;
  }
  return nullptr;
}

void StampPanel::Install(LBroadcaster* palette, Hypertext* document) {
  if (document != nullptr) ForHypertext(document);
  if (palette != nullptr) palette->AddListener(this);
  if (List() == nullptr) return;
  ListenTo(kList);
  Build();
}

void StampPanel::ListenToMessage(MessageT message, void* ioParam) {
  switch (message) {
    case kDelete: return Delete();
    case kApply: return Apply();
    case kList: return ChangedSelection();
    default: return AttributeViewPanel::ListenToMessage(message, ioParam);
  }
}

void StampPanel::Build() {
  PanelList* list = List();
  if (list != nullptr && list->GetSelectedRow() == 0) Rebuild();
}

void StampPanel::Rebuild() {
  PanelList* list = List();
  if (list == nullptr) return;
  // Read before the rows are removed, as the selection goes with them. The silence below keeps the
  // fields as typed while the name is chosen again.
  const std::string chosen = list->SelectedText();
  {
    const StDontBroadcast quiet(list);
    list->RemoveAllRows();
    if (Stamp::StampList* stamps = GetStamps()) {
      stamps->SortByName();
      std::vector<std::string> names;
      for (const Stamp& stamp : *stamps) names.push_back(stamp.GetName());
      list->SetTexts(names);
      list->SelectText(chosen);
    }
  }
  list->Refresh();
  StampMenu::Build();
}

void StampPanel::ChangedSelection() {
  Hypertext* document = GetHypertext();
  PanelList* list = List();
  if (document == nullptr || list == nullptr) return;
  const std::string name = list->SelectedText();
  SetEditText(kName, name);
  const Stamp stamp = document->GetStamp(name);
  // A stamp with an empty name stands for none found, which empties the action and offers to
  // create one.
  const bool known = !stamp.GetName().empty();
  SetEditText(kAction, known ? stamp.GetAction() : std::string());
  SetTitle(kApply, known ? kChange : kCreate);
}

void StampPanel::Apply() {
  const std::string name = GetEditText(kName);
  const std::string action = GetEditText(kAction);
  // Without a name nothing is stored: the field gets "untitled", selected for typing over, and the
  // action is emptied. Pressing again at once only beeps, until an action is entered.
  if (name.empty()) {
    SetEditText(kName, kUntitled);
    SetEditText(kAction, std::string());
    SwitchTargetTo(kName);
    SelectAll(kName);
    return;
  }
  if (action.empty()) return QApplication::beep();
  Stamp::StampList* stamps = GetStamps();
  if (stamps == nullptr) return;
  stamps->Put(Stamp(name, action));
  Rebuild();
  DefinitionsChanged();
}

void StampPanel::Delete() {
  PanelList* list = List();
  Stamp::StampList* stamps = GetStamps();
  // The tests run left to right, so the list and the stamps are used only once known not to be
  // null. The list is rebuilt even when nothing was removed.
  const bool removed =
      list != nullptr && list->GetSelectedRow() != 0 && stamps != nullptr && stamps->Remove(list->SelectedText());
  Rebuild();
  if (removed) DefinitionsChanged();
}
