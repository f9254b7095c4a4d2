/*
 * Carries an adornment's settings between the document and its dialog. A form starts blank or from
 * an existing adornment; Ask fills the dialog, runs it and copies the controls back into the
 * fields once an OK passes validation, and Set writes the fields into an adornment. Choosing a
 * prototype is the exception: it changes fields while the dialog is still open, and Cancel does
 * not undo that. The base class supplies the dialog loop, the sorting, the query builders and the
 * rule for inherited values.
 */
#include "actions/creation/AdornmentSpec.h"

#include "actions/creation/QueryPane.h"
#include "actions/creation/FormWindows.h"
#include "actions/menus/ColorMenus.h"
#include "foundation/changes/StChanges.h"
#include "foundation/core/Failure.h"
#include "framework/commanders/LCommander.h"
#include "framework/windows/PDialog.h"
#include "model/document/Hypertext.h"
#include "model/notes/Node.h"

using namespace form_panes;

std::string AdornmentSpec::lastColor = "blue";

namespace {
// The reverse of AlignmentString. It matches the exact text, and anything else, "Normal" included,
// gives 0.
int AlignmentOf(const std::string& text) {
  if (text == "Left") return -2;
  if (text == "Center") return 1;
  if (text == "Right") return -1;
  return 0;
}
}  // namespace

// Lock and Sticky do not get the document's defaults here because no document is at hand; Ask
// fetches them.
AdornmentSpec::AdornmentSpec() {
  sortTransform = "normal";
  sortAlsoTransform = "normal";
}

AdornmentSpec::AdornmentSpec(Node* adornment)
    : note(ThrowIfNil(adornment, "an adornment form needs an adornment")), editing(true) {
  color = adornment->UsesDefault("Color") ? "normal" : adornment->GetString("Color");
  name = adornment->Name();
  nameColor = adornment->GetString("NameColor");
  onAdd = adornment->GetString("OnAdd");
  rule = adornment->GetString("Rule");
  alignment = adornment->GetNameAlignment();
  locked = adornment->IsLocked();
  sticky = adornment->IsSticky();
  query = adornment->GetString("AgentQuery");
  priority = adornment->GetLong("AgentPriority");
  LoadSorting(adornment);
  caseSensitive = adornment->GetBoolean("AgentCaseSensitive");
  prototype = adornment->GetOriginal()->GetPrototype();
  isPrototype = adornment->CanBePrototype();
}

std::string AdornmentSpec::AlignmentString() const {
  switch (alignment) {
    case -2:
      return "Left";
    case -1:
      return "Right";
    case 1:
      return "Center";
    default:
      return "Normal";
  }
}

bool AdornmentSpec::UsesDefaultValue(const Node* target, const std::string& attribute) const {
  return target != nullptr && target->UsesDefault(attribute);
}

bool AdornmentSpec::Ask(Hypertext* document) {
  PDialog dialog(windowID, LCommander::GetTarget());
  // Only a new adornment takes the document's defaults; when editing, the adornment's own flags
  // must survive. This comes before Fill, which copies both flags into the check boxes.
  if (!editing && document != nullptr && document->Root() != nullptr) {
    locked = document->Root()->GetDefaultAsBoolean("Lock");
    sticky = document->Root()->GetDefaultAsBoolean("Sticky");
  }
  Fill(dialog, document);
  // Both results must stay alive until RunDialog returns, since the colour controls respond to the
  // user only as long as they exist.
  const auto colour = ShowColor(dialog, document, kColorPanes, color, false, true);
  const auto nameColour = ShowColor(dialog, document, kNameColorPanes, nameColor, true, false);
  // Kept across messages: the latest rewrite sets it, and OK tests it so that a refused builder
  // value holds the dialog open.
  QueryPane* refused = nullptr;
  const auto heard = [&](MessageT message) {
    if (message == kPrototype) {
      DoChoosePrototype(dialog, document, PrototypeAt(dialog.GetCurrentMenuItem(kPrototype)));
    } else if (message == kCombination || message == msg_QueryValueChanged) {
      refused = RewriteQuery(dialog);
    }
  };
  return RunDialog(dialog, document, heard, [&] {
    // The fields are read only after both checks pass, so a refused OK does not touch them.
    if (!AcceptBuilders(refused) || !Validate(dialog, document)) return false;
    Read(dialog);
    lastColor = color;
    return true;
  });
}

void AdornmentSpec::Fill(PDialog& dialog, Hypertext* document) {
  dialog.SetEditText(kName, name);
  dialog.SetEditText(kQuery, query);
  dialog.SetEditText(kOnAdd, onAdd);
  dialog.SetEditText(kRule, rule);
  dialog.SetCheckbox(kCaseSensitive, caseSensitive);
  dialog.SetCheckbox(kIsPrototype, isPrototype);
  dialog.SetCheckbox(kLock, locked);
  dialog.SetCheckbox(kSticky, sticky);
  FillPrototypePopup(dialog, document, note);
  SetUpBuilders(dialog, document);
  FillSorting(dialog, document);
  // PriorityItem gives 0 for a priority without an item; the pop-up then stays on the item it was
  // built with.
  if (const int item = PriorityItem(priority)) dialog.SelectPopupButtonChoice(kPriority, item);
  dialog.SelectPopupButtonChoice(kAlignment, AlignmentString());
  dialog.LatentSub(kName);
  dialog.SelectAll(kName);
}

bool AdornmentSpec::Validate(PDialog& dialog, Hypertext* document) const {
  return ValidateFields(dialog, document, {{kQuery, true}, {kOnAdd, false}, {kRule, false}});
}

// The prototype is not read here because DoChoosePrototype has already stored it.
void AdornmentSpec::Read(PDialog& dialog) {
  color = ColorChoice(dialog, kColorPanes, color);
  name = dialog.GetEditText(kName);
  nameColor = ColorChoice(dialog, kNameColorPanes, nameColor);
  locked = dialog.GetCheckbox(kLock);
  sticky = dialog.GetCheckbox(kSticky);
  alignment = AlignmentOf(dialog.GetPopupButtonChoice(kAlignment));
  isPrototype = dialog.GetCheckbox(kIsPrototype);
  onAdd = dialog.GetEditText(kOnAdd);
  rule = dialog.GetEditText(kRule);
  query = dialog.GetEditText(kQuery);
  ReadSorting(dialog);
  caseSensitive = dialog.GetCheckbox(kCaseSensitive);
  priority = PriorityOf(dialog.GetCurrentMenuItem(kPriority));
}

void AdornmentSpec::DoChoosePrototype(PDialog& dialog, Hypertext*, Node* chosen) {
  prototype = chosen;
  dialog.SelectPopupButtonChoice(kColor, std::string("normal"));
  AdaptToPrototype(dialog, chosen, "OnAdd", onAdd, kOnAdd);
  AdaptToPrototype(dialog, chosen, "Rule", rule, kRule);
  // A query the adornment holds itself is not replaced by the prototype's. A new adornment has a
  // null note, for which HasImmediate is false, so its query does follow the prototype.
  if (!HasImmediate(note, "AgentQuery")) AdaptToPrototype(dialog, chosen, "AgentQuery", query, kQuery);
  AdaptSortingToPrototype(dialog, chosen);
}

void AdornmentSpec::Set(Node* adornment) const {
  ThrowIfNot(adornment != nullptr, "writing an adornment form into no adornment");
  // Lives to the end of the method, so the change of prototype falls into the same batch as the
  // attributes.
  StChanges batch(adornment);
  if (adornment->GetString("Color") != color) adornment->SetColor(color);
  adornment->SetName(name);
  // "automatic" is stored as the absence of a value, and so is alignment 0 below, while -2 is
  // stored as "Left".
  if (nameColor != "automatic") {
    adornment->Set("NameColor", nameColor);
  } else {
    adornment->Remove("NameColor");
  }
  adornment->SetBoolean("Lock", locked);
  adornment->SetBoolean("Sticky", sticky);
  if (alignment != 0) {
    adornment->Set("NameAlignment", AlignmentString());
  } else {
    adornment->Remove("NameAlignment");
  }
  // These comparisons use the form's prototype, not the one the adornment has now, so they already
  // allow for what SetPrototype assigns at the end.
  SetIfNotInherited(adornment, "OnAdd", onAdd);
  SetIfNotInherited(adornment, "Rule", rule);
  SetIfNotInherited(adornment, "AgentQuery", query);
  SetIfNotInheritedInt(adornment, "AgentPriority", priority);
  SetSorting(adornment);
  SetIfNotInherited(adornment, "AgentCaseSensitive", caseSensitive);
  SetIfNotInherited(adornment, "IsPrototype", isPrototype);
  SetPrototype(adornment, prototype);
}
