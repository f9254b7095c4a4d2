/*
 * Drives the in-place editor of a note's attribute, the completer behind its suggestions, and the
 * dialog that edits the same values. The completer is tried alone first, since it needs no
 * document. The fixture then puts one editor in a window and listens to it, so that committed
 * values arrive as messages and are gathered in commits. Set ties the editor to a note and an
 * attribute and comes before typing, clicks or menus, because the attribute decides which controls
 * show. StartEditing then makes the editor active, and keys go to its host view.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "framework/controls/LCheckBox.h"
#include "model/attributes/Attribute.h"
#include "model/attributes/Props.h"
#include "prefs/desktop/Browser.h"
#include "support/RecordingOpener.h"
#include "textwindow/ListAutoCompleter.h"
#include "textwindow/NoteDocumentTest.h"

using testing::ElementsAre;

namespace {

// Candidates keep the order they were added in, and only those that match the prefix count as
// choices. For "ap", Apple is choice 0 and apricot choice 1, with Banana skipped. Matching ignores
// case beyond ASCII too, and the suggestion keeps the candidate's own spelling: "ÉCLA" gives
// "Éclair". A prefix that is empty or broken UTF-8 gives no suggestion.
TEST(ListAutoCompleterTest, SuggestsLongerValuesStartingWithThePrefixButForCase) {
  struct Case {
    std::vector<std::string> candidates;
    std::string prefix;
    int steps;  // NextChoice calls before asking
    std::string suggested;
  };
  const std::vector<Case> cases = {
      {{"Apple", "Banana", "apricot"}, "ap", 0, "Apple"},
      {{"Apple", "Banana", "apricot"}, "ap", 1, "apricot"},
      {{"Apple", "Banana", "apricot"}, "ap", 2, "Apple"},  // past the last: back to the first
      {{"Apple", "Banana", "apricot"}, "apple", 0, ""},    // never the prefix itself
      {{"Apple", "Banana", "apricot"}, "", 0, ""},
      {{"Apple", "Banana", "apricot"}, "x", 0, ""},
      {{"Éclair", "éclat"}, "écl", 1, "éclat"},
      {{"Éclair", "éclat"}, "ÉCLA", 0, "Éclair"},
      {{"abc"}, std::string("a\xff"), 0, ""},  // not UTF-8
      {{"\xc3\xa9t\xc3\xa9"}, "\xc3", 0, ""},   // half a character
  };
  for (const Case& c : cases) {
    ListAutoCompleter completer;
    for (const std::string& candidate : c.candidates) completer.Add(candidate);
    // The steps come before any prefix is known, so the completer can't limit the choice here. It
    // has to bring a choice that is too high back to the first when Suggest sees how many
    // candidates match.
    for (int i = 0; i < c.steps; ++i) completer.NextChoice();
    EXPECT_EQ(completer.Suggest(c.prefix), c.suggested) << c.prefix << " after " << c.steps;
  }
}

// Nothing is added, yet two steps forward and one back give 1: the choice counts steps without
// regard to candidates. Only the lower end is held here, at 0.
TEST(ListAutoCompleterTest, ThePreviousChoiceStopsAtTheFirst) {
  ListAutoCompleter completer;
  completer.PreviousChoice();
  EXPECT_EQ(completer.Choice(), 0);
  completer.NextChoice();
  completer.NextChoice();
  completer.PreviousChoice();
  EXPECT_EQ(completer.Choice(), 1);
  EXPECT_TRUE(completer.Pending());
}

class ValueEditorTest : public NoteDocumentTest, public LListener {
 protected:
  // The editor is 300 wide and 17 high. The tests below rely on both numbers: the host's right
  // edge is at 300, and the colour swatch takes a 17 by 17 square.
  ValueEditorTest() {
    window = MakeWindow(SRect(100, 100, 500, 400));
    editor = InPlaceValueEditor::Create(window, SRect(10, 10, 310, 27), InPlaceValueEditor::kResource,
                                        &application);
    editor->AddListener(this);
    window->Show();
  }
  // An edit still open ends while the notes are there.
  ~ValueEditorTest() override { LCommander::SwitchTarget(nullptr); }
  // The value is read while the message is being handled, so commits holds what the editor held at
  // each commit, in order, even if Set gives it another attribute later.
  void ListenToMessage(MessageT message, void* param) override {
    EXPECT_EQ(param, editor);
    commits.push_back(editor->Get());
  }
  const Attribute* AttributeNamed(const std::string& name) { return plans->GetAttribute(name); }

  LWindow* window;
  InPlaceValueEditor* editor;
  std::vector<std::string> commits;
};

TEST_F(ValueEditorTest, EachTypeGetsItsOwnControls) {
  struct Case {
    std::string attribute;
    bool host;
    std::int32_t hostLeft;
    bool checkBox;
    bool button;
  };
  const std::vector<Case> cases = {
      {"Badge", true, 0, false, false},
      {"Color", true, 17 + 2, false, false},  // the swatch takes the square at the left
      {"Checked", false, 0, true, false},
      {"URL", true, 24, false, true},
      {"ReadCount", true, 0, false, false},
  };
  // One editor serves all cases, so each Set must also undo what the type before it did. After
  // "Checked" has hidden the host, "URL" must bring it back and move it to 24 to make room for the
  // button.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.attribute);
    editor->Set(plans, AttributeNamed(c.attribute));
    EXPECT_EQ(editor->GetHost()->IsVisible(), c.host);
    EXPECT_EQ(editor->HasTextPane(), c.host);
    if (c.host) {
      EXPECT_EQ(editor->GetHost()->GetFrame().Left(), c.hostLeft);
    }
    EXPECT_EQ(editor->GetCheckBox()->IsVisible(), c.checkBox);
    EXPECT_EQ(editor->FindPaneByID(InPlaceValueEditor::kBrowserButton)->IsVisible(), c.button);
    // The right edge stays put for every type, even while the host is hidden. Only the left edge
    // gives way to other controls.
    EXPECT_EQ(editor->GetHost()->GetFrame().Right(), 300);
  }
}

// In the shown text, brackets enclose the selection and a bar marks the caret. Each step goes on
// from the text and the choice left by the one before, so the order of the steps matters. The Up
// after the wrap tells whether the choice really went back to 0: from 2 it would step to 1 and
// show apricot.
TEST_F(ValueEditorTest, StringValuesCompleteFromTheValuesOfAllNotes) {
  struct Step {
    int key;
    std::string text;
    std::string shown;
  };
  // The suggestion replaces the whole text; its tail stays selected, so that
  // typing goes on over it.
  const std::vector<Step> steps = {
      {0, "a", "A[pple]"},
      {0, "p", "Ap[ple]"},
      {Qt::Key_Down, "", "ap[ricot]"},
      {Qt::Key_Down, "", "Ap[ple]"},  // past the last: the first again
      {Qt::Key_Up, "", "Ap[ple]"},    // stays at the first
      {Qt::Key_Down, "", "ap[ricot]"},
      {0, "r", "apr[icot]"},
      {Qt::Key_Backspace, "", "apr|"},  // the deletion is not completed again
      {0, "i", "apri[cot]"},
  };
  // Plum is replaced before the editor looks, so it must not be among the candidates. The count of
  // 3 below would be 4 if values no longer in use were kept.
  market->Set("Badge", std::string("Plum"));
  plans->Set("Badge", std::string(""));
  market->Set("Badge", std::string("Apple"));
  editor->Set(plans, AttributeNamed("Badge"));
  // "" (Desk, Plans), Market's Apple and Draft's apricot.
  EXPECT_EQ(editor->Completer().size(), 3u);
  editor->StartEditing();
  PInPlaceHostView* host = editor->GetHost();
  for (const Step& step : steps) {
    if (step.key != 0) Key(host, step.key);
    else Type(host, step.text);
    EXPECT_EQ(Shown(host), step.shown) << "after " << (step.key != 0 ? "a key" : step.text);
  }
}

// Return both commits and ends the edit, while a click on the check box commits at once without an
// edit being started. The exact list of commits also shows that moving the editor to another
// attribute after Return does not send "Pear" again.
TEST_F(ValueEditorTest, ReturnCommitsTheTextAndTheCheckBoxCommitsTrueOrFalse) {
  editor->Set(plans, AttributeNamed("Badge"));
  editor->StartEditing();
  EXPECT_TRUE(editor->IsActive());
  Type(editor->GetHost(), "Pear");
  Key(editor->GetHost(), Qt::Key_Return);
  EXPECT_FALSE(editor->IsActive());

  editor->Set(plans, AttributeNamed("Checked"));
  EXPECT_EQ(editor->Get(), "false");
  editor->GetCheckBox()->SimulateHotSpotClick();
  EXPECT_THAT(commits, ElementsAre("Pear", "true"));
  EXPECT_TRUE(editor->Completer().size() == 0) << "only string values complete";
}

TEST_F(ValueEditorTest, TheSwatchShowsTheColourAndAClickPicksANewOneDirectly) {
  plans->Set("Color", std::string("#ff0000"));
  editor->Set(plans, AttributeNamed("Color"));
  // Each two-digit part of the text widens to 16 bits, so ff becomes 0xFFFF. On the way back
  // 0x8080 becomes 80, which gives the "#0080ff" below.
  EXPECT_EQ(editor->GetColor(), PColor(0xFFFF, 0, 0));
  EXPECT_EQ(editor->SwatchRect(), SRect(1, 2, 16, 15));
  dialogs_->AnswerColor(Dialogs::RGB{0, 0x8080, 0xFFFF});
  // The click is in window coordinates. With the editor at (10, 10), it lands at (8, 8) inside the
  // editor, within the swatch.
  Click(window, SPoint(18, 18));
  // The chosen colour reaches the note without Return, and the host's text must follow, or a later
  // commit could write the old colour back.
  EXPECT_EQ(plans->GetString("Color"), "#0080ff");
  EXPECT_EQ(editor->GetHost()->GetText(), "#0080ff");
  // Only the text changes here, not the note, so the swatch colour is taken from the text being
  // edited. A name the model doesn't know gets whatever TranslateColor answers for it.
  editor->GetHost()->SetText("no such colour");
  EXPECT_EQ(editor->GetColor(), model->TranslateColor("no such colour"));
}

// For types 8 and 10, choosing a value already there takes it out and choosing a new one adds it.
// "b;a" with c gives "b;a;c", so the values are not sorted on the way. Type 0 holds a single
// value, which the choice replaces.
TEST_F(ValueEditorTest, SetsToggleAValueAndListsKeepTheirOrder) {
  struct Case {
    int type;
    std::string before;
    std::string chosen;
    std::string after;
  };
  const std::vector<Case> cases = {
      {8, "a;b", "b", "a"},
      {8, "a;b", "c", "a;b;c"},
      {10, "b;a", "c", "b;a;c"},
      {10, "b;a;c", "a", "b;c"},
      {0, "old", "new", "new"},
  };
  for (const Case& c : cases) {
    Attribute* attribute = model->Attributes()->CreateBasicAttribute("Kind" + std::to_string(c.type),
                                                                    "User", true, c.type);
    plans->Set(attribute, c.before);
    editor->Set(plans, attribute);
    editor->GetHost()->ChosenValue(c.chosen);
    EXPECT_EQ(editor->GetHost()->GetText(), c.after) << c.type << " " << c.before << " + " << c.chosen;
  }
}

// Menu items count from 1 but the returned values from 0, so item 1, shown as "normal", belongs to
// values[0], the empty string. The empty value in use follows as an entry of its own.
TEST_F(ValueEditorTest, TheValueMenuOffersTheDefaultThenTheValuesInUse) {
  editor->Set(plans, AttributeNamed("Badge"));
  std::unique_ptr<SMenu> menu = SMenu::Create(PInPlaceHostView::kValueMenu);
  const std::vector<std::string> values = editor->GetHost()->BuildMenu(menu.get());
  ASSERT_GE(menu->GetCount(), 2);
  EXPECT_EQ(menu->GetString(1), "normal");
  // The default (none), then every value in use, the empty one of Desk too.
  EXPECT_THAT(values, ElementsAre("", "", "Apple", "Banana", "apricot"));
  EXPECT_TRUE(editor->GetHost()->HasWidget());
  editor->Set(plans, AttributeNamed("Checked"));
  EXPECT_FALSE(editor->GetHost()->HasWidget());
}

// An answer is queued only for the address that should lead to a question. The check at the end
// shows that it was used up, so the ftp address was held back by the user's answer and not dropped
// silently.
TEST_F(ValueEditorTest, ViewInBrowserOpensWebAddressesAndAsksBeforeOthers) {
  ScopedInstall<RecordingOpener, Browser::Opener> opener;
  struct Case {
    std::string url;
    bool asked;
    bool opened;
  };
  const std::vector<Case> cases = {
      {"https://example.org/a", false, true},
      {"mailto:me@example.org", false, true},
      {"ftp://example.org/file", true, false},  // the user says no
  };
  for (const Case& c : cases) {
    plans->Set("URL", c.url);
    editor->Set(plans, AttributeNamed("URL"));
    if (c.asked) dialogs_->AnswerAsk({Dialogs::Button::kCancel, false});
    opener->opened.clear();
    editor->ViewInBrowser();
    EXPECT_EQ(opener->opened.size(), c.opened ? 1u : 0u) << c.url;
  }
  EXPECT_TRUE(dialogs_->AllAnswered());
}

}  // namespace

#include "textwindow/ValueEditor.h"

namespace {

// Edit returns true only when a value was set. A cancelled dialog, a read-only attribute, a
// category, a missing note and an empty name all give false. One Undo brings back "Apple", so the
// edit counts as a single action.
TEST_F(ValueEditorTest, TheValueDialogAsksForTextOrAFileAndPostsOneChange) {
  dialogs_->AnswerText(std::string("Quince"));
  LCommander::SwitchTarget(document);
  EXPECT_TRUE(ValueEditor::Edit(plans, "Badge"));
  EXPECT_EQ(plans->GetString("Badge"), "Quince");
  EXPECT_EQ(dialogs_->ShownDialogs().back().text, "Badge for Plans");
  ASSERT_TRUE(Undo());
  EXPECT_EQ(plans->GetString("Badge"), "Apple");

  dialogs_->AnswerText(std::nullopt);
  EXPECT_FALSE(ValueEditor::Edit(plans, "Badge"));
  EXPECT_FALSE(ValueEditor::Edit(plans, "ReadCount")) << "read-only";
  EXPECT_FALSE(ValueEditor::Edit(plans, "General")) << "a category";
  EXPECT_FALSE(ValueEditor::Edit(nullptr, "Badge"));
  EXPECT_FALSE(ValueEditor::Edit(plans, ""));

  // An attribute of type 3 is asked for with the file chooser instead of the text dialog, and the
  // full path is stored as its value. This call also passes the attribute itself rather than its
  // name.
  const Attribute* file = model->Attributes()->CreateBasicAttribute("Source", "User", true, 3);
  dialogs_->AnswerChooseFiles({user.Home() / "notes.txt"});
  EXPECT_TRUE(ValueEditor::Edit(plans, file));
  EXPECT_EQ(plans->GetString("Source"), (user.Home() / "notes.txt").string());
  EXPECT_TRUE(dialogs_->AllAnswered());
}

}  // namespace
