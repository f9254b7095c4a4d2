/*
 * Edits the document's link types through a list of names and a group of fields. A selection
 * message from the list fills the fields; the two buttons store or remove a type, refill the list
 * and then announce kLinksChanged. The table of types is fetched from the document for each action
 * and never kept.
 */
#include "palettes/attributes/LinkPanel.h"

#include <vector>

#include "framework/commanders/StDontBroadcast.h"
#include "foundation/drawing/PColor.h"
#include "model/document/Hypertext.h"
#include "model/links/LinkStyle.h"
#include "model/links/LinkType.h"
#include "model/links/LinkTypes.h"
#include "palettes/attributes/PanelList.h"

// Read in both directions: ChangedSelection turns bits into ticks and Apply turns ticks into bits,
// so a style added here is both shown and stored. Bits holding kDotted and kLinear tick the
// kDotted and kStraight boxes.
const LinkPanel::StyleBox LinkPanel::kStyleBoxes[4] = {{kBold, LinkStyle::kBold},
                                                       {kDotted, LinkStyle::kDotted},
                                                       {kDashed, LinkStyle::kDashed},
                                                       {kStraight, LinkStyle::kLinear}};

bool LinkPanel::IsProtected(const std::string& name) { return name == "prototype" || name == "*untitled"; }

void LinkPanel::FinishCreateSelf() {
  if (List() == nullptr) return;
  for (const PaneIDT id : {kList, kApply, kDelete}) ListenTo(id);
}

PanelList* LinkPanel::List() { return Get<PanelList>(kList); }

LView* LinkPanel::Scroller() { return List(); }

LinkTypes* LinkPanel::GetLinkTypes() {
  Hypertext* document = GetHypertext();
  return document != nullptr ? document->GetLinkTypes() : nullptr;
}

void LinkPanel::Install(LBroadcaster* palette, Hypertext* document) {
  // The document is set before Build reads its types; a null one leaves the panel with the
  // document it had.
  if (document != nullptr) ForHypertext(document);
  if (palette != nullptr) palette->AddListener(this);
  if (List() == nullptr) return;
  ListenTo(kList);
  Build();
}

void LinkPanel::ListenToMessage(MessageT message, void* ioParam) {
  switch (message) {
    case kDelete: return Delete();
    case kApply: return Apply();
    case kList: return ChangedSelection();
    default: return AttributeViewPanel::ListenToMessage(message, ioParam);
  }
}

void LinkPanel::Build() {
  PanelList* list = List();
  if (list == nullptr) return;
  // The chosen name is read before the rows are replaced. The list stays silent until the method
  // returns, so choosing the name again does not run ChangedSelection and overwrite the fields.
  const std::string chosen = list->SelectedText();
  const StDontBroadcast quiet(list);
  std::vector<std::string> names;
  if (const LinkTypes* types = GetLinkTypes()) {
    for (const auto& [name, type] : *types) names.push_back(name);
  }
  list->SetTexts(names);
  list->SelectText(chosen);
}

void LinkPanel::ChangedSelection() {
  PanelList* list = List();
  LinkTypes* types = GetLinkTypes();
  if (list == nullptr || types == nullptr) return;
  const std::string name = list->SelectedText();
  // A name the table no longer holds leaves the fields as they were.
  if (name.empty() || !types->Has(name)) return;
  const LinkType type = types->Get(name, false);
  SetEditText(kName, name);
  SetEditText(kColor, type.ColorString());
  SetCheckbox(kVisible, type.Visible());
  SetCheckbox(kShowLabel, type.ShowLabel());
  for (const StyleBox& style : kStyleBoxes) SetCheckbox(style.box, (type.Style().Bits() & style.bit) != 0);
  EnablePane(kDelete, !type.Required());
}

void LinkPanel::Apply() {
  // The name comes from the field, not from the selected row, so applying under a changed name
  // stores a second type and leaves the first in place.
  const std::string name = GetEditText(kName);
  LinkTypes* types = GetLinkTypes();
  if (name.empty() || types == nullptr) return;
  const std::string colorText = GetEditText(kColor);
  LinkStyle style;
  for (const StyleBox& box : kStyleBoxes) style.Set(GetCheckbox(box.box), box.bit);
  // No field here shows the label, so an existing type's label is carried over.
  const std::string label = types->Has(name) ? types->Get(name, false).Label() : name;
  types->Add(name, label, PColor(colorText), colorText, GetCheckbox(kVisible), GetCheckbox(kShowLabel), style);
  Build();
  // The document cannot be null here, since the types were obtained through it.
  GetHypertext()->Changed(nullptr, kLinksChanged);
}

void LinkPanel::Delete() {
  PanelList* list = List();
  LinkTypes* types = GetLinkTypes();
  if (list == nullptr || types == nullptr) return;
  const std::string name = list->SelectedText();
  if (name.empty() || IsProtected(name) || !types->Has(name)) return;
  types->Delete(name);
  Build();
  GetHypertext()->Changed(nullptr, kLinksChanged);
}
