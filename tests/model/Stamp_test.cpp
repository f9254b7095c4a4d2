// Applying a stamp to a note through the installed action language.
#include "model/Stamp.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/FakeActionLanguage.h"
#include "model/FakeHypertext.h"
#include "model/TestNode.h"

TEST(StampTest, AppliesItsActionAndReportsTheChange) {
  // Installed before any stamp is applied, since the fake records what the stamps send to the
  // action language.
  FakeActionLanguage& language = FakeActionLanguage::Install();
  FakeHypertext document;
  TestNode note("Task");
  note.document = &document;

  const Stamp done("Done", "$Done=true");
  EXPECT_EQ(done.GetName(), "Done");
  EXPECT_EQ(done.GetAction(), "$Done=true");
  EXPECT_EQ(done.GetAttribute(), "");
  done.ApplyTo(&note);
  EXPECT_EQ(language.applied, std::vector<std::string>{"$Done=true -> Task"});
  EXPECT_EQ(note.calls, std::vector<std::string>{"Changed"});

  Stamp().DoApply(&note);
  // The call list keeps growing, so the second entry is the empty stamp's own notice.
  EXPECT_EQ(note.calls, (std::vector<std::string>{"Changed", "Changed"}))
      << "the empty stamp still reports";
  done.ApplyTo(nullptr);
  done.DoApply(nullptr);
  // Still the one entry from the first ApplyTo: neither the empty stamp nor the null notes reached
  // the language.
  EXPECT_EQ(language.applied.size(), 1u);
}
