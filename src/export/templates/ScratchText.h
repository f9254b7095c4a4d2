// A text buffer lent to one evaluation for its intermediate values (an
// argument before it is encoded, say) and kept for the next once given back:
// evaluating a template for many notes then allocates no buffers of its own.
// Lent per thread; nested evaluations each get their own.
#pragma once

#include <string>

class ScratchText {
 public:
  // Empty.
  ScratchText();
  ~ScratchText();
  ScratchText(const ScratchText&) = delete;
  ScratchText& operator=(const ScratchText&) = delete;

  std::string& Text() { return text_; }

 private:
  std::string text_;
};
