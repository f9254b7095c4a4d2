/*
 * Holds what the creation and editing dialogs share: running the dialog, filling and reading its
 * controls, checking its fields and writing the result into a note. Values move from a note or
 * prototype into the spec's fields, from there to the controls and back, and lastly into the note,
 * where a value equal to the inherited one is not stored anew. What counts as inherited depends on
 * the spec's prototype field, so that must be settled before values are written. The prototype
 * pop-up and prototypeList must be filled together, because items are looked up by position.
 */
#include "actions/creation/AbstractSpec.h"

#include <cmath>
#include <cstdlib>
#include <exception>
#include <iterator>
#include <memory>

#include "actions/menus/ColorMenus.h"
#include "actions/menus/PrototypeMenu.h"
#include "actions/creation/QueryPane.h"
#include "framework/controls/LPopupButton.h"
#include "framework/menus/LMenuController.h"
#include "framework/menus/SMacControlMenu.h"
#include "framework/windows/PDialog.h"
#include "foundation/seams/Warn.h"
#include "model/agents/Action.h"
#include "model/attributes/Props.h"
#include "model/document/Hypertext.h"
#include "model/notes/Node.h"
#include "model/seams/DocumentPrefs.h"
#include "model/values/AAValue.h"
#include "actions/creation/FormWindows.h"

namespace {
// The item of a prototype pop-up that stands for the first prototype.
constexpr int kFirstPrototypeItem = 3;

// What the priority pop-up's items stand for.
constexpr long kPriorities[] = {0, 1, 4, 10, -1};

// The text a number reads as, when it is one.
bool ReadsAsNumber(const std::string& text, double& number) {
  // strtod reports no error for empty text, so that is refused first. The whole text must be used
  // up: "5.0" passes, while "5x" and "5 " fail, as do infinity and NaN.
  if (text.empty()) return false;
  char* end = nullptr;
  number = std::strtod(text.c_str(), &end);
  return end != nullptr && *end == '\0' && std::isfinite(number);
}
}  // namespace

std::string AbstractSpec::InheritedText(Node* note, const std::string& attribute) const {
  // The prototype chosen in the spec decides, not the one the note has at present. Only without
  // one does the document's default count, and without a document the empty text.
  if (prototype != nullptr) return prototype->GetString(attribute);
  Hypertext* document = note->GetHypertext();
  return document != nullptr ? document->GetDefaultValueOf(attribute) : std::string();
}

bool AbstractSpec::InheritedBoolean(Node* note, const std::string& attribute) const {
  if (prototype != nullptr) return prototype->GetBoolean(attribute);
  return note->GetDefaultAsBoolean(attribute);
}

// A default that is no number inherits 0.
long AbstractSpec::InheritedLong(Node* note, const std::string& attribute) const {
  if (prototype != nullptr) return prototype->GetLong(attribute);
  Hypertext* document = note->GetHypertext();
  if (document == nullptr) return 0;
  // Reads the leading whole number only: "7.9" gives 7 and "12abc" gives 12.
  return std::strtol(document->GetDefaultValueOf(attribute).c_str(), nullptr, 10);
}

void AbstractSpec::SetIfNotInherited(Node* note, const std::string& attribute,
                                     const std::string& value) const {
  // If the inherited text is "red", writing "blue" stores "blue" on the note. Writing "red" over a
  // note that reads "blue" removes the note's value so that inheritance takes over again. If the
  // note already reads "red", nothing is touched, so later changes of the prototype can still
  // reach a note without a value of its own.
  if (value != InheritedText(note, attribute)) {
    note->Set(attribute, value);
  } else if (note->GetString(attribute) != value) {
    note->Remove(attribute);
  }
}

void AbstractSpec::SetIfNotInherited(Node* note, const std::string& attribute, bool value) const {
  const bool inherited = InheritedBoolean(note, attribute);
  if (value != inherited) {
    note->SetBoolean(attribute, value);
  } else if (note->GetBoolean(attribute) != inherited) {
    // Removing rather than storing the inherited value keeps the note following its prototype.
    note->Remove(attribute);
  }
}

void AbstractSpec::SetIfNotInheritedInt(Node* note, const std::string& attribute,
                                        long value) const {
  const long inherited = InheritedLong(note, attribute);
  if (value != inherited) {
    note->SetLong(attribute, value);
    return;
  }
  // The note's text is compared as a number, so with 5 inherited a note reading "5.0" is left
  // alone. A note reading "6", "5.5", "5x" or nothing has its value removed; GetLong could hide
  // such a difference by rounding or by giving 0.
  double present = 0;
  if (!ReadsAsNumber(note->GetString(attribute), present) || present != double(inherited)) {
    note->Remove(attribute);
  }
}

bool AbstractSpec::ToBoolean(const std::string& text) const {
  // Only these three texts are false; "0" and "FALSE" count as true.
  return !(text.empty() || text == "false" || text == "False");
}

bool AbstractSpec::HasImmediate(const Node* note, const std::string& attribute) const {
  return note != nullptr && note->HasImmediate(attribute);
}

// Text that does not compile may throw; it is as invalid as text that compiles
// to nothing usable.
bool AbstractSpec::ValidateAction(Hypertext* document, const std::string& text) const {
  // An empty field means no action and is accepted without compiling.
  if (text.empty()) return true;
  try {
    const std::unique_ptr<Action> action = Action::Create(document, text);
    return action != nullptr && action->IsValid();
  } catch (const std::exception&) {
    return false;
  }
}

bool AbstractSpec::ValidateQuery(Hypertext*, const std::string& text) const {
  if (text.empty()) return true;
  try {
    const std::unique_ptr<AAValue> query = Action::Parse(text, true);
    return query != nullptr && query->IsValid();
  } catch (const std::exception&) {
    return false;
  }
}

NodeVector AbstractSpec::BuildPrototypeMenu(Hypertext* document, Node* currentPrototype,
                                            Node* note, LMenuController& menu) {
  return PrototypeMenu::BuildPopup(document, currentPrototype, note, menu);
}

void AbstractSpec::SetPrototype(Node* note, Node* prototype) {
  if (note != nullptr) note->SetPrototype(prototype, true);
}

void AbstractSpec::AdaptToPrototype(PDialog& dialog, Node* chosen, const std::string& attribute,
                                    std::string& field, PaneIDT control) const {
  if (chosen == nullptr) return;
  const std::string value = chosen->GetString(attribute);
  // An equal value returns early, so the control is not rewritten. Otherwise the field and the
  // control change together, which keeps them showing the same value after another prototype is
  // chosen.
  if (value == field) return;
  field = value;
  dialog.SetEditText(control, field);
}

void AbstractSpec::AdaptToPrototype(PDialog& dialog, Node* chosen, const std::string& attribute,
                                    bool& field, PaneIDT control) const {
  if (chosen == nullptr) return;
  const bool value = chosen->GetBoolean(attribute);
  if (value == field) return;
  field = value;
  dialog.SetCheckbox(control, field);
}

void AbstractSpec::AdaptPopupToPrototype(PDialog& dialog, Node* chosen,
                                         const std::string& attribute, std::string& field,
                                         PaneIDT control) const {
  if (chosen == nullptr) return;
  const std::string value = chosen->GetString(attribute);
  if (value == field) return;
  field = value;
  dialog.SelectPopupButtonChoice(control, field);
}

bool AbstractSpec::RunDialog(PDialog& dialog, Hypertext* document,
                             const std::function<void(MessageT)>& heard,
                             const std::function<bool()>& accepted) {
  PlaceDialog(dialog, document);
  dialog.Show();
  for (;;) {
    const MessageT message = dialog.DoDialog();
    if (message == msg_OK) {
      // A refused OK goes back to waiting with the dialog still open, so accepted must tell the
      // user what is wrong. Messages other than OK and Cancel go to heard and the loop goes on.
      if (!accepted()) continue;
      RecordPlace(dialog, document);
      return true;
    }
    if (message == msg_Cancel) {
      // The window's place is remembered on Cancel as well as on OK.
      RecordPlace(dialog, document);
      return false;
    }
    heard(message);
  }
}

void AbstractSpec::PlaceDialog(PDialog& dialog, Hypertext* document) {
  if (document == nullptr) return;
  const DocumentPrefs& prefs = document->GetPreferences();
  dialog.SetWindowPosition(std::int32_t(prefs.GetLong("RenameWindowX")),
                           std::int32_t(prefs.GetLong("RenameWindowY")));
}

void AbstractSpec::RecordPlace(PDialog& dialog, Hypertext* document) {
  // Both a missing document and preferences that cannot be edited mean the place is not kept.
  DocumentPrefs* prefs = document != nullptr ? document->GetEditablePreferences() : nullptr;
  if (prefs == nullptr) return;
  std::int32_t h = 0, v = 0;
  dialog.RecordWindowPosition(h, v);
  prefs->SetRenameWindowPosition(h, v);
}

void AbstractSpec::FillPrototypePopup(PDialog& dialog, Hypertext* document, Node* note) {
  LPopupButton* popup = dialog.GetPopupButton(form_panes::kPrototype);
  if (popup == nullptr) return;
  // The list and the menu come from the same call, and PrototypeAt relies on their order matching.
  prototypeList = BuildPrototypeMenu(document, prototype, note, *popup);
  // Item 0 means nothing is current; item 1 is then shown, for which PrototypeAt gives null.
  if (popup->GetCurrentMenuItem() == 0) popup->SetCurrentMenuItem(1);
}

Node* AbstractSpec::PrototypeAt(int item) const {
  // With two prototypes, items 3 and 4 give entries 0 and 1. Items 1, 2 and 5 fall outside the
  // list and give null.
  const int index = item - kFirstPrototypeItem;
  if (index < 0 || index >= int(prototypeList.size())) return nullptr;
  return prototypeList[index];
}

void AbstractSpec::LoadSorting(const Node* note) {
  sort = note->GetString("Sort");
  sortTransform = note->GetString("SortTransform");
  sortAlsoTransform = note->GetString("SortAlsoTransform");
  sortBackward = note->GetBoolean("SortBackward");
  sortAlso = note->GetString("SortAlso");
  sortBackwardAlso = note->GetBoolean("SortBackwardAlso");
}

void AbstractSpec::FillSorting(PDialog& dialog, Hypertext* document) const {
  using namespace form_panes;
  dialog.SetCheckbox(kSortBackward, sortBackward);
  dialog.SetCheckbox(kSortBackwardAlso, sortBackwardAlso);
  // The check boxes are already set by now, but if either attribute pop-up is missing, the
  // transforms are left unset too.
  if (dialog.GetPopupButton(kSort) == nullptr || dialog.GetPopupButton(kSortAlso) == nullptr) return;
  for (PaneIDT id : {kSort, kSortAlso}) {
    if (document == nullptr) continue;
    SMacControlMenu menu(*dialog.GetPopupButton(id));
    document->Attributes()->BuildMenu(&menu, false);
  }
  // The choices are selected by text, so the attribute menus have to be built before this.
  dialog.SelectPopupButtonChoice(kSort, sort);
  dialog.SelectPopupButtonChoice(kSortAlso, sortAlso);
  dialog.SelectPopupButtonChoice(kSortTransform, sortTransform);
  dialog.SelectPopupButtonChoice(kSortAlsoTransform, sortAlsoTransform);
}

namespace {
// A sort pop-up's choice; "don't sort" is the empty text.
std::string SortChoice(PDialog& dialog, PaneIDT popup) {
  const std::string choice = dialog.GetPopupButtonChoice(popup);
  // The menu's wording is turned into empty text here, so that it does not reach the note as an
  // attribute name.
  return choice == "don't sort" ? std::string() : choice;
}
}  // namespace

void AbstractSpec::ReadSorting(PDialog& dialog) {
  using namespace form_panes;
  sort = SortChoice(dialog, kSort);
  sortAlso = SortChoice(dialog, kSortAlso);
  sortTransform = dialog.GetPopupButtonChoice(kSortTransform);
  sortAlsoTransform = dialog.GetPopupButtonChoice(kSortAlsoTransform);
  sortBackward = dialog.GetCheckbox(kSortBackward);
  sortBackwardAlso = dialog.GetCheckbox(kSortBackwardAlso);
}

void AbstractSpec::AdaptSortingToPrototype(PDialog& dialog, Node* chosen) {
  using namespace form_panes;
  AdaptPopupToPrototype(dialog, chosen, "Sort", sort, kSort);
  AdaptPopupToPrototype(dialog, chosen, "SortAlso", sortAlso, kSortAlso);
  AdaptPopupToPrototype(dialog, chosen, "SortTransform", sortTransform, kSortTransform);
  AdaptPopupToPrototype(dialog, chosen, "SortAlsoTransform", sortAlsoTransform,
                        kSortAlsoTransform);
  AdaptToPrototype(dialog, chosen, "SortBackward", sortBackward, kSortBackward);
  AdaptToPrototype(dialog, chosen, "SortBackwardAlso", sortBackwardAlso, kSortBackwardAlso);
}

void AbstractSpec::SetSorting(Node* note) const {
  // Each setting is judged by itself, so a note can inherit its sort attribute and still keep its
  // own direction.
  SetIfNotInherited(note, "Sort", sort);
  SetIfNotInherited(note, "SortAlso", sortAlso);
  SetIfNotInherited(note, "SortTransform", sortTransform);
  SetIfNotInherited(note, "SortAlsoTransform", sortAlsoTransform);
  SetIfNotInherited(note, "SortBackward", sortBackward);
  SetIfNotInherited(note, "SortBackwardAlso", sortBackwardAlso);
}

std::unique_ptr<ColorMenus> AbstractSpec::ShowColor(PDialog& dialog, Hypertext* document,
                                                    const form_panes::ColorPanes& panes,
                                                    const std::string& color, bool automatic,
                                                    bool transparent) {
  auto menus = std::make_unique<ColorMenus>(&dialog, document, panes.popup, panes.modifier,
                                            panes.swatch);
  menus->Initialize();
  // The extra choices are allowed before Set, so that a transparent or automatic colour can be
  // shown. The caller owns the menus returned.
  if (transparent) menus->CanBeTransparent();
  if (automatic) menus->CanBeAutomatic();
  menus->Set(color);
  return menus;
}

std::string AbstractSpec::ColorChoice(PDialog& dialog, const form_panes::ColorPanes& panes,
                                      const std::string& previous) {
  // A short-lived ColorMenus over the same panes is enough to read the choice, and it needs no
  // document. An empty choice keeps the previous colour.
  const std::string choice =
      ColorMenus(&dialog, nullptr, panes.popup, panes.modifier, panes.swatch).Get();
  return choice.empty() ? previous : choice;
}

int AbstractSpec::PriorityItem(long priority) {
  // Priority 4 is item 3. A priority not in the table, such as 7, gives 0, and PriorityOf reads
  // item 0 back as 1.
  for (int item = 1; item <= int(std::size(kPriorities)); ++item) {
    if (kPriorities[item - 1] == priority) return item;
  }
  return 0;
}

long AbstractSpec::PriorityOf(int item) {
  return item >= 1 && item <= int(std::size(kPriorities)) ? kPriorities[item - 1] : 1;
}

void AbstractSpec::SetUpBuilders(PDialog& dialog, Hypertext* document) {
  for (PaneIDT id : {form_panes::kFirstBuilder, form_panes::kSecondBuilder}) {
    QueryPane* builder = dialog.Get<QueryPane>(id);
    if (builder == nullptr) continue;
    builder->BuildAttributeMenu(document);
    // The dialog listens to the builders, so that their changes come out of DoDialog and reach
    // heard in RunDialog.
    builder->AddListener(&dialog);
  }
  dialog.ShowPane(form_panes::kSecondBuilder, false);
}

QueryPane* AbstractSpec::RewriteQuery(PDialog& dialog) {
  const int combination = dialog.GetCurrentMenuItem(form_panes::kCombination);
  dialog.ShowPane(form_panes::kSecondBuilder, combination > 1);
  QueryPane* first = dialog.Get<QueryPane>(form_panes::kFirstBuilder);
  // Item 1 of the combination pop-up uses the first builder alone; a second builder that is hidden
  // is left out of the checks and the query.
  QueryPane* second = combination > 1 ? dialog.Get<QueryPane>(form_panes::kSecondBuilder) : nullptr;
  if (first == nullptr) return nullptr;
  // Both builders are checked before anything is written, so a refusal leaves the query field as
  // it was. The builder at fault is returned for AcceptBuilders; null means none refused.
  for (QueryPane* builder : {first, second}) {
    if (builder != nullptr && !builder->CanWrite()) return builder;
  }
  std::string query = first->Get();
  // With A and B from the builders, item 2 gives A&B and a higher item gives A|B.
  if (second != nullptr) query += (combination == 2 ? "&" : "|") + second->Get();
  dialog.SetEditText(form_panes::kQuery, query);
  return nullptr;
}

bool AbstractSpec::AcceptBuilders(QueryPane* refused) {
  // Takes the result of RewriteQuery. The false it returns can serve as the refusal that keeps
  // RunDialog's dialog open.
  if (refused == nullptr) return true;
  warn(QueryPane::kUnwritable);
  refused->ActivateText();
  return false;
}

bool AbstractSpec::Refuse(PDialog& dialog, PaneIDT field) {
  // Selecting the text and moving the focus there lets the user type over the refused entry.
  dialog.SelectAll(field);
  dialog.SwitchTargetTo(field);
  return false;
}

bool AbstractSpec::ValidateFields(PDialog& dialog, Hypertext* document,
                                  std::initializer_list<CheckedField> fields) const {
  // Fields are checked in the order given and the first invalid one ends the check, so the focus
  // lands on that one. Empty fields pass.
  for (const CheckedField& checked : fields) {
    const std::string text = dialog.GetEditText(checked.field);
    const bool valid =
        checked.query ? ValidateQuery(document, text) : ValidateAction(document, text);
    if (!valid) return Refuse(dialog, checked.field);
  }
  return true;
}
