// The creation spec of an agent: its name, query (which two query builders
// can write), action, sorting, colour, priority and flags, filled in by the
// agent dialog and written into the agent by the make and modify actions.
#pragma once

#include <string>

#include "actions/creation/AbstractSpec.h"
#include "model/seams/CreationSettings.h"

class AgentSpec : public AbstractSpec, public AgentCreationSpec {
 public:
  static constexpr ResIDT WindowID = 241;

  // A new agent from the document's defaults.
  explicit AgentSpec(Hypertext* document);
  // The agent as it stands, for editing it.
  explicit AgentSpec(Node* agent);

  bool Ask(Hypertext* document) override;
  virtual void DoChoosePrototype(PDialog& dialog, Node* chosen);
  // Writes the form into the agent; 'asrt' for null.
  void Set(Node* agent) const;

  void SetName(const std::string& text) override { name = text; }
  void SetQuery(const std::string& text) override { query = text; }

  std::string name;
  std::string query;
  std::string action;
  std::string color = "normal";
  std::string rule;
  bool caseSensitive = true;
  Node* note = nullptr;
  // 0, 1, 4, 10 or -1 (never runs) from the dialog; any other integer read
  // from an agent is kept.
  long priority = 1;
  std::string displayExpression;

 private:
  void Fill(PDialog& dialog, Hypertext* document);
  bool Validate(PDialog& dialog, Hypertext* document) const;
  void Read(PDialog& dialog);
};
