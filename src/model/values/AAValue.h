// A compiled expression of the action language, owned by whoever asked for it.
#pragma once

#include <string>
#include <vector>

class Node;

class AAValue {
 public:
  virtual ~AAValue() = default;
  virtual bool IsValid() const = 0;
  // The expression's text value for the note. Groups carries the match groups of a
  // preceding pattern match; groups captured while evaluating are appended. May throw.
  virtual std::string Value(Node* note, std::vector<std::string>& groups) = 0;
};
