// The base model's record scrap: a note with the notes below it and the links
// that leave them, written and read back into the same or another model.
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "document/ClipboardScrap.h"
#include "document/ClipboardReader.h"
#include "document/ClipboardWriter.h"
#include "foundation/core/Failure.h"
#include "model/content/Content.h"
#include "model/document/Hypertext.h"
#include "model/links/Link.h"
#include "model/links/LinkManager.h"
#include "model/links/LinkRecord.h"
#include "model/notes/Node.h"
#include "model/records/ByteRecord.h"
#include "foundation/seams/SScrap.h"
#include "model/document/SelectionPolicy.h"
#include "platform/GuiApplication.h"
#include "support/FakeDocumentServices.h"
#include "support/ScopedInstall.h"
#include "support/ScriptedDialogs.h"

namespace {

// A model of its own for each side of a copy. The services are declared first because the model is
// given their address when constructed, and they are destroyed after it.
struct World {
  World() : model(&services) {}
  Node* Add(Node* parent, const std::string& name) {
    return Node::Create(name.c_str(), parent, parent->YoungestSon(), 0, 0);
  }
  // Inside World this name hides the class Link, which is why Links() has to write ::Link.
  void Link(Node* from, Node* to, const std::string& name) {
    LinkRecord record;
    record.source = from;
    record.dest = to;
    record.name = name;
    model.Links()->Add(model.CreateLink(record));
  }
  // Shows each link as name:source>destination with a space after it, in the order the manager
  // holds them. A source that is not directly below the root is followed by @ and its father's
  // name, as in "inner:First@Parent>Second ". Both ends must be notes, and the source must not be
  // the root, since its father is read.
  std::string Links() {
    std::ostringstream out;
    for (const ::Link* link : model.Links()->All()) {
      const Node* from = dynamic_cast<const Node*>(link->Source());
      const Node* to = dynamic_cast<const Node*>(link->Dest());
      out << link->Name() << ":" << from->Name() << (from->Father() == model.Root() ? "" : "@" + from->Father()->Name())
          << ">" << to->Name() << " ";
    }
    return out.str();
  }
  FakeDocumentServices services;
  Hypertext model;
};

// Puts each note in brackets with its text and then its children, eldest first, so that one string
// comparison covers names, texts, order and nesting.
std::string Tree(const Node* note) {
  std::string shown = note->Name() + "[" + note->GetText() + "]";
  for (const Node* child = note->Son(); child != nullptr; child = child->Brother()) shown += " " + Tree(child);
  return "(" + shown + ")";
}

TEST(ClipboardScrapTest, ACopiedNoteComesBackWithItsChildrenAndTheLinksThatLeaveIt) {
  World world;
  Node* parent = world.Add(world.model.Root(), "Parent");
  parent->SetText("top");
  Node* first = world.Add(parent, "First");
  Node* second = world.Add(parent, "Second");
  Node* outside = world.Add(world.model.Root(), "Outside");
  world.Link(first, second, "inner");
  world.Link(first, outside, "out");
  // This link starts outside the copied notes, so it is not part of the scrap and must not be
  // doubled by the paste.
  world.Link(outside, second, "in");
  Bytes scrap = ClipboardWriter(parent).Get();

  ClipboardReader same(&scrap, world.model.Root(), outside);
  ASSERT_NE(same.Result(), nullptr);
  EXPECT_EQ(Tree(same.Result()), "(Parent[top] (First[]) (Second[]))");
  EXPECT_NE(same.Result(), parent);
  EXPECT_EQ(same.Result()->ElderBrother(), outside);
  // The three original links come first, then the two that were read back: "out" finds Outside
  // again because the scrap is read into the model it came from.
  EXPECT_EQ(world.Links(), "inner:First@Parent>Second out:First@Parent>Outside in:Outside>Second "
                           "inner:First@Parent>Second out:First@Parent>Outside ");

  World other;
  ClipboardReader elsewhere(&scrap, other.model.Root(), nullptr);
  ASSERT_NE(elsewhere.Result(), nullptr);
  EXPECT_EQ(Tree(elsewhere.Result()), "(Parent[top] (First[]) (Second[]))");
  // The other model has no Outside for "out" to lead to, so that link is dropped and only the one
  // between copied notes remains.
  EXPECT_EQ(other.Links(), "inner:First@Parent>Second ");
}

TEST(ClipboardScrapTest, ANoteWithoutTextIsWrittenWithAMissingBlock) {
  World world;
  Node* empty = world.Add(world.model.Root(), "Empty");
  const Bytes scrap = ClipboardWriter(empty).Get();
  const std::string text(scrap.begin(), scrap.end());
  // Each name is preceded by its length in four bytes, trailing space included: 5 for "Text " and
  // 7 for "handle ". Four FF bytes stand where a block would follow. The explicit length of 24 is
  // needed because the literal contains zero bytes, which would otherwise end the string at once.
  const std::string field = std::string("\0\0\0\x05Text \0\0\0\x07handle \xFF\xFF\xFF\xFF", 24);
  EXPECT_NE(text.find(field), std::string::npos);
  World other;
  ClipboardReader reader(&scrap, other.model.Root(), nullptr);
  ASSERT_NE(reader.Result(), nullptr);
  EXPECT_EQ(reader.Result()->GetText(), "");
  EXPECT_EQ(reader.Result()->Name(), "Empty");
}

TEST(ClipboardScrapTest, PropertiesAreSetLastSoTheirColourWins) {
  World world;
  ClipboardWriter scrap(nullptr);
  scrap.ForNode(world.model.Root(), 1);  // a record to start from, then one by hand
  Bytes bytes = scrap.Get();
  ClipboardWriter extra(nullptr);
  extra.For("Color ", RGBColor{0xFFFF, 0, 0});
  extra.ForString("Name ", "Named");
  Bytes fields = extra.Get();
  // The hand-made fields go in front of the first record's own.
  const std::size_t afterBracket = 4 + 5 + 4 + 4 + 3;
  // The sum is 20, so the red colour is read before the record's own fields and the properties get
  // the chance to replace it.
  bytes.insert(bytes.begin() + afterBracket, fields.begin(), fields.end());
  World other;
  ClipboardReader reader(&bytes, other.model.Root(), nullptr);
  ASSERT_NE(reader.Result(), nullptr);
  EXPECT_EQ(reader.Result()->GetString("Color"), world.model.Root()->GetString("Color"));
  // Without this, the comparison above would also hold if both colours were empty.
  EXPECT_NE(reader.Result()->GetString("Color"), "");
}

TEST(ClipboardScrapTest, ADamagedScrapIsRefusedAndKeepsWhatWasRead) {
  World world;
  Node* parent = world.Add(world.model.Root(), "Parent");
  world.Add(parent, "Child")->SetText("words");
  const Bytes scrap = ClipboardWriter(parent).Get();
  // Cuts the scrap at every length short of the whole, each read into a fresh model. A cut may
  // still be readable, so no exception is demanded; but if one comes it must be a Failure with one
  // of the two codes, and any other type escapes and fails the test.
  for (std::size_t cut = 1; cut < scrap.size(); ++cut) {
    const Bytes part(scrap.begin(), scrap.begin() + std::ptrdiff_t(cut));
    World other;
    try {
      ClipboardReader reader(&part, other.model.Root(), nullptr);
    } catch (const Failure& failure) {
      EXPECT_TRUE(failure.GetCode() == kCorruptData || failure.GetCode() == kAssertionFailed)
          << failure.what();
    }
  }
  ClipboardWriter unknown(nullptr);
  unknown.ForObjectRef("Cousin ", "Node ", 1);
  Bytes bad = ClipboardWriter(parent).Get();
  const Bytes field = unknown.Get();
  // Byte 20 is the same position the colour test reaches by its sum, so the unknown field is met
  // among the first note's fields.
  bad.insert(bad.begin() + 20, field.begin(), field.end());
  World other;
  try {
    ClipboardReader reader(&bad, other.model.Root(), nullptr);
    ADD_FAILURE() << "an unknown field was read";
  } catch (const Failure& failure) {
    EXPECT_EQ(failure.Detail(), "The record scrap has the unknown note field \"Cousin \"");
  }
  // An empty scrap and no scrap differ: zero bytes are refused with a Failure, while a null
  // pointer gives a reader without a result.
  const Bytes none;
  EXPECT_THROW(ClipboardReader(&none, other.model.Root(), nullptr), Failure);
  EXPECT_EQ(ClipboardReader(nullptr, other.model.Root(), nullptr).Result(), nullptr);
}

// The base model copies its selected note as a scrap with its text beside
// it; pasting the scrap makes the note again, and a scrap cut short pastes
// either the notes before the cut or nothing at all, saying so.
TEST(ClipboardScrapTest, TheModelsCopyPastesBackAndACutScrapPastesNothingHalfRead) {
  EnsureGuiApplication();
  // Both installations last until the test ends; the scripted dialogs collect the warnings that
  // the loop below counts.
  ScopedInstall<ClipboardScrap, RecordScrap> records;
  ScopedInstall<ScriptedDialogs> dialogs;
  World world;
  Node* parent = world.Add(world.model.Root(), "Parent");
  parent->SetText("top");
  Node* child = world.Add(parent, "Child");
  world.Link(child, parent, "up");
  parent->Select();
  world.model.Copy();
  SScrapItem item = SScrap().Item(1);
  // The plain text is that of the selected note alone; the child travels only in the record
  // flavor.
  EXPECT_EQ(item.GetFlavorDataAsString("TEXT"), "top");
  const std::string scrap = item.GetFlavorDataAsString("Sclp");
  ASSERT_FALSE(scrap.empty());

  World other;
  NodeVector made;
  Node* pasted = other.model.FromScrap(scrap, other.model.Root(), nullptr, made);
  ASSERT_NE(pasted, nullptr);
  EXPECT_EQ(Tree(pasted), "(Parent[top] (Child[]))");
  EXPECT_EQ(other.Links(), "up:Child@Parent>Parent ");

  for (std::size_t cut = 1; cut < scrap.size(); ++cut) {
    SCOPED_TRACE(cut);
    World target;
    // The dialogs are shared by all the cuts and their warnings add up, so each round compares
    // with the count taken before its own paste.
    const std::size_t warnings = dialogs->Warnings().size();
    const std::size_t notes = target.model.CellCount();
    NodeVector part;
    Node* first = target.model.FromScrap(scrap.substr(0, cut), target.model.Root(), nullptr, part);
    // A refused scrap must leave the model as it was, with no note or link from the part already
    // read, and give exactly one warning. A cut that still yields a note must give none.
    if (first == nullptr) {
      EXPECT_EQ(target.model.CellCount(), notes);
      EXPECT_EQ(target.model.Root()->Son(), nullptr);
      EXPECT_EQ(target.model.LinkCount(), 0u);
      EXPECT_EQ(dialogs->Warnings().size(), warnings + 1);
    } else {
      EXPECT_EQ(dialogs->Warnings().size(), warnings);
    }
  }
}

}  // namespace
