// The shared document of the language's tests, read from documents/Projects.lrd:
//
//   root
//     Projects
//       Alpha   (prototype Proto)
//       Beta
//       Gamma
//     Proto     (a prototype: Kind, Width, Tags and Status for the notes using it)
//     alias of Alpha
//
// Besides the program's own attributes (Name, Width, Color, File, Path, Rule,
// ...) the document defines the user's string (Status, Kind, Body, and the
// read-only Checksum), number (Count, Price, Cost), boolean (Done), set (Tags),
// list (Items, Members), date (Due, Start, End, Moment), colour (Tint) and URL
// (Site) attributes. Its colour table adds "sky" and "ink"; its stamp is
// "Finish". Links, in order: Alpha to Beta "agree", Beta to Alpha "disagree",
// Projects to Alpha untitled, Alpha's web link "source" (which, as every web
// link, leads to the root), and Proto to Alpha "prototype". The action language
// is installed, what running actions reports is kept, and the fake clock reads
// 1 June 2024, noon.
#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "language/parser/AgentActionExpressionParser.h"
#include "language/parser/ActionErrors.h"
#include "language/parser/AgentActionLanguage.h"
#include "model/agents/Action.h"
#include "model/notes/Node.h"
#include "support/DateHelpers.h"
#include "support/FakeClock.h"
#include "support/ReadDocument.h"

class ProjectsWorld {
 public:
  ProjectsWorld() {
    AgentActionLanguage::Install();
    previousListener_ =
        ActionErrors::Install([this](const std::string& message) { errors.push_back(message); });
  }
  ~ProjectsWorld() { ActionErrors::Install(std::move(previousListener_)); }
  ProjectsWorld(const ProjectsWorld&) = delete;
  ProjectsWorld& operator=(const ProjectsWorld&) = delete;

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
  // Runs the action text once on the note.
  void RunAction(const std::string& text, Node* note) { Action::Do(note, note, text); }
  // Hides the note as deleting it does; what deleting would keep for undoing,
  // the world keeps and destroys at its end.
  void Hide(Node& note) {
    note.Hide(true);
    if (note.Father() == nullptr) hidden_.emplace_back(&note);
  }

  static std::string Short(const STime& time) { return time.AsShortString(); }

  const STime due = MakeTime(2024, 3, 5, 14, 0);
  const STime start = MakeTime(2024, 3, 1, 9, 0);
  const STime end = MakeTime(2024, 3, 4, 9, 0);
  const STime moment = MakeTime(2009, 3, 14, 9, 5);
  FakeClockScope clock{MakeTime(2024, 6, 1, 12, 0)};
  ReadDocument document{ReadDocument::Fixture("Projects.lrd")};
  Tovra& model = document.model;
  Node &root = document.Root(), &projects = document.Note("Projects"),
       &alpha = document.Note("Alpha"), &beta = document.Note("Beta"),
       &gamma = document.Note("Gamma"), &proto = document.Note("Proto"),
       &shortcut = *proto.Brother();
  // What running actions reported.
  std::vector<std::string> errors;

 private:
  ActionErrors::Listener previousListener_;
  // Destroyed before the document they were hidden from.
  std::vector<std::unique_ptr<Node>> hidden_;
};
