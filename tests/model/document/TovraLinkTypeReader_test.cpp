#include "model/document/TovraLinkTypeReader.h"

#include <gtest/gtest.h>

#include "foundation/files/WellKnownFolders.h"
#include "model/links/CLink.h"
#include "model/links/LinkRecord.h"
#include "model/links/LinkTypes.h"
#include "support/Contents.h"
#include "support/FailureCode.h"
#include "support/IsolatedUser.h"
#include "support/NoteDocument.h"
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

// A document whose link types resolve colour names through its colour table,
// as the program's model does, over a user of its own.
class LinkTypeReaderTest : public testing::Test {
 protected:
  LinkTypeReaderTest() {
    doc_.document.colors["dark red"] = PColor(0xaaaa, 0, 0);
    doc_.document.colors["black"] = PColor::Black();
    doc_.document.linkTypes = &types_;
  }

  void WriteUserFile(const std::string& content) {
    user_.Root().Write("data/Lorrimond/linkTypes.xml", content);
  }
  LinkType Type(const std::string& name) { return types_.Get(name, false); }
  Link* MakeLink(const std::string& name, Node& from, Node& to) {
    LinkRecord record;
    record.source = &from;
    record.dest = &to;
    record.name = name;
    return new CLink(record);
  }

  IsolatedUser user_;
  ScopedInstall<ScriptedDialogs> dialogs_;
  note_test::NoteDocument doc_;
  LinkTypes types_{[this](const std::string& text) {
    auto found = doc_.document.colors.find(text);
    return found != doc_.document.colors.end() ? found->second : PColor(text);
  }};
};

TEST_F(LinkTypeReaderTest, TheUsersFileStylesTheLinks) {
  WriteUserFile(ReadFixture("linkTypes.xml"));
  ASSERT_TRUE(TovraLinkTypeReader::ReadConfiguration(&doc_.document));
  EXPECT_EQ(NamesOf(types_),
            (std::vector<std::string>{"*untitled", "agree", "aside", "disagree", "see also"}));

  Node& a = doc_.Make("a");
  Node& b = doc_.Make("b");
  const Link* agree = MakeLink("agree", a, b);
  EXPECT_EQ(agree->Label(), "agrees with");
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
  ASSERT_TRUE(TovraLinkTypeReader::ReadConfiguration(&doc_.document));
  EXPECT_EQ(NamesOf(types_), (std::vector<std::string>{"shared"}));

  types_.Reset();
  WriteUserFile("<linkTypes><linkType name='mine'/></linkTypes>");
  ASSERT_TRUE(TovraLinkTypeReader::ReadConfiguration(&doc_.document));
  EXPECT_EQ(NamesOf(types_), (std::vector<std::string>{"mine"}));
}

TEST_F(LinkTypeReaderTest, TheProgramsOwnTypesAreRequired) {
  ASSERT_TRUE(TovraLinkTypeReader::ReadConfiguration(&doc_.document));
  EXPECT_EQ(NamesOf(types_), (std::vector<std::string>{"*untitled", "prototype"}));
  types_.Add("agree", "agree", PColor(), "black", true, true, LinkStyle());
  types_.Reset();
  EXPECT_EQ(NamesOf(types_), (std::vector<std::string>{"*untitled", "prototype"}));
  EXPECT_FALSE(Type("*untitled").ShowLabel());
}

TEST_F(LinkTypeReaderTest, ABrokenFileIsReportedAndChangesNothing) {
  types_.Add("kept", "kept", PColor(), "black", true, true, LinkStyle());
  WriteUserFile("<linkTypes><linkType name='lost'/>");
  EXPECT_FALSE(TovraLinkTypeReader::ReadConfiguration(&doc_.document));
  EXPECT_EQ(NamesOf(types_), (std::vector<std::string>{"kept"}));
  ASSERT_EQ(dialogs_->Warnings().size(), 1u);
  EXPECT_NE(dialogs_->Warnings()[0].find(XMLReader::kParseFailure), std::string::npos);
}

TEST_F(LinkTypeReaderTest, AModelWithoutATableIsRefusedAndTheRefusalDropped) {
  doc_.document.linkTypes = nullptr;
  WriteUserFile("<linkTypes><linkType name='a'/></linkTypes>");
  TovraLinkTypeReader reader(&doc_.document);
  EXPECT_EQ(
      CodeOf([&] { reader.Parse(std::string("<linkTypes><linkType name='a'/></linkTypes>")); }),
      kAssertionFailed);
  EXPECT_FALSE(TovraLinkTypeReader::ReadConfiguration(&doc_.document));
}

TEST_F(LinkTypeReaderTest, EveryChildOfTheRootIsATypeWhateverItsName) {
  TovraLinkTypeReader reader(&doc_.document);
  EXPECT_TRUE(reader.Parse(std::string("<x><a name='one'/><b name='two'><c name='no'/></b></x>")));
  EXPECT_EQ(NamesOf(types_), (std::vector<std::string>{"one", "two"}));
  EXPECT_TRUE(reader.Parse(std::string("<linkTypes/>")));
  EXPECT_EQ(types_.size(), 2u);
}

}  // namespace
