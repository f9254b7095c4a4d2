// An outline's attributes reach its notes' word profiles, each profile made
// once for its note rather than again for every attribute set.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "document/import/OPMLReader.h"
#include "support/FakeWordProfiles.h"
#include "support/NoteWorld.h"
#include "support/ScopedInstall.h"

namespace {

constexpr int kAttributes = 60;

// An outline of two notes: the first with many attributes, the second with one.
std::string ManyAttributes() {
  std::string first = "<outline text=\"Crowded\"";
  for (int i = 0; i < kAttributes; ++i) {
    first += " Field" + std::to_string(i) + "=\"value" + std::to_string(i) + "\"";
  }
  return "<opml version=\"2.0\"><head/><body>" + first +
         "/><outline text=\"Sparse\" Field0=\"lone\"/></body></opml>";
}

TEST(OPMLAttributeProfilesTest, EachNotesProfileIsMadeOnceFromAllItsValues) {
  ScopedInstall<FakeWordProfiles> profiles;
  NoteWorld world;
  OPMLReader reader{world.Root()};
  const int before = profiles->scans;
  ASSERT_TRUE(reader.Parse(ManyAttributes()));

  Node* crowded = world.model.FindNodeNamed("Crowded");
  Node* sparse = world.model.FindNodeNamed("Sparse");
  ASSERT_NE(crowded, nullptr);
  ASSERT_NE(sparse, nullptr);
  // A note is scanned as it is made and once more when its values are in.
  EXPECT_LE(profiles->scans - before, 4);
  const std::vector<std::string>& texts = FakeWordProfiles::Of(crowded->GetLynx()).texts;
  for (int i = 0; i < kAttributes; ++i) {
    EXPECT_NE(std::find(texts.begin(), texts.end(), "value" + std::to_string(i)), texts.end()) << i;
  }
  const std::vector<std::string>& lone = FakeWordProfiles::Of(sparse->GetLynx()).texts;
  EXPECT_NE(std::find(lone.begin(), lone.end(), "lone"), lone.end());
  EXPECT_EQ(std::find(lone.begin(), lone.end(), "value0"), lone.end());
}

}  // namespace
