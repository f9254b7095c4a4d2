/*
 * Makes repeatable filler text: the same arguments give the same bytes in every run.
 */
#include "NoteWords.h"

std::string Words(std::size_t size, std::size_t paragraph) {
  static const char* const kWords[] = {"note", "text", "styled", "the", "of", "hypertext",
                                       "links", "a", "map", "writing", "ideas", "and"};
  std::string text;
  text.reserve(size + 64);
  std::size_t word = 0, since = 0;
  // Stops at the first word reaching the size, so the text may run a few bytes over; a paragraph
  // of 0 means no breaks.
  while (text.size() < size) {
    text += kWords[word++ % 12];
    text += word % 17 == 0 ? ". " : " ";
    if (paragraph > 0 && text.size() - since >= paragraph) {
      text += '\r';
      since = text.size();
    }
  }
  return text;
}

std::string GluedToAStretch(std::size_t stretch) {
  return std::string(stretch, 'x') + Words(2000, 400);
}
