/*
 * Lists the attributes found under the "User" attribute and edits the chosen one. Install fills
 * the list, and ChangedSelection copies the chosen attribute's default, type and sequential flag
 * into the fields. Apply reads those fields back and posts an action to the document, as
 * DeleteAttribute does, while creating and full editing go through AttributeEditor. The panel does
 * not alter an attribute directly.
 */
#include "palettes/attributes/UserAttributePane.h"

#include <memory>

#include "actions/edits/attributes/DeleteAttributeAction.h"
#include "actions/edits/attributes/EditAttributeAction.h"
#include "framework/controls/LPopupButton.h"
#include "model/attributes/Attribute.h"
#include "model/attributes/Props.h"
#include "model/document/Hypertext.h"
#include "palettes/attributes/AttributeEditor.h"
#include "palettes/attributes/AttributeTypes.h"
#include "palettes/attributes/CAttributeList.h"

void UserAttributePane::FinishCreateSelf() {
  for (const PaneIDT id : {kList, kApply, kDelete, kNew}) ListenTo(id);
  // Nothing is chosen yet; ChangedSelection enables both once there is a choice.
  for (const PaneIDT id : {kApply, kDelete}) EnablePane(id, false);
}

CAttributeList* UserAttributePane::List() { return Get<CAttributeList>(kList); }

LView* UserAttributePane::Scroller() { return List(); }

Attribute* UserAttributePane::GetSelectedAttribute(PaneIDT tableID) {
  const auto* list = Get<CAttributeList>(tableID);
  return list != nullptr ? list->ChosenAttribute() : nullptr;
}

std::vector<Attribute*> UserAttributePane::UserAttributes(const Hypertext* document) {
  std::vector<Attribute*> found;
  if (document == nullptr) return found;
  const Attribute* user = document->Attributes()->GetAttribute(kUserCategory);
  if (user == nullptr || !user->IsValid()) return found;
  // Next runs on past the end of the "User" branch, so the descent test is what stops the walk. A
  // hidden attribute is left out, but the walk still goes on to those below it.
  for (Attribute* item = user->Son(); item != nullptr && item->IsDescendedFrom(user); item = item->Next()) {
    if (!item->IsHidden()) found.push_back(item);
  }
  return found;
}

void UserAttributePane::Install(LBroadcaster* palette, Hypertext* document) {
  if (document != nullptr) ForHypertext(document);
  if (palette != nullptr) palette->AddListener(this);
  CAttributeList* list = List();
  if (list == nullptr) return;
  // The list gets the panel's own document, which is the earlier one when Install was passed null.
  list->ForHypertext(GetHypertext());
  list->AcceptDrags(true);
  list->Fill(UserAttributes(GetHypertext()));
  ChangedSelection();
}

void UserAttributePane::ListenToMessage(MessageT message, void* ioParam) {
  switch (message) {
    case kList: return ChangedSelection();
    case kDelete: return DeleteAttribute();
    case kNew: return CreateNewAttribute();
    case kApply: return Apply();
    case msg_EditChosen: return EditChosen();
    default: return AttributeViewPanel::ListenToMessage(message, ioParam);
  }
}

void UserAttributePane::ChangedSelection() {
  const Attribute* chosen = GetSelectedAttribute(kList);
  for (const PaneIDT id : {kApply, kDelete}) EnablePane(id, chosen != nullptr);
  EnablePane(kType, true);
  if (chosen == nullptr) {
    SetEditText(kDefault, std::string());
    EnablePane(kSequential, false);
    return;
  }
  SetEditText(kDefault, chosen->GetDefaultValueAsString());
  SelectPopupButtonChoice(kType, AttributeTypes::ItemOf(chosen->GetType()));
  SetCheckbox(kSequential, chosen->IsSequential());
  // Only a number can be sequential, so the box is greyed for other types.
  EnablePane(kSequential, chosen->GetType() == AttributeTypes::kNumber);
  Redraw(kType);
}

void UserAttributePane::Apply() {
  Attribute* chosen = GetSelectedAttribute(kList);
  Hypertext* document = GetHypertext();
  if (chosen == nullptr || !chosen->IsValid() || document == nullptr) return;
  const int type = AttributeTypes::TypeOf(GetCurrentMenuItem(kType));
  // The type is tested again because the popup may have been changed since the box was set: a
  // ticked box with a type other than number gives false.
  const bool sequential = GetCheckbox(kSequential) && type == AttributeTypes::kNumber;
  // The present name is passed on unchanged, so this route cannot rename; EditChosen opens the
  // editor for that.
  document->PostAction(
      std::make_unique<EditAttributeAction>(document, chosen, chosen->Name(), type, sequential, GetEditText(kDefault)));
}

void UserAttributePane::CreateNewAttribute() {
  AttributeEditor(GetHypertext(), nullptr, false).Edit(this);
}

void UserAttributePane::EditChosen() {
  // The chosen attribute makes the editor change an existing definition, where CreateNewAttribute
  // passes null.
  if (Attribute* chosen = GetSelectedAttribute(kList)) AttributeEditor(GetHypertext(), chosen, false).Edit(this);
}

void UserAttributePane::DeleteAttribute() {
  const Attribute* chosen = GetSelectedAttribute(kList);
  Hypertext* document = GetHypertext();
  if (chosen == nullptr || !chosen->IsValid() || document == nullptr) return;
  // The action is given the attribute's name and the document's root, not the pointer.
  document->PostAction(std::make_unique<DeleteAttributeAction>(document->Root(), chosen->Name()));
}
