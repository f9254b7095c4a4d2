/*
 * Turns each question of the model into a Dialogs question, form or list, waits for the answer and
 * translates the button into the model's own result. Dialogs::Current() is looked up anew for each
 * question, so newly installed dialogs take effect at once, and it fails when none are installed.
 * Caller data passed by reference changes only when the user presses OK. Wherever an answer isn't
 * OK or an offered other button, the result is the refusing or cancelling one.
 */
#include "foundation/seams/DialogQuestions.h"

#include "foundation/seams/Dialogs.h"

namespace {

// Indexed by style item minus 1. Item 2 has an empty name, which holds its place so that
// "straight" stays item 3; StyleItem and the style pop-up both pass over it.
constexpr const char* kStyleNames[] = {"normal",        "",           "straight", "curved",
                                       "bold straight", "bold curved"};

std::string Quoted(const std::string& text) {
  return "\u201C" + text + "\u201D";
}

// The box's state is passed on whichever button was pressed, so the caller decides whether it
// counts after a Cancel.
Questions::Confirmation Confirm(const Dialogs::Question& question) {
  const Dialogs::Answer answer = Dialogs::Current().Ask(question);
  return {answer.button == Dialogs::Button::kOK, answer.dontAskAgain};
}

// Save (OK), Don't Save (the other button) or Cancel.
Questions::SaveChoice AskSaveChoice(const Dialogs::Question& question) {
  switch (Dialogs::Current().Ask(question).button) {
    case Dialogs::Button::kOK:
      return Questions::SaveChoice::kSave;
    case Dialogs::Button::kOther:
      return Questions::SaveChoice::kDontSave;
    case Dialogs::Button::kCancel:
      break;
  }
  // Cancel shares the fallback, so only an explicit press of one of the other two buttons can save
  // or discard.
  return Questions::SaveChoice::kCancel;
}

}  // namespace

bool DialogQuestions::AskForName(std::string& name) {
  const std::optional<std::string> answer = Dialogs::Current().AskForText("Name:", name);
  // Only a cancelled dialog counts as no answer. An empty text that was confirmed is still an
  // answer and makes the name empty.
  if (!answer) return false;
  name = *answer;
  return true;
}

Questions::Confirmation DialogQuestions::AskToDelete(const std::string& noteName,
                                                     std::size_t noteCount) {
  Dialogs::Question question;
  // The named note is one of the count, so 3 notes read "and the other 2 selected notes"; a count
  // of 0 or 1 names the note alone.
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
  // The order of the fields is the order of the answer's texts, which are read back below by
  // position.
  form.fields = {{"Type:", texts.name}, {"Guard:", texts.guard}};
  if (canDelete) form.otherButton = "Delete";
  const Dialogs::FormAnswer answer = Dialogs::Current().AskForm(form);
  switch (answer.button) {
    case Dialogs::Button::kOK:
      // Both texts are replaced together, and at() throws rather than reading past the end if the
      // dialogs return fewer texts than there were fields.
      texts = {answer.texts.at(0), answer.texts.at(1)};
      return LinkChoice::kOK;
    case Dialogs::Button::kOther:
      // The button is offered only when canDelete is true; testing it again keeps an unexpected
      // "other" answer from deleting the link.
      return canDelete ? LinkChoice::kDelete : LinkChoice::kCancel;
    case Dialogs::Button::kCancel:
      break;
  }
  return LinkChoice::kCancel;
}

bool DialogQuestions::AskToRun(const std::string& documentName, const std::string& what) {
  Dialogs::Question question;
  // `what` stands in a paragraph of its own, so it may be a command or other text of several
  // lines.
  question.text = "The document " + Quoted(documentName) +
                  " was not made on this computer. It wants to run:\n\n" + what +
                  "\n\nAllow this document to run commands and reach the network?";
  question.okButton = "Allow";
  question.cancelButton = "Don't Allow";
  // Anything but the Allow button refuses.
  return Dialogs::Current().Ask(question).button == Dialogs::Button::kOK;
}

bool DialogQuestions::AskToRunPasted(const std::string& documentName, const std::string& what) {
  Dialogs::Question question;
  question.text = "Notes pasted from another document want to run:\n\n" + what +
                  "\n\nThey came into " + Quoted(documentName) +
                  ". Allow the pasted notes to run commands, reach the network and change other "
                  "notes?";
  // There is no "don't ask again" box here, nor in AskToRun, so the answer is a plain yes or no
  // and covers just this question.
  question.okButton = "Allow";
  question.cancelButton = "Don't Allow";
  return Dialogs::Current().Ask(question).button == Dialogs::Button::kOK;
}

bool DialogQuestions::AskReadHistory(const std::string& documentName) {
  Dialogs::Question question;
  question.text = "Resume reading " + Quoted(documentName) + " where you left off?";
  question.okButton = "Resume";
  question.cancelButton = "Start Afresh";
  // "Start Afresh" takes the place of Cancel, so dismissing the question also means not resuming.
  return Dialogs::Current().Ask(question).button == Dialogs::Button::kOK;
}

Questions::SaveChoice DialogQuestions::AskSaveHistory(const std::string& documentName) {
  Dialogs::Question question;
  question.text = "Remember where you are reading in " + Quoted(documentName) + "?";
  question.okButton = "Remember";
  // The Cancel button keeps its default text, which gives this question three outcomes: remember,
  // don't remember, or cancel.
  question.otherButton = "Don't Remember";
  return AskSaveChoice(question);
}

Questions::SaveChoice DialogQuestions::AskSaveChanges(const std::string& documentName,
                                                      const std::string& applicationName,
                                                      bool quitting) {
  Dialogs::Question question;
  // The application's name appears only when quitting, where the sentence ends in "before ...
  // quips?" instead of a bare question mark.
  question.text = "Do you want to save the changes you made in the document " +
                  Quoted(documentName) + (quitting ? " before " + applicationName + " quits?" : "?") +
                  "\n\nYour changes will be lost if you don't save them.";
  question.okButton = "Save";
  question.otherButton = "Don't Save";
  question.saveButtons = true;
  return AskSaveChoice(question);
}

Questions::Confirmation DialogQuestions::AskToSetDefault() {
  Dialogs::Question question;
  question.text =
      "This value is a default that other notes inherit. Changing it changes every note that "
      "inherits it. Change it anyway?";
  // Cancel keeps its default text, and only "Change" counts as confirmed.
  question.okButton = "Change";
  question.dontAskAgainBox = "Don't warn about changing defaults again";
  return Confirm(question);
}

bool DialogQuestions::AskToRevert(const std::string& documentName) {
  Dialogs::Question question;
  question.text = "Revert to the saved version of " + Quoted(documentName) +
                  "?\n\nThe changes you made since it was last saved will be lost.";
  question.okButton = "Revert";
  return Dialogs::Current().Ask(question).button == Dialogs::Button::kOK;
}

// Saving elsewhere loses nothing, so it is what Return chooses.
Questions::ChangedFileChoice DialogQuestions::AskAboutChangedFile(const std::string& documentName) {
  Dialogs::Question question;
  question.text = "Another program changed the file of " + Quoted(documentName) +
                  " since Lorrimond last read or saved it.\n\nSave your version in another file, or "
                  "replace the file and lose the other program's changes?";
  question.okButton = "Save As\u2026";
  question.otherButton = "Replace";
  // Replacing the file takes a press of its own button; cancelling neither saves elsewhere nor
  // replaces.
  switch (Dialogs::Current().Ask(question).button) {
    case Dialogs::Button::kOK:
      return ChangedFileChoice::kSaveElsewhere;
    case Dialogs::Button::kOther:
      return ChangedFileChoice::kReplace;
    case Dialogs::Button::kCancel:
      break;
  }
  return ChangedFileChoice::kCancel;
}

bool DialogQuestions::AskToUsePath(const std::string& documentName, const std::string& what,
                                   const std::string& path) {
  Dialogs::Question question;
  // `what` is set into the middle of the sentence after "its", so it must be a noun phrase, unlike
  // the free text given to AskToRun.
  question.text = "The document " + Quoted(documentName) +
                  " was not made on this computer. Its preferences name as its " + what +
                  ":\n\n" + path + "\n\nAllow this document to use it?";
  question.okButton = "Allow";
  question.cancelButton = "Don't Allow";
  return Dialogs::Current().Ask(question).button == Dialogs::Button::kOK;
}

std::optional<std::size_t> DialogQuestions::ChooseLink(const std::vector<std::string>& rows) {
  // The answer is a position in `rows`, counted from 0, or nothing when cancelled.
  return Dialogs::Current().ChooseItem("Follow which link?", rows);
}

Questions::LinkChoice DialogQuestions::EditTypedLink(TypedLinkForm& form,
                                                     const std::string& sourceName,
                                                     const std::string& destName, bool canDelete,
                                                     const LabelOf& labelOf) {
  Dialogs::Form dialog;
  dialog.text = "Link from " + Quoted(sourceName) + " to " + Quoted(destName);
  // The type pop-up offers the types by label; typing names a new type.
  Dialogs::Field type{"Type:", form.type};
  for (const std::string& name : form.types) {
    // labelOf may be an empty function, in which case the type names themselves are shown.
    const std::string label = labelOf ? labelOf(name) : name;
    // A type with an empty label is listed by its name, so that the menu has no blank entry for
    // it.
    type.choices.push_back(label.empty() ? name : label);
  }
  dialog.fields = {type};
  // This optional field moves every later one along by a place, which is why the answers are read
  // with a running index.
  if (form.webLink) dialog.fields.push_back({"URL:", form.url});
  // The last argument makes the style a fixed menu that takes no typed text.
  Dialogs::Field style{"Style:", StyleName(form.styleItem), {}, false};
  // Item 2 is left out because it has no name to show.
  for (int item : {1, 3, 4, 5, 6}) style.choices.push_back(StyleName(item));
  dialog.fields.insert(dialog.fields.end(), {{"Target:", form.target},
                                             {"Title:", form.title},
                                             {"CSS class:", form.cssClass},
                                             style});
  if (canDelete) dialog.otherButton = "Delete";
  const Dialogs::FormAnswer answer = Dialogs::Current().AskForm(dialog);
  switch (answer.button) {
    case Dialogs::Button::kOK: {
      // The reads must follow the order in which the fields were added. With a URL the style is
      // text 5; without one it is text 4.
      std::size_t field = 0;
      form.type = answer.texts.at(field++);
      if (form.webLink) form.url = answer.texts.at(field++);
      form.target = answer.texts.at(field++);
      form.title = answer.texts.at(field++);
      form.cssClass = answer.texts.at(field++);
      // A text that names no style keeps the present item. Item 2, for example, is shown as an
      // empty text, and if that comes back unchanged the item stays 2.
      form.styleItem = StyleItem(answer.texts.at(field), form.styleItem);
      return LinkChoice::kOK;
    }
    case Dialogs::Button::kOther:
      return canDelete ? LinkChoice::kDelete : LinkChoice::kCancel;
    case Dialogs::Button::kCancel:
      break;
  }
  return LinkChoice::kCancel;
}

std::string DialogQuestions::StyleName(int item) {
  // The range test comes before the lookup, so items such as 0 and 7 give an empty name instead of
  // reading outside the table.
  return item >= 1 && item <= 6 ? kStyleNames[item - 1] : "";
}

int DialogQuestions::StyleItem(const std::string& name, int otherwise) {
  for (int item = 1; item <= 6; ++item) {
    // Without the test for an empty name, an empty text would match the blank entry and always
    // give item 2.
    if (!name.empty() && name == kStyleNames[item - 1]) return item;
  }
  return otherwise;
}
