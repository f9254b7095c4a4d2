// Compiles arbitrary text as an action, a statement, an assignment target and a
// standing query for a small document, and runs it on its notes (and on no note),
// also as a rule that may rewrite its own text. Nothing may crash, hang or throw.
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "language/parser/AAToken.h"
#include "language/queries/AgentQuery.h"
#include "language/parser/AttributeToken.h"
#include "model/values/Value.h"
#include "platform/PlatformFactoryQt.h"
#include "support/ProjectsWorld.h"

namespace {
void SetUpOnce() {
  static const bool done = [] {
    setenv("TZ", "America/New_York", 1);
    PlatformFactoryQt::InstallPlatform();
    return true;
  }();
  (void)done;
}

void Run(ProjectsWorld& fixture, const std::string& text) {
  const std::unique_ptr<Action> action = Action::Create(&fixture.model, text);
  action->IsValid();
  for (Node* note : std::vector<Node*>{&fixture.alpha, &fixture.beta, &fixture.shortcut,
                                       &fixture.root, nullptr}) {
    action->Apply(note, {"group"});
  }
  AAToken::Create(&fixture.model, text);
  const AttributeToken token(text);
  token.TargetsFor(&fixture.alpha);
  token.TargetFor(static_cast<const Node*>(&fixture.alpha));
}

void Query(ProjectsWorld& fixture, const std::string& text, bool caseSensitive) {
  AgentQuery query(&fixture.model, nullptr, text, caseSensitive);
  NodeVector found;
  query.Search(found);
  std::vector<std::string> groups;
  query.Eval(&fixture.shortcut, groups);
}

void RunAsRule(ProjectsWorld& fixture, const std::string& text) {
  fixture.gamma.Set("Rule", text);
  const Value* rule = fixture.gamma.Get("Rule");
  if (Action* action = rule != nullptr ? rule->AsAgentAction(&fixture.model) : nullptr) {
    action->Apply(&fixture.gamma, {});
  }
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size > 2048) return 0;
  SetUpOnce();
  const std::string text(reinterpret_cast<const char*>(data), size);
  ProjectsWorld fixture;
  Run(fixture, text);
  Query(fixture, text, false);
  Query(fixture, text, true);
  RunAsRule(fixture, text);
  return 0;
}
