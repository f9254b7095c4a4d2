#include "model/agents/Action.h"

#include "foundation/core/Failure.h"
#include "model/values/AAValue.h"
#include "model/notes/Node.h"

namespace {
std::unique_ptr<ActionLanguage>& Installed() {
  static std::unique_ptr<ActionLanguage> language;
  return language;
}

ActionLanguage& Language() {
  return *ThrowIfNil(Installed().get(), "no action language installed");
}
}  // namespace

bool Action::IsValid() const {
  return true;
}

void Action::Discard() {}

void Action::InstallLanguage(std::unique_ptr<ActionLanguage> language) {
  Installed() = std::move(language);
}

std::unique_ptr<Action> Action::Create(Hypertext* document, const std::string& text) {
  return Language().Create(document, text);
}

void Action::Do(Node* note, Node* other, const std::string& text) {
  Create(note != nullptr ? note->GetHypertext() : nullptr, text)->Apply(note, {});
}

std::string Action::Evaluate(Node* note, const std::string& expression) {
  return Language().Evaluate(note, expression, false, false);
}

std::string Action::Evaluate(Node* note, const std::string& expression, bool caseSensitive) {
  return Language().Evaluate(note, expression, caseSensitive, true);
}

std::unique_ptr<AAValue> Action::Parse(const std::string& expression, bool caseSensitive) {
  return Language().Parse(expression, caseSensitive);
}
