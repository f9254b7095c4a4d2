// A small document for action tests, with the action language installed:
//
//   root
//     Projects
//       Alpha   (prototype Proto)
//       Beta
//       Gamma
//     Proto     (a prototype: Kind, Width, Tags and Status for the notes using it)
//     Shortcut  (an alias of Alpha)
//
// The registry defines string (Name, Status, Kind), number (Width, Cost),
// boolean (Done), set (Tags), date (Due), colour (Color) and action (Rule)
// attributes, all editable, and the read-only string Checksum. The document's
// colour table knows "sky"; its stamp is "Finish". The fake clock
// reads 1 June 2024, noon.
#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "foundation/time/DateTranslator.h"
#include "language/parser/ActionErrors.h"
#include "language/parser/AgentActionLanguage.h"
#include "model/agents/Action.h"
#include "model/attributes/Attribute.h"
#include "model/ConfigurableNode.h"
#include "model/FakeHypertext.h"
#include "model/attributes/Props.h"
#include "model/document/Stamp.h"
#include "model/values/Value.h"
#include "support/DateHelpers.h"
#include "support/FakeClock.h"

// A note that stores what actions set as a registry would: only attributes the
// document defines, each also as a typed value, so that replacing a rule's value
// discards the action it cached. Dates are kept in their short form.
class ActionNote : public ConfigurableNode {
 public:
  using ConfigurableNode::ConfigurableNode;
  using ConfigurableNode::Set;

  void Set(const std::string& name, const std::string& text) override {
    const Attribute* attribute = GetAttribute(name);
    if (attribute == nullptr || !attribute->IsValid()) return;
    calls.push_back("Set " + attribute->Name());
    values[attribute->Name()] = text;
    DoSet(attribute, Value::Create(attribute->GetType(), text));
  }
  void Set(const std::string& name, const STime& time) override { Set(name, time.AsShortString()); }
  // As the typed value reads it: a number is true unless 0.
  bool GetBoolean(const std::string& name) const override {
    const Attribute* attribute = GetAttribute(name);
    if (attribute == nullptr || !attribute->IsValid()) return false;
    const Value* value = Value::Create(attribute->GetType(), GetString(name));
    const bool truth = value->AsBoolean();
    Value::Release(value);
    return truth;
  }
  STime GetDate(const std::string& name) const override {
    return DateTranslator(GetString(name), this).GetTime();
  }
  // A colour notation, else the document's colour table.
  PColor TranslateColor(const std::string& text) const override {
    RGBColor channels;
    if (PColor::FromString(text, channels)) return PColor(channels);
    return document != nullptr ? document->TranslateColor(text) : PColor::White();
  }

  // The action the note's own Rule value compiled and keeps; null without one.
  Action* Rule() {
    const Value* rule = DoGet(GetAttribute("Rule"));
    return rule != nullptr ? rule->AsAgentAction(document) : nullptr;
  }
};

class ActionFixture {
 public:
  ActionFixture() {
    AgentActionLanguage::Install();
    previousListener =
        ActionErrors::Install([this](const std::string& message) { errors.push_back(message); });
    DefineAttributes();
    document.colors["sky"] = PColor(0x8000, 0xC000, 0xFFFF);
    document.stamps = {Stamp("Finish", "$Done=true;$Status=\"done\"")};
    BuildTree();
    alpha.prototype = &proto;
    shortcut.original = &alpha;
    alpha.values = {{"Status", "active"}, {"Width", "7"},      {"Cost", "3"},
                    {"Done", "true"},     {"Tags", "a;b"},     {"Due", Short(due)},
                    {"Color", "#0000ff"}, {"Checksum", "1234"}};
    beta.values = {{"Status", ""}, {"Cost", "1"}, {"Done", "false"}, {"Due", "never"}};
    gamma.values = {{"Status", "open"}, {"Cost", "5"}, {"Color", "#808080"}};
    proto.values = {{"Kind", "template"}, {"Width", "5"}, {"Tags", "proto"}, {"Status", "open"}};
    for (ActionNote* note : Notes()) note->values["Name"] = note->Name();
  }
  ~ActionFixture() { ActionErrors::Install(std::move(previousListener)); }
  ActionFixture(const ActionFixture&) = delete;
  ActionFixture& operator=(const ActionFixture&) = delete;

  // Runs the action text once on the note.
  void RunAction(const std::string& text, Node* note) { Action::Do(note, note, text); }

  std::vector<ActionNote*> Notes() {
    return {&root, &projects, &alpha, &beta, &gamma, &proto, &shortcut};
  }

  static std::string Short(const STime& time) { return time.AsShortString(); }

  const STime due = MakeTime(2024, 3, 5, 14, 0);
  FakeClockScope clock{MakeTime(2024, 6, 1, 12, 0)};
  FakeHypertext document;
  ActionNote root{"root"}, projects{"Projects"}, alpha{"Alpha"}, beta{"Beta"}, gamma{"Gamma"},
      proto{"Proto"}, shortcut{"Shortcut"};
  // What running actions reported.
  std::vector<std::string> errors;

 private:
  void DefineAttributes() {
    document.props = std::make_shared<Props>();
    Props& props = *document.props;
    props.CreateBasicAttribute("User");
    const std::pair<const char*, int> attributes[] = {
        {"Name", Value::kText},    {"Status", Value::kText}, {"Kind", Value::kText},
        {"Width", Value::kNumber}, {"Cost", Value::kNumber}, {"Done", Value::kBoolean},
        {"Tags", Value::kSet},     {"Due", Value::kDate},    {"Color", Value::kColor},
        {"Rule", Value::kAction},
    };
    for (const auto& [name, type] : attributes)
      props.CreateBasicAttribute(name, "User", true, type);
    props.CreateBasicAttribute("Checksum", "User", false, Value::kText);
  }
  void BuildTree() {
    document.root = &root;
    root.document = &document;
    for (auto [parent, note] : {std::pair{&root, &projects},
                                {&projects, &alpha},
                                {&projects, &beta},
                                {&projects, &gamma},
                                {&root, &proto},
                                {&root, &shortcut}}) {
      parent->AddSon(note);
      note->document = &document;
    }
    for (Node* note = &root; note != nullptr; note = note->Next()) document.AddNode(note);
  }

  ActionErrors::Listener previousListener;
};
