/*
 * Passes Action's static entry points on to the installed ActionLanguage, so callers need no
 * compiler of their own. A language must be installed before they are used, because the accessor
 * they share refuses to go on without one; Installed answers null instead.
 */
#include "model/agents/Action.h"

#include "foundation/core/Failure.h"
#include "foundation/core/InstallPoint.h"
#include "model/notes/Node.h"
#include "model/values/AAValue.h"

namespace {
InstallPoint<ActionLanguage>& Point() {
  // Built on first use, so code running during static initialization can reach the point in
  // whatever order files are initialized.
  static InstallPoint<ActionLanguage> point(install_point::Required{});
  return point;
}
const RequiredService required("ActionLanguage", Point);

ActionLanguage& Language() {
  return *ThrowIfNil(ActionLanguage::Installed(), "no action language installed");
}
}  // namespace

bool Action::IsValid() const {
  return true;
}

void Action::Discard() {}

std::unique_ptr<ActionLanguage> ActionLanguage::Install(std::unique_ptr<ActionLanguage> language) {
  return Point().Install(std::move(language));
}

ActionLanguage* ActionLanguage::Installed() {
  return Point().Installed();
}

std::unique_ptr<Action> Action::Create(Hypertext* document, const std::string& text) {
  return Language().Create(document, text);
}

void Action::Do(Node* note, Node* other, const std::string& text) {
  // A null note compiles without a document and is still passed to Apply. The compiled action is a
  // temporary that dies with this statement.
  Create(note != nullptr ? note->GetHypertext() : nullptr, text)->Apply(note, {});
}

std::string Action::Evaluate(Node* note, const std::string& expression) {
  // The last argument is throwOnFailure: this overload asks for no exception, while the one taking
  // caseSensitive lets failures through.
  return Language().Evaluate(note, expression, false, false);
}

std::string Action::Evaluate(Node* note, const std::string& expression, bool caseSensitive) {
  return Language().Evaluate(note, expression, caseSensitive, true);
}

std::unique_ptr<AAValue> Action::Parse(const std::string& expression, bool caseSensitive) {
  return Language().Parse(expression, caseSensitive);
}
