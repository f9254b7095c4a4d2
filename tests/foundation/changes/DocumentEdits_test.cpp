// An edit of one definition's values is counted apart from every other edit,
// with the notices it raises, but not what answers it; every edit counts.
#include "foundation/changes/DocumentEdits.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>

namespace {

// The counts two definitions hold.
DocumentEdits::ValueCount statusDefinition;
DocumentEdits::ValueCount priceDefinition;

// A snapshot: the initializers read the four counters when an object is made, so one made before
// an edit and one after give the difference.
struct Counts {
  std::uint64_t edits = DocumentEdits::Count();
  std::uint64_t others = DocumentEdits::OtherCount();
  std::uint64_t status = statusDefinition.Get();
  std::uint64_t price = priceDefinition.Get();
};

// Expected numbers are edits, others, status and price, in that order.
TEST(DocumentEdits, AnEditOfOneDefinitionsValuesIsCountedApart) {
  const struct Case {
    const char* edit;
    std::function<void()> make;
    int edits, others, status, price;
  } cases[] = {
      {"an edit", [] { DocumentEdits::Add(); }, 1, 1, 0, 0},
      {"an edit of more than values", [] { DocumentEdits::AddOther(); }, 1, 1, 0, 0},
      {"a value with its notices",
       [] {
         // The guard counts one edit and one for status, and each Add inside it one more edit: 3
         // edits, none of them under others.
         const DocumentEdits::ValuesEdit edit(&statusDefinition);
         DocumentEdits::Add();
         DocumentEdits::Add();
       },
       3, 0, 1, 0},
      {"more than values inside a value's edit",
       [] {
         const DocumentEdits::ValuesEdit edit(&statusDefinition);
         // Still counted under others, although a value's edit is open.
         DocumentEdits::AddOther();
       },
       2, 1, 1, 0},
      {"what answers a value's edit",
       [] {
         const DocumentEdits::ValuesEdit edit(&statusDefinition);
         // While this lives, Add counts under others again, as if no value's edit were open.
         const DocumentEdits::Reaction reaction;
         DocumentEdits::Add();
       },
       2, 1, 1, 0},
      {"a value edited in answer to another",
       [] {
         const DocumentEdits::ValuesEdit edit(&statusDefinition);
         const DocumentEdits::Reaction reaction;
         // Inside the reaction this opens a value's edit anew, so the Add belongs to price: 1 + 1
         // + 1 = 3 edits and no others.
         const DocumentEdits::ValuesEdit answer(&priceDefinition);
         DocumentEdits::Add();
       },
       3, 0, 1, 1},
      {"an edit after a value's edit ended",
       [] {
         { const DocumentEdits::ValuesEdit edit(&priceDefinition); }
         DocumentEdits::Add();
       },
       2, 1, 0, 1},
  };
  for (const Case& c : cases) {
    const Counts before;
    c.make();
    const Counts after;
    // Differences are compared because the counters run on from case to case.
    EXPECT_EQ(after.edits - before.edits, c.edits) << c.edit;
    EXPECT_EQ(after.others - before.others, c.others) << c.edit;
    EXPECT_EQ(after.status - before.status, c.status) << c.edit;
    EXPECT_EQ(after.price - before.price, c.price) << c.edit;
  }
}

}  // namespace
