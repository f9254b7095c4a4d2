/*
 * Looks view kinds up by number and by name in the shared table, including keys it doesn't know,
 * then checks on a table of its own that adding an entry overrides the earlier answer in either
 * direction.
 */
#include "document/ViewFactory.h"

#include <gtest/gtest.h>

namespace {

TEST(ViewFactoryTest, KindsByNumberAndName) {
  const ViewFactory& table = ViewFactory::TheViewFactory();
  const struct {
    const char* name;
    int kind;
  } kinds[] = {{"map", 1},
               {"chart", 2},
               {"outline", 3},
               {"treemap", 4},
               {"text", 5},
               {"info", 10},
               {"attributePalette", 202},
               {"quickStamp", 201},
               {"explorer", 203},
               {"lynx", 207},
               {"cloud", 208},
               {"iris", 209},
               {"inspector", 211},
               {"vemomap", 212},
               {"vemochart", 213},
               {"vemooutline", 214},
               {"vemonote", 215},
               {"vemoNoter", 216},
               {"timeline", 217}};
  for (const auto& k : kinds) {
    EXPECT_EQ(table.Get(k.kind), k.name);
    EXPECT_EQ(table.Get(std::string(k.name)), k.kind);
  }
  // Unknown keys raise no error: a number without a name gives an empty string, and an unknown
  // name gives 0. Names match by exact case, so "Map" isn't "map".
  for (int unnamed : {0, 6, 7, 9, 204, 300, 301, -1}) {
    EXPECT_EQ(table.Get(unnamed), "") << unnamed;
  }
  EXPECT_EQ(table.Get(std::string("Map")), 0);
  EXPECT_EQ(table.Get(std::string("")), 0);
  EXPECT_EQ(ViewFactory::GetKind(217), "timeline");
}

TEST(ViewFactoryTest, AddingReplacesBothWays) {
  ViewFactory table;
  table.Add("roadmap", ViewFactory::kRoadmap);
  EXPECT_EQ(table.Get(9), "roadmap");
  table.Add("roadmap", 19);
  EXPECT_EQ(table.Get(std::string("roadmap")), 19);
  // Kind 1 is renamed in this table alone: the static GetKind still says "map".
  table.Add("map2", ViewFactory::kMap);
  EXPECT_EQ(table.Get(1), "map2");
  EXPECT_EQ(ViewFactory::GetKind(1), "map");
}

}  // namespace
