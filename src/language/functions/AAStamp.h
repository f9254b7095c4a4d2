// The stamp statement: a statement that is neither an assignment nor an if nor an
// expression names a stamp of the note's document, which is applied to the note.
// A name that no stamp has applies the document's empty stamp.
#pragma once

#include <string>

#include "language/parser/AAToken.h"

class AAStamp : public AAToken {
 public:
  explicit AAStamp(const std::string& text);

  void Apply(Node* note, Groups& groups) override;

 private:
  std::string text_;
};
