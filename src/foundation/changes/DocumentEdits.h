// Counts the changes of documents' notes: values (of attributes with or
// without change facets), names, text, places, links and children, each
// notice but a selection's. Idle work that found nothing to do compares counts
// to tell that nothing has changed since. One count serves every open document:
// a change in one document wakes the idle work of the others once.
#pragma once

#include <cstdint>

class DocumentEdits {
 public:
  static void Add();
  // Grows with each change, in every document.
  static std::uint64_t Count();
};
