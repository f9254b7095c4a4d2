/*
 * Each thread makes its own binding on its first call and reuses it for later notes.
 */
#include "model/notes/BoundSizes.h"

#include "model/attributes/AttributeBinding.h"

double BoundWidth(const Node& note) {
  thread_local AttributeBinding width("Width");
  return width.DoubleOf(note);
}

double BoundHeight(const Node& note) {
  thread_local AttributeBinding height("Height");
  return height.DoubleOf(note);
}
