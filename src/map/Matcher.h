// Type-to-select: given the notes a view offers and the lower-cased text the user
// typed, chooses the note whose name fits best. Names that begin with the text
// come first, then names containing it, then names holding its letters in order;
// among equals the shorter name and the earlier match win.
#pragma once

#include <map>
#include <string>
#include <vector>

class Node;

class Matcher {
 public:
  // The score of a candidate that does not match at all.
  static constexpr long kNoMatch = 99999999;

  virtual ~Matcher() = default;

  // Offers a note under its display name, lower-cased byte by byte (ASCII only,
  // so UTF-8 sequences stay whole); a later note with the same key replaces it.
  virtual void Add(Node* note);
  // Offers a bare text with no note behind it.
  virtual void Add(const std::string& text);
  virtual void Clear();

  // The best candidate for the typed text; empty when nothing matches.
  virtual std::string Find(const std::string& typed) const;
  // The note behind Find's answer; null for an empty text or no match.
  virtual Node* Choice(const std::string& typed) const;
  // Lower is better, 0 an exact match; kNoMatch or more when no match. Bytes are
  // compared exactly: the caller lower-cases the typed text.
  virtual long Score(const std::string& candidate, const std::string& typed) const;

  // The key a name is offered under.
  static std::string Key(const std::string& name);

 private:
  std::vector<std::string> candidates_;
  std::map<std::string, Node*> notes_;
};
