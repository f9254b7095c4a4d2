/*
 * Carries a note's settings from the document's defaults or from an existing note, through the
 * note dialog, into a target note. A constructor loads the fields, Ask shows them for editing, and
 * Set writes them out. While the dialog runs, a prototype or key-attribute choice changes the
 * fields at once; the other controls are collected by Read once the form validates. Set works from
 * the fields alone and needs no dialog.
 */
#include "actions/creation/NodeSpec.h"

#include "actions/creation/FormWindows.h"
#include "actions/menus/ColorMenus.h"
#include "actions/menus/KeyAttributesMenu.h"
#include "foundation/changes/ChangeKinds.h"
#include "foundation/core/Failure.h"
#include "foundation/text/SetList.h"
#include "framework/commanders/LCommander.h"
#include "framework/controls/LBevelButton.h"
#include "framework/windows/PDialog.h"
#include "model/document/Hypertext.h"
#include "model/notes/Node.h"

using namespace form_panes;

namespace {
constexpr const char* kDefaultKeys = "*default";
// Menu positions, counted from 1. ChooseKeyAttribute takes every other item with a text as an
// attribute name, so these two must agree with the order in which KeyAttributesMenu builds its
// items.
constexpr int kNoKeysItem = 1;
constexpr int kDefaultKeysItem = 2;
}  // namespace

// With no document the fields keep their initial values. Colour and key attributes are not looked
// up here at all, so a new note starts with "normal" and "*default" from the class definition.
NodeSpec::NodeSpec(Hypertext* document) {
  if (document == nullptr) return;
  name = document->GetDefaultValueOf("Name");
  onAdd = document->GetDefaultValueOf("OnAdd");
  displayExpression = document->GetDefaultValueOf("DisplayExpression");
  rule = document->GetDefaultValueOf("Rule");
  sort = document->GetDefaultValueOf("Sort");
  sortTransform = document->GetDefaultValueOf("SortTransform");
  sortAlsoTransform = document->GetDefaultValueOf("SortAlsoTransform");
  sortBackward = ToBoolean(document->GetDefaultValueOf("SortBackward"));
  sortAlso = document->GetDefaultValueOf("SortAlso");
  sortBackwardAlso = ToBoolean(document->GetDefaultValueOf("SortBackwardAlso"));
  isPrototype = ToBoolean(document->GetDefaultValueOf("IsPrototype"));
}

NodeSpec::NodeSpec(Node* edited) : note(ThrowIfNil(edited, "a note form needs a note")) {
  name = note->Name();
  onAdd = note->GetString("OnAdd");
  displayExpression = note->GetString("DisplayExpression");
  rule = note->GetString("Rule");
  color = note->UsesDefault("Color") ? "normal" : note->GetString("Color");
  LoadSorting(note);
  // A note without a list of its own keeps "*default" here, which later makes Set remove the
  // attribute instead of writing an inherited list into the note.
  if (note->HasImmediate("KeyAttributes")) keyAttributes = note->GetString("KeyAttributes");
  separator = note->GetBoolean("Separator");
  isTemplate = note->IsTemplate();
  prototype = note->GetOriginal()->GetPrototype();
  isPrototype = note->CanBePrototype();
}

bool NodeSpec::Ask(Hypertext* document) {
  PDialog dialog(FormWindows::kNoteDialog, LCommander::GetTarget());
  dialog.SetDescriptor(note != nullptr ? "Rename" : "Create note");
  Fill(dialog, document);
  const auto colour = ShowColor(dialog, document, kColorPanes, color, false, false);
  const auto heard = [&](MessageT message) {
    if (message == kPrototype) {
      DoChoosePrototype(dialog, PrototypeAt(dialog.GetCurrentMenuItem(kPrototype)));
    } else if (message == kKeyAttributes) {
      ChooseKeyAttribute(dialog, document);
    }
  };
  // Validation comes before Read, so a refused form leaves the fields that Read fills as they were
  // and the text stays in the controls.
  return RunDialog(dialog, document, heard, [&] {
    if (!Validate(dialog, document)) return false;
    Read(dialog);
    return true;
  });
}

void NodeSpec::Fill(PDialog& dialog, Hypertext* document) {
  dialog.SetEditText(kName, name);
  dialog.SetEditText(kOnAdd, onAdd);
  dialog.SetEditText(kDisplayExpression, displayExpression);
  dialog.SetEditText(kRule, rule);
  dialog.SetCheckbox(kIsPrototype, isPrototype);
  dialog.SetCheckbox(kIsTemplate, isTemplate);
  dialog.SetCheckbox(kSeparator, separator);
  // The box can be used only if AllowSeparators(true) was called before Ask, since allowSeparator
  // starts out false.
  dialog.Enable(kSeparator, allowSeparator);
  FillPrototypePopup(dialog, document, note);
  if (auto* button = dialog.Get<LBevelButton>(kKeyAttributes)) {
    KeyAttributesMenu(button).Build(document, keyAttributes);
  }
  FillSorting(dialog, document);
  dialog.LatentSub(kName);
  dialog.SelectAll(kName);
}

// Edits the list as the user picks, then rebuilds the menu so that it shows the new state. From
// "*default", picking Width drops the marker and leaves "Width"; picking Height next adds it to
// the list, and picking Width again takes Width out.
void NodeSpec::ChooseKeyAttribute(PDialog& dialog, Hypertext* document) {
  auto* button = dialog.Get<LBevelButton>(kKeyAttributes);
  if (button == nullptr) return;
  const int item = button->GetCurrentMenuItem();
  if (item == kNoKeysItem) {
    keyAttributes.clear();
  } else if (item == kDefaultKeysItem) {
    keyAttributes = kDefaultKeys;
  } else if (const std::string chosen = button->GetMenuItemText(item); !chosen.empty()) {
    SetList keys(keyAttributes, ';');
    keys.Remove(kDefaultKeys, ';');
    keys.Toggle(chosen, ';');
    keyAttributes = keys.ToString(";");
  }
  KeyAttributesMenu(button).Build(document, keyAttributes);
}

bool NodeSpec::Validate(PDialog& dialog, Hypertext* document) const {
  return ValidateFields(dialog, document, {{kOnAdd, false}, {kRule, false}});
}

// Key attributes are not read here because ChooseKeyAttribute has already stored them.
void NodeSpec::Read(PDialog& dialog) {
  name = dialog.GetEditText(kName);
  color = ColorChoice(dialog, kColorPanes, color);
  onAdd = dialog.GetEditText(kOnAdd);
  displayExpression = dialog.GetEditText(kDisplayExpression);
  rule = dialog.GetEditText(kRule);
  ReadSorting(dialog);
  isPrototype = dialog.GetCheckbox(kIsPrototype);
  isTemplate = dialog.GetCheckbox(kIsTemplate);
  separator = dialog.GetCheckbox(kSeparator);
  const int item = dialog.GetCurrentMenuItem(kPrototype);
  // Items 1 and 2 of the pop-up stand for no prototype. From item 3 on the choice is looked up,
  // and if the lookup finds no note the earlier prototype is kept.
  if (item < 3) {
    prototype = nullptr;
  } else if (Node* chosen = PrototypeAt(item)) {
    prototype = chosen;
  }
}

// Runs while the dialog is open. Each adapted setting is passed as both field and pane ID, so the
// spec and the visible control can be brought into line with the chosen prototype.
void NodeSpec::DoChoosePrototype(PDialog& dialog, Node* chosen) {
  prototype = chosen;
  AdaptToPrototype(dialog, chosen, "OnAdd", onAdd, kOnAdd);
  AdaptToPrototype(dialog, chosen, "DisplayExpression", displayExpression, kDisplayExpression);
  AdaptToPrototype(dialog, chosen, "Rule", rule, kRule);
  AdaptSortingToPrototype(dialog, chosen);
  AdaptToPrototype(dialog, chosen, "Separator", separator, kSeparator);
  AdaptToPrototype(dialog, chosen, "IsTemplate", isTemplate, kIsTemplate);
}

void NodeSpec::Set(Node* target) const {
  ThrowIfNot(target != nullptr, "writing a note form into no note");
  target->SetName(name);
  SetIfNotInherited(target, "OnAdd", onAdd);
  SetIfNotInherited(target, "Rule", rule);
  SetIfNotInherited(target, "DisplayExpression", displayExpression);
  SetSorting(target);
  SetIfNotInherited(target, "Separator", separator);
  SetIfNotInherited(target, "IsTemplate", isTemplate);
  // The colour is compared first, so a note that already answers with this colour is not given a
  // value of its own.
  if (target->GetString("Color") != color) target->SetColor(color);
  target->SetBoolean("IsPrototype", isPrototype);
  // "*default" means no list of its own, so the attribute is removed. An empty string is
  // different: it is written as an empty list and the note keeps that as its own value. Any marker
  // left among real names is stripped before writing.
  if (keyAttributes == kDefaultKeys) {
    target->Remove("KeyAttributes");
  } else {
    SetList keys(keyAttributes, ';');
    keys.Remove(kDefaultKeys, ';');
    target->Set("KeyAttributes", keys.ToString(";"));
  }
  if (target->HasChildren()) target->Changed(kChangeStructure);
  SetPrototype(target, prototype);
}
