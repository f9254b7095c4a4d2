/*
 * Merges a span into the first that accepts it, else appends.
 */
#include "model/content/SpanBundle.h"

void SpanBundle::Add(const TextSpan& span) {
  for (TextSpan& held : spans_) {
    if (held.Add(span)) return;
  }
  spans_.push_back(span);
}
