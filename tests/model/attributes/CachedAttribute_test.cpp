// Computed attributes read from the current state of the note: outline places
// of the note itself, counts, links and text measures of its original, and the
// name it is shown under; they cannot be set.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/attributes/CachedAttribute.h"
#include "model/attributes/Props.h"
#include "model/links/Link.h"
#include "model/links/LinkRecord.h"
#include "model/values/Value.h"
#include "support/NoteDocument.h"

using note_test::NoteDocument;

namespace {

// An alias: its own place in the outline, standing for another note.
struct AliasNote : TestCNode {
  AliasNote(Hypertext* document, const std::string& name) : TestCNode(document, name) {
    alias = true;
  }
  Node* GetOriginal() override { return of; }
  const Node* GetOriginal() const override { return of; }
  // Itself until the test says which note it stands for.
  Node* of = this;
};

class CachedAttributeTest : public testing::Test {
 protected:
  CachedAttributeTest() { AddComputedAttributes(doc.Registry()); }

  long Read(const std::string& name, const Node& note) {
    const Value* value = doc.Registry().GetAttribute(name)->ValueFor(&note);
    return value != nullptr ? value->AsLong() : -1;
  }
  Link* MakeLink(Node* from, Node* to, const std::string& type = {}) {
    LinkRecord record;
    record.source = from;
    record.dest = to;
    record.name = type;
    return doc.MakeLink(record);
  }

  NoteDocument doc;
};

}  // namespace

TEST_F(CachedAttributeTest, TheCatalogueEntries) {
  struct Entry {
    const char* name;
    const char* category;
    int type;
  };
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
    const Attribute* attribute = doc.Registry().GetAttribute(entry.name);
    ASSERT_TRUE(attribute->IsValid()) << entry.name;
    EXPECT_EQ(attribute->Father()->Name(), entry.category) << entry.name;
    EXPECT_EQ(attribute->GetType(), entry.type) << entry.name;
    EXPECT_FALSE(attribute->IsEditable()) << entry.name;
  }
  EXPECT_TRUE(doc.Registry().GetAttribute("WordCount")->VisibleInEditor());
  EXPECT_FALSE(doc.Registry().GetAttribute("Wordcount")->VisibleInEditor());
}

TEST_F(CachedAttributeTest, OutlinePlaces) {
  TestCNode& first = doc.Make("first");
  TestCNode& second = doc.Make("second");
  TestCNode& inner = doc.Make("inner", &second);
  TestCNode& third = doc.Make("third");
  third.SetOutlineOrder(7);
  EXPECT_EQ(Read("OutlineDepth", *doc.root), 0);
  EXPECT_EQ(Read("OutlineDepth", first), 1);
  EXPECT_EQ(Read("OutlineDepth", inner), 2);
  EXPECT_EQ(Read("SiblingOrder", first), 1);
  EXPECT_EQ(Read("SiblingOrder", inner), 1);
  EXPECT_EQ(Read("SiblingOrder", third), 3);
  EXPECT_EQ(Read("OutlineOrder", third), 7);
}

TEST_F(CachedAttributeTest, CountsOfChildrenAndDescendants) {
  TestCNode& top = doc.Make("top");
  TestCNode& a = doc.Make("a", &top);
  doc.Make("b", &top);
  doc.Make("a1", &a);
  doc.Make("a2", &a);
  EXPECT_EQ(Read("ChildCount", top), 2);
  EXPECT_EQ(Read("DescendantCount", top), 4);
  TestCNode& leaf = doc.Make("leaf");
  OwnedValue zero = Value::ForInt(0);
  EXPECT_EQ(doc.Registry().GetAttribute("ChildCount")->ValueFor(&leaf), zero.get())
      << "the shared 0";
  EXPECT_EQ(doc.Registry().GetAttribute("DescendantCount")->ValueFor(&leaf), zero.get());
  zero.reset();
  doc.Make("new", &top);
  EXPECT_EQ(Read("ChildCount", top), 3) << "worked out afresh on every read";
}

TEST_F(CachedAttributeTest, LinkCountsLeaveOutPrototypeAndWebLinks) {
  TestCNode& note = doc.Make("note");
  TestCNode& proto = doc.Make("proto");
  TestCNode& other = doc.Make("other");
  MakeLink(&proto, &note, "prototype");
  MakeLink(&other, &note, "cites");
  MakeLink(&note, &other, "answers");
  MakeLink(&note, &other)->SetURL("https://example.org");
  MakeLink(&note, &proto)->SetURL("https://example.com");
  MakeLink(&note, &other, "prototype");
  EXPECT_EQ(Read("InboundLinkCount", note), 1);
  EXPECT_EQ(Read("OutboundLinkCount", note), 1);
  EXPECT_EQ(Read("WebLinkCount", note), 2);
}

TEST_F(CachedAttributeTest, TextMeasures) {
  TestCNode& note = doc.Make("note");
  note.SetText(std::string("h\xC3\xA9llo big world"));
  EXPECT_EQ(Read("TextLength", note), 16) << "bytes, not characters";
  EXPECT_EQ(Read("WordCount", note), 3);
  EXPECT_EQ(Read("Wordcount", note), 3);
}

TEST_F(CachedAttributeTest, AnAliasCountsItsOriginalButHasItsOwnPlace) {
  TestCNode& original = doc.Make("original");
  doc.Make("child", &original);
  original.SetText(std::string("one two"));
  TestCNode& other = doc.Make("other");
  MakeLink(&other, &original, "cites");
  MakeLink(&original, &other, "answers")->SetURL("https://example.org");
  TestCNode& shelf = doc.Make("shelf");
  doc.Make("before", &shelf);
  AliasNote& alias = doc.Make<AliasNote>("alias", &shelf);
  alias.of = &original;
  alias.SetOutlineOrder(42);
  EXPECT_EQ(Read("ChildCount", alias), 1);
  EXPECT_EQ(Read("DescendantCount", alias), 1);
  EXPECT_EQ(Read("TextLength", alias), 7);
  EXPECT_EQ(Read("WordCount", alias), 2);
  EXPECT_EQ(Read("InboundLinkCount", alias), 1);
  EXPECT_EQ(Read("WebLinkCount", alias), 1);
  EXPECT_EQ(Read("OutlineDepth", alias), 2);
  EXPECT_EQ(Read("SiblingOrder", alias), 2);
  EXPECT_EQ(Read("OutlineOrder", alias), 42);
}

TEST_F(CachedAttributeTest, ComputedValuesCannotBeSet) {
  TestCNode& note = doc.Make("note");
  doc.Make("child", &note);
  const Attribute* childCount = doc.Registry().GetAttribute("ChildCount");
  childCount->Set(&note, Value::ForInt(9));
  note.SetLong("ChildCount", 9);
  EXPECT_EQ(Read("ChildCount", note), 1);
  EXPECT_FALSE(note.HasImmediate("ChildCount"));
  childCount->Remove(&note);
  EXPECT_EQ(Read("ChildCount", note), 1);
}

TEST_F(CachedAttributeTest, EachReadLendsAFreshValue) {
  TestCNode& a = doc.Make("a");
  TestCNode& b = doc.Make("b");
  doc.Make("a1", &a);
  doc.Make("a2", &a);
  Attribute* childCount = doc.Registry().GetAttribute("ChildCount");
  OwnedValue kept = childCount->ValueFor(&a)->Clone();
  EXPECT_EQ(childCount->ValueFor(&b)->AsLong(), 0);
  EXPECT_EQ(kept->AsLong(), 2) << "a copy outlives the next read";
  kept.reset();
  childCount->Changed();
  EXPECT_EQ(childCount->ValueFor(&a)->AsLong(), 2);
}

TEST_F(CachedAttributeTest, TheDisplayNameIsTheNameShown) {
  TestCNode& note = doc.Make("Harbour");
  const Attribute* displayName = doc.Registry().GetAttribute("DisplayName");
  EXPECT_EQ(displayName->ValueFor(&note)->AsString(), "Harbour");
  note.SetName("Port");
  EXPECT_EQ(displayName->ValueFor(&note)->AsString(), "Port");
  EXPECT_EQ(displayName->GetDefaultValue(&note)->AsString(), "");
}
