// The character looks that attribute runs give part of a text, worked out
// before any is written to the document: each run takes the look of a
// character as the runs before it left it and sets its own attributes over
// it, the look of one base with one run's attributes is made once however
// many runs ask for it, and the pieces to write are the maximal ones of one
// new look.
#pragma once

#include <QTextCharFormat>
#include <cstdint>
#include <map>
#include <string>
#include <unordered_map>
#include <vector>

class QTextDocument;
struct TextAttributeRun;

class TextRunLooks {
 public:
  // The looks of the document's characters in [start, end).
  TextRunLooks(const QTextDocument& document, std::int32_t start, std::int32_t end);
  // The looks of a text of `end` characters all in one look, not yet written.
  TextRunLooks(const QTextCharFormat& look, std::int32_t end);

  // [start, end) takes the look of the character at `from`, without an
  // object, with the run's character attributes; false when one of them is
  // wrong, and nothing changes then.
  bool Apply(std::int32_t from, std::int32_t start, std::int32_t end, const TextAttributeRun& run);

  struct Piece {
    std::int32_t start = 0;
    std::int32_t end = 0;
    const QTextCharFormat* format = nullptr;
  };
  // The pieces the runs gave a look, in order; neighbours differ.
  std::vector<Piece> Changed() const;
  // All the pieces, in order, those left in the first looks too.
  std::vector<Piece> All() const;

 private:
  std::vector<Piece> From(int firstLook) const;
  int LookAt(std::int32_t offset) const;
  // The look made of a base with a run's attributes; -1 when one is wrong.
  int Made(int base, const TextAttributeRun& run);
  void Set(std::int32_t start, std::int32_t end, int look);
  // Set where `start` lies in the last look, as runs in order set them.
  void Append(std::int32_t start, std::int32_t end, int look);

  std::int32_t end_;
  // Where each look starts; the looks below firstMade_ are the document's.
  std::map<std::int32_t, int> starts_;
  std::vector<QTextCharFormat> looks_;
  int firstMade_ = 0;
  std::unordered_map<std::string, int> made_;
  std::string key_;
};
