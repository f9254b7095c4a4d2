/*
 * Runs OrderedNotes beside a plain vector that answers the same calls by searching from the front.
 * The random runs give each edit to both lists and compare the answers at once, so a difference
 * shows at the step that brings it out. The fixed case then spells out where a note goes when it
 * comes back, and what an index past the end does.
 */
#include "model/notes/OrderedNotes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "support/NoteWorld.h"

namespace {

// What the list must hold, kept the plain way: a vector searched whole.
class PlainList {
 public:
  // A note already held keeps its place: a second Add answers false and moves nothing.
  bool Add(Node* note) {
    if (Has(note)) return false;
    notes_.push_back(note);
    return true;
  }
  bool Remove(const Node* note) {
    const auto at = std::find(notes_.begin(), notes_.end(), note);
    if (at == notes_.end()) return false;
    notes_.erase(at);
    return true;
  }
  bool Has(const Node* note) const { return std::find(notes_.begin(), notes_.end(), note) != notes_.end(); }
  void clear() { notes_.clear(); }
  const std::vector<Node*>& Notes() const { return notes_; }

 private:
  std::vector<Node*> notes_;
};

std::vector<Node*> Listed(const OrderedNotes& notes) {
  return std::vector<Node*>(notes.begin(), notes.end());
}

class OrderedNotesTest : public testing::Test {
 protected:
  OrderedNotesTest() {
    // Twelve notes for runs of up to 80 steps, so notes are soon picked again and repeated adds
    // and removals occur.
    for (int i = 0; i < 12; ++i) notes.push_back(&world.Make("n" + std::to_string(i)));
  }

  NoteWorld world;
  std::vector<Node*> notes;
};

}  // namespace

// Adds, removals (of notes held and not, and of notes added back before the
// list was read), reads and clears in random runs, against the plain list.
TEST_F(OrderedNotesTest, AnswersAsAPlainListWhateverTheRunOfEdits) {
  // The seed fixes the whole run, so the seed in a failure message is enough to replay it with the
  // same standard library.
  for (unsigned seed = 1; seed <= 300; ++seed) {
    std::mt19937 random(seed);
    OrderedNotes ordered;
    PlainList plain;
    const int steps = std::uniform_int_distribution<int>(1, 80)(random);
    for (int step = 0; step < steps; ++step) {
      Node* note = notes[std::uniform_int_distribution<std::size_t>(0, notes.size() - 1)(random)];
      switch (std::uniform_int_distribution<int>(0, 9)(random)) {
        case 0: case 1: case 2: case 3:
          ASSERT_EQ(ordered.Add(note), plain.Add(note)) << "seed " << seed << " step " << step;
          break;
        case 4: case 5: case 6:
          ASSERT_EQ(ordered.Remove(note), plain.Remove(note)) << "seed " << seed << " step " << step;
          break;
        case 7:
          ASSERT_EQ(Listed(ordered), plain.Notes()) << "seed " << seed << " step " << step;
          break;
        case 8:
          // An empty list has no index to draw: the range 0 to -1 is not allowed to the
          // distribution.
          if (!plain.Notes().empty()) {
            const int index = std::uniform_int_distribution<int>(0, int(plain.Notes().size()) - 1)(random);
            ASSERT_EQ(ordered.at(index), plain.Notes()[std::size_t(index)]) << "seed " << seed;
          }
          break;
        default:
          // Clearing needs both a draw of 9 and a step divisible by 7, so the lists have time to
          // grow.
          if (step % 7 == 0) {
            ordered.clear();
            plain.clear();
          }
      }
      ASSERT_EQ(ordered.Has(note), plain.Has(note)) << "seed " << seed << " step " << step;
      ASSERT_EQ(ordered.size(), plain.Notes().size()) << "seed " << seed << " step " << step;
    }
    EXPECT_EQ(Listed(ordered), plain.Notes()) << "seed " << seed;
  }
}

TEST_F(OrderedNotesTest, ANoteRemovedAndAddedBackGoesLast) {
  OrderedNotes ordered;
  for (Node* note : {notes[0], notes[1], notes[2]}) ordered.Add(note);
  ordered.Remove(notes[0]);
  ordered.Add(notes[0]);
  EXPECT_EQ(Listed(ordered), (std::vector<Node*>{notes[1], notes[2], notes[0]}));
  EXPECT_THROW(ordered.at(3), std::out_of_range);
}
