// Spans gathered into as few ranges as they overlap: each span added is merged
// into the first held span it overlaps, or kept as a copy of its own. Held spans
// are not merged with one another afterwards. The note text pane colours the
// anchors of the text links it shows with one.
#pragma once

#include <cstddef>
#include <vector>

#include "model/content/TextSpan.h"

class SpanBundle {
 public:
  using const_iterator = std::vector<TextSpan>::const_iterator;

  void Add(const TextSpan& span);

  std::size_t size() const { return spans_.size(); }
  bool empty() const { return spans_.empty(); }
  const TextSpan& operator[](std::size_t index) const { return spans_.at(index); }
  const_iterator begin() const { return spans_.begin(); }
  const_iterator end() const { return spans_.end(); }

 private:
  std::vector<TextSpan> spans_;
};
