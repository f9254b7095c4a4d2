// The two questions that guard easily regretted edits: changing a default
// value that other notes inherit, and giving a note a name another note of the
// document already has. Each has a box that turns it off for the document (the
// preferences WarnEditingDefault and WarnDuplicateName). Callers ask before
// they change anything and go ahead only on true.
#pragma once

#include <functional>
#include <string>

#include "foundation/seams/Questions.h"

class Hypertext;

class Warnings {
 public:
  // True at once when `ask` is off; otherwise the user's answer, and a ticked
  // box turns `ask` off whatever the answer.
  static bool Do(const std::function<Questions::Confirmation()>& question, bool& ask);
  // True for a model without a document's preferences.
  static bool AskToSetDefault(Hypertext* model);
  // Asks only when another note already has the name.
  static bool AskAboutDuplicateName(const std::string& name, Hypertext* model);
};
