// The action language behind Action's class-wide entry points: it compiles
// action text into AgentAction, parses and evaluates expressions. The program
// installs it once at start-up (Install); tests install it too.
#pragma once

#include <memory>
#include <string>

#include "model/agents/Action.h"

class AgentActionLanguage : public ActionLanguage {
 public:
  // Makes this language the one Action's entry points use.
  static void Install();

  // An AgentAction for text, a NoAction for the empty text.
  std::unique_ptr<Action> Create(Hypertext* document, const std::string& text) override;
  // The expression's value for the note; "syntax error: " and the text when
  // nothing parses. Unless asked to throw, a failure while evaluating gives the
  // empty text.
  std::string Evaluate(Node* note, const std::string& expression, bool caseSensitive,
                       bool throwOnFailure) override;
  std::unique_ptr<AAValue> Parse(const std::string& expression, bool caseSensitive) override;
};
