#include "document/TovraReader.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <fstream>
#include <optional>
#include <sstream>

#include "document/FormatTest.h"
#include "document/TovraNoteKinds.h"
#include "foundation/core/Failure.h"
#include "foundation/files/SFile.h"
#include "foundation/time/STime.h"
#include "foundation/xml/XMLItem.h"
#include "model/content/Content.h"
#include "model/links/Link.h"
#include "model/links/LinkManager.h"
#include "model/notes/CNode.h"
#include "model/notes/NodeID.h"
#include "model/values/StringValue.h"
#include "support/Contents.h"
#include "support/FakeClock.h"
#include "support/ScopedInstall.h"
#include "support/ScriptedDialogs.h"
#include "support/TemporaryFolder.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace format_test {
namespace {

std::string Fixture(const std::string& name) {
  return Contents(std::filesystem::path(DOCUMENT_FIXTURES) / name);
}

std::string Header(const std::string& version, const std::string& revision) {
  return "<?xml version=\"1.0\" encoding=\"UTF-8\" ?>\n<lorrimond" +
         (version.empty() ? std::string() : " version=\"" + version + "\"") +
         (revision.empty() ? std::string() : " revision=\"" + revision + "\"") + " >\n";
}

// A document of the given notes in the given version.
std::string File(const std::string& version, const std::string& revision, const std::string& body) {
  return Header(version, revision) + "<item ID=\"1\" Creator=\"a\" >\n" + body +
         "</item>\n</lorrimond>\n";
}

// A document of the given notes followed by the given links, after the given
// value definitions.
std::string FileWithLinks(const std::string& notes, const std::string& links,
                          const std::string& definitions = "") {
  return Header("2", "9") + definitions + "<item ID=\"1\" Creator=\"a\" >\n" + notes +
         "</item>\n<links >\n" + links + "</links>\n</lorrimond>\n";
}

std::string Item(const std::string& name) {
  return "<item ><attribute name=\"Name\" >" + name + "</attribute></item>\n";
}

// A document whose note "Parent" holds "Sibling" and "Last".
std::string ParentOfTwo() {
  return File("2", "9",
              "<item ><attribute name=\"Name\" >Parent</attribute>" + Item("Sibling") +
                  Item("Last") + "</item>\n");
}

std::vector<std::string> ChildNames(const Node* note) {
  std::vector<std::string> names;
  for (const Node* child = note->Son(); child != nullptr; child = child->Brother()) {
    names.push_back(child->IsAlias() ? "alias of " + child->GetOriginal()->Name() : child->Name());
  }
  return names;
}

// The colour of that name in the document's colour table, if it has one.
std::optional<PColor> ColorNamed(const DocumentSections& sections, const std::string& name) {
  for (const DocumentSections::NamedColor& color : sections.Colors()) {
    if (color.name == name) return color.color;
  }
  return std::nullopt;
}

std::vector<std::string> LinkTypeNames(const DocumentSections& sections) {
  std::vector<std::string> names;
  for (const DocumentSections::LinkTypeEntry& type : sections.LinkTypes()) {
    names.push_back(type.name);
  }
  return names;
}

class ReaderTest : public FormatTest {
 protected:
  ScopedInstall<ScriptedDialogs> dialogs;
};

TEST_F(ReaderTest, AHandWrittenFileReadsIntoTheNotesItDescribes) {
  ReadDocument document(Preferences());
  FakeWindows windows;
  document.windows = &windows;
  // A stamp and a link type the document had before: the file's own replace them.
  XMLItem stamp("", "stamp", nullptr);
  stamp.Set("name", "Old");
  stamp.Set("action", "gone");
  document.sections.AddStamp(stamp);
  XMLItem untyped("", "linkType", nullptr);
  untyped.Set("name", "untyped");
  document.sections.AddLinkType(untyped);
  const std::vector<std::string> before = LinkTypeNames(document.sections);
  ASSERT_NE(std::find(before.begin(), before.end(), "untyped"), before.end());
  ASSERT_TRUE(document.Read(Fixture("small.lrd")));

  Node& root = document.Root();
  EXPECT_EQ(root.Name(), "Desk");
  EXPECT_EQ(root.GetID().GetID(), 500u);
  EXPECT_THAT(ChildNames(&root),
              ElementsAre("Letters & notes", "alias of Reply", "After the lost alias", "Watcher"));
  Node* letters = root.Son();
  EXPECT_EQ(letters->GetID().GetCreator(), "ann");
  EXPECT_EQ(letters->GetString("Mood"), "tense");
  EXPECT_EQ(letters->GetString("Cost"), "3.25");
  EXPECT_EQ(letters->GetText(), "Dear Bo,\rsecond line");
  EXPECT_THAT(letters->GetContent().GetStrike(), ElementsAre(TextSpan(0, 4)));
  EXPECT_THAT(ChildNames(letters), ElementsAre("Reply", "Odd one"));
  Node* reply = letters->Son();
  Node* alias = letters->Brother();
  EXPECT_EQ(alias->GetOriginal(), reply);
  EXPECT_EQ(alias->GetID().GetID(), 504u);
  EXPECT_EQ(alias->GetID().GetCreator(), "ann");
  EXPECT_EQ(document.model.FindNode(505), nullptr);
  EXPECT_EQ(root.Son()->Brother()->Brother()->Brother()->XMLKind(), "agent");

  Attribute* mood = document.model.GetAttribute("Mood");
  EXPECT_EQ(mood->GetDefaultValueAsString(), "calm");
  EXPECT_FALSE(mood->VisibleInEditor());
  Attribute* serial = document.model.GetAttribute("Serial");
  EXPECT_TRUE(serial->IsSequential());
  EXPECT_FALSE(serial->CanInherit());
  EXPECT_EQ(serial->GetType(), 2);

  EXPECT_EQ(ColorNamed(document.sections, "dusk"), PColor("#223344"));
  const std::vector<DocumentSections::StampEntry> stamps = document.sections.Stamps();
  ASSERT_EQ(stamps.size(), 1u);
  EXPECT_EQ(stamps[0].action, "$Mood=\"calm\"");
  // The types the model always keeps stay; the others give way to the file's.
  ReadDocument fresh;
  std::vector<std::string> types = LinkTypeNames(fresh.sections);
  types.push_back("cites");
  std::sort(types.begin(), types.end());
  EXPECT_EQ(LinkTypeNames(document.sections), types);
  for (const DocumentSections::LinkTypeEntry& type : document.sections.LinkTypes()) {
    EXPECT_EQ(type.visible, type.name != "cites") << type.name;
  }

  LinkBundle links = document.model.Links()->All();
  ASSERT_EQ(links.size(), 2u);
  EXPECT_EQ(links[0]->Name(), "reply");
  EXPECT_EQ(links[0]->GetSourceStart(), 5);
  EXPECT_EQ(links[0]->GetDestLength(), 3);
  EXPECT_EQ(links[0]->GetStyleImmediate(), LinkStyle(4));
  EXPECT_EQ(links[0]->Title(), "answer");
  EXPECT_EQ(links[1]->DestNode(), &root);
  EXPECT_EQ(links[1]->URL(), "https://example.org/");

  EXPECT_EQ(document.model.GetMacro("sig"), "Yours,\rAnn");
  EXPECT_EQ(document.preferences->creator, "ann");
  ASSERT_EQ(windows.restored.size(), 2u);
  const SavedWindow& outline = windows.restored[0];
  EXPECT_EQ(outline.note, reply);
  EXPECT_EQ(outline.frame, SRect(0, 20, 600, 420));
  EXPECT_EQ(outline.scale, 3);
  EXPECT_EQ(outline.expanded, NodeVector({letters}));
  EXPECT_EQ(outline.collapsed, NodeVector({reply}));
  const SavedWindow& map = windows.restored[1];
  EXPECT_EQ(map.note, letters);
  EXPECT_FALSE(map.frame.has_value());
  // The alias of the missing note 999 was left out.
  EXPECT_THAT(dialogs->Warnings(), ElementsAre(TovraReader::kDroppedAliases));
}

// However long the prologue before the root, and whatever follows its start tag.
// A file written by hand, or by a program that leaves declarations out, loses
// nothing: its values are kept as an import keeps them, and saved from then on.
TEST_F(ReaderTest, ValuesOfAttributesTheFileDoesNotDeclareAreKeptAsStringUserAttributes) {
  const std::string large(8 << 20, 'v');
  ReadDocument document(Preferences());
  ASSERT_TRUE(document.Read(File("2", "9",
                                 "<item Mood=\"calm &amp; &lt;dry&gt;\" Cost=\"3.25\" ><attribute name=\"Name\" >Plans</attribute>"
                                 "<attribute name=\"Weather\" >rain\nand wind</attribute>"
                                 "<attribute name=\"Huge\" >" + large + "</attribute>"
                                 "<attribute name=\"not-a-name\" >lost</attribute></item>\n" +
                                 Item("Market"))));
  Node& plans = document.Note("Plans");
  const struct {
    const char* name;
    std::string value;
  } kept[] = {{"Mood", "calm & <dry>"}, {"Cost", "3.25"}, {"Weather", "rain\nand wind"}, {"Huge", large}};
  for (const auto& [name, value] : kept) {
    SCOPED_TRACE(name);
    const Attribute* attribute = document.model.GetAttribute(name);
    ASSERT_TRUE(attribute->IsValid());
    EXPECT_TRUE(attribute->IsUserAttribute());
    EXPECT_EQ(attribute->GetType(), Value::kText);
    EXPECT_EQ(attribute->GetDefaultValueAsString(), "");
    EXPECT_EQ(plans.GetString(name), value);
    EXPECT_EQ(document.Note("Market").GetString(name), "");
  }
  EXPECT_FALSE(document.model.GetAttribute("not-a-name")->IsValid()) << "no attribute can have that name";

  const std::string written = document.Written();
  ReadDocument again(Preferences());
  ASSERT_TRUE(again.Read(written));
  for (const auto& [name, value] : kept) {
    EXPECT_EQ(again.Note("Plans").GetString(name), value) << name;
  }
  EXPECT_EQ(again.Written(), written);
}

// Each undeclared name is filed once, and the names read before it still
// stand: every value lands under its own name.
TEST_F(ReaderTest, ManyUndeclaredNamesOnOneNoteAreEachKept) {
  constexpr int kNames = 2000;
  std::string values;
  for (int i = 0; i < kNames; ++i) values += " a" + std::to_string(i) + "=\"" + std::to_string(i) + "\"";
  ReadDocument document(Preferences());
  ASSERT_TRUE(document.Read(File("2", "9", "<item" + values + " ><attribute name=\"Name\" >Many</attribute></item>\n")));
  Node& many = document.Note("Many");
  for (int i = 0; i < kNames; ++i) {
    ASSERT_EQ(many.GetString("a" + std::to_string(i)), std::to_string(i)) << i;
  }
}

TEST_F(ReaderTest, OnlyFilesWhoseFirstElementIsTheFormatsRootCouldBeDocuments) {
  TemporaryFolder folder;
  const std::string comment = "<!--" + std::string(100000, 'c') + "-->\n";
  const struct {
    std::string text;
    bool document;
  } cases[] = {
      {"<?xml version=\"1.0\" ?>\n<lorrimond version=\"2\" >", true},
      {"<tovra version=\"1\" ><item />", true},
      {"<?xml version=\"1.0\" ?>\n" + comment + "<lorrimond version=\"2\" >", true},
      {"<lorrimond version=\"2\" ><item></lorrimond>", true},
      {"<lorrimond version=\"2\" >\xff\xfe", true},
      {comment + "<opml version=\"1.0\" >", false},
      {"<opml version=\"1.0\" >", false},
      {"<Lorrimond >", false},
      {"<lorrimond <", false},
      {"\xff<lorrimond >", false},
      {"plain text", false},
  };
  for (const auto& c : cases) {
    const std::filesystem::path path = folder.Path() / "probe.lrd";
    std::ofstream(path, std::ios::binary | std::ios::trunc) << c.text;
    EXPECT_EQ(TovraReader::CouldBeXML(SFile::At(path)), c.document) << c.text.substr(0, 80);
  }
}

TEST_F(ReaderTest, TheVersionDecidesWhetherAndHowAFileIsRead) {
  struct Case {
    const char* version;
    const char* revision;
    bool read;
    bool untitled;
    const char* warning;
  };
  const Case cases[] = {
      {"3", "0", false, false, TovraReader::kNewerVersion},
      {"2", "4", true, true, TovraReader::kOlderVersion},
      {"2", "5", true, false, nullptr},
      {"1", "0", true, false, nullptr},
      {"-1", "7", true, false, nullptr},
      {"", "", true, false, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string("version ") + c.version + " revision " + c.revision);
    ReadDocument document(Preferences());
    const std::size_t warnings = dialogs->Warnings().size();
    EXPECT_EQ(document.Read(File(c.version, c.revision, Item("Inside"))), c.read);
    EXPECT_EQ(document.Root().Son() != nullptr, c.read);
    EXPECT_EQ(document.model.OpenAsUntitled(), c.untitled);
    std::vector<std::string> shown = dialogs->Warnings();
    ASSERT_EQ(shown.size(), warnings + (c.warning != nullptr ? 1 : 0));
    if (c.warning != nullptr) {
      EXPECT_EQ(shown.back(), c.warning);
    }
  }
}

TEST_F(ReaderTest, AFileCutAnywhereGivesTheParseMessageAndOpensNothing) {
  const std::string text = Fixture("small.lrd");
  const std::size_t end = text.rfind("</lorrimond>") + std::string("</lorrimond>").size();
  TemporaryFolder folder;
  const std::filesystem::path path = folder.Path() / "cut.lrd";
  ReadDocument document(Preferences());
  FakeWindows windows;
  document.windows = &windows;
  for (std::size_t length = 0; length < end; ++length) {
    std::ofstream(path, std::ios::binary | std::ios::trunc) << text.substr(0, length);
    TovraReader reader(document.model.Root(), nullptr, true);
    document.Attach(reader);
    ASSERT_FALSE(reader.Parse(SFile::At(path))) << length;
    ASSERT_EQ(reader.ErrorMessage().rfind(XMLReader::kParseFailure, 0), 0u) << length;
    ASSERT_EQ(document.Root().Son(), nullptr) << length;
    ASSERT_EQ(document.model.CellCount(), 1u) << length;
  }
  EXPECT_EQ(dialogs->Warnings().size(), end);
  EXPECT_TRUE(windows.restored.empty());
  EXPECT_FALSE(ColorNamed(document.sections, "dusk").has_value());
}

// The sections of a document, each as the writer writes it, by name.
struct Section {
  const char* name;
  const char* text;
};
constexpr Section kSections[] = {
    {"attrib",
     "<attrib Name=\"Mood\" parent=\"User\" editable=\"1\" default=\"calm\" >\n</attrib>\n"},
    {"colors", "<colors >\n<color name=\"dusk\" color=\"#223344\" />\n</colors>\n"},
    {"second colors", "<colors >\n<color name=\"dawn\" color=\"#443322\" />\n</colors>\n"},
    {"menu", "<menu name=\"Value\" kind=\"stamps\" >\n<stamp name=\"Calm\" >$Mood=1</stamp>\n</menu>\n"},
    {"linkTypes", "<linkTypes >\n<linkType name=\"cites\" color=\"#112233\" />\n</linkTypes>\n"},
    {"links",
     "<links >\n<link name=\"to C\" sourceid=\"2\" sourcecreator=\"a\" destid=\"4\" "
     "destcreator=\"a\" />\n</links>\n"},
    {"windows", "<windows >\n<window ID=\"4\" Creator=\"a\" type=\"map\" />\n</windows>\n"},
    {"macros", "<macros >\n<macro name=\"m\" >x</macro>\n</macros>\n"},
    {"preferences", "<preferences >\n<Creator > late</Creator>\n</preferences>\n"},
    {"unknown", "<shelf >\n<item ID=\"9\" Creator=\"a\" ><attribute name=\"Name\" >Shelved</attribute></item>\n</shelf>\n"},
};

// A note of that number and name, placed on the map at x, holding `inside`
// after its values.
std::string PlacedItem(int id, const std::string& name, int x, const std::string& values = "",
                       const std::string& inside = "") {
  return "<item ID=\"" + std::to_string(id) + "\" Creator=\"a\" " + values +
         "><attribute name=\"Name\" >" + name + "</attribute><attribute name=\"Xpos\" >" +
         std::to_string(x) + "</attribute><attribute name=\"Ypos\" >1</attribute>" + inside +
         "</item>\n";
}

// A document's notes in two runs of top-level notes: the root "Desk" holding
// "A" (which holds `inside`), then "B" and "C", which go below the root.
std::string FirstNotes(const std::string& inside = "") {
  return "<item ID=\"1\" Creator=\"a\" ><attribute name=\"Name\" >Desk</attribute>\n" +
         PlacedItem(2, "A", 1, "Mood=\"tense\" ", inside) + "</item>\n";
}
std::string LaterNotes() {
  return PlacedItem(3, "B", 5) + PlacedItem(4, "C", 9);
}

// Whatever the order of a document's sections, before, between or after its
// notes or misplaced inside one, every note is read and every section with
// them, and no note is made of a section; an element the reader does not know
// is left out with a word that counts the note inside it, never taking a note
// after it along.
// What is read saves whole and reads back the same.
TEST_F(ReaderTest, TheSectionsAreReadWhereverTheyStandAndNoNoteIsLost) {
  std::string all;
  for (const Section& section : kSections) all += section.text;
  std::string reversed;
  for (auto section = std::rbegin(kSections); section != std::rend(kSections); ++section) {
    reversed += section->text;
  }
  struct Case {
    std::string what;
    std::string body;
  };
  std::vector<Case> cases{{"every section after the notes", FirstNotes() + LaterNotes() + all},
                          {"every section before the notes", all + FirstNotes() + LaterNotes()},
                          {"every section between the notes, reversed",
                           FirstNotes() + reversed + LaterNotes()}};
  for (const Section& section : kSections) {
    std::string others;
    for (const Section& other : kSections) {
      if (&other != &section) others += other.text;
    }
    cases.push_back({std::string(section.name) + " before the notes",
                     section.text + others + FirstNotes() + LaterNotes()});
    cases.push_back({std::string(section.name) + " between the notes",
                     others + FirstNotes() + section.text + LaterNotes()});
    if (std::string_view(section.name) != "unknown") {
      cases.push_back({std::string(section.name) + " inside a note",
                       others + FirstNotes(section.text) + LaterNotes()});
    }
  }
  const std::string unknown = kSections[std::size(kSections) - 1].text;
  cases.push_back(
      {"every known section inside a note",
       unknown + FirstNotes(all.substr(0, all.size() - unknown.size())) + LaterNotes()});
  // The notes' order as a document of them alone reads.
  ReadDocument plain(Preferences());
  ASSERT_TRUE(plain.Read(Header("2", "9") + FirstNotes() + LaterNotes() + "</lorrimond>\n"));
  const std::vector<std::string> order = ChildNames(&plain.Root());
  ASSERT_EQ(order.size(), 3u);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const std::size_t warned = dialogs->Warnings().size();
    ReadDocument document(Preferences());
    FakeWindows windows;
    document.windows = &windows;
    ASSERT_TRUE(document.Read(Header("2", "9") + c.body + "</lorrimond>\n"));

    EXPECT_EQ(document.Root().Name(), "Desk");
    EXPECT_EQ(ChildNames(&document.Root()), order);
    EXPECT_EQ(document.model.CellCount(), plain.model.CellCount());
    EXPECT_EQ(document.Note("A").GetString("Mood"), "tense");
    EXPECT_EQ(document.model.GetAttribute("Mood")->GetDefaultValueAsString(), "calm");
    EXPECT_TRUE(ColorNamed(document.sections, "dusk").has_value());
    EXPECT_TRUE(ColorNamed(document.sections, "dawn").has_value());
    EXPECT_EQ(document.sections.Stamps().size(), 1u);
    const std::vector<std::string> types = LinkTypeNames(document.sections);
    EXPECT_NE(std::find(types.begin(), types.end(), "cites"), types.end());
    LinkBundle links = document.model.Links()->All();
    ASSERT_EQ(links.size(), 1u);
    EXPECT_EQ(links[0]->SourceNode(), &document.Note("A"));
    EXPECT_EQ(links[0]->DestNode(), &document.Note("C"));
    ASSERT_EQ(windows.restored.size(), 1u);
    EXPECT_EQ(windows.restored[0].note, &document.Note("C"));
    EXPECT_EQ(document.model.GetMacro("m"), "x");
    EXPECT_EQ(document.preferences->creator, "late");
    const std::vector<std::string> warnings = dialogs->Warnings();
    EXPECT_THAT(std::vector<std::string>(warnings.begin() + std::ptrdiff_t(warned), warnings.end()),
                ElementsAre(TovraReader::SkippedNotes(1)));
    EXPECT_EQ(document.model.FindNodeNamed("Shelved"), nullptr);
    EXPECT_FALSE(document.model.OpenAsUntitled());

    const std::string written = document.Written();
    ReadDocument reread(Preferences());
    ASSERT_TRUE(reread.Read(written));
    EXPECT_EQ(ChildNames(&reread.Root()), order);
    EXPECT_EQ(reread.Written(), written);
  }
}

// A number and a date declared wherever a file may declare them, against the
// same file with the declarations first: the definitions, the values read
// before them and the saved text are the same, and "9" is below 50.
TEST_F(ReaderTest, ValuesReadBeforeTheirDeclarationTakeItsTypeAsIfItHadComeFirst) {
  FakeClockScope clock{STime(int64_t(3'700'000'000))};
  const std::string price =
      "<attrib Name=\"Price\" parent=\"User\" editable=\"1\" type=\"2\" default=\"5\" "
      "canInherit=\"0\" >\n</attrib>\n";
  const std::string due =
      "<attrib Name=\"Due\" parent=\"User\" editable=\"1\" type=\"5\" visibleInEditor=\"0\" "
      "sequential=\"1\" >\n</attrib>\n";
  const std::string desk =
      "<item ID=\"1\" Creator=\"a\" ><attribute name=\"Name\" >Desk</attribute>\n";
  const std::string cheap =
      PlacedItem(2, "Cheap", 1, "Price=\"9\" Due=\"2024-12-24T10:00:00-05:00\" ");
  const std::string dearValues = "Price=\"120\" Due=\"2025-01-02T09:30:00-05:00\" ";
  const std::string dear = PlacedItem(3, "Dear", 5, dearValues);
  const std::string bare = PlacedItem(4, "Bare", 9);
  const std::string first = price + due + desk + cheap + "</item>\n" + dear + bare;
  const struct {
    const char* what;
    std::string body;
  } cases[] = {
      {"both after the notes", desk + cheap + "</item>\n" + dear + bare + price + due},
      {"between the top-level notes", desk + cheap + "</item>\n" + dear + price + due + bare},
      {"the second after the notes", price + desk + cheap + "</item>\n" + dear + bare + due},
      {"declared again after the notes", first + price + due},
      {"inside the notes",
       desk + cheap + price + "</item>\n" + PlacedItem(3, "Dear", 5, dearValues, due) + bare},
  };
  ReadDocument reference(Header("2", "9") + first + "</lorrimond>\n", Preferences());
  const std::string written = reference.Written();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const std::size_t warned = dialogs->Warnings().size();
    ReadDocument document(Preferences());
    ASSERT_TRUE(document.Read(Header("2", "9") + c.body + "</lorrimond>\n"));
    EXPECT_EQ(dialogs->Warnings().size(), warned);
    for (const char* name : {"Price", "Due"}) {
      SCOPED_TRACE(name);
      const Attribute* declared = reference.model.GetAttribute(name);
      const Attribute* read = document.model.GetAttribute(name);
      EXPECT_EQ(read->GetType(), declared->GetType());
      EXPECT_EQ(read->Father()->Name(), "User");
      EXPECT_EQ(read->GetDefaultValueAsString(), declared->GetDefaultValueAsString());
      EXPECT_EQ(read->CanInherit(), declared->CanInherit());
      EXPECT_EQ(read->VisibleInEditor(), declared->VisibleInEditor());
      EXPECT_EQ(read->IsSequential(), declared->IsSequential());
      for (const char* note : {"Cheap", "Dear", "Bare"}) {
        EXPECT_EQ(document.Note(note).GetString(name), reference.Note(note).GetString(name))
            << note;
      }
    }
    const Value* cheapest =
        document.Note("Cheap").DoGetImmediate(document.model.GetAttribute("Price"));
    ASSERT_NE(cheapest, nullptr);
    EXPECT_LT(cheapest->compare(Value::ForInt(50).get()), 0) << "9 is not below 50";
    EXPECT_EQ(document.Note("Cheap").GetDate("Due"), reference.Note("Cheap").GetDate("Due"));
    EXPECT_EQ(document.Written(), written);
  }
}

// A declaration whose parent would leave it out of the tree a save walks (the
// definition itself, one that would stand below it, or one never declared) is
// read as having none: it goes with the user's attributes and keeps its type
// through a save and a second reading.
TEST_F(ReaderTest, ADeclarationWhoseParentIsItselfOrWouldMakeACycleKeepsItsTypeOnSave) {
  const auto declare = [](const std::string& name, const std::string& parent) {
    return "<attrib Name=\"" + name + "\" parent=\"" + parent +
           "\" editable=\"1\" type=\"2\" default=\"\" />\n";
  };
  const std::string desk =
      "<item ID=\"1\" Creator=\"a\" ><attribute name=\"Name\" >Desk</attribute>\n";
  const std::string values = "Price=\"9\" Cost=\"40\" ";
  const std::string notes = desk + PlacedItem(2, "Priced", 1, values) + "</item>\n";
  const std::string self = declare("Price", "Price") + declare("Cost", "User");
  const std::string cycle = declare("Price", "Cost") + declare("Cost", "Price");
  const struct {
    const char* what;
    std::string body;
  } cases[] = {
      {"itself, before the notes", self + notes},
      {"itself, after the notes", notes + self},
      {"itself, inside a note",
       desk + PlacedItem(2, "Priced", 1, values, declare("Price", "Price")) + "</item>\n" +
           declare("Cost", "User")},
      {"each the other's, before the notes", cycle + notes},
      {"each the other's, after the notes", notes + cycle},
      {"one never declared", declare("Price", "Nowhere") + declare("Cost", "User") + notes},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    ReadDocument document(Preferences());
    ASSERT_TRUE(document.Read(Header("2", "9") + c.body + "</lorrimond>\n"));
    const std::string written = document.Written();
    ReadDocument reread(Preferences());
    ASSERT_TRUE(reread.Read(written));
    for (const char* name : {"Price", "Cost"}) {
      SCOPED_TRACE(name);
      const Attribute* read = reread.model.GetAttribute(name);
      EXPECT_EQ(read->GetType(), Value::kNumber);
      EXPECT_TRUE(read->IsUserAttribute());
      const Value* value = reread.Note("Priced").DoGetImmediate(read);
      ASSERT_NE(value, nullptr);
      EXPECT_EQ(dynamic_cast<const StringValue*>(value), nullptr) << "a string";
    }
    const Value* price = reread.Note("Priced").DoGetImmediate(reread.model.GetAttribute("Price"));
    EXPECT_LT(price->compare(Value::ForInt(10).get()), 0) << "9 is not below 10";
    EXPECT_EQ(reread.Written(), written);
  }
}

// Note elements inside parts of a file the reader does not know are counted
// in what it says; a document none of whose notes could be read opens as
// untitled, so that saving it does not replace the file. A paste says the same
// and leaves its document as it was.
TEST_F(ReaderTest, NotesLeftOutWithPartsNotUnderstoodAreCountedAndAFileOfNoneOpensUntitled) {
  const std::string desk =
      "<item ID=\"1\" Creator=\"a\" ><attribute name=\"Name\" >Desk</attribute>\n" +
      PlacedItem(2, "A", 1, "", PlacedItem(3, "A1", 1)) + PlacedItem(4, "B", 5) + "</item>\n";
  const std::string stamps =
      "<menu name=\"Value\" kind=\"stamps\" >\n<item name=\"Calm\" >$Mood=1</item>\n</menu>\n";
  const struct {
    const char* what;
    std::string body;
    bool paste;
    std::string said;
    bool untitled;
  } cases[] = {
      {"every note wrapped", "<notes >\n" + desk + "</notes>\n", false, TovraReader::NoNotesRead(4),
       true},
      {"the only note wrapped", "<notes >" + Item("Alone") + "</notes>\n", false,
       TovraReader::NoNotesRead(1), true},
      {"wrapped twice, sections beside",
       "<colors />\n<outer ><inner >" + desk + "</inner></outer>\n", false,
       TovraReader::NoNotesRead(4), true},
      {"some notes wrapped", desk + "<shelf >" + Item("C") + Item("D") + "</shelf>\n", false,
       TovraReader::SkippedNotes(2), false},
      {"no note wrapped", desk + "<shelf >\n<box />\n</shelf>\n", false,
       TovraReader::kSkippedElements, false},
      {"a stamp menu wrapped", desk + "<shelf >\n" + stamps + "</shelf>\n", false,
       TovraReader::kSkippedElements, false},
      {"a clip of wrapped notes", "<notes >\n" + desk + "</notes>\n", true,
       TovraReader::SkippedNotes(4), false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const std::size_t warned = dialogs->Warnings().size();
    ReadDocument document(Preferences());
    const std::string text = Header("2", "9") + c.body + "</lorrimond>\n";
    if (c.paste) {
      ASSERT_TRUE(document.Read(File("2", "9", Item("Kept"))));
      TovraReader reader(document.model.Root(), nullptr, false);
      document.Attach(reader);
      ASSERT_TRUE(reader.Parse(text));
      EXPECT_THAT(ChildNames(&document.Root()), ElementsAre("Kept"));
    } else {
      ASSERT_TRUE(document.Read(text));
    }
    const std::vector<std::string> warnings = dialogs->Warnings();
    EXPECT_THAT(std::vector<std::string>(warnings.begin() + std::ptrdiff_t(warned), warnings.end()),
                ElementsAre(c.said));
    EXPECT_EQ(document.model.OpenAsUntitled(), c.untitled);
  }
}

TEST_F(ReaderTest, AnIdentityOfMinusOneIsThePresentSecond) {
  ReadDocument document(Preferences());
  const std::int64_t before = STime::CurrentTime();
  ASSERT_TRUE(document.Read(File("2", "9", "<item ID=\"-1\" Creator=\"a\" />\n")));
  const std::int64_t after = STime::CurrentTime();
  const std::uint64_t id = document.Root().Son()->GetID().GetID();
  EXPECT_GE(id, std::uint64_t(before));
  EXPECT_LE(id, std::uint64_t(after));
}

// A number near the top of the range would leave no numbers for later notes, in
// this document or any other: the note gets a fresh one and what refers to it
// follows.
TEST_F(ReaderTest, ANumberBeyondTheKeptRangeIsReplacedAndItsReferencesFollow) {
  const std::string huge = "18446744073709551614";
  const std::string body =
      "<item ID=\"" + huge + "\" Creator=\"a\" ><attribute name=\"Name\" >Huge</attribute></item>\n"
      "<item ID=\"40\" Creator=\"a\" ><attribute name=\"Name\" >Kept</attribute></item>\n";
  const std::string references =
      "<links >\n<link name=\"to huge\" sourceid=\"40\" sourcecreator=\"a\" sstart=\"-1\" "
      "slen=\"0\" style=\"0\" destid=\"" + huge + "\" destcreator=\"a\" />\n</links>\n"
      "<windows >\n<window ID=\"" + huge + "\" Creator=\"a\" type=\"outline\" x=\"0\" y=\"0\" "
      "scale=\"0\" expanded=\"" + huge + "\" />\n</windows>\n";
  std::string file = File("2", "9", body);
  file.insert(file.rfind("</lorrimond>"), references);
  ReadDocument document(Preferences());
  FakeWindows windows;
  document.windows = &windows;
  ASSERT_TRUE(document.Read(file));

  Node* big = document.model.FindNodeNamed("Huge");
  ASSERT_NE(big, nullptr);
  const std::uint64_t fresh = big->GetID().GetID();
  EXPECT_LE(fresh, NodeID::kLargestKeptNumber);
  EXPECT_EQ(big->GetID().GetCreator(), "a");
  EXPECT_EQ(document.model.FindNodeNamed("Kept")->GetID().GetID(), 40u);
  EXPECT_LE(NodeID::NextFreeNumber(), NodeID::kLargestKeptNumber);
  LinkBundle links = document.model.Links()->All();
  ASSERT_EQ(links.size(), 1u);
  EXPECT_EQ(links[0]->DestNode(), big);
  ASSERT_EQ(windows.restored.size(), 1u);
  EXPECT_EQ(windows.restored[0].note, big);
  EXPECT_EQ(windows.restored[0].expanded, NodeVector({big}));

  // Notes made later, here or in another document, still get rising numbers.
  ReadDocument other(File("2", "9", Item("Later")), Preferences());
  EXPECT_GT(other.Note("Later").GetID().GetID(), fresh);
}

// Each note read is listed once, under the identity it ends with, wherever
// the file gives that identity; a note whose file gives none keeps the fresh one.
TEST_F(ReaderTest, EveryNoteReadIsListedOnceUnderItsIdentity) {
  const std::string body =
      "<item ID=\"7\" Creator=\"b\" ><attribute name=\"Name\" >Attributes</attribute></item>\n"
      "<item ><attribute name=\"ID\" >9</attribute><attribute name=\"Creator\" >d"
      "</attribute><attribute name=\"Name\" >Values</attribute></item>\n"
      "<item Creator=\"c\" ><attribute name=\"Name\" >Creator only</attribute>" +
      Item("Inner") + "</item>\n";
  ReadDocument document(Preferences());
  ASSERT_TRUE(document.Read(File("2", "9", body)));
  const Hypertext& model = document.model;
  EXPECT_EQ(model.CellCount(), 5u);
  for (const Node* note : model.GetAllNodes()) {
    EXPECT_EQ(std::count(model.GetAllNodes().begin(), model.GetAllNodes().end(), note), 1)
        << note->Name();
    // The root answers for its identity differently and is never looked up.
    if (note == &document.Root()) continue;
    EXPECT_EQ(model.FindNode(note->GetID().GetID(), note->GetID().GetCreator()), note)
        << note->Name();
    EXPECT_EQ(note->GetUnsignedLong("ID"), note->GetID().GetID()) << note->Name();
    EXPECT_EQ(note->GetString("Creator"), note->GetID().GetCreator()) << note->Name();
  }
  EXPECT_EQ(document.model.FindNodeNamed("Attributes")->GetID().GetID(), 7u);
  EXPECT_EQ(document.model.FindNodeNamed("Attributes")->GetID().GetCreator(), "b");
  EXPECT_EQ(document.model.FindNodeNamed("Values")->GetID().GetID(), 9u);
  EXPECT_EQ(document.model.FindNodeNamed("Values")->GetID().GetCreator(), "d");
  const Node* creatorOnly = document.model.FindNodeNamed("Creator only");
  EXPECT_GT(creatorOnly->GetID().GetID(), 9u);
  EXPECT_EQ(creatorOnly->GetID().GetCreator(), "c");
  EXPECT_GT(document.model.FindNodeNamed("Inner")->GetID().GetID(), creatorOnly->GetID().GetID());
}

// What the file does not give of a note's identity comes from the fresh one the
// note was made with: the creator of the document's preferences, a new number.
// An "ID" value of 0 names no identity: the note keeps its fresh one, and the value.
TEST_F(ReaderTest, WhatTheFileLeavesOutOfAnIdentityIsTheFreshOnes) {
  const std::string body =
      "<item ID=\"11\" ><attribute name=\"Name\" >Number only</attribute></item>\n"
      "<item ><attribute name=\"ID\" >0</attribute><attribute name=\"Name\" >Zero</attribute>"
      "</item>\n";
  ReadDocument document(Preferences());
  document.preferences->creator = "pref";
  ASSERT_TRUE(document.Read(File("2", "9", body)));
  const Node* numberOnly = document.model.FindNodeNamed("Number only");
  EXPECT_EQ(numberOnly->GetID().GetID(), 11u);
  EXPECT_EQ(numberOnly->GetID().GetCreator(), "pref");
  EXPECT_EQ(numberOnly->GetString("Creator"), "pref");
  EXPECT_EQ(numberOnly->GetUnsignedLong("ID"), 11u);
  const Node* zero = document.model.FindNodeNamed("Zero");
  EXPECT_GT(zero->GetID().GetID(), 11u);
  EXPECT_EQ(zero->GetID().GetCreator(), "pref");
  EXPECT_EQ(document.model.FindNode(zero->GetID().GetID(), "pref"), zero);
  EXPECT_EQ(zero->GetString("ID"), "0");
  EXPECT_EQ(zero->GetString("Creator"), "pref");
}

// The tree is dropped note by note as the model is built, so that a large
// document is never held twice over; the sections after the notes stay.
TEST_F(ReaderTest, TheNoteElementsAreDroppedAsTheirNotesAreMade) {
  ReadDocument document(Preferences());
  TovraReader reader(document.model.Root(), nullptr, true);
  ASSERT_TRUE(reader.Parse(FileWithLinks(Item("One") + Item("Two"), "")));
  EXPECT_THAT(ChildNames(document.model.Root()), ElementsAre("One", "Two"));
  ASSERT_NE(reader.Root(), nullptr);
  EXPECT_EQ(reader.Root()->First("item"), nullptr);
  EXPECT_NE(reader.Root()->First("links"), nullptr);
}

// A value element's text is read whole however expat hands it over: in pieces
// at entities, CDATA sections and line ends, or across two blocks of a file.
TEST_F(ReaderTest, AValueReadsItsElementsWholeTextHoweverItArrives) {
  struct Case {
    const char* values;
    const char* mood;
  };
  const std::string kid = Item("Kid");
  const std::vector<Case> cases = {
      {"<attribute name=\"Mood\" >tense</attribute>", "tense"},
      {"<attribute name=\"Mood\" >fish &amp; chips &lt;hot&gt; caf&#xE9;</attribute>",
       "fish & chips <hot> caf\xC3\xA9"},
      {"<attribute name=\"Mood\" ><![CDATA[a <b> & c]]></attribute>", "a <b> & c"},
      {"<attribute name=\"Mood\" >one\ntwo &#38; <![CDATA[<three>]]>\n</attribute>",
       "one\ntwo & <three>\n"},
      {"<attribute name=\"Mood\" ></attribute>", ""},
      {"<attribute name=\"Mood\" />", ""},
      // Elements inside a value element are not part of its text.
      {"<attribute name=\"Mood\" >a<odd >b<attribute name=\"Mood\" >c</attribute></odd>d"
       "</attribute>",
       "ad"},
      {"<attribute name=\"Mood\" >first</attribute><attribute name=\"Mood\" >second</attribute>",
       "second"},
      // A value element with no name, or the name of no attribute, sets nothing.
      {"<attribute >orphan</attribute><attribute name=\"Nothing\" >x</attribute>", "calm"},
  };
  // The same values again after a child note, when the note is made already.
  std::vector<std::pair<std::string, std::string>> bodies;
  for (const Case& c : cases) {
    bodies.emplace_back(c.values, c.mood);
    bodies.emplace_back("<attribute name=\"Mood\" >early</attribute>" + kid + c.values,
                        std::string(c.mood) == "calm" ? "early" : c.mood);
  }
  const std::string head = Header("2", "9") +
                           "<attrib Name=\"Mood\" editable=\"1\" default=\"calm\" >\n</attrib>\n"
                           "<item ID=\"1\" Creator=\"a\" >\n<item ><attribute name=\"Name\" >"
                           "Probe</attribute>";
  TemporaryFolder folder;
  for (const auto& [body, mood] : bodies) {
    SCOPED_TRACE(body);
    const std::string tail = body + "</item>\n</item>\n</lorrimond>\n";
    ReadDocument whole(Preferences());
    ASSERT_TRUE(whole.Read(head + tail));
    ASSERT_NE(whole.model.FindNodeNamed("Probe"), nullptr);
    EXPECT_EQ(whole.model.FindNodeNamed("Probe")->GetString("Mood"), mood);

    // A comment long enough that the first block ends inside the value elements.
    const std::size_t padding = XMLReader::kReadPiece - head.size() - body.size() / 2 - 7;
    const std::string file = head + "<!--" + std::string(padding, 'x') + "-->" + tail;
    ReadDocument split(Preferences());
    TovraReader reader(split.model.Root(), nullptr, true);
    split.Attach(reader);
    ASSERT_TRUE(reader.Parse(SFile::At(folder.Write("split.lrd", file))));
    ASSERT_NE(split.model.FindNodeNamed("Probe"), nullptr);
    EXPECT_EQ(split.model.FindNodeNamed("Probe")->GetString("Mood"), mood);
  }
}

// Notes one after another give their values in any order, with names of no
// attribute among them: each note gets its own, the last of a name repeated.
TEST_F(ReaderTest, EachNoteGetsItsOwnValuesWhateverTheirOrder) {
  struct Case {
    const char* name;
    std::vector<std::pair<const char*, const char*>> values;
    const char* mood;
    const char* hat;
  };
  const Case cases[] = {
      {"A", {{"Mood", "glad"}, {"Hat", "cap"}}, "glad", "cap"},
      {"B", {{"Mood", "sad"}, {"Hat", "fez"}}, "sad", "fez"},
      {"C", {{"Hat", "beret"}, {"Mood", "coy"}}, "coy", "beret"},
      {"D", {{"Nothing", "x"}, {"Mood", "odd"}}, "odd", "none"},
      {"E", {{"Hat", "topper"}}, "calm", "topper"},
      {"F", {{"Hat", "bowler"}, {"Nothing", "y"}, {"Mood", "wry"}, {"Hat", "helmet"}}, "wry",
       "helmet"},
      {"G", {{"Mood", "glad"}, {"Hat", "cap"}}, "glad", "cap"},
  };
  std::string notes;
  for (const Case& c : cases) {
    notes += "<item >";
    for (const auto& [name, text] : c.values) {
      notes += "<attribute name=\"" + std::string(name) + "\" >" + text + "</attribute>";
    }
    notes += "<attribute name=\"Name\" >" + std::string(c.name) + "</attribute></item>\n";
  }
  ReadDocument document(Preferences());
  ASSERT_TRUE(document.Read(Header("2", "9") +
                            "<attrib Name=\"Mood\" editable=\"1\" default=\"calm\" >\n</attrib>\n"
                            "<attrib Name=\"Hat\" editable=\"1\" default=\"none\" >\n</attrib>\n"
                            "<item ID=\"1\" Creator=\"a\" >\n" +
                            notes + "</item>\n</lorrimond>\n"));
  for (const Case& c : cases) {
    const Node* note = document.model.FindNodeNamed(c.name);
    ASSERT_NE(note, nullptr) << c.name;
    EXPECT_EQ(note->GetString("Mood"), c.mood) << c.name;
    EXPECT_EQ(note->GetString("Hat"), c.hat) << c.name;
  }
}

// A note gets what its file leaves out as a new note has it, as values of its
// own: the name "", the place (0, 0), and "Created" and "Modified" now; its
// colour is a new note's too.
TEST_F(ReaderTest, WhatTheFileLeavesOutOfANoteIsANewNotesOwn) {
  struct Case {
    const char* what;
    const char* values;
    const char* name;
    double x;
    double y;
    // Empty: none given, so the moment of reading.
    const char* created;
  };
  const Case cases[] = {
      {"nothing given", "", "", 0, 0, ""},
      {"a place across", "<attribute name=\"Xpos\" >3.5</attribute>", "", 3.5, 0, ""},
      {"a place down", "<attribute name=\"Ypos\" >2</attribute>", "", 0, 2, ""},
      {"all given",
       "<attribute name=\"Created\" >2001-02-03T04:05:06+00:00</attribute>"
       "<attribute name=\"Name\" >Full</attribute><attribute name=\"Xpos\" >1</attribute>"
       "<attribute name=\"Ypos\" >4</attribute>",
       "Full", 1, 4, "2001-02-03T04:05:06+00:00"},
  };
  std::string notes;
  for (const Case& c : cases) notes += "<item >" + std::string(c.values) + "</item>\n";
  ReadDocument document(Preferences());
  const int year = STime(STime::CurrentTime()).Year();
  ASSERT_TRUE(document.Read(File("2", "9", notes)));
  Node* made =
      document.model.MakeNode("", &document.Root(), document.Root().YoungestSon(), 0, 0);
  const Node* note = document.Root().Son();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ASSERT_NE(note, nullptr);
    for (const char* own : {"Name", "Xpos", "Ypos", "Created", "Modified"}) {
      EXPECT_TRUE(note->HasImmediate(own)) << own;
    }
    EXPECT_EQ(note->Name(), c.name);
    EXPECT_EQ(note->GetDouble("Xpos"), c.x);
    EXPECT_EQ(note->GetDouble("Ypos"), c.y);
    EXPECT_EQ(note->HasImmediate("Color"), made->HasImmediate("Color"));
    EXPECT_EQ(note->GetColor(), made->GetColor());
    EXPECT_EQ(note->HasKeyword("black"), made->HasKeyword("black"));
    if (*c.created != '\0') {
      EXPECT_EQ(note->GetDate("Created"), STime::For(c.created));
    } else {
      EXPECT_EQ(note->GetDate("Created").Year(), year);
    }
    EXPECT_EQ(note->GetDate("Modified").Year(), year);
    note = note->Brother();
  }
}

// A note read holds the colour a new note made black and then given the same
// values one by one holds: the file's keywords and "Color" replace the black
// as they would replace a new note's, in whatever order they come.
TEST_F(ReaderTest, TheColourAFileGivesANoteReplacesANewNotesBlackAsItWould) {
  using Values = std::vector<std::pair<std::string, std::string>>;
  struct Case {
    const char* what;
    // On the note element itself.
    Values onElement;
    Values values;
  };
  const Case cases[] = {
      {"no colour", {}, {}},
      {"a colour only", {}, {{"Color", "#ff0000"}}},
      {"black as written", {}, {{"Color", "#000000"}, {"black", "1"}}},
      {"black off", {}, {{"black", "0"}}},
      {"red on", {}, {{"red", "1"}}},
      {"red off", {}, {{"red", "0"}}},
      {"a colour then red", {}, {{"Color", "#00ff00"}, {"red", "1"}}},
      {"red then a colour", {}, {{"red", "1"}, {"Color", "#0000ff"}}},
      {"red on, blue off", {}, {{"red", "1"}, {"blue", "0"}}},
      {"blue off, red off", {}, {{"blue", "0"}, {"red", "0"}}},
      {"red on, then off again", {}, {{"red", "1"}, {"red", "0"}}},
      {"red on the element", {{"red", "1"}}, {}},
      {"yellow on the element, green off", {{"yellow", "1"}}, {{"green", "0"}}},
  };
  auto attributes = [](const Values& values) {
    std::string text;
    for (const auto& [name, value] : values) text += " " + name + "=\"" + value + "\"";
    return text;
  };
  std::string notes;
  for (const Case& c : cases) {
    notes += "<item" + attributes(c.onElement) + " >";
    for (const auto& [name, text] : c.values) {
      notes += "<attribute name=\"" + name + "\" >" + text + "</attribute>";
    }
    notes += "<attribute name=\"Name\" >" + std::string(c.what) + "</attribute></item>\n";
  }
  ReadDocument document(Preferences());
  ASSERT_TRUE(document.Read(File("2", "9", notes)));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const Node* read = document.model.FindNodeNamed(c.what);
    ASSERT_NE(read, nullptr);
    Node* made = CNode::Create("", &document.Root(), nullptr, 0, 0, false);
    for (const Values* values : {&c.onElement, &c.values}) {
      for (const auto& [name, text] : *values) made->Set(name, text);
    }
    for (const char* name : {"Color", "black", "red", "blue", "green", "yellow", "cyan", "magenta"}) {
      EXPECT_EQ(read->HasImmediate(name), made->HasImmediate(name)) << name;
      EXPECT_EQ(read->GetString(name), made->GetString(name)) << name;
    }
    EXPECT_EQ(read->GetColor(), made->GetColor());
    delete made;
  }
}

// A note's style runs are its styles element's children in order, wherever the
// element lies among the note's children and whatever else it holds; a later
// styles element replaces an earlier one, and an adornment's leave the next
// note's alone.
TEST_F(ReaderTest, StyleRunsAreReadInOrderWhereverTheirElementLies) {
  auto run = [](int start, int size) {
    return "<tstyle start=\"" + std::to_string(start) + "\" size=\"" + std::to_string(size) +
           "\" />";
  };
  struct Case {
    const char* name;
    std::string body;
    // Start and size of each run.
    std::vector<std::pair<int, int>> runs;
  };
  const std::string text = "<text >Some text here</text>";
  const std::string child = "<item ><attribute name=\"Name\" >inner</attribute></item>";
  const Case cases[] = {
      {"plain", text + "<styles >" + run(0, 10) + run(4, 11) + "</styles>", {{0, 10}, {4, 11}}},
      {"no runs", text + "<styles ></styles>", {}},
      {"other child first", text + "<styles ><other />" + run(0, 12) + run(2, 13) + "</styles>",
       {{0, 0}, {0, 12}, {2, 13}}},
      {"other child between",
       text + "<styles >" + run(0, 14) + "<other />" + run(3, 15) + "</styles>",
       {{0, 14}, {0, 0}, {3, 15}}},
      {"two styles", text + "<styles >" + run(0, 16) + "</styles><styles >" + run(1, 17) +
                         run(5, 18) + "</styles>",
       {{1, 17}, {5, 18}}},
      {"before a child note", text + "<styles >" + run(0, 19) + run(6, 20) + "</styles>" + child,
       {{0, 19}, {6, 20}}},
      {"after a child note", text + child + "<styles >" + run(0, 21) + run(7, 22) + "</styles>",
       {{0, 21}, {7, 22}}},
      {"styles before text", "<styles >" + run(2, 23) + "</styles>" + text, {}},
  };
  std::string notes;
  for (const Case& c : cases) {
    notes += "<item ><attribute name=\"Name\" >" + std::string(c.name) + "</attribute>" + c.body +
             "</item>\n";
    // An adornment's styles are not read; the next note's are its own.
    notes += "<adornment ><styles >" + run(9, 30) + "</styles></adornment>\n";
  }
  ReadDocument document(Preferences());
  ASSERT_TRUE(document.Read(File("2", "9", notes)));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const Node* note = document.model.FindNodeNamed(c.name);
    ASSERT_NE(note, nullptr);
    const Content& content = note->GetContent();
    std::vector<std::pair<int, int>> runs;
    if (!c.runs.empty() || std::string(c.name) == "no runs") {
      for (int i = 0; i < content.GetStyleCount(); ++i) {
        const StyleElement element = content.GetStyleElement(i);
        runs.emplace_back(element.Start(), element.Size());
      }
      EXPECT_EQ(runs, c.runs);
    } else {
      // Text read after its styles gets the plain run.
      EXPECT_EQ(content.GetStyleCount(), 1);
    }
  }
}

TEST_F(ReaderTest, AnAliasItemWithChildrenStaysAPlainNote) {
  ReadDocument document(Preferences());
  ASSERT_TRUE(document.Read(File("2", "9",
                                 "<item ID=\"2\" Creator=\"a\" ><attribute name=\"Name\" >Orig"
                                 "</attribute></item>\n<item ID=\"3\" Creator=\"a\" ><attribute "
                                 "name=\"Alias\" >2</attribute>" +
                                     Item("Kid") + "</item>\n")));
  Node* second = document.Root().Son()->Brother();
  ASSERT_NE(second, nullptr);
  EXPECT_FALSE(second->IsAlias());
  EXPECT_THAT(ChildNames(second), ElementsAre("Kid"));
}

// The first item is the document's root, which no alias can stand for: one
// of itself or of a missing note there is read as a plain root. Further down
// such an alias is left out. Either way the user is told, and the document
// writes a text that reads again.
TEST_F(ReaderTest, AnAliasWithoutAnOriginalIsLeftOutAndTheRootIsNeverOne) {
  const auto alias = [](const std::string& id, const std::string& of) {
    return "<item ID=\"" + id + "\" Creator=\"a\" ><attribute name=\"Alias\" >" + of + "</attribute></item>\n";
  };
  struct Case {
    std::string what;
    std::string text;
    std::vector<std::string> children;
  };
  const Case cases[] = {
      {"the root an alias of itself", Header("2", "9") + alias("1", "1") + "</lorrimond>\n", {}},
      {"the root an alias of a missing note", Header("2", "9") + alias("1", "7") + "</lorrimond>\n", {}},
      {"a note an alias of itself", File("2", "9", alias("2", "2") + Item("Kept")), {"Kept"}},
      {"a note an alias of a missing note", File("2", "9", Item("Kept") + alias("2", "9")), {"Kept"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const std::vector<std::string> before = dialogs->Warnings();
    ReadDocument document(Preferences());
    ASSERT_TRUE(document.Read(c.text));
    EXPECT_EQ(ChildNames(&document.Root()), c.children);
    EXPECT_EQ(document.Written().find("name=\"Alias\""), std::string::npos);
    std::vector<std::string> said = dialogs->Warnings();
    said.erase(said.begin(), said.begin() + long(before.size()));
    EXPECT_THAT(said, ElementsAre(TovraReader::kDroppedAliases));
    ReadDocument again(Preferences());
    EXPECT_TRUE(again.Read(document.Written()));
    EXPECT_EQ(ChildNames(&again.Root()), c.children);
    EXPECT_EQ(dialogs->Warnings().size(), before.size() + 1) << "the written document holds the alias still";
  }
}

// A clip whose only note is an alias of itself pastes nothing, and says why.
TEST_F(ReaderTest, APastedAliasOfItselfIsNotPastedAndTheUserIsTold) {
  ReadDocument document(ParentOfTwo(), Preferences());
  Node* parent = &document.Note("Parent");
  TovraReader paste(parent, nullptr, false);
  ASSERT_TRUE(paste.Parse(Header("2", "9") +
                          "<item ID=\"9\" Creator=\"z\" ><attribute name=\"Alias\" >9</attribute></item>\n"
                          "</lorrimond>\n"));
  EXPECT_THAT(ChildNames(parent), ElementsAre("Sibling", "Last"));
  EXPECT_THAT(dialogs->Warnings(), ElementsAre(TovraReader::kDroppedPastedAliases));
}

TEST_F(ReaderTest, PastedNotesGoAfterOneAnotherWhileAFilesGoInsideTheFirst) {
  const std::string clip = Header("2", "9") + Item("One") + Item("Two") + "</lorrimond>\n";
  ReadDocument document(ParentOfTwo(), Preferences());
  Node* parent = &document.Note("Parent");
  Node* sibling = &document.Note("Sibling");
  TovraReader paste(parent, sibling, false);
  ASSERT_TRUE(paste.Parse(clip));
  EXPECT_THAT(ChildNames(parent), ElementsAre("Sibling", "One", "Two", "Last"));
  EXPECT_EQ(paste.FirstNode()->Name(), "One");

  ReadDocument opened(Preferences());
  ASSERT_TRUE(opened.Read(clip));
  EXPECT_EQ(opened.Root().Name(), "One");
  EXPECT_THAT(ChildNames(&opened.Root()), ElementsAre("Two"));
}

// Agents cannot be made: the read fails partway through the notes.
class NoAgents : public TovraNoteKinds {
 public:
  Node* MakeAgent(Node*, Node*) override { throw Failure::Code(kNilPointer, "no agents here"); }
};

// A note that cannot be made fails the read with its reason, the notes made
// before it staying; the file is still parsed to its end, so that one that
// does not parse gives the parse message and keeps no note.
TEST_F(ReaderTest, ANoteThatCannotBeMadeFailsTheReadWithItsReason) {
  TemporaryFolder folder;
  const std::string text = File("2", "9", Item("Before") + "<agent />\n" + Item("After"));
  ReadDocument whole(Preferences());
  ReadDocument cut(Preferences());
  // After the documents, which install the program's kinds as they are made.
  ScopedInstall<NoAgents, NoteKinds> kinds;
  TovraReader reader(whole.model.Root(), nullptr, true);
  whole.Attach(reader);
  EXPECT_FALSE(reader.Parse(SFile::At(folder.Write("agent.lrd", text))));
  EXPECT_NE(reader.ErrorMessage().find("no agents here"), std::string::npos);
  EXPECT_THAT(ChildNames(&whole.Root()), ElementsAre("Before"));
  EXPECT_THAT(dialogs->Warnings(), IsEmpty());

  TovraReader cutReader(cut.model.Root(), nullptr, true);
  cut.Attach(cutReader);
  EXPECT_FALSE(cutReader.Parse(SFile::At(folder.Write("cut.lrd", text.substr(0, text.size() - 4)))));
  EXPECT_EQ(cutReader.ErrorMessage().rfind(XMLReader::kParseFailure, 0), 0u);
  EXPECT_EQ(cut.Root().Son(), nullptr);
  EXPECT_EQ(cut.model.CellCount(), 1u);
}

// The notes of a clip are made as it is parsed; a clip that turns out cut
// takes them away again.
TEST_F(ReaderTest, APasteThatDoesNotParseLeavesTheParentAsItWas) {
  const std::string clip = Header("2", "9") + Item("One") +
                           "<item ><attribute name=\"Name\" >Two</attribute>" + Item("Inner");
  ReadDocument document(ParentOfTwo(), Preferences());
  Node* parent = &document.Note("Parent");
  Node* sibling = &document.Note("Sibling");
  const std::size_t notes = document.model.CellCount();
  TovraReader paste(parent, sibling, false);
  ASSERT_FALSE(paste.Parse(clip));
  EXPECT_EQ(paste.ErrorMessage().rfind(TovraReader::kClipParseFailure, 0), 0u);
  EXPECT_THAT(ChildNames(parent), ElementsAre("Sibling", "Last"));
  EXPECT_EQ(document.model.CellCount(), notes);
  EXPECT_EQ(paste.FirstNode(), nullptr);
}

TEST_F(ReaderTest, LargeFilesShowTheLoadingPlacard) {
  struct Case {
    int items;
    bool shown;
    // What the placard first shows as done: the notes' texts, read during the parse.
    int done;
  };
  // With the root and its first note, 2 items + 2 elements.
  for (const Case& c : {Case{49, false, 0}, Case{50, true, 50}, Case{999, true, 999}}) {
    SCOPED_TRACE(c.items);
    placards = {};
    std::string body;
    for (int i = 0; i < c.items; ++i) body += "<item ><text >t</text></item>\n";
    ReadDocument document(Preferences());
    ASSERT_TRUE(document.Read(File("2", "9", body)));
    EXPECT_EQ(placards.made, c.shown ? 1 : 0);
    if (!c.shown) continue;
    EXPECT_EQ(placards.titles.front(), "Loading...");
    EXPECT_EQ(placards.ranges.front(), std::make_pair(0, 2 * c.items + 2));
    ASSERT_FALSE(placards.bumps.empty());
    EXPECT_EQ(placards.bumps.front(), c.done);
    EXPECT_NE(std::find(placards.titles.begin(), placards.titles.end(), "Resolving aliases"),
              placards.titles.end());
  }
}

// The text with the identities of the notes each new document makes for itself
// (fresh numbers, ten digits long) left out.
std::string WithoutFreshIdentities(std::string text) {
  const std::string id = "ID=\"";
  for (size_t at = text.find(id); at != std::string::npos; at = text.find(id, at + 1)) {
    const size_t end = text.find('"', at + id.size());
    if (end - at - id.size() >= 10) text.erase(at + id.size(), end - at - id.size());
  }
  return text;
}

// Parsed on a worker thread, a document's events reach the reader in blocks;
// whatever their size, the document read is the one read on a single thread:
// it writes back the same bytes, shows the same placards, and a cut file fails
// with the same message.
TEST_F(ReaderTest, ADocumentParsedOnAWorkerThreadReadsAsOnOne) {
  // Notes the file gives no dates are dated now: one minute for every read.
  FakeClockScope clock{STime(int64_t(3'700'000'000))};
  std::string body;
  for (int i = 0; i < 300; ++i) {
    body += "<item ID=\"" + std::to_string(100 + i) + "\" Creator=\"a\" >"
            "<attribute name=\"Name\" >Note " + std::to_string(i) + " &amp; more</attribute>"
            "<text >" + std::string(size_t(i), 'x') + " caf\xC3\xA9</text></item>\n";
  }
  for (const std::string& text : {Fixture("rich.lrd"), File("2", "9", body)}) {
    for (const std::string& input : {text, text.substr(0, text.size() * 2 / 3)}) {
      auto read = [&](size_t relayFrom, size_t blockSize) {
        placards = {};
        ReadDocument document(Preferences());
        TovraReader reader(document.model.Root(), nullptr, true);
        document.Attach(reader);
        reader.RelayFrom(relayFrom, blockSize);
        const bool parsed = reader.Parse(input);
        std::string said = (parsed ? "read " : "failed ") + reader.ErrorMessage() + "\n" +
                           WithoutFreshIdentities(document.Written()) +
                           std::to_string(placards.made);
        for (const std::string& title : placards.titles) said += " " + title;
        for (int bump : placards.bumps) said += " " + std::to_string(bump);
        return said;
      };
      const std::string alone = read(SIZE_MAX, XMLReader::kRelayBlockSize);
      for (size_t blockSize : {size_t(64), size_t(1000), XMLReader::kRelayBlockSize}) {
        EXPECT_EQ(read(0, blockSize), alone) << blockSize << " " << input.size();
      }
    }
  }
}

TEST_F(ReaderTest, LinkAnchorsOutsideTheTextAreCutBackAndTheReaderSaysSo) {
  // Note 2 has no text; note 3 has five characters, "é" counting as one.
  const std::string notes =
      "<item ID=\"2\" Creator=\"a\" />\n"
      "<item ID=\"3\" Creator=\"a\" ><text >caf\xC3\xA9s</text></item>\n";
  auto link = [](const std::string& anchors) {
    return "<link name=\"n\" sourceid=\"3\" sourcecreator=\"a\" destid=\"2\" destcreator=\"a\" " +
           anchors + " />\n";
  };
  struct Case {
    std::string anchors;
    std::array<std::int32_t, 4> read;  // source start and length, dest start and length
    bool repaired;
  };
  const Case cases[] = {
      {"sstart=\"1\" slen=\"3\"", {1, 3, 0, 0}, false},
      {"sstart=\"-1\" slen=\"0\"", {-1, 0, 0, 0}, false},
      {"sstart=\"5\" slen=\"0\"", {5, 0, 0, 0}, false},
      {"sstart=\"3\" slen=\"9\"", {3, 2, 0, 0}, true},
      {"sstart=\"50\" slen=\"4\"", {5, 0, 0, 0}, true},
      {"sstart=\"2\" slen=\"-4\"", {2, 0, 0, 0}, true},
      {"sstart=\"-7\" slen=\"2\"", {-1, 0, 0, 0}, true},
      {"sstart=\"0\" slen=\"1\" dstart=\"50\" dlen=\"2\"", {0, 1, 0, 0}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.anchors);
    const std::size_t warned = dialogs->Warnings().size();
    ReadDocument document(Preferences());
    ASSERT_TRUE(document.Read(FileWithLinks(notes, link(c.anchors) + link(c.anchors))));
    const LinkBundle links = document.model.Links()->All();
    ASSERT_EQ(links.size(), 2u);
    for (const Link* read : links) {
      EXPECT_EQ((std::array<std::int32_t, 4>{read->GetSourceStart(), read->GetSourceLength(),
                                             read->GetDestStart(), read->GetDestLength()}),
                c.read);
    }
    EXPECT_EQ(dialogs->Warnings().size(), warned + (c.repaired ? 1 : 0));
    if (c.repaired) {
      EXPECT_EQ(dialogs->Warnings().back(), TovraReader::kRepairedAnchors);
    }
    if (c.read[0] >= 0) {
      EXPECT_NE(document.Written().find("sstart=\"" + std::to_string(c.read[0]) + "\" slen=\"" +
                                        std::to_string(c.read[1]) + "\""),
                std::string::npos);
    }
  }
}

// A note attribute of `size` bytes, and a link title (an XML attribute) as long.
std::string WithLongValue(std::size_t size) {
  return FileWithLinks("<item ID=\"2\" Creator=\"a\" ><attribute name=\"Words\" >" +
                           std::string(size, 'w') + "</attribute></item>\n",
                       "<link name=\"n\" sourceid=\"2\" sourcecreator=\"a\" destid=\"2\" "
                       "destcreator=\"a\" title=\"" +
                           std::string(size, 't') + "\" />\n",
                       "<attrib Name=\"Words\" parent=\"User\" editable=\"1\" >\n</attrib>\n");
}

// The pieces of the file expat was handed while the reader read it whole.
std::size_t PiecesToRead(const std::filesystem::path& path, std::size_t size) {
  ReadDocument document(TovraPrefs::Create(nullptr));
  TovraReader reader(document.model.Root(), nullptr, true);
  document.Attach(reader);
  EXPECT_TRUE(reader.Parse(SFile::At(path)));
  EXPECT_EQ(document.Root().Son()->GetString("Words").size(), size);
  const LinkBundle links = document.model.Links()->All();
  EXPECT_EQ(links.size() == 1 ? links[0]->Title().size() : 0, size);
  return reader.PiecesFed();
}

// Expat scans a value it has not seen the end of again with each piece it is
// handed: fed in pieces of one size, a value four times as long took four
// times the pieces, each scanned over a longer stretch, and some sixteen times
// the time. Pieces that double make it a few more.
TEST_F(ReaderTest, LongValuesReadInWorkGrowingWithTheirLength) {
  TemporaryFolder folder;
  const std::size_t small = PiecesToRead(folder.Write("small.lrd", WithLongValue(5 << 20)), 5 << 20);
  const std::size_t large = PiecesToRead(folder.Write("large.lrd", WithLongValue(20 << 20)), 20 << 20);
  EXPECT_LE(large, small + 4) << small << " pieces for 5 MB values, " << large << " for 20 MB";
}

TEST_F(ReaderTest, LargeFilesShowTheParsePlacardAdvancingAsTheyAreRead) {
  std::string body;
  while (body.size() < 10 * XMLReader::kBlockSize) body += "<item ><text >some words</text></item>\n";
  const std::string text = File("2", "9", body);
  TemporaryFolder folder;
  const std::filesystem::path path = folder.Write("many.lrd", text);
  ReadDocument document(Preferences());
  TovraReader reader(document.model.Root(), nullptr, true);
  document.Attach(reader);
  ASSERT_TRUE(reader.Parse(SFile::At(path)));
  ASSERT_FALSE(placards.titles.empty());
  EXPECT_EQ(placards.titles.front(), "Reading XML...");
  const int blocks = int(text.size() / XMLReader::kBlockSize);
  EXPECT_EQ(placards.ranges.front(), std::make_pair(0, blocks));
  // Every block passed shows, in steps, before the loading placard begins.
  const auto loading = std::find(placards.titles.begin(), placards.titles.end(), "Loading...");
  ASSERT_NE(loading, placards.titles.end());
  int parsed = 0;
  std::size_t steps = 0;
  for (; steps < placards.bumps.size() && parsed < blocks; ++steps) parsed += placards.bumps[steps];
  EXPECT_EQ(parsed, blocks);
  EXPECT_GE(steps, std::size_t(blocks / 2));

  // Small files show no parse placard.
  placards = {};
  const std::filesystem::path little = folder.Write("little.lrd", File("2", "9", Item("One")));
  TovraReader small(document.model.Root(), nullptr, true);
  ASSERT_TRUE(small.Parse(SFile::At(little)));
  EXPECT_EQ(placards.made, 0);
}

}  // namespace
}  // namespace format_test
