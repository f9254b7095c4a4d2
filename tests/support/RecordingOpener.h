// Stands in for the desktop's browser: keeps each address the program asks
// to open, in order, and opens nothing.
#pragma once

#include <string>
#include <vector>

#include "prefs/desktop/Browser.h"

class RecordingOpener : public Browser::Opener {
 public:
  bool Open(const std::string& address) override {
    opened.push_back(address);
    return true;
  }
  std::vector<std::string> opened;
};
