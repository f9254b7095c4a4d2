// The base of the importers that read XML files (OPML, FreeMind): a file that
// parses but lacks what the importer needs is refused with a reason in the
// user's words, which the parse's failure alone would not give.
#pragma once

#include <string>

#include "foundation/xml/XMLReader.h"

class ImportReader : public XMLReader {
 public:
  // Why the last parse refused the file; empty when it did not.
  const std::string& Problem() const { return problem_; }

 protected:
  // Records the reason and fails the parse with 'nilP'.
  [[noreturn]] void Refuse(const std::string& reason);
  // The object, or the refusal for its absence.
  template <typename T>
  T* Require(T* object, const char* reason) {
    if (object == nullptr) Refuse(reason);
    return object;
  }

 private:
  std::string problem_;
};
