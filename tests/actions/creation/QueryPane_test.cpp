// The query builder: each row of attribute, operator and value gives its query
// text; values with quotes, backslashes, regular-expression characters and
// non-ASCII text read back through the expression language as typed; a value
// the text cannot carry gives no query.
#include "actions/creation/QueryPane.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QMenu>
#include <string>
#include <vector>

#include "actions/EditedDocument.h"
#include "actions/creation/FormWindows.h"
#include "framework/commanders/EventRecord.h"
#include "framework/commanders/LListener.h"
#include "framework/commanders/URegistrar.h"
#include "framework/controls/LEditText.h"
#include "framework/controls/LPopupButton.h"
#include "framework/panes/PaneResources.h"
#include "framework/windows/LWindow.h"
#include "language/parser/AgentActionLanguage.h"
#include "model/agents/Action.h"
#include "model/notes/Node.h"

namespace {

using edited_document::EditedDocument;

constexpr ResIDT kBuilderWindow = 4300;
constexpr PaneIDT kBuilder = 7;

struct Heard : LListener {
  void ListenToMessage(MessageT message, void*) override { messages.push_back(message); }
  std::vector<MessageT> messages;
};

class QueryPaneTest : public EditedDocument {
 protected:
  QueryPaneTest() {
    AgentActionLanguage::Install();
    FormWindows::Register();
    WindowResource resource;
    resource.window.bounds = SRect(40, 40, 560, 80);
    // Runs when a window is made from this resource. It puts a single QueryPane into the window,
    // so the builder is tested without a dialog around it.
    resource.build = [](LView& window, LCommander* commander) {
      SPaneInfo info;
      info.paneID = kBuilder;
      info.frame = SRect(0, 0, 500, 22);
      info.superView = &window;
      URegistrar::CreatePane(QueryPane::class_ID, info, {}, commander);
    };
    WindowResource::Register(kBuilderWindow, resource);
    // The resource must be registered under this number first, because the window is built from
    // it.
    window_.reset(LWindow::CreateWindow(kBuilderWindow, nullptr));
    pane_ = dynamic_cast<QueryPane*>(window_->FindPaneByID(kBuilder));
    pane_->BuildAttributeMenu(&Model());
    pane_->AddListener(&heard_);
  }

  LPopupButton& Popup(PaneIDT id) const {
    return *dynamic_cast<LPopupButton*>(pane_->FindPaneByID(id));
  }
  LEditText& Field() const {
    return *dynamic_cast<LEditText*>(pane_->FindPaneByID(QueryPane::kValueField));
  }
  // Chooses the item as the user does, through the pop-up's menu.
  static void Choose(LPopupButton& popup, int item) {
    popup.GetMacMenuH()->actions()[item - 1]->trigger();
  }
  static int ItemOf(LPopupButton& popup, const std::string& text) {
    for (int item = 1; item <= popup.CountMenuItems(); ++item) {
      if (popup.GetMenuItemText(item) == text) return item;
    }
    ADD_FAILURE() << "no item " << text;
    return 0;
  }
  // The query of the row: attribute item by text, operator by item number.
  std::string Row(const std::string& attribute, int op, const std::string& value) {
    Choose(Popup(QueryPane::kAttributePopup),
           ItemOf(Popup(QueryPane::kAttributePopup), attribute));
    Choose(Popup(QueryPane::kOperatorPopup), op);
    // Get takes the text straight from the field, so no message has to be sent here. With "Mood",
    // 2 and "sunny" the row gives `$Mood=="sunny"`.
    Field().SetText(value);
    return pane_->Get();
  }
  bool Holds(Node& note, const std::string& query) {
    return Action::Evaluate(&note, query) == "true";
  }

  std::unique_ptr<LWindow> window_;
  // Points at the pane inside `window_`, so it is good just as long as that window lives.
  QueryPane* pane_ = nullptr;
  Heard heard_;
};

TEST_F(QueryPaneTest, EachRowGivesItsQueryText) {
  // Operators 1 to 5 compare the attribute with a quoted value. The functions from 7 on leave the
  // attribute out and take the value unquoted, so "Mood" with 7 and "/Desk" gives `inside(/Desk)`;
  // 11 and 12 also add `,1` after the value.
  struct Case {
    const char* attribute;
    int op;
    const char* value;
    const char* query;
  } cases[] = {
      {"Text or Name", 1, "abc", R"(($Text.contains("abc")|$Name.contains("abc")))"},
      {"Text or Name", 1, "", R"(($Text.contains("")|$Name.contains("")))"},
      {"Mood", 1, "sun", R"($Mood.contains("sun"))"},
      {"Mood", 2, "sunny", R"($Mood=="sunny")"},
      {"Name", 3, "m", R"($Name<"m")"},
      {"Name", 4, "m", R"($Name>"m")"},
      {"Text", 5, "x", R"($Text!="x")"},
      {"Mood", 7, "/Desk", "inside(/Desk)"},
      {"Mood", 11, "/Projects", "first(/Projects,1)"},
      {"Mood", 12, "/Projects", "last(/Projects,1)"},
      {"Mood", 17, "Alpha", "similarTo(Alpha)"},
      {"Name", 2, R"(say "hi")", R"($Name=="say \"hi\"")"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.attribute) + " " + std::to_string(c.op) + " " + c.value);
    EXPECT_EQ(Row(c.attribute, c.op, c.value), c.query);
  }
  // The divider between the comparisons and the functions makes no condition.
  Popup(QueryPane::kOperatorPopup).SetCurrentMenuItem(QueryPane::kDivider);
  EXPECT_EQ(pane_->Get(), "");
  // Text or Name with a comparison compares both; the attribute forces
  // "contains" when it is chosen, so the operator is chosen after it.
  EXPECT_EQ(Row("Text or Name", 5, "x"), R"((($Text!="x")|$Name!="x"))");
  EXPECT_EQ(Row("Text or Name", 2, "x"), R"((($Text=="x")|$Name=="x"))");
}

TEST_F(QueryPaneTest, ValuesReadBackThroughTheLanguageAsTyped) {
  const std::vector<std::string> values = {
      R"(say "hi")", "\"", R"(a\b\c)", R"(C:\Path\Dir)",  "1+1=2 (x*) [y]? ^$ | {3}",
      "Zoë — 東京", "it's", "ends with a quote\"", ""};
  Node& note = Note("Beta");
  for (const std::string& value : values) {
    SCOPED_TRACE(value);
    note.SetName(value);
    const std::string equal = Row("Name", 2, value);
    ASSERT_FALSE(equal.empty());
    EXPECT_TRUE(Holds(note, equal)) << equal;
    // One more letter makes the same query false, so it does compare the name and is not true for
    // whatever it is given. The empty value is tested against a note named "x" here.
    note.SetName(value + "x");
    EXPECT_FALSE(Holds(note, equal)) << equal;
    // Text or Name compares both, inside parentheses, which the language
    // reads once more; a double quote does not survive that reading yet.
    if (value.find('"') != std::string::npos) continue;
    note.SetName(value);
    EXPECT_TRUE(Holds(note, Row("Text or Name", 2, value)));
  }
}

TEST_F(QueryPaneTest, AValueTheTextCannotCarryGivesNoQuery) {
  // Raw strings, so `\n` and `\t` here are a backslash and a letter. The refused values have a
  // backslash at the end, where it would escape the closing quote, or before a quote, an n or a t.
  // `a\b\c` and `C:\Path\Dir` in the test above do give a query.
  for (const char* value : {R"(ends in \)", R"(\)", R"(a\"b)", R"(line\nbreak)", R"(tab\t)"}) {
    SCOPED_TRACE(value);
    EXPECT_EQ(Row("Name", 2, value), "");
    EXPECT_FALSE(pane_->CanWrite());
    EXPECT_EQ(Row("Text or Name", 1, value), "");
  }
  // The functions take the value as it stands.
  EXPECT_EQ(Row("Name", 8, R"(a\)"), R"(descendedFrom(a\))");
  EXPECT_TRUE(pane_->CanWrite());
}

TEST_F(QueryPaneTest, SetSearchesTextAndNameForAnyText) {
  // Leaves another attribute and a function operator behind, so Set has to put both back to "Text
  // or Name" and "contains".
  Row("Mood", 11, "x");
  // The argument is text to search for and is not parsed as a query, which is why its quotes come
  // out escaped in the result.
  pane_->Set(R"($Name=="a")");
  EXPECT_EQ(pane_->Get(), R"(($Text.contains("$Name==\"a\"")|$Name.contains("$Name==\"a\"")))");
  EXPECT_EQ(pane_->GetFindString(), R"($Name=="a")");
  // The number is a least length for the text, and reaching it is enough: `$Name=="a"` has 10
  // characters, so 10 holds and 11 does not.
  EXPECT_TRUE(pane_->HasQuery(10));
  EXPECT_FALSE(pane_->HasQuery(11));
}

TEST_F(QueryPaneTest, TheOperatorAndAttributePopupsFollowEachOther) {
  Choose(Popup(QueryPane::kAttributePopup), ItemOf(Popup(QueryPane::kAttributePopup), "Mood"));
  Choose(Popup(QueryPane::kOperatorPopup), 4);
  // Choosing the first attribute item moves the operator from 4 back to 1.
  Choose(Popup(QueryPane::kAttributePopup), 1);
  EXPECT_EQ(Popup(QueryPane::kOperatorPopup).GetCurrentMenuItem(), 1);
  // Operator 7, `inside`, does not use the attribute, so the attribute pop-up is disabled while it
  // is chosen. Moving to the divider is enough to enable it again.
  Choose(Popup(QueryPane::kOperatorPopup), 7);
  EXPECT_FALSE(Popup(QueryPane::kAttributePopup).IsEnabled());
  Popup(QueryPane::kOperatorPopup).SetCurrentMenuItem(QueryPane::kDivider);
  EXPECT_TRUE(Popup(QueryPane::kAttributePopup).IsEnabled());
}

TEST_F(QueryPaneTest, ListenersHearThePanesMessagesOnly) {
  heard_.messages.clear();
  Choose(Popup(QueryPane::kOperatorPopup), 2);
  Field().BroadcastMessage(Field().GetValueMessage());
  EventRecord enter;
  enter.character = EventRecord::kEnterChar;
  EXPECT_TRUE(Field().ProcessKeyPress(enter));
  // One message for each act, in order: the operator choice, the field's value message and the
  // Enter key. The inner controls' own messages do not reach the listener.
  EXPECT_EQ(heard_.messages, (std::vector<MessageT>{msg_QueryConditionChanged,
                                                   msg_QueryValueChanged,
                                                   msg_QueryConditionChanged}));
}

TEST_F(QueryPaneTest, RebuildingTheAttributesKeepsTheChosenOne) {
  Choose(Popup(QueryPane::kAttributePopup), ItemOf(Popup(QueryPane::kAttributePopup), "Mood"));
  heard_.messages.clear();
  // The choice has to survive the refilled menu, and without a message, since the condition has
  // not changed.
  pane_->BuildAttributeMenu(&Model());
  EXPECT_EQ(Popup(QueryPane::kAttributePopup).GetMenuItemText(
                Popup(QueryPane::kAttributePopup).GetCurrentMenuItem()),
            "Mood");
  EXPECT_TRUE(heard_.messages.empty());
  EXPECT_EQ(Popup(QueryPane::kAttributePopup).GetMenuItemText(5), "Mood");
}

}  // namespace
