// The earlier product's colour keywords in the base model: one at a time on a
// note, each colouring the note, and "black" whenever a colour is taken away.
#include "model/records/QuennscapeColorAttribute.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "foundation/core/Failure.h"
#include "model/document/Hypertext.h"
#include "model/notes/Node.h"
#include "model/records/QuennscapeColor.h"
#include "model/values/Value.h"
#include "support/FailureCode.h"
#include "support/FakeDocumentServices.h"

namespace {

// Gives each test a fresh model with one note under the root, so a keyword set in one test can't
// reach another.
class QuennscapeColorAttributeTest : public ::testing::Test {
 protected:
  QuennscapeColorAttributeTest() : model_(&services_) {
    note_ = Node::Create("note", model_.Root(), nullptr, 0, 0);
  }
  // The colour keywords the note holds, in the model's order.
  std::string Keywords() const {
    std::string held;
    // Asks for every colour keyword instead of stopping at the first, so a note that wrongly held
    // two would show as "red blue" and fail the comparison.
    for (const char* name : {"red", "blue", "green", "cyan", "magenta", "yellow", "black"}) {
      if (note_->HasKeyword(name)) held += std::string(held.empty() ? "" : " ") + name;
    }
    return held;
  }
  std::string Color() const { return note_->GetString("Color"); }
  void Set(const char* name, long value) {
    model_.GetAttribute(name)->Set(note_, Value::ForInt(int(value)));
  }

  // The order matters: model_ is built with the address of services_, so services_ must be
  // constructed first and destroyed last.
  FakeDocumentServices services_;
  Hypertext model_;
  Node* note_;
};

TEST_F(QuennscapeColorAttributeTest, OneColourKeywordAtATimeColoursTheNote) {
  // A new note already holds a colour keyword, so the tests start from "black", not from an empty
  // list.
  EXPECT_EQ(Keywords(), "black");
  Set("red", 1);
  EXPECT_EQ(Keywords(), "red");
  Set("blue", 1);
  EXPECT_EQ(Keywords(), "blue");
  EXPECT_EQ(Color(), PColor(QuennscapeColor::blue).AsString());
  // A false value takes nothing away, yet still colours the note.
  Set("red", 0);
  EXPECT_EQ(Keywords(), "blue");
  EXPECT_EQ(Color(), PColor(QuennscapeColor::red).AsString());
}

TEST_F(QuennscapeColorAttributeTest, TakingAColourAwayLeavesBlack) {
  Set("green", 1);
  // Remove takes away the keyword and puts "black" in its place, in the keywords and in the Color
  // attribute alike, so the note is not left without a colour keyword.
  model_.GetAttribute("green")->Remove(note_);
  EXPECT_EQ(Keywords(), "black");
  EXPECT_EQ(Color(), PColor::Black().AsString());
  EXPECT_EQ(CodeOf([&] { model_.GetAttribute("green")->Remove(nullptr); }), kAssertionFailed);
}

TEST_F(QuennscapeColorAttributeTest, AColourOffByOneFindsNoKeywordAndTheNoteTurnsBlack) {
  Set("cyan", 1);
  const RGBColor almostYellow{0xFC00, 0xF37D, 0x0530};
  // The lookup wants all three channels to match exactly. A near miss gives null, not the closest
  // keyword.
  EXPECT_EQ(model_.FindQuennscapeColorAttribute(PColor(almostYellow)), nullptr);
  EXPECT_EQ(model_.FindQuennscapeColorAttribute(PColor(QuennscapeColor::yellow)),
            model_.GetAttribute("yellow"));
  // Setting a colour directly also updates the keywords. As no keyword has this colour, the note
  // falls back to "black".
  note_->SetColor(PColor(almostYellow));
  EXPECT_EQ(Keywords(), "black");
}

TEST(QuennscapeColorAttributeGroupTest, ADeletedColourLeavesTheOthersGroup) {
  // The attributes are owned here, while the group holds plain pointers to the same objects.
  std::vector<std::unique_ptr<QuennscapeColorAttribute>> owned;
  std::vector<QuennscapeColorAttribute*> group;
  for (const RGBColor& color : {QuennscapeColor::red, QuennscapeColor::blue, QuennscapeColor::green,
                                QuennscapeColor::cyan, QuennscapeColor::magenta,
                                QuennscapeColor::yellow, QuennscapeColor::black}) {
    owned.push_back(std::make_unique<QuennscapeColorAttribute>("c", nullptr, color));
    group.push_back(owned.back().get());
  }
  // Each member is handed the whole group, itself included, so each knows seven colours at this
  // point.
  for (QuennscapeColorAttribute* member : group) member->SetColors(group);
  // Destroying cyan must take it out of the other members' groups. Otherwise they would keep a
  // pointer to a dead object, which HasColor could then follow.
  owned[3].reset();
  // Index 3 is left out because owned[3] is now null. The six others each count six colours, seven
  // less the deleted one.
  for (std::size_t i : {0, 1, 2, 4, 5, 6}) {
    EXPECT_EQ(owned[i]->Colors().size(), 6u);
    EXPECT_TRUE(owned[i]->HasColor(owned[i]->GetColor()));
  }
}

}  // namespace
