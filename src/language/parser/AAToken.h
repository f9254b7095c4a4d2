// One compiled statement of an action. An action is a list of statements
// separated by ";"; each is an assignment (=, |=, &=), an if statement, an
// expression run for its effect (linkTo(/Tasks)) or the name of a stamp. Create
// compiles one statement; a statement that has none of these forms gives none.
//
// A statement lives as long as the action that holds it. When the action's owner
// lets it go during a run, the action discards its statements, so an assignment
// that caused it can tell (Discarded) and end the run.
#pragma once

#include <memory>
#include <string>
#include <vector>

class AgentActionParser;
class Hypertext;
class Node;

class AAToken {
 public:
  using Groups = std::vector<std::string>;

  virtual ~AAToken() = default;
  AAToken(const AAToken&) = delete;
  AAToken& operator=(const AAToken&) = delete;

  // Runs the statement on the note; groups carries the match groups of the run.
  virtual void Apply(Node* note, Groups& groups);
  virtual bool IsValid() const;
  virtual void Discard();
  bool Discarded() const { return discarded_; }

  // The statement compiled for the document; null when it has no valid form
  // (another operator than =, |=, &=, or text after an if statement's action
  // that is not else).
  static std::unique_ptr<AAToken> Create(Hypertext* document, const std::string& statement);

 protected:
  AAToken() = default;

 private:
  // The rest of an if statement: condition, action and an else part.
  static std::unique_ptr<AAToken> CreateIf(Hypertext* document, AgentActionParser& parser);

  bool discarded_ = false;
};
