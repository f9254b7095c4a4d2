// A small document for expression tests:
//
//   root
//     Projects
//       Alpha   (prototype Proto)
//       Beta
//     Proto     (a prototype: Kind, Width and Tags for the notes that use it)
//     Shortcut  (an alias of Alpha)
//
// The registry defines string (Status, Kind), number (Width, Count), boolean
// (Done), set (Tags), list (Items), date (Due, Start, End) and colour (Color)
// attributes, and Name. Notes hold their values as text; the fake clock reads
// 1 June 2024, noon.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "language/AgentActionExpressionParser.h"
#include "model/ConfigurableNode.h"
#include "model/FakeHypertext.h"
#include "model/Props.h"
#include "model/Value.h"
#include "support/DateHelpers.h"
#include "support/FakeClock.h"

class LanguageFixture {
 public:
  LanguageFixture() {
    document.props = std::make_shared<Props>();
    Props& props = *document.props;
    props.CreateBasicAttribute("User");
    const std::pair<const char*, int> attributes[] = {
        {"Name", Value::kText},    {"Status", Value::kText},      {"Kind", Value::kText},
        {"Width", Value::kNumber}, {"Count", Value::kNumber},     {"Done", Value::kBoolean},
        {"Tags", Value::kSet},     {"Items", Value::kBandLabels}, {"Due", Value::kDate},
        {"Start", Value::kDate},   {"End", Value::kDate},         {"Color", Value::kColor},
    };
    for (const auto& [name, type] : attributes)
      props.CreateBasicAttribute(name, "User", true, type);

    document.root = &root;
    Place(root, projects);
    Place(projects, alpha);
    Place(projects, beta);
    Place(root, proto);
    Place(root, shortcut);
    Register(root);

    alpha.prototype = &proto;
    shortcut.original = &alpha;
    alpha.values = {{"Status", "active"}, {"Width", "7"},          {"Count", "0"},
                    {"Done", "true"},     {"Tags", "a;b"},         {"Items", "a;b;a"},
                    {"Due", Short(due)},  {"Start", Short(start)}, {"End", Short(end)},
                    {"Color", "#ff0000"}};
    beta.values = {{"Status", ""}, {"Done", "false"}, {"Due", "never"}, {"Tags", ""}};
    proto.values = {{"Kind", "template"}, {"Width", "5"}, {"Tags", "proto"}};
    for (ConfigurableNode* note : {&root, &projects, &alpha, &beta, &proto, &shortcut}) {
      note->values["Name"] = note->Name();
    }
  }

  // The value of the expression for the note; "<no tree>" when nothing parses.
  std::string Evaluate(const std::string& text, Node* note, bool caseSensitive = false) {
    std::vector<std::string> groups;
    return Evaluate(text, note, groups, caseSensitive);
  }
  std::string Evaluate(const std::string& text, Node* note, std::vector<std::string>& groups,
                       bool caseSensitive = false) {
    std::unique_ptr<AAExpression> tree = AgentActionExpressionParser::Parse(text, caseSensitive);
    return tree ? tree->Value(note, groups) : "<no tree>";
  }

  static std::string Short(const STime& time) { return time.AsShortString(); }

  const STime due = MakeTime(2024, 3, 5, 14, 0);
  const STime start = MakeTime(2024, 3, 1, 9, 0);
  const STime end = MakeTime(2024, 3, 4, 9, 0);
  FakeClockScope clock{MakeTime(2024, 6, 1, 12, 0)};
  FakeHypertext document;
  ConfigurableNode root{"root"}, projects{"Projects"}, alpha{"Alpha"}, beta{"Beta"}, proto{"Proto"},
      shortcut{"Shortcut"};

 private:
  void Place(ConfigurableNode& parent, ConfigurableNode& note) {
    parent.AddSon(&note);
    note.document = &document;
  }
  void Register(Node& top) {
    root.document = &document;
    for (Node* note = &top; note != nullptr; note = note->Next()) document.AddNode(note);
  }
};
