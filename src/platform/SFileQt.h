// The platform's file services behind SFile: Qt's file and folder dialogs, and
// the desktop's application for a file. Without a running application nothing is
// shown and nothing is opened.
#pragma once

#include "foundation/SFileImpl.h"

class SFileQt : public SFileImpl {
 public:
  std::optional<std::filesystem::path> ChooseFile(const std::string& message,
                                                  const std::filesystem::path& start) override;
  std::optional<std::filesystem::path> ChooseFolder(const std::string& message,
                                                    const std::string& button,
                                                    const std::filesystem::path& start) override;
  bool Open(const std::filesystem::path& file) override;
};
