/*
 * Moves an agent's settings from the document or an existing agent into a dialog, and from there
 * into an agent. Ask copies the controls back into the fields only after a valid OK, but a chosen
 * prototype changes the fields at once, even if the dialog is then cancelled. Set works from the
 * fields alone, so it can also be used on a form whose dialog was never shown.
 */
#include "actions/creation/AgentSpec.h"

#include <QApplication>
#include <cmath>

#include "actions/creation/QueryPane.h"
#include "actions/creation/FormWindows.h"
#include "actions/menus/ColorMenus.h"
#include "foundation/core/Failure.h"
#include "framework/commanders/LCommander.h"
#include "framework/windows/PDialog.h"
#include "model/document/Hypertext.h"
#include "model/notes/Node.h"

using namespace form_panes;

// Without a document the form keeps the values its members are declared with. Name, colour,
// priority and prototype keep those in either case.
AgentSpec::AgentSpec(Hypertext* document) {
  if (document == nullptr) return;
  query = document->GetDefaultValueOf("AgentQuery");
  action = document->GetDefaultValueOf("AgentAction");
  sort = document->GetDefaultValueOf("Sort");
  sortTransform = document->GetDefaultValueOf("SortTransform");
  sortAlsoTransform = document->GetDefaultValueOf("SortAlsoTransform");
  rule = document->GetDefaultValueOf("Rule");
  sortBackward = document->GetDefaultBooleanValueOf("SortBackward");
  sortAlso = document->GetDefaultValueOf("SortAlso");
  sortBackwardAlso = document->GetDefaultBooleanValueOf("SortBackwardAlso");
  caseSensitive = document->GetDefaultBooleanValueOf("AgentCaseSensitive");
  displayExpression = document->GetDefaultValueOf("DisplayExpression");
}

// A null agent throws in the initializer list, before the body reads from it.
AgentSpec::AgentSpec(Node* agent) : note(ThrowIfNil(agent, "an agent form needs an agent")) {
  name = agent->Name();
  query = agent->GetString("AgentQuery");
  action = agent->GetString("AgentAction");
  LoadSorting(agent);
  color = agent->UsesDefault("Color") ? "normal" : agent->GetString("Color");
  rule = agent->GetString("Rule");
  caseSensitive = agent->GetBoolean("AgentCaseSensitive");
  // The fraction is dropped towards zero, so 4.7 becomes 4 and -1.5 becomes -1.
  priority = long(std::trunc(agent->GetDouble("AgentPriority")));
  displayExpression = agent->GetString("DisplayExpression");
  // The prototype is asked of the agent's original, while the values above come from the agent
  // passed in.
  prototype = agent->GetOriginal()->GetPrototype();
  isPrototype = agent->CanBePrototype();
}

bool AgentSpec::Ask(Hypertext* document) {
  PDialog dialog(WindowID, LCommander::GetTarget());
  Fill(dialog, document);
  // The result must outlive RunDialog, because the colour controls answer the user only while it
  // exists.
  const auto colour = ShowColor(dialog, document, kColorPanes, color, false, false);
  QueryPane* refused = nullptr;
  const auto heard = [&](MessageT message) {
    // The beep is all that happens when a priority is picked; the choice itself is taken by Read
    // at OK.
    if (message == kPriority) {
      QApplication::beep();
    } else if (message == kPrototype) {
      DoChoosePrototype(dialog, PrototypeAt(dialog.GetCurrentMenuItem(kPrototype)));
    } else if (message == kCombination || message == msg_QueryValueChanged ||
               message == msg_QueryConditionChanged) {
      // Each rewrite replaces the earlier result, so a builder corrected before OK no longer
      // blocks it.
      refused = RewriteQuery(dialog);
    }
  };
  return RunDialog(dialog, document, heard, [&] {
    if (!AcceptBuilders(refused) || !Validate(dialog, document)) return false;
    Read(dialog);
    return true;
  });
}

void AgentSpec::Fill(PDialog& dialog, Hypertext* document) {
  dialog.SetEditText(kName, name);
  dialog.SetEditText(kQuery, query);
  dialog.SetEditText(kAction, action);
  dialog.SetEditText(kDisplayExpression, displayExpression);
  dialog.SetEditText(kRule, rule);
  dialog.SetCheckbox(kIsPrototype, isPrototype);
  // The check box says the opposite of the field: a case-sensitive agent shows it unchecked. Read
  // and DoChoosePrototype turn the value round in the same way.
  dialog.SetCheckbox(kIgnoreCase, !caseSensitive);
  FillPrototypePopup(dialog, document, note);
  SetUpBuilders(dialog, document);
  FillSorting(dialog, document);
  if (const int item = PriorityItem(priority)) dialog.SelectPopupButtonChoice(kPriority, item);
  dialog.LatentSub(kName);
  dialog.SelectAll(kName);
}

bool AgentSpec::Validate(PDialog& dialog, Hypertext* document) const {
  // The order decides which field is selected when several fail: a bad action is reported before a
  // bad query.
  return ValidateFields(dialog, document, {{kAction, false}, {kRule, false}, {kQuery, true}});
}

void AgentSpec::Read(PDialog& dialog) {
  name = dialog.GetEditText(kName);
  query = dialog.GetEditText(kQuery);
  action = dialog.GetEditText(kAction);
  displayExpression = dialog.GetEditText(kDisplayExpression);
  ReadSorting(dialog);
  color = ColorChoice(dialog, kColorPanes, color);
  caseSensitive = !dialog.GetCheckbox(kIgnoreCase);
  rule = dialog.GetEditText(kRule);
  isPrototype = dialog.GetCheckbox(kIsPrototype);
  priority = PriorityOf(dialog.GetCurrentMenuItem(kPriority));
}

// Choosing "none" clears the prototype but leaves the other fields with the values they have,
// including those an earlier prototype brought in.
void AgentSpec::DoChoosePrototype(PDialog& dialog, Node* chosen) {
  prototype = chosen;
  AdaptToPrototype(dialog, chosen, "AgentAction", action, kAction);
  AdaptToPrototype(dialog, chosen, "DisplayExpression", displayExpression, kDisplayExpression);
  AdaptToPrototype(dialog, chosen, "Rule", rule, kRule);
  AdaptToPrototype(dialog, chosen, "AgentQuery", query, kQuery);
  AdaptSortingToPrototype(dialog, chosen);
  // Two booleans that differ are made equal by flipping one, so this takes over the prototype's
  // value.
  if (chosen != nullptr && chosen->GetBoolean("AgentCaseSensitive") != caseSensitive) {
    caseSensitive = !caseSensitive;
    dialog.SetCheckbox(kIgnoreCase, !caseSensitive);
  }
}

void AgentSpec::Set(Node* agent) const {
  ThrowIfNot(agent != nullptr, "writing an agent form into no agent");
  agent->SetName(name);
  // What counts as inherited is judged by the form's prototype, which is why these values can be
  // written before SetPrototype runs.
  SetIfNotInherited(agent, "AgentQuery", query);
  SetIfNotInherited(agent, "AgentAction", action);
  SetSorting(agent);
  SetIfNotInherited(agent, "AgentCaseSensitive", caseSensitive);
  SetIfNotInherited(agent, "Rule", rule);
  SetIfNotInheritedInt(agent, "AgentPriority", priority);
  SetIfNotInherited(agent, "DisplayExpression", displayExpression);
  if (agent->GetString("Color") != color) agent->SetColor(color);
  // Written even where the agent would inherit the same value, unlike the attributes above.
  agent->SetBoolean("IsPrototype", isPrototype);
  SetPrototype(agent, prototype);
  // Comes last, so that the query, priority and prototype are all in place when the agent is told.
  agent->ChangedQuery();
}
