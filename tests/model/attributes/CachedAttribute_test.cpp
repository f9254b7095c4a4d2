// Computed attributes read from the current state of the note: outline places
// of the note itself, counts, links and text measures of its original, and the
// name it is shown under; they cannot be set.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/attributes/CachedAttribute.h"
#include "model/attributes/Props.h"
#include "model/links/Link.h"
#include "model/links/LinkManager.h"
#include "model/links/LinkRecord.h"
#include "model/values/Value.h"
#include "support/NoteWorld.h"

namespace {

// Each test builds its own NoteWorld, so counts and places start from an empty outline. Values are
// read through the model's own registry.
class CachedAttributeTest : public testing::Test {
 protected:
  Props& Registry() { return *world.model.Attributes(); }
  // Turns a missing value into -1, which no count or place here can equal, so a null answer is not
  // mistaken for a computed 0. The value is only borrowed, so it is converted to a number before
  // anything else is read.
  long Read(const std::string& name, const Node& note) {
    const Value* value = Registry().GetAttribute(name)->ValueFor(&note);
    return value != nullptr ? value->AsLong() : -1;
  }
  // Fills a record, has the model create the link and files it with the link manager. The filed
  // link is returned so that a test can still give it a URL; without a type its name is empty.
  Link* MakeLink(Node* from, Node* to, const std::string& type = {}) {
    LinkRecord record;
    record.source = from;
    record.dest = to;
    record.name = type;
    return world.model.Links()->Add(world.model.CreateLink(record));
  }

  NoteWorld world;
};

}  // namespace

TEST_F(CachedAttributeTest, TheCatalogueEntries) {
  struct Entry {
    const char* name;
    const char* category;
    int type;
  };
  // WordCount and Wordcount differ only in case and are two separate definitions, because names
  // are looked up exactly.
  const Entry entries[] = {
      {"DisplayName", "General", Value::kText},
      {"ChildCount", "General", Value::kNumber},
      {"DescendantCount", "General", Value::kNumber},
      {"OutlineOrder", "General", Value::kNumber},
      {"OutlineDepth", "General", Value::kNumber},
      {"SiblingOrder", "General", Value::kNumber},
      {"InboundLinkCount", "General", Value::kNumber},
      {"OutboundLinkCount", "General", Value::kNumber},
      {"WebLinkCount", "General", Value::kNumber},
      {"TextLength", "Textual", Value::kNumber},
      {"WordCount", "Textual", Value::kNumber},
      {"Wordcount", "Textual", Value::kNumber},
  };
  for (const Entry& entry : entries) {
    const Attribute* attribute = Registry().GetAttribute(entry.name);
    // Stops the test at an unknown name: the lookup would then answer an invalid definition, and
    // the checks below would describe that one instead.
    ASSERT_TRUE(attribute->IsValid()) << entry.name;
    EXPECT_EQ(attribute->Father()->Name(), entry.category) << entry.name;
    EXPECT_EQ(attribute->GetType(), entry.type) << entry.name;
    EXPECT_FALSE(attribute->IsEditable()) << entry.name;
  }
  // Both spellings can be read, but editors offer just one of them, so the same measure is not
  // listed twice.
  EXPECT_TRUE(Registry().GetAttribute("WordCount")->VisibleInEditor());
  EXPECT_FALSE(Registry().GetAttribute("Wordcount")->VisibleInEditor());
}

TEST_F(CachedAttributeTest, OutlinePlaces) {
  CNode& first = world.Make("first");
  CNode& second = world.Make("second");
  CNode& inner = world.Make("inner", &second);
  CNode& third = world.Make("third");
  // The outline order is a number stored on the note, so 7 is read back as it was set, whatever
  // the note's real position.
  third.SetOutlineOrder(7);
  EXPECT_EQ(Read("OutlineDepth", *world.Root()), 0);
  EXPECT_EQ(Read("OutlineDepth", first), 1);
  EXPECT_EQ(Read("OutlineDepth", inner), 2);
  EXPECT_EQ(Read("SiblingOrder", first), 1);
  EXPECT_EQ(Read("SiblingOrder", inner), 1);
  // Siblings are counted from 1 within one father. "inner" lies under "second" and so does not
  // push "third" from 3 to 4.
  EXPECT_EQ(Read("SiblingOrder", third), 3);
  EXPECT_EQ(Read("OutlineOrder", third), 7);
}

TEST_F(CachedAttributeTest, CountsOfChildrenAndDescendants) {
  CNode& top = world.Make("top");
  CNode& a = world.Make("a", &top);
  world.Make("b", &top);
  world.Make("a1", &a);
  world.Make("a2", &a);
  // The children are a and b. The descendants add a1 and a2, which makes 4; the note itself is not
  // counted.
  EXPECT_EQ(Read("ChildCount", top), 2);
  EXPECT_EQ(Read("DescendantCount", top), 4);
  CNode& leaf = world.Make("leaf");
  // Compares pointers, not numbers: a count of 0 must be the very object that ForInt(0) hands out.
  // Holding it here keeps it alive during both comparisons.
  OwnedValue zero = Value::ForInt(0);
  EXPECT_EQ(Registry().GetAttribute("ChildCount")->ValueFor(&leaf), zero.get()) << "the shared 0";
  EXPECT_EQ(Registry().GetAttribute("DescendantCount")->ValueFor(&leaf), zero.get());
  zero.reset();
  world.Make("new", &top);
  EXPECT_EQ(Read("ChildCount", top), 3) << "worked out afresh on every read";
}

TEST_F(CachedAttributeTest, LinkCountsLeaveOutPrototypeAndWebLinks) {
  CNode& note = world.Make("note");
  CNode& proto = world.Make("proto");
  CNode& other = world.Make("other");
  // Of the two links into the note, this one is a prototype link and is skipped, so "cites" alone
  // makes the inbound count 1. Of the four going out, "answers" counts as outbound, two count as
  // web links, and the last is again a prototype link.
  MakeLink(&proto, &note, "prototype");
  MakeLink(&other, &note, "cites");
  MakeLink(&note, &other, "answers");
  // The URL is set after the link has been filed. The counts still see it, since they look at the
  // links as they are when read.
  MakeLink(&note, &other)->SetURL("https://example.org");
  MakeLink(&note, &proto)->SetURL("https://example.com");
  MakeLink(&note, &other, "prototype");
  EXPECT_EQ(Read("InboundLinkCount", note), 1);
  EXPECT_EQ(Read("OutboundLinkCount", note), 1);
  EXPECT_EQ(Read("WebLinkCount", note), 2);
}

TEST_F(CachedAttributeTest, TextMeasures) {
  CNode& note = world.Make("note");
  // The accented letter takes two bytes in UTF-8: 6 bytes for the first word, 3 and 5 for the
  // others and 2 blanks give 16, although only 15 characters are shown.
  note.SetText(std::string("h\xC3\xA9llo big world"));
  EXPECT_EQ(Read("TextLength", note), 16) << "bytes, not characters";
  EXPECT_EQ(Read("WordCount", note), 3);
  EXPECT_EQ(Read("Wordcount", note), 3);
}

TEST_F(CachedAttributeTest, AnAliasCountsItsOriginalButHasItsOwnPlace) {
  CNode& original = world.Make("original");
  world.Make("child", &original);
  original.SetText(std::string("one two"));
  CNode& other = world.Make("other");
  MakeLink(&other, &original, "cites");
  MakeLink(&original, &other, "answers")->SetURL("https://example.org");
  CNode& shelf = world.Make("shelf");
  world.Make("before", &shelf);
  // "before" is the youngest son of the shelf at this point, and the alias is placed after it,
  // which makes it the second sibling.
  AliasNode& alias = *AliasNode::CreateFor(&original, &shelf, shelf.YoungestSon(), 0, 0, false);
  alias.SetOutlineOrder(42);
  // The alias has no children, text or links of its own here, so these numbers can come only from
  // the original: one child, and 7 bytes in two words.
  EXPECT_EQ(Read("ChildCount", alias), 1);
  EXPECT_EQ(Read("DescendantCount", alias), 1);
  EXPECT_EQ(Read("TextLength", alias), 7);
  EXPECT_EQ(Read("WordCount", alias), 2);
  EXPECT_EQ(Read("InboundLinkCount", alias), 1);
  EXPECT_EQ(Read("WebLinkCount", alias), 1);
  // From here on the alias answers for itself. It lies below the shelf, so its depth is 2, while
  // its original stands at depth 1.
  EXPECT_EQ(Read("OutlineDepth", alias), 2);
  EXPECT_EQ(Read("SiblingOrder", alias), 2);
  EXPECT_EQ(Read("OutlineOrder", alias), 42);
}

TEST_F(CachedAttributeTest, ComputedValuesCannotBeSet) {
  CNode& note = world.Make("note");
  world.Make("child", &note);
  const Attribute* childCount = Registry().GetAttribute("ChildCount");
  // Tries both ways of writing, through the definition and through the note. Neither may store the
  // 9, or the note would carry an immediate value that hides the real count.
  childCount->Set(&note, Value::ForInt(9));
  note.SetLong("ChildCount", 9);
  EXPECT_EQ(Read("ChildCount", note), 1);
  EXPECT_FALSE(note.HasImmediate("ChildCount"));
  childCount->Remove(&note);
  EXPECT_EQ(Read("ChildCount", note), 1);
}

TEST_F(CachedAttributeTest, EachReadLendsAFreshValue) {
  CNode& a = world.Make("a");
  CNode& b = world.Make("b");
  world.Make("a1", &a);
  world.Make("a2", &a);
  Attribute* childCount = Registry().GetAttribute("ChildCount");
  // ValueFor lends a value that the next read may replace, so a caller who needs it longer must
  // clone it. Here the 2 survives reading the 0 of the other note.
  OwnedValue kept = childCount->ValueFor(&a)->Clone();
  EXPECT_EQ(childCount->ValueFor(&b)->AsLong(), 0);
  EXPECT_EQ(kept->AsLong(), 2) << "a copy outlives the next read";
  kept.reset();
  // After being told of a change the definition must still be able to work out its value again.
  childCount->Changed();
  EXPECT_EQ(childCount->ValueFor(&a)->AsLong(), 2);
}

TEST_F(CachedAttributeTest, TheDisplayNameIsTheNameShown) {
  CNode& note = world.Make("Harbour");
  const Attribute* displayName = Registry().GetAttribute("DisplayName");
  EXPECT_EQ(displayName->ValueFor(&note)->AsString(), "Harbour");
  // Nothing has to be told about the new name, as the next read takes it from the note.
  note.SetName("Port");
  EXPECT_EQ(displayName->ValueFor(&note)->AsString(), "Port");
  // The default stays empty even for a note with a name, so the shown name never counts as a
  // default.
  EXPECT_EQ(displayName->GetDefaultValue(&note)->AsString(), "");
}
