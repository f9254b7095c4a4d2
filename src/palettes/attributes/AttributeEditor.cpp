/*
 * Runs a modal dialog over one attribute definition and turns the confirmed fields into a single
 * action posted to the document. Edit drives it: Fill loads an existing attribute, UpdateSelf
 * keeps the controls in step with the name and type, NameIsFree can hold the dialog open, and
 * Finish posts the action. Until Finish runs, what the user typed lives only in the dialog's
 * fields.
 */
#include "palettes/attributes/AttributeEditor.h"

#include <memory>

#include "actions/edits/attributes/CreateAttributeAction.h"
#include "actions/edits/attributes/EditAttributeAction.h"
#include "foundation/core/Failure.h"
#include "foundation/seams/Warn.h"
#include "framework/commanders/LCommander.h"
#include "framework/controls/LCheckBox.h"
#include "framework/controls/LEditText.h"
#include "framework/controls/LPopupButton.h"
#include "framework/controls/LPushButton.h"
#include "framework/controls/LStaticText.h"
#include "framework/panes/PaneResources.h"
#include "framework/windows/LDialogBox.h"
#include "framework/windows/PDialog.h"
#include "model/attributes/Attribute.h"
#include "model/attributes/Props.h"
#include "model/document/Hypertext.h"
#include "palettes/attributes/AttributeTypes.h"

namespace {

SPaneInfo At(PaneIDT id, const SRect& frame, LView* super) {
  return {.paneID = id, .frame = frame, .bindings = {}, .superView = super};
}

void BuildEditor(LView& window, LCommander* commander) {
  using E = AttributeEditor;
  // The labels share pane number 0, as no code here looks them up; the controls that are read or
  // switched carry the class's numbers.
  new LStaticText(At(0, SRect(12, 16, 92, 36), &window), "Name:");
  new LEditText(At(E::kName, SRect(96, 12, 328, 36), &window), commander, msg_AttributeNameChanged);
  new LStaticText(At(0, SRect(12, 50, 92, 70), &window), "Type:");
  new LPopupButton(At(E::kType, SRect(96, 46, 220, 70), &window), msg_AttributeTypeChanged, AttributeTypes::Names());
  new LCheckBox(At(E::kSequential, SRect(228, 48, 328, 68), &window), msg_Nothing, 0, "Sequential");
  new LStaticText(At(0, SRect(12, 84, 92, 104), &window), "Default:");
  new LEditText(At(E::kDefault, SRect(96, 80, 328, 104), &window), commander, msg_Nothing);
  new LPushButton(At(E::kCancel, SRect(148, 120, 236, 146), &window), msg_Cancel, "Cancel");
  new LPushButton(At(E::kOK, SRect(244, 120, 328, 146), &window), msg_OK, "OK");
}

}  // namespace

void AttributeEditor::Register() {
  WindowResource resource;
  resource.classID = LDialogBox::class_ID;
  resource.window.title = "Attribute";
  // The window is 340 by 158, which leaves 12 pixels to the right of the fields, ending at 328,
  // and 12 below the buttons, ending at 146.
  resource.window.bounds = SRect(200, 160, 540, 318);
  resource.window.layer = SWindowInfo::Layer::kModal;
  resource.window.defaultButton = kOK;
  resource.window.cancelButton = kCancel;
  resource.build = BuildEditor;
  // Only these panes need to wake the dialog loop. The default value and the sequential box send
  // msg_Nothing and are read when the user confirms.
  resource.broadcasters = {kName, kType, kOK, kCancel};
  WindowResource::Register(kDialog, resource);
}

// Default-only mode is dropped when there is no attribute, because Finish then reads name, type
// and sequence from attribute_ without checking it for null.
AttributeEditor::AttributeEditor(Hypertext* document, Attribute* attribute, bool defaultOnly)
    : attribute_(attribute), document_(document), defaultOnly_(defaultOnly && attribute != nullptr) {}

void AttributeEditor::Edit(LCommander* commander) {
  // The target is noted before the dialog exists, so that after a confirmed edit typing can go
  // back to where it was.
  LCommander* target = LCommander::GetTarget();
  PDialog dialog(kDialog, commander);
  Fill(dialog);
  for (const PaneIDT id : {kName, kType, kSequential}) dialog.Enable(id, !defaultOnly_);
  dialog.LatentSub(kName);
  // Called once before showing, so that the sequential box and OK already match the filled or
  // empty fields.
  UpdateSelf(dialog);
  dialog.Show();
  while (true) {
    switch (dialog.DoDialog()) {
      case msg_AttributeNameChanged:
      case msg_AttributeTypeChanged:
        UpdateSelf(dialog);
        break;
      case msg_OK:
        // This break leaves only the switch; the loop goes round again with the user's entries
        // still in the fields.
        if (!NameIsFree(dialog)) break;
        Finish(dialog);
        if (target != nullptr) LCommander::SwitchTarget(target);
        return;
      case msg_Cancel:
        return;
      default:
        break;
    }
  }
}

void AttributeEditor::Fill(PDialog& dialog) {
  // For a new attribute the controls keep the state they were built with.
  if (attribute_ == nullptr) return;
  dialog.SetEditText(kName, attribute_->Name());
  dialog.SetEditText(kDefault, attribute_->GetDefaultValueAsXML(document_));
  // Pop-up items count from 1 and type codes from 0: a number attribute, code 2, selects item 3.
  dialog.SelectPopupButtonChoice(kType, AttributeTypes::ItemOf(attribute_->GetType()));
  dialog.SetCheckbox(kSequential, attribute_->IsSequential());
}

void AttributeEditor::UpdateSelf(PDialog& dialog) {
  dialog.ShowPane(kSequential, dialog.GetCurrentMenuItem(kType) == AttributeTypes::ItemOf(AttributeTypes::kNumber));
  dialog.Enable(kOK, Attribute::IsValidAttributeName(dialog.GetEditText(kName)));
}

// Renaming onto another attribute would lose its values on every note that
// has both.
bool AttributeEditor::NameIsFree(PDialog& dialog) {
  // In default-only mode the name cannot change, so there is nothing to check. Without a document
  // there is nothing to check against, and Finish raises the failure instead.
  if (defaultOnly_ || document_ == nullptr) return true;
  // An empty string means the name may be used; any other text is the reason shown to the user.
  const std::string refusal = document_->Attributes()->RenameRefusal(attribute_, dialog.GetEditText(kName));
  warn(refusal);
  return refusal.empty();
}

void AttributeEditor::Finish(PDialog& dialog) {
  const std::string defaultValue = dialog.GetEditText(kDefault);
  std::string name;
  int type = 0;
  bool sequential = false;
  // In this mode the definition is taken from the attribute rather than from the disabled
  // controls, so only the default value can differ.
  if (defaultOnly_) {
    name = attribute_->Name();
    type = attribute_->GetType();
    sequential = attribute_->IsSequential();
  } else {
    name = dialog.GetEditText(kName);
    type = AttributeTypes::TypeOf(dialog.GetCurrentMenuItem(kType));
    // The box is merely hidden when the type changes and may still be ticked. Ticked under
    // "number" and then switched to "date" (item 6, code 5), it yields false.
    sequential = dialog.GetCheckbox(kSequential) && type == AttributeTypes::kNumber;
  }
  ThrowIfNil(document_, "the attribute editor's document");
  if (attribute_ != nullptr) {
    document_->PostAction(
        std::make_unique<EditAttributeAction>(document_, attribute_, name, type, sequential, defaultValue));
  } else {
    document_->PostAction(std::make_unique<CreateAttributeAction>(document_, name, type, sequential, defaultValue));
  }
}
