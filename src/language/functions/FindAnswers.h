// The answers of find() kept while nothing they rest on can have changed. A
// rule pass runs the same find for note after note, and each walk over a large
// document costs a good part of a second; so does a display expression shown
// again. The lists of collects over all notes are kept alike: a collect inside
// a collect gathers the same list for every note of the outer one. An answer
// is kept only when its search read nothing outside the documents
// (OutsideReadings: the clock, a random draw, a command, a file),
// changed nothing and did not run out of work; and it serves only while no
// document has changed since (DocumentEdits), for the same condition, in the
// same document, with the same match groups, and in the same context: the
// agent scanning and the adornment arranging (the condition's "agent" and
// "adornment"), and how deep evals and designators run inside one another (past
// their bounds they answer nothing). The note searching from is no part of the
// question: the search reads only the notes it tries.
// Taking a kept answer takes the work the search took, and only where that
// fits in what the present evaluation has left, so that an evaluation runs out
// exactly where searching again would make it run out.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "foundation/text/ListText.h"
#include "model/notes/NodeVector.h"

class Hypertext;
class Node;

class FindAnswers {
 public:
  // At most this many answers are kept; past it they all go.
  static constexpr std::size_t kMostKept = 64;

  // What a search's answer depends on besides the document's contents.
  struct Question {
    const Hypertext* document = nullptr;
    const Node* agent = nullptr;
    const Node* adornment = nullptr;
    int evalDepth = 0;
    int designatorDepth = 0;
    std::string condition;
    // What a collect gathers for each note, with its function's name; empty
    // for a find.
    std::string gathered;
    std::vector<std::string> groups;
    bool operator==(const Question&) const = default;
  };
  struct Answer {
    NodeVector found;
    // The match groups once the search was over.
    std::vector<std::string> groups;
    long work = 0;
    // The list a collect gathered.
    ListText list;
  };

  // The question a search for the condition from the note asks; its document
  // is null where the note has none (nothing is kept then).
  static Question Asking(const Node* note, const std::string& condition,
                         const std::vector<std::string>& groups);
  // The answer kept for the question; null when none is, or the documents
  // have changed since.
  static const Answer* Kept(const Question& question);
  // Keeps the answer of a search that started at `edits` (DocumentEdits) and
  // `readings` (OutsideReadings), unless the search read outside, changed a
  // document or its question has no document.
  static void Keep(const Question& question, Answer answer, std::uint64_t edits,
                   std::uint64_t readings);
};
