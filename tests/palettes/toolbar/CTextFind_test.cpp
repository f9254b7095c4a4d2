// The Find window: it opens on the word chosen in a note's text and lists
// the notes holding it by name; it composes its query from one or two rows,
// searches as the user types from three characters on, and matches letter
// case only when asked.
#include "palettes/toolbar/CTextFind.h"

#include <gtest/gtest.h>

#include "actions/creation/QueryPane.h"
#include "document/ViewFactory.h"
#include "foundation/changes/ChangeKinds.h"
#include "framework/commanders/EventRecord.h"
#include "framework/controls/LControl.h"
#include "framework/controls/LEditText.h"
#include "framework/tables/LTableView.h"
#include "framework/windows/Window.h"
#include "language/parser/AgentActionExpressionParser.h"
#include "views/CommandPolicy.h"
#include "views/text/NoteTextPaneTest.h"
#include "views/text/TextHelper.h"

namespace {

using Names = std::vector<std::string>;

// Keeps what the text window is asked to find.
class FindingCommands : public CommandPolicy {
 public:
  // The log is held by reference, so entries land in the caller's vector, which has to outlive
  // this policy.
  FindingCommands(HypertextView* view, std::vector<std::string>& log) : CommandPolicy(view), log_(log) {}
  // Nothing is searched: the request becomes one line of the log and is reported as done. A search
  // for "market" with both flags set reads "find market matching case here".
  bool FindText(const std::string& text, bool caseSensitive, bool inThisNote) override {
    log_.push_back("find " + text + (caseSensitive ? " matching case" : "") + (inThisNote ? " here" : ""));
    return true;
  }

 private:
  std::vector<std::string>& log_;
};

// Opens the Find window as the document's views do, and text windows that
// keep what they are asked to find.
class FindMaker : public ViewMaker {
 public:
  FindMaker(HypertextDoc* document, std::vector<std::string>& log) : document_(document), log_(log) {}
  // A text window is replaced by a recording view whose policy logs the searches, while the Find
  // window is the real one and is kept in opened. Other kinds get null.
  HypertextView* Open(int kind, Node* note) override {
    if (kind == ViewFactory::kText) {
      auto* text = new RecordingView("text", log_, document_);
      text->SetCommandPolicy(std::make_unique<FindingCommands>(text, log_));
      log_.push_back("text of " + note->Name());
      return text;
    }
    if (kind != ViewFactory::kFind) return nullptr;
    opened = CTextFind::Find(document_->GetHypertext(), note, document_);
    return opened;
  }
  // The Find window made last. The fixture's Open clears it before each command, so a window from
  // an earlier case cannot pass for a new one.
  CTextFind* opened = nullptr;

 private:
  HypertextDoc* document_;
  std::vector<std::string>& log_;
};

// The four texts are chosen to tell the searches apart. Alpha holds "market" in small letters,
// Beta holds "Market", Task holds neither, and the fourth note has the word only in its name.
class CTextFindTest : public NoteTextPaneTest {
 protected:
  CTextFindTest() {
    CTextFind::Register();
    alpha->SetText("Plans for the market square");
    beta->SetText("A Market stall");
    task->SetText("Nothing here");
    elsewhere->SetName("market day");
    // The pane is laid out after the text is set, so the selection offsets used in the tests count
    // in the new text.
    pane->Layout(alpha);
  }

  std::vector<std::string> NamesOf(const NodeVector& notes) const {
    std::vector<std::string> names;
    for (const Node* note : notes) names.push_back(note->Name());
    return names;
  }
  std::string Status(CTextFind* find) const {
    return find->FindPaneByID(CTextFind::kStatus)->GetDescriptor();
  }
  // The result is null when the pane is absent or is not a QueryPane.
  QueryPane* Row(CTextFind* find, PaneIDT id) const {
    return dynamic_cast<QueryPane*>(find->FindPaneByID(id));
  }
  CTextFind* Open() {
    maker->opened = nullptr;
    TextHelper helper(pane, viewer->GetTextPolicy());
    // The command is obeyed by a text helper, so the window is made by way of the installed
    // FindMaker and the query comes from the pane's own selection.
    EXPECT_TRUE(helper.ObeyCommand(alpha, 1014, nullptr));
    return maker->opened;
  }

  // The maker is installed for as long as the fixture lives. It is initialised after the base
  // class, so the document and the log it is given already exist.
  ScopedInstall<FindMaker, ViewMaker> maker{std::make_unique<FindMaker>(document.get(), log)};
};



TEST_F(CTextFindTest, TheFindCommandSearchesForTheWordChosenInTheText) {
  struct Case {
    const char* what;
    std::int32_t start, end;
    std::string text;
    Names found;
    std::string status;
  };
  // In "Plans for the market square" the offsets 14 to 20 enclose "market", and offset 3 lies
  // inside "Plans", which spans 0 to 5. Beta is missing from the first result because its "Market"
  // has a capital and the window opens matching case.
  const Case cases[] = {
      {"a selected word", 14, 20, "market", {"Alpha", "market day"}, "2 notes"},
      {"the word at the insertion point", 3, 3, "Plans", {"Alpha"}, "1 note"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    pane->SetTextSelection(c.start, c.end);
    CTextFind* find = Open();
    ASSERT_NE(find, nullptr);
    EXPECT_EQ(find->GetType(), CTextFind::kKind);
    EXPECT_EQ(find->WindowTitle(), "Find");
    EXPECT_EQ(Row(find, CTextFind::kFirstRow)->GetFindString(), c.text);
    EXPECT_EQ(NamesOf(find->Results()), c.found);
    EXPECT_EQ(Status(find), c.status);
    // The static query is that of the window on show, so other code can ask for it without holding
    // the window.
    EXPECT_EQ(CTextFind::QueryString(), find->GetQueryString());
    EXPECT_EQ(alpha->IsSelected(), true) << "the note the window opened for";
    ASSERT_TRUE(find->GetWindow()->ToggleIfPalette()) << "a palette";
    EXPECT_FALSE(find->IsVisible());
    EXPECT_EQ(CTextFind::QueryString(), "") << "forgotten once hidden";
    // The window is closed after each case, so the next one opens afresh on its own word.
    find->DoClose();
  }
}

TEST_F(CTextFindTest, LetterCaseMattersOnlyWithTheBoxChecked) {
  pane->SetTextSelection(14, 20);
  CTextFind* find = Open();
  ASSERT_NE(find, nullptr);
  auto* box = dynamic_cast<LControl*>(find->FindPaneByID(CTextFind::kCaseBox));
  ASSERT_NE(box, nullptr);
  struct Case {
    bool sensitive;
    Names found;
  };
  // The window opens matching case, so the pass without it comes first and has to add Beta. The
  // second pass has to drop Beta again.
  for (const Case& c : {Case{false, {"Alpha", "Beta", "market day"}}, Case{true, {"Alpha", "market day"}}}) {
    SCOPED_TRACE(c.sensitive);
    box->SetValue(c.sensitive ? 1 : 0);
    // The message is delivered by hand after the value is set. It is what makes the window search
    // again and store the choice in the document's preferences.
    find->ListenToMessage(CTextFind::kCaseBox, nullptr);
    EXPECT_EQ(NamesOf(find->Results()), c.found);
    EXPECT_EQ(document->GetPreferences().findCaseSensitive, c.sensitive);
  }
}

// Typed text searches from three characters on; shorter text empties the
// list and shows the hint.
TEST_F(CTextFindTest, TypingSearchesFromThreeCharacters) {
  CTextFind* find = Open();
  ASSERT_NE(find, nullptr);
  QueryPane* row = Row(find, CTextFind::kFirstRow);
  LPane* hint = find->FindPaneByID(CTextFind::kTooShort);
  struct Case {
    std::string typed;
    Names found;
    bool hinted;
  };
  // The order matters: "mar" fills the list, "ma" has to empty it and show the hint, and "squ" has
  // to bring results back and take the hint away.
  const Case cases[] = {{"mar", {"Alpha", "Beta", "market day"}, false}, {"ma", {}, true}, {"squ", {"Alpha"}, false}};
  // No message follows this change, so the search itself has to look at the box. Otherwise "mar"
  // would miss Beta's "Market".
  dynamic_cast<LControl*>(find->FindPaneByID(CTextFind::kCaseBox))->SetValue(0);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    row->Set(c.typed);
    find->ListenToMessage(msg_QueryValueChanged, nullptr);
    EXPECT_EQ(NamesOf(find->Results()), c.found);
    EXPECT_EQ(hint->IsEnabled(), c.hinted);
  }
}

// The designator operators put the typed text into the query as it is, so
// that text can make a query that cannot be read: the window says why
// instead of showing no matches, and says no more once the query reads.
TEST_F(CTextFindTest, AQueryThatCannotBeReadSaysWhyInTheWindow) {
  CTextFind* find = Open();
  ASSERT_NE(find, nullptr);
  QueryPane* row = Row(find, CTextFind::kFirstRow);
  dynamic_cast<LControl*>(find->FindPaneByID(CTextFind::kCaseBox))->SetValue(0);
  std::string operators;
  // Twice the parser's limit is certain to be too long, and the text grows with the constant if
  // that is raised.
  for (int i = 0; i < 2 * AgentActionExpressionParser::kMaxOperators; ++i) operators += "+1";
  // Good and bad queries alternate, so an error has to vanish with the next readable query. The
  // typed "x)" closes the parenthesis the designator opened, and what follows becomes part of the
  // query: first a replace whose pattern "[" is incomplete, then the overlong sum.
  const struct {
    int op;
    std::string typed;
    std::string status;
  } cases[] = {{QueryPane::kContains, "mar", "3 notes"},
               {QueryPane::kFirstFunction, "x)|$Name.replace(\"[\",\"\")",
                "The query cannot be read: invalid regular expression \"[\""},
               {QueryPane::kContains, "squ", "1 note"},
               {QueryPane::kFirstFunction, "x)" + operators, "The query cannot be read: expression too long"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.typed.substr(0, 40));
    row->Set(c.typed);
    row->SelectPopupButtonChoice(QueryPane::kOperatorPopup, c.op);
    find->DoFind();
    const std::string status = Status(find);
    // Only the beginning is compared, which leaves the message free to go on with more detail.
    EXPECT_TRUE(status.starts_with(c.status)) << status;
    if (c.op != QueryPane::kContains) {
      // The three notes found for "mar" must not stay listed beside an error that belongs to
      // another query.
      EXPECT_TRUE(find->Results().empty());
    }
  }
}

TEST_F(CTextFindTest, TwoRowsJoinByAndOrOr) {
  CTextFind* find = Open();
  ASSERT_NE(find, nullptr);
  EXPECT_EQ(find->RowCount(), 1);
  find->MoreQueries();
  EXPECT_EQ(find->RowCount(), 2);
  Row(find, CTextFind::kFirstRow)->Set("market");
  Row(find, CTextFind::kSecondRow)->Set("square");
  // Each row supplies its own part of the query, so the test checks how the parts are joined
  // without repeating how a row is written.
  const std::string first = Row(find, CTextFind::kFirstRow)->Get();
  const std::string second = Row(find, CTextFind::kSecondRow)->Get();
  auto* join = dynamic_cast<LControl*>(find->FindPaneByID(CTextFind::kJoinPopup));
  ASSERT_NE(join, nullptr);
  struct Case {
    int item;
    const char* op;
    Names found;
  };
  // Alpha holds both words and "market day" only the first, so "&" keeps Alpha alone and "|" lets
  // the other in as well.
  for (const Case& c : {Case{1, "&", {"Alpha"}}, Case{2, "|", {"Alpha", "market day"}}}) {
    SCOPED_TRACE(c.op);
    join->SetValue(c.item);
    // The query is compared before DoFind, so it has to be composed from the rows and the popup as
    // they stand, not kept from the last search.
    EXPECT_EQ(find->GetQueryString(), "(" + first + ")" + c.op + "(" + second + ")");
    find->DoFind();
    EXPECT_EQ(NamesOf(find->Results()), c.found);
  }
  find->LessQueries();
  // The second row still has "square" typed in it. Hiding it is enough to leave it out, and the
  // parentheses around the first row remain.
  EXPECT_EQ(find->GetQueryString(), "(" + first + ")") << "the hidden row counts no more";
}

}  // namespace

namespace {

TEST_F(CTextFindTest, AChangeOfTheDocumentSearchesAgain) {
  pane->SetTextSelection(14, 20);
  CTextFind* find = Open();
  ASSERT_NE(find, nullptr);
  task->SetText("market news");
  // The window is open but not touched: the model's announcement alone has to start the new
  // search.
  model->Changed(task, kChangeText);
  // In this order capitals come before small letters, so "Task" stands ahead of "market day".
  EXPECT_EQ(NamesOf(find->Results()), (Names{"Alpha", "Task", "market day"}));
  EXPECT_EQ(Status(find), "3 notes");
  // This note held the word only in its name, so renaming it takes it out of the results.
  elsewhere->SetName("Elsewhere");
  model->Changed(elsewhere, kChangeDisplay | kChangeText);
  EXPECT_EQ(NamesOf(find->Results()), (Names{"Alpha", "Task"}));
}

}  // namespace

namespace {

// A double click on a result opens the note's text, finding the text there.
TEST_F(CTextFindTest, OpeningAResultFindsTheTextInTheNotesWindow) {
  pane->SetTextSelection(14, 20);
  CTextFind* find = Open();
  ASSERT_NE(find, nullptr);
  auto* list = dynamic_cast<LTableView*>(find->FindPaneByID(CTextFind::kResultList));
  ASSERT_NE(list, nullptr);
  // The results are Alpha and "market day", so the second row stands for the note elsewhere.
  list->SelectCell({2, 1});
  // What opening the Find window logged is dropped, leaving only what the double click causes.
  log.clear();
  EXPECT_EQ(find->ChosenNode(), elsewhere);
  find->ListenToMessage(msg_ListOpened, list);
  // The note's window is opened first and then asked to find the word, in that note only and with
  // the letter case the Find window was using.
  EXPECT_EQ(log, (Names{"text of market day", "find market matching case here"}));
}

}  // namespace

namespace {

// Tab goes from the first row to the second when it shows, from a row to the
// first result, and from anywhere else back to the first row.
TEST_F(CTextFindTest, TabMovesThroughTheRowsToTheResults) {
  pane->SetTextSelection(14, 20);
  CTextFind* find = Open();
  ASSERT_NE(find, nullptr);
  QueryPane* first = Row(find, CTextFind::kFirstRow);
  QueryPane* second = Row(find, CTextFind::kSecondRow);
  auto* list = dynamic_cast<LTableView*>(find->FindPaneByID(CTextFind::kResultList));
  ASSERT_NE(list, nullptr);
  EventRecord tab;
  tab.what = EventRecord::kKeyDown;
  tab.character = EventRecord::kTabChar;

  first->ActivateText();
  // The selection is cleared first, so finding the first cell selected afterwards proves that Tab
  // did it.
  list->UnselectAllCells();
  EXPECT_TRUE(find->HandleKeyPress(tab));
  EXPECT_EQ(list->GetFirstSelectedCell(), (STableCell{1, 1})) << "one row: on to the results";

  find->MoreQueries();
  first->ActivateText();
  // With the second row showing, the same key from the same place stops there. Only the next Tab
  // goes on to the list.
  EXPECT_TRUE(find->HandleKeyPress(tab));
  EXPECT_TRUE(second->IsOnDuty());
  list->UnselectAllCells();
  EXPECT_TRUE(find->HandleKeyPress(tab));
  EXPECT_EQ(list->GetFirstSelectedCell(), (STableCell{1, 1}));

  // The window itself is made the target, so neither row is on duty and Tab has to fall back to
  // the first.
  LCommander::SwitchTarget(find);
  EXPECT_TRUE(find->HandleKeyPress(tab));
  EXPECT_TRUE(first->IsOnDuty());
}

}  // namespace

