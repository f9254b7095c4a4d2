/*
 * Checks the attributes that report counts about a note: its place in the outline, its children,
 * its links and the size of its text. Every test starts from the same small tree, root > top >
 * (first, second > deep), adds the links, text or alias it needs, and reads the results by
 * attribute name. The two helper classes supply a link with an address and an alias with an
 * original. The last test covers how long a value that was read may be used.
 */
#include "model/CachedAttribute.h"

#include <gtest/gtest.h>

#include <string>

#include "model/LinkRecord.h"
#include "model/QnsLink.h"
#include "model/TovraDocument.h"
#include "model/Value.h"

namespace {

// A link to a web page; the document's plain links carry no address.
class WebLink : public QnsLink {
 public:
  using QnsLink::QnsLink;
  std::string URL() const override { return "https://example.org/"; }
};

// An alias: it stands for another note, whose counts it reports.
class StandIn : public TestCNode {
 public:
  StandIn(Hypertext* document, Node* original) : TestCNode(document, "stand-in"), of_(original) {
    alias = true;
  }
  Node* GetOriginal() override { return of_; }
  const Node* GetOriginal() const override { return of_; }

 private:
  Node* of_;
};

class CachedAttributeTest : public ::testing::Test {
 protected:
  long Count(const Node& note, const char* name) { return note.GetLong(name); }
  static LinkRecord Record(Node& from, Node& to, const std::string& type) {
    LinkRecord record;
    record.source = &from;
    record.dest = &to;
    record.name = type;
    return record;
  }
  void LinkFrom(Node& from, Node& to, const std::string& type) {
    document_.model.CreateLink(Record(from, to, type));
  }

  TovraDocument document_;
  // The order of these members matters: each note is made by the document above it, and its parent
  // must already exist.
  Node* root_ = document_.Root();
  TestCNode& top_ = document_.Make("top");
  TestCNode& first_ = document_.Make("first", &top_);
  TestCNode& second_ = document_.Make("second", &top_);
  TestCNode& deep_ = document_.Make("deep", &second_);
};

// Depth counts steps from the root: top 1, second 2, deep 3. Descendants leave out the note
// itself, so top has first, second and deep, and the root has one more, top.
TEST_F(CachedAttributeTest, PlaceInTheOutline) {
  EXPECT_EQ(Count(*root_, "OutlineDepth"), 0);
  EXPECT_EQ(Count(top_, "OutlineDepth"), 1);
  EXPECT_EQ(Count(deep_, "OutlineDepth"), 3);
  EXPECT_EQ(Count(top_, "SiblingOrder"), 1);
  EXPECT_EQ(Count(first_, "SiblingOrder"), 1);
  EXPECT_EQ(Count(second_, "SiblingOrder"), 2);
  EXPECT_EQ(Count(top_, "ChildCount"), 2);
  EXPECT_EQ(Count(top_, "DescendantCount"), 3);
  EXPECT_EQ(Count(*root_, "DescendantCount"), 4);
}

// These compare pointers, not numbers: a zero count must be the one shared value. Reading for no
// note at all gives it too.
TEST_F(CachedAttributeTest, ACountOfNothingIsTheSharedZero) {
  EXPECT_EQ(first_.Get("ChildCount"), Value::Zero());
  EXPECT_EQ(first_.Get("DescendantCount"), Value::Zero());
  EXPECT_EQ(top_.GetAttribute("ChildCount")->ValueFor(nullptr), Value::Zero());
}

// Of the three links leaving first, the prototype link is in no count, and the web link counts as
// a web link but not as outbound, which leaves 1. At its far end the web link still counts as
// inbound, which gives deep its 1.
TEST_F(CachedAttributeTest, LinksAreCountedByKind) {
  LinkFrom(first_, second_, "supports");
  LinkFrom(first_, second_, "prototype");
  // Built directly because the model's CreateLink would make a plain link.
  new WebLink(Record(first_, deep_, "page"));
  LinkFrom(deep_, first_, "answers");
  EXPECT_EQ(Count(first_, "OutboundLinkCount"), 1);
  EXPECT_EQ(Count(first_, "WebLinkCount"), 1);
  EXPECT_EQ(Count(first_, "InboundLinkCount"), 1);
  EXPECT_EQ(Count(second_, "InboundLinkCount"), 1);
  EXPECT_EQ(Count(deep_, "InboundLinkCount"), 1);
  EXPECT_EQ(Count(second_, "OutboundLinkCount"), 0);
}

TEST_F(CachedAttributeTest, TextIsMeasuredInBytesAndWords) {
  first_.SetText("naïve words here");
  // The text has 16 characters, but ï takes two bytes in UTF-8, so the length is 17.
  EXPECT_EQ(Count(first_, "TextLength"), 17);
  EXPECT_EQ(Count(first_, "WordCount"), 3);
  // Both spellings of the attribute name must answer.
  EXPECT_EQ(Count(first_, "Wordcount"), 3);
}

// Children, text and links are those of second, whose only child is deep. Order and depth are the
// alias's own: third under top, after first and second, at depth 2.
TEST_F(CachedAttributeTest, AnAliasCountsItsOriginalButKeepsItsOwnPlace) {
  auto* alias = new StandIn(&document_.model, &second_);
  top_.AddSon(alias);
  second_.SetText("one two");
  LinkFrom(first_, second_, "supports");
  EXPECT_EQ(Count(*alias, "ChildCount"), 1);
  EXPECT_EQ(Count(*alias, "DescendantCount"), 1);
  EXPECT_EQ(Count(*alias, "TextLength"), 7);
  EXPECT_EQ(Count(*alias, "WordCount"), 2);
  EXPECT_EQ(Count(*alias, "InboundLinkCount"), 1);
  EXPECT_EQ(Count(*alias, "SiblingOrder"), 3);
  EXPECT_EQ(Count(*alias, "OutlineDepth"), 2);
}

TEST_F(CachedAttributeTest, AReadLastsUntilTheNextReadOrChange) {
  Attribute* children = top_.GetAttribute("ChildCount");
  const Value* topCount = children->ValueFor(&top_);
  // The value returned by the read is good only until the next one, so the test keeps a clone and
  // leaves the first pointer alone once second has been read.
  const OwnedValue kept(topCount->Clone());
  children->ValueFor(&second_);
  EXPECT_EQ(kept->AsLong(), 2);
  children->Changed();
  EXPECT_EQ(children->ValueFor(&top_)->AsLong(), 2);
}

}  // namespace
