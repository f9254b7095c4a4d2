// What format() and .format share: a value written by its kind (ResultKind),
// each kind by its own method, so that the two forms pick the same way.
#pragma once

#include <optional>
#include <string>
#include <vector>

class Node;

class KindFormatter {
 public:
  virtual ~KindFormatter() = default;

  virtual std::string FormatSet(Node* note, std::vector<std::string>& groups) = 0;
  virtual std::string FormatNumber(Node* note, std::vector<std::string>& groups) = 0;
  virtual std::string FormatDate(Node* note, std::vector<std::string>& groups) = 0;
  virtual std::string FormatColor(Node* note, std::vector<std::string>& groups) = 0;

 protected:
  // The value written as its kind asks; nothing for a kind without a form.
  std::optional<std::string> FormatByKind(int kind, Node* note, std::vector<std::string>& groups);
};
