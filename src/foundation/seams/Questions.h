// The questions the document model asks the user: a note's new name, whether
// to delete notes, whether to use a name another note already has, a link's
// type and guard, the program's links' type, web texts and style, whether a
// document may run what it carries or use a folder or file it names, and whether
// to read or save its reading history, whether to save a document's changes
// before it closes, what to do when another program changed its file, and
// whether to change an inherited default. The model
// asks through the installed Questions; the program installs DialogQuestions,
// tests a scripted fake.
#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class Questions {
 public:
  // The answer to a yes-or-no question, and whether the user ticked the box
  // that switches the question off (whatever the answer; the asker decides).
  struct Confirmation {
    bool confirmed = false;
    bool dontAskAgain = false;
    bool operator==(const Confirmation&) const = default;
  };

  // The texts the link dialog edits.
  struct LinkTexts {
    std::string name;
    std::string guard;
    bool operator==(const LinkTexts&) const = default;
  };
  enum class LinkChoice { kOK, kDelete, kCancel };
  enum class SaveChoice { kSave, kDontSave, kCancel };
  enum class ChangedFileChoice { kSaveElsewhere, kReplace, kCancel };
  // What the program's link dialog shows and edits: the link types (their
  // names, in order) with the 1-based item of the link's type (0: none), the
  // type as text (its label), the URL (only a web link has one to edit), the
  // target, title and CSS class, and the style item (1 the normal style, 3 to 6
  // the style codes 1 to 4, 0 none of these).
  struct TypedLinkForm {
    std::vector<std::string> types;
    int typeItem = 0;
    std::string type;
    bool webLink = false;
    std::string url;
    std::string target;
    std::string title;
    std::string cssClass;
    int styleItem = 1;
    bool operator==(const TypedLinkForm&) const = default;
  };
  // Gives the label a type name chosen in the dialog's list puts in the type text.
  using LabelOf = std::function<std::string(const std::string& typeName)>;

  virtual ~Questions() = default;

  // Asks for a name, starting from `name`; on confirmation `name` holds the
  // new text and the answer is true, otherwise `name` is left alone.
  virtual bool AskForName(std::string& name) = 0;
  // Asks whether to delete `noteCount` notes, the first of them named `noteName`.
  virtual Confirmation AskToDelete(const std::string& noteName, std::size_t noteCount) = 0;
  // Asks whether to give a note a name that another note already has.
  virtual Confirmation AskAboutDuplicateName(const std::string& name) = 0;
  // Shows a link from `sourceName` to `destName` with its type and guard to
  // edit, offering Delete only with `canDelete`. On OK `texts` holds the edited
  // texts; otherwise it is left alone.
  virtual LinkChoice EditLink(LinkTexts& texts, const std::string& sourceName,
                              const std::string& destName, bool canDelete) = 0;
  // The program's link dialog over the form, offering Delete only with
  // `canDelete`. On OK `form` holds what the user left in it; otherwise it is
  // left alone.
  virtual LinkChoice EditTypedLink(TypedLinkForm& form, const std::string& sourceName,
                                   const std::string& destName, bool canDelete,
                                   const LabelOf& labelOf) = 0;

  // Asks whether the document named `documentName`, which was not made here,
  // may run `what`, which reaches outside it; true when the user allows it.
  virtual bool AskToRun(const std::string& documentName, const std::string& what) = 0;
  // Asks whether notes pasted or dropped into the document named
  // `documentName` from another document that may not run what it carries (or
  // from a clip another program wrote) may run `what`; true when the user
  // allows them.
  virtual bool AskToRunPasted(const std::string& documentName, const std::string& what) = 0;
  // Asks whether the document named `documentName`, which was not made here,
  // may use `path`, which its preferences name as `what` (its export folder, a
  // template); true when the user allows it.
  virtual bool AskToUsePath(const std::string& documentName, const std::string& what,
                            const std::string& path) = 0;

  // Asks whether to read the reading history saved with the document named
  // `documentName`; false when the user cancels.
  virtual bool AskReadHistory(const std::string& documentName) = 0;
  // Asks whether to save the reading history of the document named
  // `documentName` with it.
  virtual SaveChoice AskSaveHistory(const std::string& documentName) = 0;

  // Asks whether to save the changes of the document named `documentName`
  // before it closes, or with `quitting` before the program named
  // `applicationName` quits.
  virtual SaveChoice AskSaveChanges(const std::string& documentName,
                                    const std::string& applicationName, bool quitting) = 0;
  // Asks what to do with the changes of the document named `documentName`,
  // whose file another program changed since it was read or last saved: save
  // them in another file, replace the file with them, or not save now.
  virtual ChangedFileChoice AskAboutChangedFile(const std::string& documentName) = 0;
  // Asks whether to change a default value that other notes inherit.
  virtual Confirmation AskToSetDefault() = 0;
  // Asks whether to throw away the document's changes and read its file again.
  virtual bool AskToRevert(const std::string& documentName) = 0;

  // Which of several links to follow, each row showing one; nothing when
  // cancelled.
  virtual std::optional<std::size_t> ChooseLink(const std::vector<std::string>& rows) = 0;

  // Installs the questions used from now on (null: none); returns the ones they replace.
  static std::unique_ptr<Questions> Install(std::unique_ptr<Questions> questions);
  // The installed questions; null when there are none.
  static Questions* Installed();
  // The installed questions; Failure 'nilP' when there are none.
  static Questions& Current();
};
