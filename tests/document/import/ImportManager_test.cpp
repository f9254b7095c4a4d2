/*
 * Turns contact cards, tables and indented outlines given as text into attributes and child notes,
 * and checks the results. The card parser is tested by itself first, then the import manager,
 * whose constructor does the whole import on the note passed to it. A card fills in that note,
 * while tables and outlines add children below it; text of no such form leaves it unchanged. Line
 * ends of different conventions are part of the input, because the note's text keeps carriage
 * returns alone.
 */
#include "document/import/ImportManager.h"

#include <gtest/gtest.h>

#include <string>

#include "document/import/ImportedTree.h"
#include "document/import/VCard.h"
#include "model/document/BuiltInPrototypes.h"
#include "support/NoteWorld.h"

using imported_tree::Tree;

namespace {

// Builds text from lines separated by |, ending each with the given line end, the last one
// included. "A|B" gives A and B with two line ends. An empty string gives an empty card, and a
// line cannot itself contain |.
std::string Card(const std::string& lines, const std::string& end = "\r\n") {
  std::string card;
  std::size_t start = 0;
  while (start < lines.size()) {
    const std::size_t stop = lines.find('|', start);
    card += lines.substr(start, stop - start) + end;
    if (stop == std::string::npos) break;
    start = stop + 1;
  }
  return card;
}

// The key includes its type parameters, so EMAIL;type=HOME comes before EMAIL;type=INTERNET and
// ada@home is found although it stands later in the card. For telephones a line marked pref wins,
// giving 222; without one, CELL sorts before WORK. Reading stops at the first END, so the second
// card's name does not replace the first.
TEST(VCardTest, FieldsAreFoundByTheFirstKeyInByteOrder) {
  const VCard card(Card(
      "BEGIN:VCARD|FN:Ada Lovelace|ORG:Engines|EMAIL;type=INTERNET;type=WORK:ada@work|"
      "EMAIL;type=HOME:ada@home|TEL;type=CELL:111|TEL;type=WORK;type=pref:222|"
      "ADR;type=HOME:;;12 St James's Square;London|X-AIM:ada|X-ABUID:5\\:ABPerson|END:VCARD|"
      "BEGIN:VCARD|FN:Someone Else|END:VCARD"));
  EXPECT_TRUE(card.IsValid());
  EXPECT_EQ(card.FullName(), "Ada Lovelace");
  EXPECT_EQ(card.Org(), "Engines");
  EXPECT_EQ(card.EMail(), "ada@home");
  EXPECT_EQ(card.Telephone(), "222");
  EXPECT_EQ(card.HomeTelephone(), "111");
  EXPECT_EQ(card.Address(), ";;12 St James's Square;London");
  EXPECT_EQ(card.AIM(), "ada");
  EXPECT_EQ(card.ABUID(), "5:ABPerson");
  EXPECT_EQ(VCard(Card("BEGIN:VCARD|TEL;type=WORK:2|TEL;type=CELL:1")).Telephone(), "1");
}

TEST(VCardTest, LinesOfEveryConventionAndAnyLengthReadAlike) {
  // Long enough to show that a line is read whole and that the field after it is still found.
  const std::string longName(5000, 'n');
  for (const char* end : {"\r\n", "\n", "\r"}) {
    SCOPED_TRACE(testing::PrintToString(std::string(end)));
    const VCard card(Card("BEGIN:VCARD|NOTE:" + longName + "|FN:Ada|END:VCARD", end));
    EXPECT_TRUE(card.IsValid());
    EXPECT_EQ(card.FullName(), "Ada");
    EXPECT_EQ(card.Fields().at("NOTE"), longName);
  }
}

// The value is compared by case and in full, so neither "vcard" nor "VCARD2" will do.
TEST(VCardTest, OnlyABeginOfExactlyVCARDMakesACard) {
  for (const char* text : {"BEGIN:vcard\nFN:x\n", "FN:x\n", "", "BEGIN:VCARD2\n"}) {
    EXPECT_FALSE(VCard(text).IsValid()) << text;
  }
}

// The target starts without a name, so a name found on it after an import came from the text.
class ImportManagerTest : public testing::Test {
 protected:
  NoteWorld world;
  Node& target = world.Make("");
};

TEST_F(ImportManagerTest, ACardFillsThePersonAttributesOfTheNoteItself) {
  const std::string text = Card("BEGIN:VCARD|FN:Ada Lovelace|EMAIL;type=HOME:ada@home|"
                                "X-ABUID:5\\:ABPerson|END:VCARD");
  const ImportManager import(text, &target);
  // False although the card was read and the note filled in: validity here tells of tables and
  // outlines, so callers cannot use it to learn whether a card was taken.
  EXPECT_FALSE(import.IsValid());
  EXPECT_EQ(target.Name(), "Ada Lovelace");
  EXPECT_EQ(target.GetString("FullName"), "Ada Lovelace");
  EXPECT_EQ(target.GetString("Email"), "ada@home");
  EXPECT_EQ(target.GetString("Organization"), "");
  // RawData keeps the text exactly as given, with its \r\n, while the note's text has each line
  // end reduced to \r.
  EXPECT_EQ(target.GetString("RawData"), text);
  EXPECT_EQ(target.GetText(), Card("BEGIN:VCARD|FN:Ada Lovelace|EMAIL;type=HOME:ada@home|"
                                   "X-ABUID:5\\:ABPerson|END:VCARD", "\r"));
  EXPECT_EQ(target.GetString("KeyAttributes"), "FullName;Organization;Address;Telephone;Email;URL");
  // The address is made from the card's X-ABUID, after the escaped colon has been read as a plain
  // one.
  EXPECT_EQ(target.GetString("URL"), "addressbook://5:ABPerson");
  EXPECT_EQ(target.Son(), nullptr);
}

TEST_F(ImportManagerTest, ACardTakesTheDocumentsBuiltInPersonPrototypeAndNoOtherNoteOfThatName) {
  // A note the user happens to call "Person", even one that is a prototype,
  // is not the document's Person prototype.
  Node& ordinary = world.Make("Person");
  ordinary.SetBoolean("IsPrototype", true);
  Node& first = world.Make("Before the prototype");
  // The temporary is enough, because the import is finished when the constructor returns. With no
  // built-in prototype in the document yet, the key attributes are set on the note itself.
  ImportManager(Card("BEGIN:VCARD|END:VCARD"), &first);
  EXPECT_EQ(first.GetPrototype(), nullptr);
  EXPECT_EQ(first.GetString("KeyAttributes"), "FullName;Organization;Address;Telephone;Email;URL");

  // From here on the document has its Person prototype. The next card takes it and sets no key
  // attributes of its own, and having no FN line, it leaves the note's name alone.
  Node* person = BuiltInPrototypes(&world.model).ForPerson();
  ASSERT_NE(person, nullptr);
  Node& named = world.Make("Keeps its name");
  ImportManager(Card("BEGIN:VCARD|END:VCARD"), &named);
  EXPECT_EQ(named.GetPrototype(), person);
  EXPECT_EQ(named.Name(), "Keeps its name");
  EXPECT_EQ(named.GetString("KeyAttributes"), "");
}

TEST_F(ImportManagerTest, ATableMakesOneChildPerRow) {
  // The first row names the columns and makes no child; the first column names the children.
  // Fields are split at tabs, so the comma in the price does no harm.
  const ImportManager import("Name\tPrice\r\nApple\t$1,200.50\r\nPear\t3\r\n", &target);
  EXPECT_TRUE(import.IsValid());
  EXPECT_EQ(Tree(&target), "Apple, Pear");
  EXPECT_EQ(target.GetText(), "Name\tPrice\rApple\t$1,200.50\rPear\t3\r");
}

TEST_F(ImportManagerTest, AnIndentedOutlineMakesATree) {
  // The number of leading tabs is the depth: F has two and goes under E, which has one and goes
  // under D, and G has none and returns to the top.
  const ImportManager import("A\n\tB\n\tC\nD\n\tE\n\t\tF\nG\n", &target);
  EXPECT_TRUE(import.IsValid());
  EXPECT_EQ(Tree(&target), "A{B, C}, D{E{F}}, G");
}

TEST_F(ImportManagerTest, PlainTextLeavesTheNoteAsItWas) {
  target.SetText("mine");
  // These come close without qualifying: a single row with a tab is no table, and tabs alone are
  // no outline. They share one note, so a change made by one would show in the next.
  for (const char* text : {"", "just a sentence", "one\ttab only\n", "\t\t\t"}) {
    const ImportManager import(text, &target);
    EXPECT_FALSE(import.IsValid()) << text;
    EXPECT_EQ(target.GetText(), "mine");
    EXPECT_EQ(target.Son(), nullptr);
  }
}

TEST_F(ImportManagerTest, TextThatIsNotUTF8IsReadAsLatin1) {
  // The bytes E4 and F6 are ä and ö in Latin-1 but are not valid UTF-8 before these letters, so
  // the whole text is read as Latin-1.
  ImportManager("Name\tWert\nK\xE4se\t1\nBr\xF6t\t2\n", &target);
  EXPECT_EQ(Tree(&target), "K\u00E4se, Br\u00F6t");
}

}  // namespace
