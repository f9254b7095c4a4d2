/*
 * Checks how links that share a name become a path of notes, and how the links of a document are
 * gathered into a map of paths. The cases write a small document as text, four notes and a few
 * link elements, read it into a model and ask a path for its notes. Results are compared as lists
 * of note names, so an expected order reads as a row of letters.
 */
#include "export/paths/PathMap.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "export/ExportDocument.h"
#include "model/notes/Node.h"
#include "support/FailureCode.h"
#include "support/ReadDocument.h"

namespace {

using export_document::Document;
using export_document::Item;

// A link of that name between two notes, by their numbers.
std::string Link(const std::string& name, long source, long dest) {
  // The name goes into the attribute unescaped, so it must hold no quotes or markup; an empty name
  // is allowed and makes an unnamed link.
  return "<link name=\"" + name + "\" sourceid=\"" + std::to_string(source) +
         "\" sourcecreator=\"test\" sstart=\"-1\" slen=\"0\" style=\"0\" destid=\"" +
         std::to_string(dest) + "\" destcreator=\"test\" />\n";
}

// The last argument is the number that links refer to: A is 2, B is 3, C is 4 and X is 5.
const std::string kNotes = Item("A", {}, {}, 2) + Item("B", {}, {}, 3) + Item("C", {}, {}, 4) +
                           Item("X", {}, {}, 5);

std::vector<std::string> Names(const NodeVector& notes) {
  std::vector<std::string> names;
  for (std::size_t i = 0; i < notes.size(); ++i) names.push_back(notes[i]->Name());
  return names;
}

TEST(Path, PutsTheNotesOfItsLinksInReadingOrder) {
  struct Case {
    std::string what;
    std::string links;
    std::vector<std::string> order;
  };
  // In the case with links 2 to 3, 3 to 4 and 5 to 3, X must come before its destination B but
  // does not push ahead of A, which gives A, X, B, C. Where links form a loop, the source of the
  // first link leads.
  const std::vector<Case> cases = {
      {"a chain", Link("p", 2, 3) + Link("p", 3, 4), {"A", "B", "C"}},
      {"a chain made backwards", Link("p", 3, 4) + Link("p", 2, 3), {"A", "B", "C"}},
      {"a link back changes nothing", Link("p", 2, 3) + Link("p", 3, 4) + Link("p", 4, 2),
       {"A", "B", "C"}},
      {"a cycle", Link("p", 2, 3) + Link("p", 3, 2), {"A", "B"}},
      {"a source goes before its destination",
       Link("p", 2, 3) + Link("p", 3, 4) + Link("p", 5, 3), {"A", "X", "B", "C"}},
      {"other names are left out", Link("p", 2, 3) + Link("q", 3, 4), {"A", "B"}},
  };
  for (const Case& c : cases) {
    ReadDocument document(Document(kNotes, c.links));
    NodeVector notes;
    Path("p").NodesOnPath(&document.model, notes);
    EXPECT_EQ(Names(notes), c.order) << c.what;
  }
}

TEST(Path, TheUnnamedPathIsShownAsUntitled) {
  Path path("");
  EXPECT_EQ(path.Name(), "<untitled>");
  EXPECT_TRUE(path.IsNamed("<untitled>"));
  EXPECT_TRUE(path.IsNamed(""));
  // The placeholder is turned back into the empty name when it is set, so it does not become a
  // real link name.
  path.SetName("<untitled>");
  EXPECT_EQ(path.ActualName(), "");
  path.SetName("next");
  EXPECT_EQ(path.Name(), "next");
  EXPECT_FALSE(path.IsNamed("<untitled>"));
}

TEST(PathMap, HoldsOnePathPerLinkNameInByteOrder) {
  ReadDocument document(
      Document(kNotes, Link("a", 2, 3) + Link("B", 3, 4) + Link("", 4, 5) + Link("a", 4, 2)));
  PathMap paths;
  paths.FromHypertext(&document.model);
  // Reading the same document again must neither add paths nor repeat notes.
  paths.FromHypertext(&document.model);
  std::vector<std::string> names;
  for (const auto& [name, path] : paths) names.push_back(path->Name());
  // The two links named "a" share one path. The empty key sorts first, and "B" comes before "a"
  // because capitals have the lower byte values.
  EXPECT_EQ(names, (std::vector<std::string>{"<untitled>", "B", "a"}));
  NodeVector notes;
  paths.at("")->NodesOnPath(&document.model, notes);
  EXPECT_EQ(Names(notes), (std::vector<std::string>{"C", "X"}));
  EXPECT_EQ(CodeOf([&] { paths.FromHypertext(nullptr); }), kNilPointer);
  paths.Erase();
  EXPECT_TRUE(paths.empty());
}

}  // namespace
