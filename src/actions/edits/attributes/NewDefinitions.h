// The definitions a step (the reading of a pasted clip) adds to a registry:
// those it holds after the step and did not before. Hidden and shown again as
// a whole, as the undo and redo of a new attribute do: taken out of the
// registry and hidden, then filed again, so that notes' values of them and
// every pointer to them stay good.
#pragma once

#include <unordered_set>
#include <vector>

class Attribute;
class Props;

class NewDefinitions {
 public:
  // Notes the definitions the registry holds before the step.
  explicit NewDefinitions(Props& props);

  // Keeps those the registry holds now and did not then.
  void Gather();
  bool empty() const { return added_.empty(); }
  // Takes them out of the registry and hides them, or files them again.
  void Hide(bool hidden);

 private:
  // The valid, shown definitions of the registry's tree, in its order.
  std::vector<Attribute*> Shown() const;

  Props& props_;
  std::unordered_set<const Attribute*> before_;
  std::vector<Attribute*> added_;
};
