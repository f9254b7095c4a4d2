// The model's questions for tests: answers queued in advance, every question
// recorded with the name it was about. A question nobody queued an answer for
// (or one of another kind) is a Failure 'asrt' naming it.
#pragma once

#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "foundation/core/Failure.h"
#include "foundation/seams/Questions.h"

class ScriptedQuestions : public Questions {
 public:
  // One question as it was asked: its kind ("AskForName", "AskToDelete",
  // "AskAboutDuplicateName", "EditLink", "EditTypedLink", "AskToRun", "AskToRunPasted",
  // "AskReadHistory", "AskSaveHistory", "AskToUsePath", "AskSaveChanges",
  // "AskToSetDefault", "AskToRevert", "AskAboutChangedFile") and the name it was about
  // (for a link, "<source> -> <destination>", with " (can delete)" when Delete is
  // offered; for running, "<document>: <what>"; for the history, the document;
  // for a path, "<document>: <what> <path>"; for saving changes, the document,
  // with " (quitting)" when the program quits).
  struct Asked {
    std::string kind;
    std::string name;
    bool operator==(const Asked&) const = default;
  };

  // A new name, or nothing for a cancelled name dialog.
  void AnswerName(std::optional<std::string> name) {
    answers_.push_back(NameAnswer{std::move(name)});
  }
  void AnswerDelete(Confirmation answer) { answers_.push_back(DeleteAnswer{answer}); }
  void AnswerDuplicateName(Confirmation answer) { answers_.push_back(DuplicateAnswer{answer}); }
  // The button the user presses in the link dialog, with the texts left in it.
  void AnswerEditLink(LinkChoice choice, LinkTexts texts = {}) {
    answers_.push_back(LinkAnswer{choice, std::move(texts)});
  }

  // Whether the user lets a document run what it asks to.
  void AnswerRun(bool allow) { answers_.push_back(RunAnswer{allow}); }
  // Whether the user reads the saved history, and what the user does with it.
  void AnswerReadHistory(bool read) { answers_.push_back(ReadHistoryAnswer{read}); }
  void AnswerSaveHistory(SaveChoice choice) { answers_.push_back(SaveHistoryAnswer{choice}); }
  // What the user does with a document's unsaved changes.
  void AnswerSaveChanges(SaveChoice choice) { answers_.push_back(SaveChangesAnswer{choice}); }
  // Whether the user changes a default other notes inherit.
  void AnswerSetDefault(Confirmation answer) { answers_.push_back(SetDefaultAnswer{answer}); }
  // Whether the user throws away a document's changes and reads its file again.
  void AnswerRevert(bool revert) { answers_.push_back(RevertAnswer{revert}); }
  // What the user does with changes whose file another program changed.
  void AnswerChangedFile(ChangedFileChoice choice) { answers_.push_back(ChangedFileAnswer{choice}); }
  // Whether the user lets a document use a folder or file it names.
  void AnswerUsePath(bool allow) { answers_.push_back(UsePathAnswer{allow}); }
  // The row chosen among the links offered, or nothing for Cancel.
  void AnswerChooseLink(std::optional<std::size_t> row) { answers_.push_back(ChoiceAnswer{row}); }
  // The rows of every link choice offered, in order.
  const std::vector<std::vector<std::string>>& OfferedLinks() const { return offered_; }
  // The button the user presses in the program's link dialog, after `edit` has
  // changed the form as the user did (it may pick a type through the label
  // function, as the dialog's list does).
  using FormEdit = std::function<void(TypedLinkForm&, const LabelOf&)>;
  void AnswerEditTypedLink(LinkChoice choice, FormEdit edit = {}) {
    answers_.push_back(TypedLinkAnswer{choice, std::move(edit)});
  }
  // The forms of the program's link dialog as they were shown.
  const std::vector<TypedLinkForm>& ShownLinkForms() const { return shownLinkForms_; }

  const std::vector<Asked>& AskedQuestions() const { return asked_; }
  bool AllAnswered() const { return answers_.empty(); }

  bool AskForName(std::string& name) override {
    const std::optional<std::string> answer = Next<NameAnswer>("AskForName", name).name;
    if (!answer) return false;
    name = *answer;
    return true;
  }
  Confirmation AskToDelete(const std::string& noteName, std::size_t) override {
    return Next<DeleteAnswer>("AskToDelete", noteName).answer;
  }
  Confirmation AskAboutDuplicateName(const std::string& name) override {
    return Next<DuplicateAnswer>("AskAboutDuplicateName", name).answer;
  }
  LinkChoice EditTypedLink(TypedLinkForm& form, const std::string& sourceName,
                           const std::string& destName, bool canDelete,
                           const LabelOf& labelOf) override {
    shownLinkForms_.push_back(form);
    const TypedLinkAnswer answer = Next<TypedLinkAnswer>(
        "EditTypedLink", sourceName + " -> " + destName + (canDelete ? " (can delete)" : ""));
    TypedLinkForm edited = form;
    if (answer.edit) answer.edit(edited, labelOf);
    if (answer.choice == LinkChoice::kOK) form = edited;
    return answer.choice;
  }
  LinkChoice EditLink(LinkTexts& texts, const std::string& sourceName, const std::string& destName,
                      bool canDelete) override {
    const LinkAnswer answer = Next<LinkAnswer>(
        "EditLink", sourceName + " -> " + destName + (canDelete ? " (can delete)" : ""));
    if (answer.choice == LinkChoice::kOK) texts = answer.texts;
    return answer.choice;
  }
  bool AskToRun(const std::string& documentName, const std::string& what) override {
    return Next<RunAnswer>("AskToRun", documentName + ": " + what).allow;
  }
  bool AskToRunPasted(const std::string& documentName, const std::string& what) override {
    return Next<RunAnswer>("AskToRunPasted", documentName + ": " + what).allow;
  }
  bool AskReadHistory(const std::string& documentName) override {
    return Next<ReadHistoryAnswer>("AskReadHistory", documentName).read;
  }
  SaveChoice AskSaveHistory(const std::string& documentName) override {
    return Next<SaveHistoryAnswer>("AskSaveHistory", documentName).choice;
  }
  SaveChoice AskSaveChanges(const std::string& documentName, const std::string&,
                            bool quitting) override {
    return Next<SaveChangesAnswer>("AskSaveChanges", documentName + (quitting ? " (quitting)" : ""))
        .choice;
  }
  Confirmation AskToSetDefault() override {
    return Next<SetDefaultAnswer>("AskToSetDefault", "").answer;
  }
  bool AskToRevert(const std::string& documentName) override {
    return Next<RevertAnswer>("AskToRevert", documentName).revert;
  }
  ChangedFileChoice AskAboutChangedFile(const std::string& documentName) override {
    return Next<ChangedFileAnswer>("AskAboutChangedFile", documentName).choice;
  }
  bool AskToUsePath(const std::string& documentName, const std::string& what,
                    const std::string& path) override {
    return Next<UsePathAnswer>("AskToUsePath", documentName + ": " + what + " " + path).allow;
  }
  std::optional<std::size_t> ChooseLink(const std::vector<std::string>& rows) override {
    offered_.push_back(rows);
    return Next<ChoiceAnswer>("ChooseLink", rows.empty() ? "" : rows.front()).row;
  }

 private:
  struct NameAnswer {
    std::optional<std::string> name;
  };
  struct DeleteAnswer {
    Confirmation answer;
  };
  struct DuplicateAnswer {
    Confirmation answer;
  };
  struct LinkAnswer {
    LinkChoice choice;
    LinkTexts texts;
  };
  struct RunAnswer {
    bool allow;
  };
  struct ReadHistoryAnswer {
    bool read;
  };
  struct SaveHistoryAnswer {
    SaveChoice choice;
  };
  struct UsePathAnswer {
    bool allow;
  };
  struct SaveChangesAnswer {
    SaveChoice choice;
  };
  struct SetDefaultAnswer {
    Confirmation answer;
  };
  struct RevertAnswer {
    bool revert;
  };
  struct ChangedFileAnswer {
    ChangedFileChoice choice;
  };
  struct ChoiceAnswer {
    std::optional<std::size_t> row;
  };
  struct TypedLinkAnswer {
    LinkChoice choice;
    FormEdit edit;
  };

  template <typename T>
  T Next(const std::string& kind, const std::string& name) {
    asked_.push_back({kind, name});
    if (answers_.empty() || !std::holds_alternative<T>(answers_.front())) {
      throw Failure::Code(kAssertionFailed, "unexpected question " + kind + ": " + name);
    }
    T answer = std::get<T>(answers_.front());
    answers_.pop_front();
    return answer;
  }

  std::deque<std::variant<NameAnswer, DeleteAnswer, DuplicateAnswer, LinkAnswer, ChoiceAnswer,
                          TypedLinkAnswer, RunAnswer, ReadHistoryAnswer, SaveHistoryAnswer, UsePathAnswer,
                          SaveChangesAnswer, SetDefaultAnswer, RevertAnswer, ChangedFileAnswer>>
      answers_;
  std::vector<Asked> asked_;
  std::vector<std::vector<std::string>> offered_;
  std::vector<TypedLinkForm> shownLinkForms_;
};
