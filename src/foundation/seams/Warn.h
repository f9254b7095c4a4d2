// The one warning through which the program tells the user of a failure or a
// refusal: a modal alert with the text and an OK button, through the installed
// Dialogs. It returns when the user has dismissed it.
#pragma once

#include <string>

// An empty text shows nothing. Without installed dialogs (a program that has
// not started its desktop side) the text goes to the standard error stream.
void warn(const std::string& text);
void warn(const char* text);
