/*
 * Checks the first note as a document grows from no root, to a childless root, to one with two
 * sons, and a lookup by name.
 */
#include "model/Hypertext.h"

#include <gtest/gtest.h>

#include "model/FakeHypertext.h"
#include "model/TestNode.h"

TEST(HypertextTest, FirstNodeIsTheRootsEldestSon) {
  FakeHypertext document;
  EXPECT_EQ(document.FirstNode(), nullptr);
  TestNode root("root");
  document.root = &root;
  EXPECT_EQ(document.FirstNode(), nullptr);
  TestNode first("first"), second("second");
  root.AddSon(&first);
  root.AddSon(&second);
  EXPECT_EQ(document.FirstNode(), &first);
  EXPECT_EQ(document.FindNodeNamed("second"), &second);
}
