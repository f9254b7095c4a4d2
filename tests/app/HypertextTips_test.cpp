/*
 * These tests open a copy of the shipped tips document and check which tip ChooseTip picks from
 * the current note and the reading history. The first test sets both by hand for each case; the
 * second saves the history to the copy and reads it into a second HypertextTips object.
 */
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/HypertextTips.h"
#include "document/TovraFormat.h"
#include "framework/PaneTest.h"
#include "foundation/files/SFile.h"
#include "model/document/Hypertext.h"
#include "model/notes/History.h"
#include "model/notes/Node.h"
#include "support/TemporaryFolder.h"

namespace fs = std::filesystem;

namespace {

// Walks only the first note and its brothers, and returns null when none has the name.
Node* Named(Hypertext& model, const std::string& name) {
  for (Node* note = model.FirstNode(); note != nullptr; note = note->Brother()) {
    if (note->Name() == name) return note;
  }
  return nullptr;
}

}  // namespace

class HypertextTipsTest : public PaneTest {
 protected:
  HypertextTipsTest() {
    TovraFormat::Install();
    // Work goes on a copy because a test writes the reading history into the file.
    fs::copy_file(SFile::ResourceFile(HypertextTips::kFileName).GetSpecifier(), copy_);
    EXPECT_TRUE(tips_.Open(copy_, false));
  }

  TemporaryFolder folder_;
  // Built from folder_, so it must be declared after it.
  fs::path copy_ = folder_ / HypertextTips::kFileName;
  HypertextTips tips_{nullptr};
};

// The shipped tips are chained in reading order; the tip shown follows the
// current one once it was read, and the sequence starts over at its end.
TEST_F(HypertextTipsTest, TheTipAfterTheOneReadLast) {
  Hypertext& model = *tips_.GetHypertext();
  Node* first = model.FirstNode();
  ASSERT_NE(first, nullptr);
  Node* second = first->Brother();
  ASSERT_NE(second, nullptr);
  Node* last = first;
  while (last->Brother() != nullptr) last = last->Brother();

  struct Case {
    const char* name;
    Node* current;
    bool read;
    Node* shown;
  };
  // Being current is not enough: with the second tip selected but unread, the first is still
  // shown.
  const std::vector<Case> cases = {
      {"nothing read yet", nullptr, false, first},
      {"current tip not read", second, false, first},
      {"first tip read", first, true, second},
      {"second tip read", second, true, second->Brother()},
      {"last tip read, no link onwards", last, true, first},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The cases share one model, so what an earlier case remembered must be cleared first.
    model.GetHistory().Reset();
    if (c.read) model.GetHistory().Remember(c.current);
    if (c.current != nullptr) c.current->Select();
    EXPECT_EQ(tips_.ChooseTip(), c.shown);
  }
  EXPECT_EQ(Named(model, "Notes and containers"), first);
}

TEST_F(HypertextTipsTest, TheReadingHistoryComesBackFromTheCopy) {
  Hypertext& model = *tips_.GetHypertext();
  Node* second = model.FirstNode()->Brother();
  model.GetHistory().Remember(model.FirstNode());
  model.GetHistory().Remember(second);
  // Stores the history in the copy, which the second object then opens.
  ASSERT_TRUE(model.GetHistory().ToFile(tips_.GetHypertextFile()));

  HypertextTips again(nullptr);
  ASSERT_TRUE(again.Open(copy_, false));
  // The history is read in a step of its own after Open, and must be there before ChooseTip.
  again.ReadHistory(again.GetHypertextFile());
  Hypertext& reread = *again.GetHypertext();
  // Tips one and two were read, so the third is due. It is reached from the reread model, whose
  // notes are not those of the first object.
  EXPECT_EQ(again.ChooseTip(), reread.FirstNode()->Brother()->Brother());
}
