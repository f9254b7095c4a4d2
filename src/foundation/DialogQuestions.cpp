/*
 * Words each question, puts it through the current Dialogs and translates the answer into the
 * terms of Questions. The caller's texts are passed in as the starting values and are overwritten
 * only when the user accepts, so a cancelled dialog leaves them unchanged.
 */
#include "foundation/DialogQuestions.h"

#include "foundation/Dialogs.h"

namespace {

std::string Quoted(const std::string& text) {
  return "\u201C" + text + "\u201D";
}

Questions::Confirmation Confirm(const Dialogs::Question& question) {
  const Dialogs::Answer answer = Dialogs::Current().Ask(question);
  // The box is reported whichever button was pressed; the caller decides whether it counts after a
  // cancel.
  return {answer.button == Dialogs::Button::kOK, answer.dontAskAgain};
}

}  // namespace

bool DialogQuestions::AskForName(std::string& name) {
  const std::optional<std::string> answer = Dialogs::Current().AskForText("Name:", name);
  if (!answer) return false;
  // An empty text that was accepted is passed on as a name; only a missing answer means cancel.
  name = *answer;
  return true;
}

Questions::Confirmation DialogQuestions::AskToDelete(const std::string& noteName,
                                                     std::size_t noteCount) {
  Dialogs::Question question;
  // The count includes the named note: 3 gives "and the other 2 selected notes", while 0 or 1
  // gives the short wording and keeps the subtraction from wrapping.
  question.text = noteCount > 1 ? "Delete " + Quoted(noteName) + " and the other " +
                                      std::to_string(noteCount - 1) + " selected notes?"
                                : "Delete " + Quoted(noteName) + "?";
  question.okButton = "Delete";
  question.dontAskAgainBox = "Don't ask again";
  return Confirm(question);
}

Questions::Confirmation DialogQuestions::AskAboutDuplicateName(const std::string& name) {
  Dialogs::Question question;
  question.text = "A note named " + Quoted(name) + " already exists. Use this name anyway?";
  question.okButton = "Use Name";
  question.dontAskAgainBox = "Don't warn about duplicate names again";
  return Confirm(question);
}

Questions::LinkChoice DialogQuestions::EditLink(LinkTexts& texts, const std::string& sourceName,
                                                const std::string& destName, bool canDelete) {
  Dialogs::Form form;
  form.text = "Link from " + Quoted(sourceName) + " to " + Quoted(destName);
  form.fields = {{"Type:", texts.name}, {"Guard:", texts.guard}};
  if (canDelete) form.otherButton = "Delete";
  const Dialogs::FormAnswer answer = Dialogs::Current().AskForm(form);
  switch (answer.button) {
    case Dialogs::Button::kOK:
      // The answers are read in the order of the form's fields, type then guard; reordering the
      // fields means reordering these.
      texts = {answer.texts.at(0), answer.texts.at(1)};
      return LinkChoice::kOK;
    case Dialogs::Button::kOther:
      // Deletion is honoured only if it was offered.
      return canDelete ? LinkChoice::kDelete : LinkChoice::kCancel;
    case Dialogs::Button::kCancel:
      break;
  }
  return LinkChoice::kCancel;
}

std::optional<std::size_t> DialogQuestions::ChooseLink(const std::vector<std::string>& rows) {
  return Dialogs::Current().ChooseItem("Follow which link?", rows);
}
