// The settings of an adornment as an adornment made from them receives them:
// the editing library's adornment form, filled by its dialog, writes its values
// into the new adornment.
#pragma once

class Node;

class AdornmentSettings {
 public:
  virtual ~AdornmentSettings() = default;
  // Writes the settings into the adornment.
  virtual void Set(Node* adornment) const = 0;
};
