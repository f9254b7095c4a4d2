// The answers of find() kept while nothing they rest on can have changed. A
// rule pass runs the same find for note after note, and each walk over a large
// document costs a good part of a second; so does a display expression shown
// again. The lists of collects over all notes are kept alike: a collect inside
// a collect gathers the same list for every note of the outer one. An answer
// is kept only when its search read nothing outside the documents
// (OutsideReadings: the clock, a random draw, a command, a file),
// changed nothing and did not run out of work; and it serves only while what
// it rests on (its Footing) is unchanged, for the same condition, in the
// same document, with the same match groups, and in the same context: the
// agent scanning and the adornment arranging (the condition's "agent" and
// "adornment"), and how deep evals and designators run inside one another (past
// their bounds they answer nothing). The note searching from is no part of the
// question: the search reads only the notes it tries.
//
// A search whose condition (and gathered value) reads nothing but the tried
// notes' values of stored-only definitions rests on those definitions' values
// and on which notes there are in what order: an edit of another definition's
// values (a rule writing its $Text) leaves its answer kept. Any other search
// rests on every edit of the documents.
//
// Taking a kept answer takes the work the search took, and only where that
// fits in what the present evaluation has left, so that an evaluation runs out
// exactly where searching again would make it run out.
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "foundation/text/ListText.h"
#include "model/notes/NodeVector.h"

class Attribute;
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

  // What a search's answer rests on, counted as the search begins.
  class Footing {
   public:
    // Every edit of the documents.
    Footing();
    // Edits of the definitions' values (Attribute::ValueEdits), and those
    // of any other kind but values (DocumentEdits::OtherCount), the trees'
    // links among them.
    explicit Footing(const std::vector<const Attribute*>& read);
    // Whether nothing it rests on has changed since it was counted.
    bool Holds() const;
    // Whether nothing at all was edited nor read outside the documents since.
    bool Untouched() const;

   private:
    std::uint64_t edits_;
    std::uint64_t readings_;
    bool valuesOnly_ = false;
    std::uint64_t others_ = 0;
    std::uint64_t revision_ = 0;
    std::vector<std::pair<const Attribute*, std::uint64_t>> values_;
  };

  // The question a search for the condition from the note asks; its document
  // is null where the note has none (nothing is kept then).
  static Question Asking(const Node* note, const std::string& condition,
                         const std::vector<std::string>& groups);
  // The answer kept for the question; null when none is, or what it rests on
  // has changed since.
  static const Answer* Kept(const Question& question);
  // Keeps the answer of a search that began with the footing, unless the
  // search read outside, changed a document or its question has no document.
  static void Keep(const Question& question, Answer answer, Footing footing);
};
