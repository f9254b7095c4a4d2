// The model's questions put to the user through the installed Dialogs: the name
// as a one-line text question, the two confirmations as alerts with a
// "Don't ask again" box, the link's texts as a form.
#pragma once

#include "foundation/Questions.h"

class DialogQuestions : public Questions {
 public:
  bool AskForName(std::string& name) override;
  Confirmation AskToDelete(const std::string& noteName, std::size_t noteCount) override;
  Confirmation AskAboutDuplicateName(const std::string& name) override;
  LinkChoice EditLink(LinkTexts& texts, const std::string& sourceName, const std::string& destName,
                      bool canDelete) override;
  std::optional<std::size_t> ChooseLink(const std::vector<std::string>& rows) override;
};
