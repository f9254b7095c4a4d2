// A compiled action (a rule, an OnAdd action, an agent's action): statements run on
// a note. The notes compile and evaluate action-language text only through the
// class-wide entry points here, which the language library serves once it has
// installed itself (ActionLanguage::Install); model tests install a fake.
//
// An attribute value that caches its compiled action shares ownership of it, so
// an action that discards its own value while it runs (a rule rewriting its own
// text) lives until its run ends; the value tells it with Discard.
#pragma once

#include <memory>
#include <string>
#include <vector>

class AAValue;
class ActionLanguage;
class Hypertext;
class Node;

class Action : public std::enable_shared_from_this<Action> {
 public:
  // The texts of truth values: what a true and a false test produce.
  inline static const std::string kTrue{"true"};
  inline static const std::string kFalse{};

  virtual ~Action() = default;
  // Runs the statements on the note with the match groups available to them.
  virtual void Apply(Node* note, const std::vector<std::string>& groups) = 0;
  // False for an action that has nothing to do, or holds a statement that did not
  // compile.
  virtual bool IsValid() const;
  // The owner lets the action go: a run in progress stops after its statement.
  virtual void Discard();

  // Compiles an action text; the empty text gives the action that does nothing.
  // Bad text may throw Failure, which callers catch.
  static std::unique_ptr<Action> Create(Hypertext* document, const std::string& text);
  // Compiles the text for the note's document, runs it once on the note and
  // destroys it. The other note is not consulted.
  static void Do(Node* note, Node* other, const std::string& text);
  // The text value of one expression for the note; a text that does not parse
  // yields "syntax error: " followed by the expression.
  static std::string Evaluate(Node* note, const std::string& expression);
  // The same, case-sensitive as asked; may throw when the expression fails.
  static std::string Evaluate(Node* note, const std::string& expression, bool caseSensitive);
  // Compiles one expression; null when nothing could be compiled.
  static std::unique_ptr<AAValue> Parse(const std::string& expression, bool caseSensitive);
};

// The compiler and evaluator behind Action's entry points.
class ActionLanguage {
 public:
  virtual ~ActionLanguage() = default;
  virtual std::unique_ptr<Action> Create(Hypertext* document, const std::string& text) = 0;
  virtual std::string Evaluate(Node* note, const std::string& expression, bool caseSensitive,
                               bool throwOnFailure) = 0;
  virtual std::unique_ptr<AAValue> Parse(const std::string& expression, bool caseSensitive) = 0;

  // Installs the language that serves Action's entry points from now on (null:
  // none); returns the one it replaces.
  static std::unique_ptr<ActionLanguage> Install(std::unique_ptr<ActionLanguage> language);
  // The installed language; null when there is none.
  static ActionLanguage* Installed();
};
