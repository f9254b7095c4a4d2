/*
 * Checks how link types are read from XML into the model's table, and how links then take their
 * label, colour and style from it. The configuration is looked up in the user's folder, then in
 * the shared one, then among the program's own files, and the first file found is used alone.
 * Making the model already reads it once, so files written before Open shape the first table, and
 * files written later count only when ReadConfiguration is called again. A failed reading leaves
 * the table as it was.
 */
#include "model/document/TovraLinkTypeReader.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "foundation/files/WellKnownFolders.h"
#include "model/document/Hypertext.h"
#include "model/links/Link.h"
#include "model/links/LinkManager.h"
#include "model/links/LinkRecord.h"
#include "model/links/LinkTypes.h"
#include "support/Contents.h"
#include "support/FailureCode.h"
#include "support/IsolatedUser.h"
#include "support/FakeDocumentServices.h"
#include "support/NoteWorld.h"
#include "support/ScopedInstall.h"
#include "support/ScriptedDialogs.h"

namespace {

std::string ReadFixture(const std::string& name) {
  return Contents(WellKnownFolders::ProgramData() / "tests/model/data" / name);
}

std::vector<std::string> NamesOf(const LinkTypes& types) {
  std::vector<std::string> names;
  for (const auto& [name, type] : types) names.push_back(name);
  return names;
}

// The program's document model over a user of its own. The model reads the
// configuration when it is made, so a test writes its files first, then opens
// the model.
class LinkTypeReaderTest : public testing::Test {
 protected:
  void WriteUserFile(const std::string& content) {
    user_.Root().Write("data/Lorrimond/linkTypes.xml", content);
  }
  // Makes the model, which reads the configuration; its link-type table.
  LinkTypes& Open() {
    // Building the world here, not in the fixture's constructor, gives a test time to write its
    // files first.
    world_.emplace();
    return *world_->model.GetLinkTypes();
  }
  Tovra& Model() { return world_->model; }
  LinkType Type(const std::string& name) { return Model().GetLinkTypes()->Get(name, false); }
  // The link is registered with the manager, and the pointer returned is the one the manager hands
  // back.
  Link* MakeLink(const std::string& name, Node& from, Node& to) {
    LinkRecord record;
    record.source = &from;
    record.dest = &to;
    record.name = name;
    return Model().Links()->Add(Model().CreateLink(record));
  }

  // Declared ahead of the world so that the separate user folders exist before a model reads from
  // them and are still there when the model is destroyed.
  IsolatedUser user_;
  ScopedInstall<ScriptedDialogs> dialogs_;
  std::optional<NoteWorld> world_;
};

TEST_F(LinkTypeReaderTest, TheUsersFileStylesTheLinks) {
  WriteUserFile(ReadFixture("linkTypes.xml"));
  LinkTypes& types = Open();
  ASSERT_TRUE(TovraLinkTypeReader::ReadConfiguration(&Model()));
  EXPECT_EQ(NamesOf(types),
            (std::vector<std::string>{"*untitled", "agree", "aside", "disagree", "see also"}));

  Node& a = world_->Make("a");
  Node& b = world_->Make("b");
  const Link* agree = MakeLink("agree", a, b);
  EXPECT_EQ(agree->Label(), "agrees with");
  // A two-digit channel is widened to 16 bits by repeating it, so aa becomes 0xaaaa. The colour
  // string keeps the spelling of the file, be it a hex code or a name such as "dark red".
  EXPECT_EQ(agree->GetColor(), PColor(0, 0xaaaa, 0));
  EXPECT_EQ(agree->GetColorString(), "#00aa00");
  EXPECT_EQ(agree->GetStyle(), LinkStyle(192));
  EXPECT_TRUE(agree->Visible());
  EXPECT_TRUE(agree->ShowLabel());

  const Link* disagree = MakeLink("disagree", b, a);
  EXPECT_EQ(disagree->GetColor(), PColor(0xaaaa, 0, 0));
  EXPECT_EQ(disagree->GetColorString(), "dark red");
  EXPECT_TRUE(disagree->GetStyle().IsDotted());
  EXPECT_TRUE(disagree->GetStyle().IsDashed());
  EXPECT_FALSE(disagree->ShowLabel());

  EXPECT_FALSE(MakeLink("aside", a, b)->Visible());
  const Link* untitled = MakeLink("*untitled", a, b);
  EXPECT_EQ(untitled->GetColor(), PColor::Black());
  EXPECT_FALSE(untitled->ShowLabel());
  EXPECT_TRUE(Type("*untitled").Required());
  EXPECT_EQ(Type("see also").Color(), PColor(0, 0, 0xffff));
  EXPECT_EQ(Type("see also").Style(), LinkStyle(32));
  EXPECT_TRUE(dialogs_->ShownDialogs().empty());
}

TEST_F(LinkTypeReaderTest, TheUsersFileHidesTheOthersAndAComputerWideOneHidesTheProgramsOwn) {
  user_.Root().Write("shared1/Lorrimond/linkTypes.xml",
                     "<linkTypes><linkType name='shared'/></linkTypes>");
  LinkTypes& types = Open();
  ASSERT_TRUE(TovraLinkTypeReader::ReadConfiguration(&Model()));
  EXPECT_EQ(NamesOf(types), (std::vector<std::string>{"shared"}));

  // Reading adds to the table and does not empty it, so without this reset "shared" would still be
  // listed beside "mine".
  types.Reset();
  WriteUserFile("<linkTypes><linkType name='mine'/></linkTypes>");
  ASSERT_TRUE(TovraLinkTypeReader::ReadConfiguration(&Model()));
  EXPECT_EQ(NamesOf(types), (std::vector<std::string>{"mine"}));
}

TEST_F(LinkTypeReaderTest, TheProgramsOwnTypesAreRequired) {
  LinkTypes& types = Open();
  ASSERT_TRUE(TovraLinkTypeReader::ReadConfiguration(&Model()));
  EXPECT_EQ(NamesOf(types), (std::vector<std::string>{"*untitled", "prototype"}));
  // A type added by hand is not required, so Reset drops it and keeps the two that came from the
  // program's own file.
  types.Add("agree", "agree", PColor(), "black", true, true, LinkStyle());
  types.Reset();
  EXPECT_EQ(NamesOf(types), (std::vector<std::string>{"*untitled", "prototype"}));
  EXPECT_FALSE(Type("*untitled").ShowLabel());
}

TEST_F(LinkTypeReaderTest, ABrokenFileIsReportedAndChangesNothing) {
  LinkTypes& types = Open();
  types.Add("kept", "kept", PColor(), "black", true, true, LinkStyle());
  // The closing tag of the root is missing. The type "lost" is complete before the error, yet it
  // must not reach the table. The file is written after Open so that the model starts from the
  // program's own types.
  WriteUserFile("<linkTypes><linkType name='lost'/>");
  EXPECT_FALSE(TovraLinkTypeReader::ReadConfiguration(&Model()));
  EXPECT_EQ(NamesOf(types), (std::vector<std::string>{"*untitled", "kept", "prototype"}));
  ASSERT_EQ(dialogs_->Warnings().size(), 1u);
  EXPECT_NE(dialogs_->Warnings()[0].find(XMLReader::kParseFailure), std::string::npos);
}

// Parsing directly lets the failure out to the caller, while ReadConfiguration catches it and
// returns false.
TEST_F(LinkTypeReaderTest, AModelWithoutATableIsRefusedAndTheRefusalDropped) {
  // The base model keeps no table.
  FakeDocumentServices services;
  Hypertext base(&services);
  WriteUserFile("<linkTypes><linkType name='a'/></linkTypes>");
  TovraLinkTypeReader reader(&base);
  EXPECT_EQ(
      CodeOf([&] { reader.Parse(std::string("<linkTypes><linkType name='a'/></linkTypes>")); }),
      kAssertionFailed);
  EXPECT_FALSE(TovraLinkTypeReader::ReadConfiguration(&base));
}

TEST_F(LinkTypeReaderTest, EveryChildOfTheRootIsATypeWhateverItsName) {
  LinkTypes& types = Open();
  TovraLinkTypeReader reader(&Model());
  // Only direct children of the root become types, so "c" inside "b" is left out. An empty root is
  // valid and adds nothing, which keeps the size at 4.
  EXPECT_TRUE(reader.Parse(std::string("<x><a name='one'/><b name='two'><c name='no'/></b></x>")));
  EXPECT_EQ(NamesOf(types), (std::vector<std::string>{"*untitled", "one", "prototype", "two"}));
  EXPECT_TRUE(reader.Parse(std::string("<linkTypes/>")));
  EXPECT_EQ(types.size(), 4u);
}

}  // namespace
