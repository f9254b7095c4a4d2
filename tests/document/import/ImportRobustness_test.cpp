// Every importer given a cut file, a file of another kind, an empty file and
// a file of 10 MB: each either imports soundly or builds nothing at all.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "document/PlacardRecord.h"
#include "document/XMLReadingPlacard.h"
#include "document/import/FreemindReader.h"
#include "document/import/ImportManager.h"
#include "document/import/ImportedTree.h"
#include "document/import/OPMLReader.h"
#include "document/import/TambletImporter.h"
#include "document/import/TextImporter.h"
#include "support/NoteWorld.h"
#include "support/ScriptedDialogs.h"
#include "support/TemporaryFolder.h"

using imported_tree::CountBelow;
using imported_tree::Write;

namespace {

constexpr std::size_t kLarge = 10 * 1024 * 1024;

// Closed 73-character outline of two notes, b inside a. The cut case drops the last 20 characters,
// which leaves 53 and ends in the middle of the closing outline tag, so the text breaks off with
// elements still open.
const std::string kOutline =
    "<opml><body><outline text=\"a\"><outline text=\"b\"/></outline></body></opml>";
// Counterpart of the outline for the map reader, 49 characters long; dropping 10 for the cut case
// stops three characters into the closing node tag.
const std::string kMap = "<map><node TEXT=\"a\"><node TEXT=\"b\"/></node></map>";
const std::string kTable = "Name\tSize\nBig\t3\nSmall\t1\n";
const std::string kIndented = "A\n\tB\n\tC\nD\n\tE\n\t\tF\nG\n";

// Eight sibling outlines, each with a description of kLarge / 8 = 1,310,720 characters, so the
// size is spread over many attributes and the expected count is 8.
std::string LargeOutline() {
  const std::string piece(kLarge / 8, 'w');
  std::string text = "<opml><body>";
  for (int i = 0; i < 8; ++i) text += "<outline text=\"n\" description=\"" + piece + "\"/>";
  return text + "</body></opml>";
}

// Puts the whole bulk into one attribute value, unlike the outline, and follows it with a small
// child: the count of 2 is reached only if reading goes on past the huge value.
std::string LargeMap() {
  return "<map><node TEXT=\"" + std::string(kLarge, 'w') + "\"><node TEXT=\"b\"/></node></map>";
}

std::string LargeTable() {
  return "Name\tNote\nBig\t" + std::string(kLarge, 'w') + "\nSmall\tx\n";
}

// Same seven lines as kIndented with the last one grown to kLarge, so the line count that makes it
// an outline and the 7 expected notes stay as they were.
std::string LargeIndented() {
  return "A\n\tB\n\tC\nD\n\tE\n\t\tF\n" + std::string(kLarge, 'w') + "\n";
}

// The large field stands before the name, so finding the name shows that the card was read beyond
// it.
std::string LargeCard() {
  return "BEGIN:VCARD\nNOTE:" + std::string(kLarge, 'w') + "\nFN:Ada\nEND:VCARD\n";
}

// One reader over one input; answers whether it imported.
using Reader = std::function<bool(const std::string& text, Node* into)>;

class ImportRobustnessTest : public testing::Test {
 protected:
  // The counter goes up before it is used, so the inputs are input1, input2 and so on, and no case
  // overwrites the file of an earlier one.
  SFile File(const std::string& text) {
    return SFile::At(Write(folder.Path() / ("input" + std::to_string(++files)), text));
  }
  // Imports into a fresh note; -1 when nothing was imported, else the count of
  // notes made below it.
  int Imported(const Reader& reader, const std::string& text) {
    // The world ends with this call, so the notes must be counted before returning. Nothing from
    // one case can be seen by the next.
    NoteWorld world;
    Node& into = world.Make("Into");
    if (!reader(text, &into)) {
      // A refusal must also leave the target without children. The check is an EXPECT because a
      // fatal assertion cannot be used in a function that returns a value; the -1 is returned
      // either way.
      EXPECT_EQ(into.Son(), nullptr) << "half made";
      return -1;
    }
    return CountBelow(&into);
  }

  TemporaryFolder folder;
  ScopedInstall<ScriptedDialogs> dialogs;
  int files = 0;
};

TEST_F(ImportRobustnessTest, EachReaderImportsSoundlyOrNotAtAll) {
  const Reader opml = [&](const std::string& text, Node* into) {
    return OPMLReader(into).Parse(File(text));
  };
  const Reader freemind = [&](const std::string& text, Node* into) {
    return FreemindReader(into).Parse(File(text));
  };
  const Reader plain = [&](const std::string& text, Node* into) {
    return TextImporter(File(text), into, nullptr).Import() != nullptr;
  };
  // Takes the text itself, as a paste does, so it needs no file and captures nothing. The import
  // happens in the constructor, and IsValid then tells whether it took place.
  const Reader pasted = [](const std::string& text, Node* into) {
    return ImportManager(text, into).IsValid();
  };
  // The reader is held by pointer to one of the locals above, which outlive the table. A count of
  // -1 stands for refusal, which differs from 0, an import that made no notes.
  struct Case {
    const char* what;
    const Reader* reader;
    std::string text;
    int notes;
  };
  // The plain text reader makes one note even of an empty file, while the structured readers
  // refuse one. The binary case passes its length of 3 because its first byte is zero: without the
  // length the string would be empty and would import as one note. The table cut to 10 characters
  // is just its header line, and the indented text cut to 12 has five lines, too few for an
  // outline.
  const Case cases[] = {
      {"outline", &opml, kOutline, 2},
      {"cut outline", &opml, kOutline.substr(0, kOutline.size() - 20), -1},
      {"map as outline", &opml, kMap, -1},
      {"empty outline", &opml, "", -1},
      {"large outline", &opml, LargeOutline(), 8},
      {"map", &freemind, kMap, 2},
      {"cut map", &freemind, kMap.substr(0, kMap.size() - 10), -1},
      {"outline as map", &freemind, kOutline, -1},
      {"empty map", &freemind, "", -1},
      {"large map", &freemind, LargeMap(), 2},
      {"text", &plain, "words", 1},
      {"cut character", &plain, "caf\xC3", 1},
      {"binary, refused", &plain, std::string("\0\x01\xFF", 3), -1},
      {"empty text", &plain, "", 1},
      {"large text", &plain, std::string(kLarge, 'w'), 1},
      {"table", &pasted, kTable, 2},
      {"cut table", &pasted, kTable.substr(0, 10), -1},
      {"outline as table", &pasted, kOutline, -1},
      {"empty table", &pasted, "", -1},
      {"large table", &pasted, LargeTable(), 2},
      {"indented", &pasted, kIndented, 7},
      {"cut indented", &pasted, kIndented.substr(0, 12), -1},
      {"large indented", &pasted, LargeIndented(), 7},
  };
  for (const Case& each : cases) {
    EXPECT_EQ(Imported(*each.reader, each.text), each.notes) << each.what;
  }
}

// A large outline or map shows its parse as a large document does, through
// whichever form its file is read in; a small one shows nothing.
TEST_F(ImportRobustnessTest, LargeOutlinesAndMapsShowTheirReading) {
  struct Case {
    const char* what;
    std::function<bool(Node*)> read;
    bool shown;
  };
  const std::string large = LargeOutline();
  // The lone byte E9 before a quote is not valid UTF-8, so this text cannot be read as such and
  // takes another form. Its description alone is twice kPlacardBytes long.
  const std::string latin1 = "<opml><body><outline text=\"caf\xE9\" description=\"" +
                             std::string(2 * XMLReadingPlacard::kPlacardBytes, 'w') + "\"/></body></opml>";
  for (const Case& c : {
           Case{"outline", [&](Node* into) { return OPMLReader(into).ReadFile(File(kOutline)); }, false},
           Case{"large outline", [&](Node* into) { return OPMLReader(into).ReadFile(File(large)); }, true},
           Case{"large Latin-1 outline", [&](Node* into) { return OPMLReader(into).ReadFile(File(latin1)); }, true},
           Case{"large map", [&](Node* into) { return FreemindReader(into).ReadFile(File(LargeMap())); }, true},
       }) {
    SCOPED_TRACE(c.what);
    // Made anew for each case and before the reading starts, so it holds the placards of this
    // reading alone.
    PlacardRecord placards;
    NoteWorld world;
    EXPECT_TRUE(c.read(&world.Make("Into")));
    if (!c.shown) {
      EXPECT_TRUE(placards.All().empty());
      continue;
    }
    // Fatal on failure, since the lines below index the first placard. The progress must then have
    // moved, yet not past its upper end.
    ASSERT_EQ(placards.Titles(), std::vector<std::string>{"Reading XML..."});
    EXPECT_GT(placards.All()[0]->bumped, 0);
    EXPECT_LE(placards.All()[0]->bumped, placards.All()[0]->high);
  }
}

// A card is no table or outline: what it fills is checked here.
TEST_F(ImportRobustnessTest, ALargeCardAndALargeBookmarkFileAreReadWhole) {
  NoteWorld world;
  Node& person = world.Make("");
  ImportManager(LargeCard(), &person);
  EXPECT_EQ(person.GetString("FullName"), "Ada");
  Node& links = world.Make("Links");
  TambletImporter(File("Acorn[ label( " + std::string(kLarge, 'w') + " ) ]"), &links).Import();
  // Stops here if nothing was built, as the next line follows the pointer. The size must equal
  // kLarge exactly, so the blanks inside the label's brackets are no part of the name and nothing
  // is cut.
  ASSERT_NE(links.Son(), nullptr);
  EXPECT_EQ(links.Son()->Name().size(), kLarge);
}

}  // namespace
