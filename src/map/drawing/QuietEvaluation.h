// The scope of evaluating a note's expressions while a map is painted (plots and
// bar gauges). Nobody may be asked anything then: a dialog in the middle of
// painting would paint again from inside itself. The questions are put aside for
// the scope, so a document not yet trusted runs nothing that reaches outside it
// and, with no answer on record, is asked at the next chance outside painting.
#pragma once

#include <memory>

#include "foundation/seams/Questions.h"

class QuietEvaluation {
 public:
  QuietEvaluation() : saved_(Questions::Install(nullptr)) {}
  QuietEvaluation(const QuietEvaluation&) = delete;
  QuietEvaluation& operator=(const QuietEvaluation&) = delete;
  ~QuietEvaluation() { Questions::Install(std::move(saved_)); }

 private:
  std::unique_ptr<Questions> saved_;
};
