// A small document for expression tests:
//
//   root
//     Projects
//       Alpha   (prototype Proto)
//       Beta
//     Proto     (a prototype: Kind, Width and Tags for the notes that use it)
//     Shortcut  (an alias of Alpha)
//
// The registry defines string (Status, Kind, Body), number (Width, Count,
// Price), boolean (Done), set (Tags), list (Items, Members), date (Due, Start,
// End, Moment), colour (Color, Tint), URL (Site), file (File) and path (Path) attributes, and
// Name. Notes hold their values as text; the fake clock reads 1 June 2024, noon.
// The document's colour table knows "sky" and "ink" and reads the colour
// notations; any other text is white.
//
// Links, in the document's order: Alpha to Beta "agree", Beta to Alpha
// "disagree", Projects to Alpha untitled (no type name), Alpha to Proto a web
// link "source", and Proto to Alpha "prototype".
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "foundation/drawing/PColor.h"
#include "language/parser/AgentActionExpressionParser.h"
#include "model/ConfigurableNode.h"
#include "model/FakeHypertext.h"
#include "model/links/Link.h"
#include "model/links/LinkRecord.h"
#include "model/attributes/Props.h"
#include "model/values/Value.h"
#include "support/DateHelpers.h"
#include "support/FakeClock.h"

// A document whose colour table holds a few names and reads the notations.
class ColourTableDocument : public FakeHypertext {
 public:
  PColor TranslateColor(const std::string& name) override {
    if (name == "sky") return PColor(0x8787, 0xCECE, 0xEBEB);
    if (name == "ink") return PColor(0x1010, 0x2020, 0x3030);
    return PColor(name);
  }
};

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
        {"Body", Value::kText},    {"Price", Value::kNumber},     {"Members", Value::kBandLabels},
        {"Moment", Value::kDate},  {"Tint", Value::kColor},       {"Site", Value::kURL},
        {"File", Value::kFile},    {"Path", Value::kText},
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
    // Values the function tests read.
    alpha.values.insert({{"Body", "one\n\ntwo\nthree"},
                         {"Price", "3.14159"},
                         {"Members", "Beta;Alpha;nowhere;Proto"},
                         {"Moment", Short(moment)},
                         {"Tint", "sky"},
                         {"Site", "http://x.org/a b"},
                         {"File", "/tmp/é.txt"}});
    proto.values = {{"Kind", "template"}, {"Width", "5"}, {"Tags", "proto"}};
    for (ConfigurableNode* note : {&root, &projects, &alpha, &beta, &proto, &shortcut}) {
      note->values["Name"] = note->Name();
      std::string path = note->PathName();
      if (path.size() > 1 && path.back() == '/') path.pop_back();
      note->values["Path"] = path;
    }
    Connect(alpha, beta, "agree");
    Connect(beta, alpha, "disagree");
    Connect(projects, alpha, "");
    Connect(alpha, proto, "source")->SetURL("https://example.com/source");
    Connect(proto, alpha, "prototype");
  }

  // The links go while their notes are still there.
  ~LanguageFixture() { document.links.Clear(); }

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

  // A new link of the type from one note to the other, entered into the document.
  Link* Connect(Node& from, Node& to, const std::string& type) {
    LinkRecord record;
    record.source = &from;
    record.dest = &to;
    record.name = type;
    return document.CreateLink(record);
  }

  const STime due = MakeTime(2024, 3, 5, 14, 0);
  const STime start = MakeTime(2024, 3, 1, 9, 0);
  const STime end = MakeTime(2024, 3, 4, 9, 0);
  const STime moment = MakeTime(2009, 3, 14, 9, 5);
  FakeClockScope clock{MakeTime(2024, 6, 1, 12, 0)};
  ColourTableDocument document;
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
