/*
 * Tests the layer that turns the program's questions into dialogs and the pressed buttons back
 * into choices. Most tests queue answers on scripted dialogs, ask through the questions object,
 * then compare both the result and the record of what was shown. The order matters: an answer has
 * to be queued before the call that uses it, and a dialog that does not match the next answer
 * throws. Some tests drive the scripted dialogs or scripted questions directly, and one runs with
 * no dialogs installed.
 */
#include "foundation/seams/DialogQuestions.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <utility>
#include "foundation/core/Failure.h"
#include "foundation/seams/Warn.h"
#include "support/ScopedInstall.h"
#include "support/ScriptedDialogs.h"
#include "support/ScriptedQuestions.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

// The questions object is given no dialogs and reaches the scripted ones as the installed set. The
// scripted dialogs are declared first, so they exist before the questions object and are destroyed
// after it. Each test gets a new fixture, so no queued answer carries over to the next.
class DialogQuestionsTest : public testing::Test {
 protected:
  ScopedInstall<ScriptedDialogs> dialogs_;
  DialogQuestions questions_;
};

TEST_F(DialogQuestionsTest, LinkChoiceIsAListOfTheRows) {
  // Rows count from zero, so 1 picks the second row. An empty answer is a cancelled list and comes
  // back as no choice.
  dialogs_->AnswerChooseItem(1);
  dialogs_->AnswerChooseItem(std::nullopt);
  EXPECT_EQ(questions_.ChooseLink({"agree ->  Plums", "see ->  Pears"}), 1u);
  EXPECT_EQ(questions_.ChooseLink({"agree ->  Plums"}), std::nullopt);
  EXPECT_THAT(dialogs_->ShownLists().front(), ElementsAre("agree ->  Plums", "see ->  Pears"));
}

TEST_F(DialogQuestionsTest, NameIsAskedAsATextStartingFromTheOldName) {
  // The name goes in as the old one and comes out as the new one, but only when the dialog was
  // confirmed. After the cancelled second call it still holds "Errands".
  std::string name = "Tasks";
  dialogs_->AnswerText("Errands");
  EXPECT_TRUE(questions_.AskForName(name));
  EXPECT_EQ(name, "Errands");

  dialogs_->AnswerText(std::nullopt);
  EXPECT_FALSE(questions_.AskForName(name));
  EXPECT_EQ(name, "Errands");
  EXPECT_THAT(dialogs_->ShownDialogs(), ElementsAre(ScriptedDialogs::Shown{"AskForText", "Name:"},
                                                    ScriptedDialogs::Shown{"AskForText", "Name:"}));
}

TEST_F(DialogQuestionsTest, DeleteConfirmationNamesTheNotesAndOffersTheBox) {
  // The first value is the button and the second is the state of the box. They come back as two
  // separate fields of the confirmation.
  dialogs_->AnswerAsk({Dialogs::Button::kOK, true});
  dialogs_->AnswerAsk({Dialogs::Button::kCancel, false});

  EXPECT_EQ(questions_.AskToDelete("Tasks", 1), (Questions::Confirmation{true, true}));
  // The count includes the named note, so 3 selected notes are worded as that note and the other
  // 2. With a count of 1 the question names the note alone.
  EXPECT_EQ(questions_.AskToDelete("Tasks", 3), (Questions::Confirmation{false, false}));
  // An assertion that stops the test, because the lines below index into this list.
  ASSERT_EQ(dialogs_->AskedQuestions().size(), 2u);
  const Dialogs::Question& first = dialogs_->AskedQuestions()[0];
  EXPECT_EQ(first.text, "Delete \u201CTasks\u201D?");
  EXPECT_EQ(first.okButton, "Delete");
  EXPECT_EQ(first.cancelButton, "Cancel");
  EXPECT_EQ(first.dontAskAgainBox, "Don't ask again");
  EXPECT_EQ(dialogs_->AskedQuestions()[1].text,
            "Delete \u201CTasks\u201D and the other 2 selected notes?");
}

TEST_F(DialogQuestionsTest, DuplicateNameQuestionPassesTheBoxOnWhateverTheAnswer) {
  dialogs_->AnswerAsk({Dialogs::Button::kCancel, true});
  // The refusal and the ticked box are reported independently, so a caller has to look at the box
  // even when the answer is no.
  EXPECT_EQ(questions_.AskAboutDuplicateName("Plans"), (Questions::Confirmation{false, true}));
  EXPECT_EQ(dialogs_->AskedQuestions()[0].text,
            "A note named \u201CPlans\u201D already exists. Use this name anyway?");
}

// The question about pasted notes says what came in and where, never that the
// document they came into was not made here.
TEST_F(DialogQuestionsTest, PastedNotesAreAskedAboutAsPastedNotes) {
  dialogs_->AnswerAsk({Dialogs::Button::kOK, false});
  dialogs_->AnswerAsk({Dialogs::Button::kCancel, false});

  EXPECT_TRUE(questions_.AskToRunPasted("Plans", "the shell command \"ls\""));
  EXPECT_FALSE(questions_.AskToRunPasted("Plans", "the shell command \"ls\""));
  const Dialogs::Question& asked = dialogs_->AskedQuestions()[0];
  // A backward search starting at position 0 can match only there, so a result of 0 means that the
  // text begins with this phrase.
  EXPECT_EQ(asked.text.rfind("Notes pasted from another document want to run:", 0), 0u) << asked.text;
  EXPECT_NE(asked.text.find("the shell command \"ls\""), std::string::npos);
  EXPECT_NE(asked.text.find("\u201CPlans\u201D"), std::string::npos);
  // Here equality with npos demands that the phrase is absent, the opposite of the two searches
  // above.
  EXPECT_EQ(asked.text.find("not made on this computer"), std::string::npos);
  EXPECT_EQ(asked.okButton, "Allow");
  EXPECT_EQ(asked.cancelButton, "Don't Allow");
}

TEST_F(DialogQuestionsTest, RunningADocumentsCodeIsAllowedOnlyByTheAllowButton) {
  dialogs_->AnswerAsk({Dialogs::Button::kOK, false});
  dialogs_->AnswerAsk({Dialogs::Button::kCancel, false});

  EXPECT_TRUE(questions_.AskToRun("Plans", "the shell command \"ls\""));
  EXPECT_FALSE(questions_.AskToRun("Plans", "the shell command \"ls\""));
  const Dialogs::Question& asked = dialogs_->AskedQuestions()[0];
  // Only the document's name and the code to be run are required in the text, so the wording
  // around them can change without breaking the test.
  EXPECT_NE(asked.text.find("\u201CPlans\u201D"), std::string::npos);
  EXPECT_NE(asked.text.find("the shell command \"ls\""), std::string::npos);
  EXPECT_EQ(asked.okButton, "Allow");
  EXPECT_EQ(asked.cancelButton, "Don't Allow");
  // The box has no label here, unlike in the delete question, and the method returns a plain yes
  // or no with no room for a box.
  EXPECT_EQ(asked.dontAskAgainBox, "");
}

TEST_F(DialogQuestionsTest, TheHistoryQuestionsNameTheDocumentAndMapTheirButtons) {
  dialogs_->AnswerAsk({Dialogs::Button::kOK, false});
  dialogs_->AnswerAsk({Dialogs::Button::kCancel, false});
  EXPECT_TRUE(questions_.AskReadHistory("Plans"));
  EXPECT_FALSE(questions_.AskReadHistory("Plans"));

  // OK saves, the other button declines to save, and Cancel is an answer of its own. Mixing up the
  // last two would turn a cancelled question into a decision not to save.
  const std::pair<Dialogs::Button, Questions::SaveChoice> saves[] = {
      {Dialogs::Button::kOK, Questions::SaveChoice::kSave},
      {Dialogs::Button::kOther, Questions::SaveChoice::kDontSave},
      {Dialogs::Button::kCancel, Questions::SaveChoice::kCancel}};
  for (const auto& [button, choice] : saves) {
    // Each answer is queued just before its own question, so a wrong mapping is reported for the
    // button that caused it.
    dialogs_->AnswerAsk({button, false});
    EXPECT_EQ(questions_.AskSaveHistory("Plans"), choice);
  }
  // Two questions about reading and three about saving make five. Index 0 below is therefore a
  // reading question and index 2 the first about saving.
  ASSERT_EQ(dialogs_->AskedQuestions().size(), 5u);
  for (const Dialogs::Question& asked : dialogs_->AskedQuestions()) {
    EXPECT_NE(asked.text.find("\u201CPlans\u201D"), std::string::npos) << asked.text;
  }
  // Reading has two answers and leaves the other button without a label, while saving needs the
  // button for its third answer.
  EXPECT_EQ(dialogs_->AskedQuestions()[0].otherButton, "");
  EXPECT_NE(dialogs_->AskedQuestions()[2].otherButton, "");
}

TEST_F(DialogQuestionsTest, UsingAPathADocumentNamesIsAllowedOnlyByTheAllowButton) {
  dialogs_->AnswerAsk({Dialogs::Button::kOK, false});
  dialogs_->AnswerAsk({Dialogs::Button::kCancel, false});

  EXPECT_TRUE(questions_.AskToUsePath("Plans", "export folder", "/etc"));
  EXPECT_FALSE(questions_.AskToUsePath("Plans", "export folder", "/etc"));
  const Dialogs::Question& asked = dialogs_->AskedQuestions()[0];
  EXPECT_NE(asked.text.find("\u201CPlans\u201D"), std::string::npos);
  // The path stands on a line of its own, after the purpose and a blank line and before another
  // line break, so it cannot run into the surrounding sentence.
  EXPECT_NE(asked.text.find("export folder:\n\n/etc\n"), std::string::npos);
  EXPECT_EQ(asked.okButton, "Allow");
  EXPECT_EQ(asked.cancelButton, "Don't Allow");
}

TEST_F(DialogQuestionsTest, LinkIsEditedInAFormOfItsTypeAndGuard) {
  // The texts are both input and output: they fill the form and are overwritten only when OK is
  // pressed.
  Questions::LinkTexts texts{"agree", "apple"};
  dialogs_->AnswerForm({Dialogs::Button::kCancel, {"x", "y"}});
  // The form comes back with "x" and "y" in its fields, yet Cancel must leave the caller's texts
  // as they were.
  EXPECT_EQ(questions_.EditLink(texts, "Tasks", "Caf\u00E9", true), Questions::LinkChoice::kCancel);
  EXPECT_EQ(texts, (Questions::LinkTexts{"agree", "apple"}));

  dialogs_->AnswerForm({Dialogs::Button::kOK, {"disagree", "pear"}});
  EXPECT_EQ(questions_.EditLink(texts, "Tasks", "Caf\u00E9", false), Questions::LinkChoice::kOK);
  EXPECT_EQ(texts, (Questions::LinkTexts{"disagree", "pear"}));

  // A deletion brings back field values as well. They are dropped, as the comparison after the
  // next call shows.
  dialogs_->AnswerForm({Dialogs::Button::kOther, {"x", "y"}});
  EXPECT_EQ(questions_.EditLink(texts, "Tasks", "Plans", true), Questions::LinkChoice::kDelete);
  // Without Delete on offer, the other button is no deletion.
  dialogs_->AnswerForm({Dialogs::Button::kOther, {"x", "y"}});
  EXPECT_EQ(questions_.EditLink(texts, "Tasks", "Plans", false), Questions::LinkChoice::kCancel);
  EXPECT_EQ(texts, (Questions::LinkTexts{"disagree", "pear"}));

  const std::vector<Dialogs::Form>& forms = dialogs_->ShownForms();
  // Every call showed a form, including the cancelled one. Form 0 was asked for with deletion
  // allowed and form 1 without, which is why only the first has a label on its other button.
  ASSERT_EQ(forms.size(), 4u);
  EXPECT_EQ(forms[0].text, "Link from \u201CTasks\u201D to \u201CCaf\u00E9\u201D");
  EXPECT_THAT(forms[0].fields,
              ElementsAre(Dialogs::Field{"Type:", "agree"}, Dialogs::Field{"Guard:", "apple"}));
  EXPECT_EQ(forms[0].okButton, "OK");
  EXPECT_EQ(forms[0].cancelButton, "Cancel");
  EXPECT_EQ(forms[0].otherButton, "Delete");
  EXPECT_EQ(forms[1].otherButton, "");
}

TEST_F(DialogQuestionsTest, AProgramLinkIsEditedInAFormOfItsTypeWebTextsAndStyle) {
  // The type here is the label the user sees, while the list of types holds internal names.
  Questions::TypedLinkForm form;
  form.types = {"agree", "cite"};
  form.type = "agrees with";
  form.webLink = true;
  form.url = "https://example.org/";
  form.target = "t";
  form.styleItem = 5;
  // An empty label means that the name itself is shown. The list therefore reads "agrees with" for
  // "agree", but plain "cite" for "cite".
  const Questions::LabelOf labelOf = [](const std::string& name) {
    return name == "agree" ? std::string("agrees with") : std::string();
  };
  // The replies are matched to fields by position: type, URL, target, title, CSS class, style. The
  // type "cites" is not among the offered ones and is still taken as typed.
  dialogs_->AnswerForm({Dialogs::Button::kOK,
                        {"cites", "https://other.example/", "_top", "Title", "note", "curved"}});
  EXPECT_EQ(questions_.EditTypedLink(form, "Tasks", "Plans", true, labelOf),
            Questions::LinkChoice::kOK);
  // Joining the five texts compares them in one step, and the bars keep a value that slipped into
  // its neighbour's place visible.
  EXPECT_EQ(form.type + "|" + form.url + "|" + form.target + "|" + form.title + "|" + form.cssClass,
            "cites|https://other.example/|_top|Title|note");
  // A style item is not the position in the list of names. Counted from zero, "curved" is at 2 and
  // is item 4, and "bold straight" is at 3 and is item 5, the one this form started with.
  EXPECT_EQ(form.styleItem, 4);

  const Dialogs::Form& shown = dialogs_->ShownForms()[0];
  EXPECT_EQ(shown.text, "Link from \u201CTasks\u201D to \u201CPlans\u201D");
  const std::vector<std::string> styles = {"normal", "straight", "curved", "bold straight",
                                           "bold curved"};
  EXPECT_THAT(shown.fields,
              ElementsAre(Dialogs::Field{"Type:", "agrees with", {"agrees with", "cite"}, true},
                          Dialogs::Field{"URL:", "https://example.org/"},
                          Dialogs::Field{"Target:", "t"}, Dialogs::Field{"Title:", ""},
                          Dialogs::Field{"CSS class:", ""},
                          Dialogs::Field{"Style:", "bold straight", styles, false}));
  EXPECT_EQ(shown.otherButton, "Delete");

  // Without a URL there is no URL field; a style name not offered keeps the style.
  form.webLink = false;
  form.url.clear();
  // With the URL field gone, every later reply moves up one place and the style is the fifth. A
  // form that still expected six fields would read the target as the URL.
  dialogs_->AnswerForm({Dialogs::Button::kOK, {"agree", "", "", "", "dotted"}});
  EXPECT_EQ(questions_.EditTypedLink(form, "Tasks", "Plans", false, labelOf),
            Questions::LinkChoice::kOK);
  EXPECT_EQ(dialogs_->ShownForms()[1].fields.size(), 5u);
  // "dotted" matches no style, so the item chosen by the first call stays at 4.
  EXPECT_EQ(form.styleItem, 4);
  EXPECT_EQ(form.type, "agree");

  // The other button comes without any field values, so neither of these two calls may depend on
  // them. The type is still "agree" afterwards.
  dialogs_->AnswerForm({Dialogs::Button::kOther, {}});
  EXPECT_EQ(questions_.EditTypedLink(form, "Tasks", "Plans", false, labelOf),
            Questions::LinkChoice::kCancel);
  dialogs_->AnswerForm({Dialogs::Button::kOther, {}});
  EXPECT_EQ(questions_.EditTypedLink(form, "Tasks", "Plans", true, labelOf),
            Questions::LinkChoice::kDelete);
  EXPECT_EQ(form.type, "agree");
}

TEST_F(DialogQuestionsTest, ScriptedDialogsRefuseDialogsNobodyExpected) {
  dialogs_->AnswerColor(Dialogs::RGB{0xFFFF, 0, 0});
  std::string name = "Tasks";
  // The refused request does not use up the queued colour. That is why answers are still
  // outstanding on the next line, and why the colour request after it succeeds.
  EXPECT_THROW(questions_.AskForName(name), Failure);  // A colour was expected.
  EXPECT_FALSE(dialogs_->AllAnswered());
  EXPECT_EQ(Dialogs::Current().PickColor("Color:", {}), (Dialogs::RGB{0xFFFF, 0, 0}));
  EXPECT_TRUE(dialogs_->AllAnswered());
  // With the queue empty, any further dialog throws as well, so a test notices a dialog it did not
  // plan for.
  EXPECT_THROW(Dialogs::Current().ChooseFiles("Open", true), Failure);
}

TEST_F(DialogQuestionsTest, ScriptedChoosersAnswerInTurn) {
  dialogs_->AnswerChooseFiles({"/tmp/a.lrd", "/tmp/b.lrd"});
  dialogs_->AnswerChooseFolder(std::nullopt);
  dialogs_->AnswerChooseSaveFile(Dialogs::SaveChoice{"/tmp/export file", true});
  // Asking through the installed interface takes the same route as the program, while the
  // fixture's object supplies the answers and keeps the record.
  Dialogs& dialogs = Dialogs::Current();

  EXPECT_EQ(dialogs.ChooseFiles("Open", true).size(), 2u);
  EXPECT_EQ(dialogs.ChooseFolder("/tmp", "Select export folder", "Select"), std::nullopt);
  EXPECT_EQ(dialogs.ChooseSaveFile("export file", "", {}),
            (Dialogs::SaveChoice{"/tmp/export file", true}));
  // One text is recorded for each dialog. For the folder it is the title and not the starting
  // folder, and the suggested name "export file" is not recorded either.
  EXPECT_THAT(dialogs_->ShownDialogs(),
              ElementsAre(ScriptedDialogs::Shown{"ChooseFiles", "Open"},
                          ScriptedDialogs::Shown{"ChooseFolder", "Select export folder"},
                          ScriptedDialogs::Shown{"ChooseSaveFile", ""}));
}

TEST_F(DialogQuestionsTest, ScriptedFontPanelIsPlayedByTheTest) {
  // Choices and the closing go into one list, so their order can be compared as well as their
  // content.
  class Listener : public Dialogs::FontPanelListener {
   public:
    std::vector<std::string> heard;
    void FontPanelChose(const Dialogs::FontStyle& style) override { heard.push_back(style.family); }
    void FontPanelClosed() override { heard.push_back("closed"); }
  } listener;
  Dialogs& dialogs = Dialogs::Current();
  // The listener is passed by address and lives only until the end of this test body, so nothing
  // may call it later.
  dialogs.SetFontPanelListener(&listener);
  dialogs.ShowFontPanel(true);
  // A style set by the program is not reported back to the listener: "DejaVu Sans" does not appear
  // among the things heard. Only what the user does is.
  dialogs.SetFontPanelStyle({"DejaVu Sans", 0, 12, std::nullopt});

  EXPECT_TRUE(dialogs.IsFontPanelVisible());
  dialogs_->UserChoosesFont({"DejaVu Serif", 1, 14, std::nullopt});
  dialogs_->UserClosesFontPanel();
  EXPECT_FALSE(dialogs.IsFontPanelVisible());
  EXPECT_THAT(listener.heard, ElementsAre("DejaVu Serif", "closed"));
  // The font panel takes no queued answer, and showing it adds nothing to the record of dialogs.
  EXPECT_THAT(dialogs_->ShownDialogs(), IsEmpty());
}

TEST_F(DialogQuestionsTest, WarnShowsNothingForAnEmptyText) {
  warn("");
  warn(std::string("Unable to save: you may be out of memory or disk space."));
  // Exactly one warning is expected after two calls, which shows that the empty one was dropped
  // and not recorded as a blank.
  EXPECT_THAT(dialogs_->Warnings(),
              ElementsAre("Unable to save: you may be out of memory or disk space."));
}

// A plain test without the fixture, because the fixture would install the scripted dialogs. If
// some were still installed, the warning would go to them, so the first assertion stops the test
// in that case.
TEST(WarnTest, WithoutDialogsTheWarningGoesToStandardError) {
  ASSERT_EQ(Dialogs::Installed(), nullptr);
  // Capturing has to begin before the warning is written. The later call ends it and returns the
  // text, to which the program's name and a line break have been added.
  testing::internal::CaptureStderr();
  warn("Lorrimond cannot find its configuration files.");
  EXPECT_EQ(testing::internal::GetCapturedStderr(),
            "Lorrimond: Lorrimond cannot find its configuration files.\n");
  // Asking for the current dialogs throws when there are none, whereas Installed() reports the
  // same state as null.
  EXPECT_THROW(Dialogs::Current(), Failure);
}

TEST(ScriptedQuestionsTest, AnswersInTurnAndRecordsWhatWasAsked) {
  ScopedInstall<ScriptedQuestions> questions;
  questions->AnswerName("Errands");
  questions->AnswerDelete({true, false});
  questions->AnswerEditLink(Questions::LinkChoice::kOK, {"agree", ""});
  questions->AnswerEditLink(Questions::LinkChoice::kCancel, {"ignored", ""});
  std::string name = "Tasks";
  Questions::LinkTexts texts{"link", "guard"};

  EXPECT_TRUE(Questions::Current().AskForName(name));
  EXPECT_EQ(name, "Errands");
  EXPECT_EQ(Questions::Current().AskToDelete("Errands", 1), (Questions::Confirmation{true, false}));
  // No answer was queued for this question, so it throws. The queued link answers are untouched
  // and serve the next two calls.
  EXPECT_THROW(Questions::Current().AskAboutDuplicateName("Errands"), Failure);
  EXPECT_EQ(Questions::Current().EditLink(texts, "A", "B", true), Questions::LinkChoice::kOK);
  // The cancelled edit had "ignored" queued as its type, and the texts keep what the confirmed
  // edit wrote.
  EXPECT_EQ(Questions::Current().EditLink(texts, "A", "B", false), Questions::LinkChoice::kCancel);
  EXPECT_EQ(texts, (Questions::LinkTexts{"agree", ""}));
  // The name question is recorded with the old name, not the answer. The question that threw is
  // recorded too, and a link question notes whether deletion was on offer.
  EXPECT_THAT(questions->AskedQuestions(),
              ElementsAre(ScriptedQuestions::Asked{"AskForName", "Tasks"},
                          ScriptedQuestions::Asked{"AskToDelete", "Errands"},
                          ScriptedQuestions::Asked{"AskAboutDuplicateName", "Errands"},
                          ScriptedQuestions::Asked{"EditLink", "A -> B (can delete)"},
                          ScriptedQuestions::Asked{"EditLink", "A -> B"}));
  EXPECT_TRUE(questions->AllAnswered());
}

}  // namespace

TEST_F(DialogQuestionsTest, SavingChangesHasThreeAnswersAndNamesTheProgramWhenQuitting) {
  // The same three-way mapping as for the history question, but a separate method, so it is tested
  // separately.
  const std::pair<Dialogs::Button, Questions::SaveChoice> answers[] = {
      {Dialogs::Button::kOK, Questions::SaveChoice::kSave},
      {Dialogs::Button::kOther, Questions::SaveChoice::kDontSave},
      {Dialogs::Button::kCancel, Questions::SaveChoice::kCancel}};
  for (const auto& [button, choice] : answers) {
    dialogs_->AnswerAsk({button, false});
    EXPECT_EQ(questions_.AskSaveChanges("Plans", "Lorrimond", false), choice);
  }
  dialogs_->AnswerAsk({Dialogs::Button::kOK, false});
  // The result is ignored because only the wording for quitting matters here. It is the fourth
  // question, at index 3 below.
  questions_.AskSaveChanges("Plans", "Lorrimond", true);
  const std::vector<Dialogs::Question>& asked = dialogs_->AskedQuestions();
  ASSERT_EQ(asked.size(), 4u);
  EXPECT_NE(asked[0].text.find("\u201CPlans\u201D"), std::string::npos);
  // The program's name is passed on every call but may appear only when quitting.
  EXPECT_EQ(asked[0].text.find("Lorrimond"), std::string::npos);
  EXPECT_NE(asked[3].text.find("before Lorrimond quits"), std::string::npos);
  EXPECT_EQ(asked[0].okButton, "Save");
  EXPECT_EQ(asked[0].otherButton, "Don't Save");
}

TEST_F(DialogQuestionsTest, ChangingADefaultOffersTheBoxThatTurnsTheQuestionOff) {
  dialogs_->AnswerAsk({Dialogs::Button::kOK, true});
  dialogs_->AnswerAsk({Dialogs::Button::kCancel, false});
  EXPECT_EQ(questions_.AskToSetDefault(), (Questions::Confirmation{true, true}));
  EXPECT_EQ(questions_.AskToSetDefault(), (Questions::Confirmation{false, false}));
  // Only the presence of a label is required, not its wording, since a box without one could not
  // be offered.
  EXPECT_FALSE(dialogs_->AskedQuestions()[0].dontAskAgainBox.empty());
}

// Return keeps both versions: the default saves elsewhere, and only the
// button that says so replaces what the other program wrote.
TEST_F(DialogQuestionsTest, AFileChangedElsewhereIsSavedElsewhereUnlessTheUserReplacesIt) {
  using Choice = Questions::ChangedFileChoice;
  const std::pair<Dialogs::Button, Choice> answers[] = {{Dialogs::Button::kOK, Choice::kSaveElsewhere},
                                                         {Dialogs::Button::kOther, Choice::kReplace},
                                                         {Dialogs::Button::kCancel, Choice::kCancel}};
  // The three calls ask the same question and differ only in the answer, so looking at the first
  // one below is enough.
  for (const auto& [button, choice] : answers) {
    dialogs_->AnswerAsk({button, false});
    EXPECT_EQ(questions_.AskAboutChangedFile("Plans"), choice);
  }
  const Dialogs::Question& asked = dialogs_->AskedQuestions().front();
  EXPECT_NE(asked.text.find("\u201CPlans\u201D"), std::string::npos);
  // The label ends in the single ellipsis character, not in three full stops.
  EXPECT_EQ(asked.okButton, "Save As\u2026");
  EXPECT_EQ(asked.otherButton, "Replace");
  EXPECT_EQ(asked.cancelButton, "Cancel");
}
