/*
 * Builds one query condition from two pop-ups and a value field. The inner controls are created in
 * the constructor, connected in FinishCreateSelf and afterwards found by pane ID. Their messages
 * arrive in ListenToMessage, which first brings the pop-ups into agreement and then broadcasts the
 * pane's own message. Get turns the current choices into query text, by way of Quote for
 * comparisons and kFunctions for the function items. The operator item numbers tie the menu, the
 * table and the class constants together, so they must change as one.
 */
#include "actions/creation/QueryPane.h"

#include <sstream>

#include "foundation/core/Failure.h"
#include "foundation/text/QuoteParser.h"
#include "framework/commanders/EventRecord.h"
#include "framework/controls/LEditText.h"
#include "framework/controls/LPopupButton.h"
#include "model/attributes/Attribute.h"
#include "model/attributes/Props.h"
#include "model/document/Hypertext.h"

namespace {
constexpr int kTextOrName = 1;
constexpr int kBuiltInAttributes = 3;

// Frames inside the pane: the two pop-ups side by side, the value after them.
constexpr std::int32_t kHeight = 22;
constexpr std::int32_t kPopupWidth = 120;
constexpr std::int32_t kGap = 4;

// The order is fixed by the class constants, counting from 1: "contains" is 1, "is not" is 5, the
// divider is 6, "inside" is 7 and "similar to" is 17.
const std::vector<std::string>& OperatorItems() {
  static const std::vector<std::string> items = {
      "contains",      "=",          "<",           ">",      "is not", "-",
      "inside",        "descended from", "linked to", "linked from", "first", "last",
      "any contains",  "word",       "between",     "indented", "similar to"};
  return items;
}

// The function each operator item from kFirstFunction on calls, and what
// follows the value.
struct Function {
  const char* name;
  const char* after;
};
// Indexed by item number minus kFirstFunction, so the entries follow the menu order. "first" is
// item 11, giving index 4, and the value Projects becomes first(Projects,1).
constexpr Function kFunctions[] = {
    {"inside(", ")"},   {"descendedFrom(", ")"}, {"linkedTo(", ")"}, {"linkedFrom(", ")"},
    {"first(", ",1)"},  {"last(", ",1)"},        {"contains(", ")"}, {"word(", ")"},
    {"between(", ")"},  {"indented(", ")"},      {"similarTo(", ")"}};

// What the language's quoted-text reader gives for the text between quotes.
std::string ReadBack(const std::string& quoted) {
  // The opening quote is dropped because the reader is started just inside the quotes; it stops at
  // the closing one.
  std::istringstream in(quoted.substr(1));
  QuoteParser reader(in, '"');
  return reader.Token();
}
}  // namespace

QueryPane::QueryPane(const SPaneInfo& info, LCommander* superCommander)
    : LCommander(superCommander), LView(info), EPane(this) {
  const std::int32_t width = info.frame.Width();
  auto inner = [this](PaneIDT id, std::int32_t left, std::int32_t right) {
    SPaneInfo pane;
    pane.paneID = id;
    pane.frame = SRect(left, 0, right, kHeight);
    pane.superView = this;
    return pane;
  };
  new LPopupButton(inner(kAttributePopup, 0, kPopupWidth), kAttributePopup,
                   {"Text or Name", "Text", "Name"});
  new LPopupButton(inner(kOperatorPopup, kPopupWidth + kGap, 2 * kPopupWidth + kGap),
                   kOperatorPopup, OperatorItems());
  // The value field takes what remains of the width after both pop-ups and their gaps, starting at
  // 2 * (120 + 4) = 248.
  new LEditText(inner(kValueField, 2 * (kPopupWidth + kGap), width), this, kValueField);
}

void QueryPane::FinishCreateSelf() {
  for (PaneIDT id : {kAttributePopup, kOperatorPopup, kValueField}) ListenToControl(id);
  // Sets the operator that fits the initial attribute before the user touches anything.
  ChangedKeyword();
  SetLatentSub(Get<LEditText>(kValueField));
}

void QueryPane::ActivateText() {
  auto* field = ThrowIfNil(Get<LEditText>(kValueField), "a query builder without a value field");
  SwitchTarget(field);
  field->SelectAll();
}

void QueryPane::BuildAttributeMenu(Hypertext* document) {
  // Listening is suspended so that emptying and refilling the pop-up is not taken for a user's
  // choice. StartListening at the end must be reached on every path.
  StopListening();
  LPopupButton* popup = GetPopupButton(kAttributePopup);
  if (popup != nullptr) {
    // The choice is remembered by its text, since item numbers can shift when the document's
    // attributes differ.
    const std::string chosen = popup->GetMenuItemText(popup->GetCurrentMenuItem());
    popup->DeleteAllMenuItems();
    for (const char* item : {"Text or Name", "Text", "Name"}) popup->AppendMenu(item);
    Props* registry = document != nullptr ? document->Attributes().get() : nullptr;
    Attribute* user = registry != nullptr ? registry->GetAttribute("User") : nullptr;
    if (user != nullptr && user->IsValid()) {
      if (user->HasChildren()) popup->AppendMenu("-", false);
      for (Attribute* a = user->Next(); a != nullptr; a = a->Next()) {
        if (a->IsValid() && !a->IsHidden() && a->IsEditable()) popup->AppendMenu(a->Name());
      }
    }
    for (int item = 1; item <= popup->CountMenuItems(); ++item) {
      if (popup->GetMenuItemText(item) == chosen) popup->SetCurrentMenuItem(item);
    }
  }
  StartListening();
}

std::string QueryPane::GetFindString() {
  return GetEditText(kValueField);
}

bool QueryPane::HasQuery(int bytes) {
  // The size is counted in bytes, so a character outside ASCII in UTF-8 text counts more than
  // once.
  return int(GetFindString().size()) >= bytes;
}

// The value a"b becomes "a\"b". Backslashes are not doubled, so a value ending in one would escape
// the closing quote; reading the result back and comparing it catches this and any other sequence
// that would change.
bool QueryPane::Quote(const std::string& value, std::string& quoted) {
  quoted = "\"";
  for (char c : value) {
    if (c == '"') quoted += '\\';
    quoted += c;
  }
  quoted += '"';
  return ReadBack(quoted) == value;
}

bool QueryPane::CanWrite() {
  std::string quoted;
  const int op = GetCurrentMenuItem(kOperatorPopup);
  // Function items put the value into the text without quotes, so the quoting test does not apply
  // to them.
  return op >= kFirstFunction || Quote(GetFindString(), quoted);
}

// With the value cat, "contains" on Text or Name gives
// ($Text.contains("cat")|$Name.contains("cat")), and "=" on Name gives $Name=="cat". Function
// items ignore the attribute and insert the value as typed.
std::string QueryPane::Get() {
  const std::string value = GetFindString();
  const int op = GetCurrentMenuItem(kOperatorPopup);
  if (op >= kFirstFunction && op <= kLastFunction) {
    const Function& function = kFunctions[op - kFirstFunction];
    return function.name + value + function.after;
  }
  std::string q;
  if (op < kContains || op == kDivider || op > kLastFunction || !Quote(value, q)) return {};
  const bool both = GetCurrentMenuItem(kAttributePopup) == kTextOrName;
  if (op == kContains) {
    if (both) return "($Text.contains(" + q + ")|$Name.contains(" + q + "))";
    return "$" + GetPopupButtonChoice(kAttributePopup) + ".contains(" + q + ")";
  }
  // The labels of items 2 to 4 serve as operators themselves, apart from "=", which the language
  // writes "==". "is not" is no operator, so that item keeps "!=".
  std::string comparison = "!=";
  if (op < kNotEqual) comparison = GetPopupButtonChoice(kOperatorPopup);
  if (comparison == "=") comparison = "==";
  if (both) return "(($Text" + comparison + q + ")|$Name" + comparison + q + ")";
  return "$" + GetPopupButtonChoice(kAttributePopup) + comparison + q;
}

void QueryPane::AddListener(LListener* listener) {
  LBroadcaster::AddListener(listener);
  for (PaneIDT id : {kAttributePopup, kOperatorPopup, kValueField}) {
    if (auto* control = Get<LBroadcaster>(id)) control->RemoveListener(listener);
  }
}

void QueryPane::ListenToMessage(MessageT message, void*) {
  if (message == kOperatorPopup) {
    ChangedOperator();
    BroadcastMessage(msg_QueryConditionChanged, this);
  } else if (message == kValueField) {
    BroadcastMessage(msg_QueryValueChanged, this);
  } else if (message == kAttributePopup) {
    // The operator may be changed here, so this runs before the broadcast and a listener that
    // calls Get sees the final pair.
    ChangedKeyword();
    BroadcastMessage(msg_QueryConditionChanged, this);
  }
}

bool QueryPane::HandleKeyPress(const EventRecord& event) {
  if (event.character == EventRecord::kReturnChar || event.character == EventRecord::kEnterChar) {
    BroadcastMessage(msg_QueryConditionChanged, this);
    return true;
  }
  return LCommander::HandleKeyPress(event);
}

void QueryPane::Set(const std::string& text) {
  SetEditText(kValueField, text);
  SelectPopupButtonChoice(kAttributePopup, 1);
  SelectPopupButtonChoice(kOperatorPopup, 1);
}

// Choosing "Text or Name" resets the operator to "contains". The user can still pick another
// operator afterwards, which is why Get also handles comparisons for both attributes.
void QueryPane::ChangedKeyword() {
  if (GetCurrentMenuItem(kAttributePopup) == kTextOrName) {
    SelectPopupButtonChoice(kOperatorPopup, kContains);
  }
}

void QueryPane::ChangedOperator() {
  // From "inside" on, the query does not use the attribute, so its pop-up is disabled.
  EnablePane(kAttributePopup, GetCurrentMenuItem(kOperatorPopup) < kFirstFunction);
}
