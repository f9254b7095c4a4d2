// The run question as the desktop asks it: while it is open, timers and idle
// work go on, and `meanwhile` runs once as they would.
#pragma once

#include <functional>
#include <string>
#include <utility>

#include "support/ScriptedQuestions.h"

class QuestionsWithWorkMeanwhile : public ScriptedQuestions {
 public:
  std::function<void()> meanwhile;

  bool AskToRun(const std::string& documentName, const std::string& what) override {
    if (meanwhile) std::exchange(meanwhile, nullptr)();
    return ScriptedQuestions::AskToRun(documentName, what);
  }
};
