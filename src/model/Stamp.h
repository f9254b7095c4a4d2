// A stamp: a named piece of action text that is applied to notes in one gesture
// (from the Stamps menu and palettes, or from an action that names it). A stamp
// is a value; copies carry the same three texts.
#pragma once

#include <string>

class Node;

class Stamp {
 public:
  // The empty stamp: applying it only reports the change.
  Stamp() = default;
  Stamp(std::string name, std::string action);
  virtual ~Stamp() = default;
  Stamp(const Stamp&) = default;
  Stamp& operator=(const Stamp&) = default;

  virtual std::string GetName() const { return name_; }
  virtual std::string GetAction() const { return action_; }
  // Empty for every stamp made from a name and an action.
  virtual std::string GetAttribute() const { return attribute_; }

  // Nothing for a null note; otherwise DoApply.
  virtual void ApplyTo(Node* note) const;
  // Compiles the action for the note's document, runs it once on the note and
  // reports the change 0x201 for the note, also when the action is empty.
  virtual void DoApply(Node* note) const;

 private:
  std::string name_;
  std::string attribute_;
  std::string action_;
};
