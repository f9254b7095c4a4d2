// The model's questions put to the user through the installed Dialogs: the name
// as a one-line text question, the two confirmations as alerts with a
// "Don't ask again" box, the link's texts as a form, the reading history's
// questions, the save-changes question and the default question as alerts. The program's link dialog is a form too: the type is a
// pop-up of the known types by label that also takes a typed name, and the
// style a pop-up of the style names.
#pragma once

#include "foundation/seams/Questions.h"

class DialogQuestions : public Questions {
 public:
  bool AskForName(std::string& name) override;
  Confirmation AskToDelete(const std::string& noteName, std::size_t noteCount) override;
  Confirmation AskAboutDuplicateName(const std::string& name) override;
  LinkChoice EditLink(LinkTexts& texts, const std::string& sourceName, const std::string& destName,
                      bool canDelete) override;
  bool AskToRun(const std::string& documentName, const std::string& what) override;
  bool AskToRunPasted(const std::string& documentName, const std::string& what) override;
  bool AskToUsePath(const std::string& documentName, const std::string& what,
                    const std::string& path) override;
  std::optional<std::size_t> ChooseLink(const std::vector<std::string>& rows) override;
  bool AskReadHistory(const std::string& documentName) override;
  SaveChoice AskSaveHistory(const std::string& documentName) override;
  SaveChoice AskSaveChanges(const std::string& documentName, const std::string& applicationName,
                            bool quitting) override;
  Confirmation AskToSetDefault() override;
  bool AskToRevert(const std::string& documentName) override;
  ChangedFileChoice AskAboutChangedFile(const std::string& documentName) override;
  LinkChoice EditTypedLink(TypedLinkForm& form, const std::string& sourceName,
                           const std::string& destName, bool canDelete,
                           const LabelOf& labelOf) override;

  // The style items' names: "normal" (1), "straight", "curved", "bold straight",
  // "bold curved" (3 to 6); empty for any other item.
  static std::string StyleName(int item);
  // The item of a style name; `otherwise` for any other text.
  static int StyleItem(const std::string& name, int otherwise);
};
