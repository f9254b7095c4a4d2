/*
 * Edits the document's macros through a list, a name field and a text field. Applying and dropping
 * both end in AddMacro; it and Delete change the document, rebuild the list from it and then call
 * DefinitionsChanged. GetMacros gives a copy, so changes must go through the document itself.
 */
#include "palettes/attributes/MacroPanel.h"

#include "framework/commanders/StDontBroadcast.h"
#include "model/document/Hypertext.h"

namespace {
constexpr const char* kCreate = "Create";
constexpr const char* kChange = "Change";
}  // namespace

void MacroPanel::FinishCreateSelf() {
  if (List() == nullptr) return;
  for (const PaneIDT id : {kList, kApply, kDelete}) ListenTo(id);
}

MacroListView* MacroPanel::List() { return Get<MacroListView>(kList); }

LView* MacroPanel::Scroller() { return List(); }

MacroList MacroPanel::GetMacros() {
  Hypertext* document = GetHypertext();
  return document != nullptr ? document->GetMacros() : MacroList();
}

std::string MacroPanel::SelectedName() {
  MacroListView* list = List();
  return list != nullptr ? list->SelectedText() : std::string();
}

void MacroPanel::Install(LBroadcaster* palette, Hypertext* document) {
  if (document != nullptr) ForHypertext(document);
  if (palette != nullptr) palette->AddListener(this);
  if (List() == nullptr) return;
  ListenTo(kList);
  Build();
}

void MacroPanel::ListenToMessage(MessageT message, void* ioParam) {
  switch (message) {
    case kDelete: return Delete();
    case kApply: return Apply();
    case kList: return ChangedSelection();
    default: return AttributeViewPanel::ListenToMessage(message, ioParam);
  }
}

void MacroPanel::Build() {
  MacroListView* list = List();
  if (list == nullptr) return;
  const std::string chosen = list->SelectedText();
  {
    // The silence covers only this block: refilling and choosing the row again send no selection
    // message.
    const StDontBroadcast quiet(list);
    list->Fill(GetMacros());
    list->SelectText(chosen);
  }
  // The list refuses drops until it has an acceptor, which the first Build gives it.
  list->SetViewer(this);
  // Called directly because the list was silenced above. The fields therefore follow the selected
  // row after each rebuild, not what was typed.
  ChangedSelection();
}

void MacroPanel::ChangedSelection() {
  const std::string name = SelectedName();
  SetEditText(kName, name);
  const std::string text = GetMacros().Get(name);
  // A macro with an empty text counts as unknown, so the button then offers to create it.
  const bool known = !name.empty() && !text.empty();
  SetTitle(kApply, known ? kChange : kCreate);
  SetEditText(kText, known ? text : std::string());
}

void MacroPanel::AddMacro(const std::string& name, const std::string& value) {
  Hypertext* document = GetHypertext();
  if (document == nullptr) return;
  document->SetMacro(name, value);
  Build();
  DefinitionsChanged();
}

void MacroPanel::Apply() {
  const std::string name = GetEditText(kName);
  if (!name.empty()) AddMacro(name, GetEditText(kText));
}

void MacroPanel::Delete() {
  Hypertext* document = GetHypertext();
  // Deletes the selected row's macro, whatever the name field now says.
  const std::string name = SelectedName();
  if (document == nullptr || name.empty()) return;
  document->DeleteMacro(name);
  Build();
  DefinitionsChanged();
}
