/*
 * Keeps a list of the document's named colours in step with its colour table, and edits that table
 * through a name field and a value field. ListenToMessage turns the panes' messages into calls.
 * Apply and Pick read the fields and hand over to Store, which writes the table, rebuilds the list
 * and then announces the change on the document; Delete and LoadColors keep the same order. Build
 * ends in ChangedSelection, which overwrites both fields, so anything wanted from them must be
 * read before it runs.
 */
#include "palettes/attributes/SystemColorPanel.h"

#include <vector>

#include "foundation/drawing/PColor.h"
#include "foundation/seams/Dialogs.h"
#include "framework/commanders/StDontBroadcast.h"
#include "model/document/Colors.h"
#include "model/document/Hypertext.h"
#include "palettes/attributes/ColorScheme.h"
#include "palettes/attributes/ColorSwatchPane.h"
#include "palettes/attributes/PanelList.h"

namespace {
constexpr const char* kCreate = "Create";
constexpr const char* kChange = "Change";
}  // namespace

void SystemColorPanel::FinishCreateSelf() {
  if (List() == nullptr) return;
  EnablePane(kDelete, false);
  EnablePane(kApply, true);
  EnablePane(kPick, false);
  for (const PaneIDT id : {kList, kApply, kDelete, kPick, kSave, kLoad}) ListenTo(id);
}

PanelList* SystemColorPanel::List() { return Get<PanelList>(kList); }

LView* SystemColorPanel::Scroller() { return List(); }

Colors* SystemColorPanel::GetColors() {
  Hypertext* document = GetHypertext();
  return document != nullptr ? document->GetColors() : nullptr;
}

void SystemColorPanel::Install(LBroadcaster* palette, Hypertext* document) {
  // A null document leaves the panel on the one it already had.
  if (document != nullptr) ForHypertext(document);
  if (palette != nullptr) palette->AddListener(this);
  if (List() == nullptr) return;
  ListenTo(kList);
  Build();
}

void SystemColorPanel::ListenToMessage(MessageT message, void* ioParam) {
  switch (message) {
    case kDelete: return Delete();
    case kApply: return Apply();
    case kList: return ChangedSelection();
    case kPick: return Pick();
    case kSave: return SaveColors();
    case kLoad: return LoadColors();
    default: return AttributeViewPanel::ListenToMessage(message, ioParam);
  }
}

void SystemColorPanel::Select(const std::string& name) {
  if (PanelList* list = List()) list->SelectText(name);
}

void SystemColorPanel::Build() {
  PanelList* list = List();
  if (list == nullptr) return;
  // SetTexts replaces the rows, so the choice is carried over by its text, not its row number,
  // which shifts when a name before it comes or goes.
  const std::string chosen = list->SelectedText();
  {
    // Held silent while the rows are swapped, so that ChangedSelection does not run on a
    // half-built list; the one call after this scope brings the fields up to date.
    const StDontBroadcast quiet(list);
    std::vector<std::string> names;
    if (const Colors* colors = GetColors()) {
      for (const auto& [name, color] : *colors) {
        if (name != kNormal) names.push_back(name);
      }
    }
    list->SetTexts(names);
    list->SelectText(chosen);
  }
  ChangedSelection();
}

void SystemColorPanel::ChangedSelection() {
  PanelList* list = List();
  const std::string name = list != nullptr ? list->SelectedText() : std::string();
  const Colors* colors = GetColors();
  // With nothing chosen, or no colour table, the fields are emptied and the button offers to
  // create; a chosen name turns it to changing.
  if (name.empty() || colors == nullptr) {
    EnablePane(kDelete, false);
    EnablePane(kPick, true);
    EnablePane(kApply, true);
    SetEditText(kName, std::string());
    SetEditText(kValue, std::string());
    SetTitle(kApply, kCreate);
    return;
  }
  for (const PaneIDT id : {kDelete, kApply, kPick}) EnablePane(id, true);
  SetTitle(kApply, kChange);
  SetEditText(kName, name);
  SetEditText(kValue, colors->Get(name).AsString());
  SetSwatch(name);
}

void SystemColorPanel::SetSwatch(const std::string& name) {
  if (auto* swatch = Get<ColorSwatchPane>(kSwatch)) swatch->For(name, GetHypertext());
}

std::string SystemColorPanel::TargetName() {
  // A typed name wins over the chosen row: with "red" chosen and "blue" typed, the colour is
  // stored under "blue" and "red" stays as it was.
  const std::string typed = GetEditText(kName);
  if (!typed.empty()) return typed;
  PanelList* list = List();
  return list != nullptr ? list->SelectedText() : std::string();
}

void SystemColorPanel::Store(const std::string& name, const PColor& color) {
  Colors* colors = GetColors();
  if (name.empty() || colors == nullptr) return;
  colors->Add(name, color);
  Build();
  // Must follow Build, since a new name has no row before it and Build itself reselects the
  // earlier choice.
  Select(name);
  GetHypertext()->Changed(nullptr, kColorsChanged);
}

void SystemColorPanel::Apply() {
  const std::string name = TargetName();
  if (name.empty() || GetColors() == nullptr) return;
  Store(name, PColor(GetEditText(kValue)));
}

void SystemColorPanel::Pick() {
  const std::string name = TargetName();
  if (name.empty() || GetColors() == nullptr) return;
  Store(name, PColor(GetEditText(kValue)).Pick());
}

void SystemColorPanel::Delete() {
  PanelList* list = List();
  Colors* colors = GetColors();
  if (list == nullptr || colors == nullptr) return;
  const std::string name = list->SelectedText();
  // Nothing is rebuilt or announced unless the table reports that the name was deleted.
  if (name.empty() || !colors->Delete(name)) return;
  Build();
  GetHypertext()->Changed(nullptr, kColorsChanged);
}

void SystemColorPanel::SaveColors() { ColorScheme::Save(GetHypertext()); }

void SystemColorPanel::LoadColors() {
  Hypertext* document = GetHypertext();
  if (document == nullptr || document->GetColors() == nullptr) return;
  const std::vector<std::filesystem::path> chosen = Dialogs::Current().ChooseFiles("Load a colour scheme:", false);
  // An empty choice or a failed load ends here, without a rebuild or a notice.
  if (chosen.empty() || !ColorScheme::Load(chosen.front(), document)) return;
  Build();
  document->Changed(nullptr, kColorsChanged);
}
