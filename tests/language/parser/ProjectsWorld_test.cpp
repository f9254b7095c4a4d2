// The shared document reads into the notes, prototype, alias and links its
// description promises, so that the language's tests stand on real notes.
#include "support/ProjectsWorld.h"

#include <gtest/gtest.h>

#include "model/links/Link.h"
#include "model/links/LinkManager.h"

namespace {

class ProjectsWorldTest : public testing::Test, public ProjectsWorld {};

TEST_F(ProjectsWorldTest, TheNotesAreReadWithTheirTypedValues) {
  EXPECT_EQ(projects.Father(), &root);
  EXPECT_EQ(alpha.Father(), &projects);
  EXPECT_EQ(gamma.Father(), &projects);
  EXPECT_TRUE(shortcut.IsAlias());
  EXPECT_EQ(shortcut.GetOriginal(), &alpha);
  EXPECT_EQ(alpha.GetPrototype(), &proto);
  EXPECT_EQ(alpha.GetString("Kind"), "template");
  EXPECT_TRUE(alpha.GetBoolean("Done"));
  EXPECT_FALSE(beta.GetBoolean("Done"));
  EXPECT_EQ(alpha.GetDate("Due"), due);
  EXPECT_EQ(alpha.GetDouble("Width"), 7);
  EXPECT_EQ(model.TranslateColor("sky"), PColor("#87ceeb"));
  EXPECT_EQ(model.Links()->ListLinks(&alpha, true).size(), 5u);
}

}  // namespace
