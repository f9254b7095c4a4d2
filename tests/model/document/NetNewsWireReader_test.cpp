/*
 * Feeds property lists, as dragged or pasted from a feed reader, to the reader and checks what
 * ends up in a note. An item fills the name, address and text, while a source sets up fetching and
 * starts it through the fake network. Data that cannot be read must leave the note untouched. The
 * last test goes by way of the clipboard and the model's paste, with the edit recorded and not
 * carried out.
 */
#include "model/document/NetNewsWireReader.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/seams/SScrap.h"
#include "model/document/Tovra.h"
#include "platform/GuiApplication.h"
#include "support/FakeEditingActions.h"
#include "support/FakeNetworkServices.h"
#include "support/NoteWorld.h"
#include "support/ScopedInstall.h"

namespace {

// With inArray false the dictionary stands directly at the top level, the form used for a source
// below.
std::string PropertyList(const std::string& dictionaries, bool inArray = true) {
  const std::string body = inArray ? "<array>" + dictionaries + "</array>" : dictionaries;
  return "<?xml version=\"1.0\" encoding=\"UTF-8\"?><plist version=\"1.0\">" + body + "</plist>";
}

const std::string kItem =
    "<dict><key>rssItemTitle</key><string>Rain &amp; more</string>"
    "<key>rssItemLink</key><string>https://example.org/rain</string>"
    "<key>rssItemDescription</key><string>Wet.</string></dict>";

class FeedReaderNotes : public ::testing::Test {
 protected:
  ScopedInstall<FakeNetworkServices> network_;
  NoteWorld world_;
  CNode& note_ = world_.Make("dropped");
};

TEST_F(FeedReaderNotes, AnItemFillsTheNotesNameAddressAndText) {
  NetNewsWireReader(PropertyList(kItem)).SetNode(NetNewsWireReader::kNetNewsWireItemFlavor, &note_);
  EXPECT_EQ(note_.Name(), "Rain & more");
  EXPECT_EQ(note_.GetString("URL"), "https://example.org/rain");
  EXPECT_EQ(note_.GetText(), "Wet.");
  EXPECT_TRUE(network_->calls.empty());
}

TEST_F(FeedReaderNotes, ASourceMakesTheNoteFetchItsFeedAtOnce) {
  const NetNewsWireReader reader(PropertyList(
      "<dict><key>sourceName</key><string>Weather</string><key>sourceRSSURL</key>"
      "<string>https://example.org/feed</string></dict>",
      false));
  reader.SetNode(NetNewsWireReader::kNetNewsWireSourceFlavor, &note_);
  EXPECT_EQ(note_.Name(), "Weather");
  EXPECT_TRUE(note_.GetBoolean("AutoFetch"));
  EXPECT_EQ(network_->calls, std::vector<std::string>{"Fetch Weather"});
}

TEST_F(FeedReaderNotes, ReadsOnlyStringsOfTheFirstDictionary) {
  const NetNewsWireReader reader(PropertyList(
      "<dict><key>rssItemTitle</key><integer>7</integer><key>rssItemLink</key><date>x</date>"
      "<string>https://example.org/late</string></dict>" + kItem));
  EXPECT_TRUE(reader.IsValid());
  // The integer does not count as a value, and the title in the second dictionary is not used in
  // its place.
  EXPECT_EQ(reader.Get("rssItemTitle"), "");
  // The date is passed over but the key stays open, so the string after it still becomes its
  // value.
  EXPECT_EQ(reader.Get("rssItemLink"), "https://example.org/late");
  EXPECT_EQ(reader.Get("rssItemDescription"), "");
}

TEST_F(FeedReaderNotes, DataThatDoesNotReadLeavesTheNoteAlone) {
  for (const std::string& data : {std::string("not xml <"), std::string("<plist/>"), std::string()}) {
    const NetNewsWireReader reader(data);
    EXPECT_FALSE(reader.IsValid()) << data;
    // Setting a note from an invalid reader must be harmless, as the flavor matches but there is
    // nothing to set.
    reader.SetNode(NetNewsWireReader::kNetNewsWireItemFlavor, &note_);
    EXPECT_EQ(note_.Name(), "dropped");
  }
}

// Posted like every other paste, so that it is placed as pastes are and
// undone on its own.
TEST_F(FeedReaderNotes, APastedItemIsPostedAsThePasteOfAFilledNoteAfterTheNote) {
  // Has to come before the scrap is used.
  EnsureGuiApplication();
  ScopedInstall<FakeEditingActions> editing;
  SScrap scrap;
  scrap.Clear();
  scrap.AddFlavor(scrap.Identifier(1), NetNewsWireReader::kNetNewsWireItemFlavor, PropertyList(kItem));
  world_.model.DoPaste(world_.Root(), &note_);
  scrap.Clear();
  EXPECT_EQ(note_.Brother(), nullptr) << "nothing made outside the edit";
  EXPECT_EQ(editing->edits,
            std::vector<std::string>{"PasteNote Rain & more under " + world_.Root()->Name() + " after dropped"});
  ASSERT_EQ(editing->pastedNotes.size(), 1u);
  const Node& pasted = *editing->pastedNotes[0];
  EXPECT_EQ(pasted.GetText(), "Wet.");
  EXPECT_EQ(pasted.GetString("URL"), "https://example.org/rain");
  // The note is complete but has no father yet: placing it in the tree is left to the edit.
  EXPECT_EQ(pasted.Father(), nullptr);
}

}  // namespace
