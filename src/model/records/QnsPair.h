// One note's place in the tree as the earlier product's files store it: a 24-byte
// record naming the note's father and the note, each by identity number and
// creator (a length-prefixed Mac OS Roman string of at most 7 bytes), integers
// least significant byte first. The root, which has no father, names itself twice.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "model/content/Bytes.h"

class Node;

class QnsPair {
 public:
  static constexpr std::size_t kSize = 24;

  // Both numbers 0 and both creators empty.
  QnsPair() = default;
  // The pair for the note: its father (or itself) first, then the note.
  static QnsPair For(Node* note);

  // Each half from a note that is given; a half whose note is null stays.
  void Set(Node* first, Node* second);

  // A Failure 'crpt' for fewer than 24 bytes or a creator longer than its field.
  static QnsPair Read(const std::uint8_t* bytes, std::size_t size);
  Bytes Write() const;

  bool operator==(const QnsPair&) const = default;

  std::uint32_t firstID = 0;
  std::string firstCreator;
  std::uint32_t secondID = 0;
  std::string secondCreator;
};
