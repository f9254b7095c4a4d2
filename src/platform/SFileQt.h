// The platform service behind SFile::Launch: the desktop's application for a file,
// through QDesktopServices. Without a running Qt application nothing is opened.
#pragma once

#include "foundation/files/SFileImpl.h"

class SFileQt : public SFileImpl {
 public:
  bool Open(const std::filesystem::path& file) override;
};
