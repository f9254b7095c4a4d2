// Reads the base model's record scrap (ClipboardWriter) into a model: the
// notes under a given parent after a given note, with fresh identities, and
// the links between them or to notes of the model with the same identity.
// Every item is checked against the scrap: a damaged scrap is a Failure 'crpt',
// an unknown field a Failure 'asrt'; the notes read before it stay.
#pragma once

#include <cstddef>
#include <map>
#include <string>

#include "document/Serializer.h"

class ScrapStream;

class ClipboardReader : public Serializer {
 public:
  // Longest texts the reader takes.
  static constexpr std::size_t kNameLimit = 255;
  static constexpr std::size_t kTagLimit = 63;
  static constexpr std::size_t kPropertyLimit = 8191;

  // Reads the scrap at once; nothing for null.
  ClipboardReader(const Bytes* scrap, Node* parent, Node* after);

  // The first note read; null when none.
  Node* Result() const { return first_; }

 private:
  void Serialize(const Bytes& scrap);
  Node* ReadNode(ScrapStream& in);
  void ReadLink(ScrapStream& in);
  void ReadProperties(ScrapStream& in);
  Node* Numbered(long number) const;

  Node* parent_;
  Node* after_;
  Node* first_ = nullptr;
  std::map<long, Node*> numbers_;
  std::map<std::string, std::string> properties_;
};
