/*
 * Sends a warning to the installed dialogs, or to standard error without them; a null pointer
 * counts as empty text.
 */
#include "foundation/seams/Warn.h"

#include <iostream>

#include "foundation/seams/Dialogs.h"

void warn(const std::string& text) {
  if (text.empty()) return;
  if (Dialogs::Installed()) {
    Dialogs::Current().Warn(text);
  } else {
    std::cerr << "Lorrimond: " << text << '\n';
  }
}

void warn(const char* text) {
  warn(std::string(text != nullptr ? text : ""));
}
