// ^similarto(note,n,list start,item start,item end,list end)^: a list of links
// to the n notes whose words are most like the designated note's, best first,
// among the notes the export writes.
#pragma once

#include "export/templates/MarkupNodeRelative.h"

class MarkupSimilar : public MarkupNodeRelative {
 public:
  MarkupSimilar(std::string name, std::string arguments);
  // Some note is like it, whether exported or not.
  bool Eval(const Node* note, const ExportTemplate* context) const override;
  std::string ExportValue(const Node* note, const ExportTemplate* context) const override;

 private:
  int count_ = 1;
  std::string listStart_ = "<ul>";
  std::string itemStart_ = "<li>";
  std::string itemEnd_ = "</li>";
  std::string listEnd_ = "</ul>";
};
