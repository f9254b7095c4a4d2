/*
 * Fills a set of lower-case words from a file or a note's text, both by way of FromStream, which
 * filters each word before inserting it.
 */
#include "model/profiles/WordList.h"

#include <fstream>
#include <sstream>

#include "foundation/files/SFile.h"
#include "model/document/Hypertext.h"
#include "model/notes/Node.h"

void WordList::FromFile(const SFile& file) {
  clear();
  if (file.GetSpecifier().empty()) return;
  std::ifstream in(file.GetSpecifier());
  if (in.is_open()) FromStream(in);
}

void WordList::For(Hypertext* document) {
  Node* note = document != nullptr ? document->FindNodeNamed("stoplist") : nullptr;
  if (note == nullptr) return;
  std::istringstream text(note->GetText());
  FromStream(text);
}

std::string WordList::Filter(const std::string& word) const {
  std::string lower = word;
  for (char& c : lower) {
    // Bytes outside A to Z stay as they are, so multi-byte UTF-8 letters survive unchanged.
    if (c >= 'A' && c <= 'Z') c = char(c - 'A' + 'a');
  }
  return lower;
}

void WordList::FromStream(std::istream& stream) {
  std::string word;
  while (stream >> word) insert(Filter(word));
}
