/*
 * Lists the document's system attributes and lets the user change the default of the chosen one.
 * Install gathers the visible attributes into the list; each selection then shows the default as
 * XML and decides whether the field and the button are enabled. Apply asks the user first, sets
 * the default on the attribute itself and announces the change.
 */
#include "palettes/attributes/SystemAttributePane.h"

#include "document/Warnings.h"
#include "model/attributes/Attribute.h"
#include "model/attributes/Props.h"
#include "model/document/Hypertext.h"
#include "palettes/attributes/CAttributeList.h"
#include "views/HypertextView.h"

namespace {
constexpr const char* kChange = "Change";
constexpr const char* kReadOnly = "read only";
constexpr const char* kPreference = "preference";
}  // namespace

void SystemAttributePane::FinishCreateSelf() {
  for (const PaneIDT id : {kList, kApply}) ListenTo(id);
  // Nothing is chosen yet, so there is no default to edit; ChangedSelection enables both when a
  // suitable row is chosen.
  for (const PaneIDT id : {kDefault, kApply}) EnablePane(id, false);
}

CAttributeList* SystemAttributePane::List() { return Get<CAttributeList>(kList); }

LView* SystemAttributePane::Scroller() { return List(); }

Attribute* SystemAttributePane::GetSelectedAttribute(PaneIDT tableID) {
  const auto* list = Get<CAttributeList>(tableID);
  return list != nullptr ? list->ChosenAttribute() : nullptr;
}

std::vector<Attribute*> SystemAttributePane::SystemAttributes(const Hypertext* document) {
  std::vector<Attribute*> found;
  if (document == nullptr) return found;
  const Attribute* system = document->Attributes()->GetAttribute(kSystemCategory);
  if (system == nullptr || !system->IsValid()) return found;
  // Next leads on past the category's last item, so the descent test ends the walk there. An item
  // hidden from the editor is skipped without ending it.
  for (Attribute* item = system->Son(); item != nullptr && item->IsDescendedFrom(system); item = item->Next()) {
    if (item->VisibleInEditor()) found.push_back(item);
  }
  return found;
}

void SystemAttributePane::Install(LBroadcaster* palette, Hypertext* document) {
  if (document != nullptr) ForHypertext(document);
  if (palette != nullptr) palette->AddListener(this);
  CAttributeList* list = List();
  if (list == nullptr) return;
  // Filled from the panel's own document, so a null argument refreshes the list from the one
  // already set.
  list->Fill(SystemAttributes(GetHypertext()));
  ChangedSelection();
}

void SystemAttributePane::ListenToMessage(MessageT message, void* ioParam) {
  switch (message) {
    case kApply: return Apply();
    case kList: return ChangedSelection();
    default: return AttributeViewPanel::ListenToMessage(message, ioParam);
  }
}

void SystemAttributePane::ChangedSelection() {
  const Attribute* chosen = GetSelectedAttribute(kList);
  if (chosen == nullptr) {
    SetEditText(kDefault, std::string());
    for (const PaneIDT id : {kDefault, kApply}) EnablePane(id, false);
    return;
  }
  SetEditText(kDefault, chosen->GetDefaultValueAsXML(GetHypertext()));
  const bool editable = chosen->IsEditable() && !chosen->IsPreferenceAttribute();
  for (const PaneIDT id : {kDefault, kApply}) EnablePane(id, editable);
  // Being read only is tested first: an attribute that is both read only and a preference is
  // titled "read only".
  SetTitle(kApply, !chosen->IsEditable() ? kReadOnly : chosen->IsPreferenceAttribute() ? kPreference : kChange);
}

void SystemAttributePane::Apply() {
  Attribute* chosen = GetSelectedAttribute(kList);
  Hypertext* document = GetHypertext();
  if (chosen == nullptr || chosen->IsPreferenceAttribute() || document == nullptr) return;
  // Asked before anything changes, so a refusal leaves the default as it was and sends no notice.
  if (!Warnings::AskToSetDefault(document)) return;
  chosen->SetDefault(GetEditText(kDefault));
  document->Changed(nullptr, kDefaultChanged);
}

void SystemAttributePane::DoTypeahead() {
  // The typed characters are kept by the outermost view, so the climb goes on until a view has no
  // parent.
  LView* top = this;
  while (top->GetSuperView() != nullptr) top = top->GetSuperView();
  const auto* palette = dynamic_cast<const HypertextView*>(top);
  CAttributeList* list = List();
  if (palette == nullptr || list == nullptr) return;
  const std::string typed = palette->TypeaheadString();
  // An empty string is a prefix of every name and would select the first attribute.
  if (typed.empty()) return;
  for (std::uint32_t row = 1; row <= list->CountRows(); ++row) {
    const Attribute* attribute = list->GetAttribute({row, 1});
    // The first name beginning with the typed text wins, and case counts: "Wi" finds "Width" but
    // not "width". A name shorter than the typed text cannot match.
    if (attribute == nullptr || attribute->Name().compare(0, typed.size(), typed) != 0) continue;
    list->Select(attribute);
    return;
  }
}
