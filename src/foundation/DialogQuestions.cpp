#include "foundation/DialogQuestions.h"

#include "foundation/Dialogs.h"

namespace {

std::string Quoted(const std::string& text) {
  return "\u201C" + text + "\u201D";
}

Questions::Confirmation Confirm(const Dialogs::Question& question) {
  const Dialogs::Answer answer = Dialogs::Current().Ask(question);
  return {answer.button == Dialogs::Button::kOK, answer.dontAskAgain};
}

}  // namespace

bool DialogQuestions::AskForName(std::string& name) {
  const std::optional<std::string> answer = Dialogs::Current().AskForText("Name:", name);
  if (!answer) return false;
  name = *answer;
  return true;
}

Questions::Confirmation DialogQuestions::AskToDelete(const std::string& noteName,
                                                     std::size_t noteCount) {
  Dialogs::Question question;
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
