/*
 * Keeps a category pop-up, an attribute pop-up and a value field in step with a document and its
 * selection, and posts the edits that write or remove values. Set fills both pop-ups; a choice in
 * either one is stored with the owner and, where there are any, in the preferences, and then goes
 * through SetValuePane to EnablePanes. Apply and UseDefault read the pop-up and the selection
 * afresh and change notes only through actions posted to the owner's commander. The category and
 * attribute strings belong to the owner and must outlive this object.
 */
#include "palettes/inspector/QuickStampControls.h"

#include "actions/edits/bundles/BundleRemoveAttributeAction.h"
#include "actions/edits/bundles/StampAction.h"
#include "foundation/seams/SMenu.h"
#include "foundation/seams/Warn.h"
#include "framework/commanders/LCommander.h"
#include "framework/controls/LPopupButton.h"
#include "framework/menus/SMacControlMenu.h"
#include "framework/panes/EPane.h"
#include "model/attributes/Attribute.h"
#include "model/values/AAValue.h"
#include "model/agents/Action.h"
#include "model/attributes/Props.h"
#include "model/document/Hypertext.h"
#include "model/document/Stamp.h"
#include "model/notes/Node.h"
#include "prefs/preferences/Prefs.h"

namespace {
constexpr const char* kGeneral = "General";
// Both the text of a category item and the name of an attribute: DefaultAttributeChoice looks it
// up each way.
constexpr const char* kUser = "User";
constexpr const char* kInherited = "inherited: ";
constexpr const char* kUseDefaultTitle = "use default: ";
// Ends in an opening quotation mark; Apply adds the typed text and the closing mark.
constexpr const char* kUnreadable = "The value cannot be stamped: it does not read as an expression: \u201C";

bool Readable(const std::string& expression) {
  const std::unique_ptr<AAValue> parsed = Action::Parse(expression, false);
  return parsed != nullptr && parsed->IsValid();
}
}  // namespace

QuickStampControls::QuickStampControls(Owner owner, std::string& category, std::string& attribute)
    : owner_(std::move(owner)), category_(category), attribute_(attribute) {}

// Items count from 1, which leaves 0 free to mean no match; of two equal texts the first is found.
int QuickStampControls::IndexOf(const SMenu& menu, const std::string& text) {
  for (int item = 1; item <= menu.GetCount(); ++item) {
    if (menu.GetString(item) == text) return item;
  }
  return 0;
}

// The category of user attributes is preferred once there is one to show, that is, when the User
// attribute has a child. With the items General, Map and User that gives 3, otherwise 1. A menu
// without those texts falls back to its last or its first item.
int QuickStampControls::DefaultAttributeChoice(Hypertext& document, const SMenu& categories) {
  const int general = IndexOf(categories, kGeneral) != 0 ? IndexOf(categories, kGeneral) : 1;
  const int user = IndexOf(categories, kUser) != 0 ? IndexOf(categories, kUser) : categories.GetCount();
  const Attribute* users = document.Attributes()->GetAttribute(kUser);
  return users->IsValid() && users->Son() != nullptr ? user : general;
}

void QuickStampControls::Set() {
  Hypertext* document = owner_.document();
  LPopupButton* categories = owner_.panes->GetPopupButton(kCategory);
  if (document == nullptr || categories == nullptr) return;
  // Read before the menu is cleared, as the choice to keep if the preferences name no category.
  int chosen = categories->GetValue();
  const std::unique_ptr<SMenu> menu = SMacControlMenu::Create(categories);
  menu->Clear();
  document->Attributes()->BuildTypesMenu(menu.get());
  Prefs* prefs = owner_.preferences();
  if (prefs != nullptr && !prefs->currentAttributeClass.empty()) {
    chosen = IndexOf(*menu, prefs->currentAttributeClass);
  }
  if (prefs != nullptr && !prefs->currentAttribute.empty()) attribute_ = prefs->currentAttribute;
  // A category the menu lacks gives 0, and a number left from a longer menu may be past the end: 7
  // in a menu of 5. Either way the owner's last category is tried, then the default.
  if (chosen <= 0 || chosen > menu->GetCount()) {
    chosen = category_.empty() ? 0 : IndexOf(*menu, category_);
    if (chosen == 0) chosen = DefaultAttributeChoice(*document, *menu);
  }
  categories->SetValue(chosen);
  // The attribute pop-up has to hold this category's items before the kept attribute is looked for
  // in it; one that is not there gives way to item 1.
  FillAttributes(menu->GetString(chosen));
  if (LPopupButton* attributes = owner_.panes->GetPopupButton(kAttribute)) {
    const int item = IndexOf(*SMacControlMenu::Create(attributes), attribute_);
    attributes->SetValue(item != 0 ? item : 1);
  }
  DoAttributeMenu();
}

void QuickStampControls::FillAttributes(const std::string& category) {
  LPopupButton* attributes = owner_.panes->GetPopupButton(kAttribute);
  Hypertext* document = owner_.document();
  if (attributes == nullptr || document == nullptr) return;
  const std::unique_ptr<SMenu> menu = SMacControlMenu::Create(attributes);
  menu->Clear();
  document->Attributes()->BuildMenu(menu.get(), category);
}

std::string QuickStampControls::ChosenAttribute() const { return owner_.panes->GetPopupButtonChoice(kAttribute); }

void QuickStampControls::DoAttributeMenu() {
  const std::string category = owner_.panes->GetPopupButtonChoice(kCategory);
  const std::string attribute = ChosenAttribute();
  // An empty choice does not wipe out the owner's last one. It does reach the preferences, where
  // Set passes over an empty attribute.
  if (!category.empty()) category_ = category;
  if (!attribute.empty()) attribute_ = attribute;
  if (Prefs* prefs = owner_.preferences()) prefs->currentAttribute = attribute;
  SetValuePane();
}

void QuickStampControls::DoAttributeClassMenu() {
  category_ = owner_.panes->GetPopupButtonChoice(kCategory);
  if (Prefs* prefs = owner_.preferences()) prefs->currentAttributeClass = category_;
  FillAttributes(category_);
  owner_.panes->SelectPopupButtonChoice(kAttribute, 1);
  attribute_ = ChosenAttribute();
  SetValuePane();
}

void QuickStampControls::SetValuePane() {
  Hypertext* document = owner_.document();
  const NodeVector selection = owner_.selection();
  const std::string attribute = ChosenAttribute();
  std::string title;
  std::string inherited;
  if (!selection.empty() && selection.GetCommonInheritedValueAsString(attribute, inherited)) {
    title = kInherited + inherited;
  } else if (document != nullptr) {
    title = kUseDefaultTitle + document->Attributes()->GetAttribute(attribute)->GetDefaultValueAsString();
  }
  owner_.panes->SetTitle(kUseDefault, title);
  std::string shared;
  // Values red, red, blue stop at the third note and leave the pane empty; it shows a value only
  // if all the notes have the same.
  for (std::size_t i = 0; i < selection.size(); ++i) {
    const std::string value = selection.at(int(i))->GetShortString(attribute);
    if (i == 0) shared = value;
    if (value != shared) {
      shared.clear();
      break;
    }
  }
  owner_.panes->SetStaticText(kShared, shared);
  EnablePanes();
}

void QuickStampControls::EnablePanes() {
  Hypertext* document = owner_.document();
  // Goes by the stored attribute_, not the pop-up, so a caller has to store the choice before
  // SetValuePane leads here.
  const bool editable = document != nullptr && document->Attributes()->GetAttribute(attribute_)->IsEditable();
  const bool on = editable && !owner_.selection().empty();
  for (const PaneIDT pane : {kApply, kUseDefault, kValue}) owner_.panes->EnablePane(pane, on);
}

// A typed value is stamped exactly as typed: the action language would read
// backslashes in it as escapes.
void QuickStampControls::Apply() {
  Hypertext* document = owner_.document();
  const NodeVector selection = owner_.selection();
  if (document == nullptr || selection.empty()) return;
  const std::string attribute = ChosenAttribute();
  const bool isSet = document->Attributes()->GetAttribute(attribute)->IsSet();
  const std::string value = owner_.panes->GetEditText(kValue);
  // A set attribute is stamped as typed even with the expression box checked.
  if (!owner_.panes->GetCheckbox(kExpression) || isSet) {
    owner_.commander->PostAction(std::make_unique<StampAction>(selection, attribute, value));
    return;
  }
  // An expression that does not compile would still write what could be read of it.
  if (!Readable(value)) return warn(kUnreadable + value + "\u201D.");
  // Attribute Width and value 2+3 make the stamp text Width=2+3.
  owner_.commander->PostAction(std::make_unique<StampAction>(selection, Stamp(kStampName, attribute + "=" + value)));
}

void QuickStampControls::UseDefault() {
  const NodeVector selection = owner_.selection();
  if (!selection.empty()) {
    owner_.commander->PostAction(std::make_unique<BundleRemoveAttributeAction>(selection, ChosenAttribute()));
  }
}
