// Stands in for the desktop's browser: keeps each address the program asks
// to open, in order, and opens nothing; a desktop without a browser takes none.
#pragma once

#include <string>
#include <vector>

#include "prefs/desktop/Browser.h"

class RecordingOpener : public Browser::Opener {
 public:
  bool Open(const std::string& address) override {
    opened.push_back(address);
    return takes;
  }
  std::vector<std::string> opened;
  bool takes = true;
};
