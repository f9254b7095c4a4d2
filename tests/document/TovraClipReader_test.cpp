// Copying notes to the clipboard and pasting them back, into the same document
// and into another: the program's model over the real clip writer and reader.
#include "document/TovraClipReader.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "document/TovraClipWriter.h"
#include "foundation/seams/SScrap.h"
#include "model/document/SelectionPolicy.h"
#include "model/links/Link.h"
#include "model/links/LinkBundle.h"
#include "model/links/LinkManager.h"
#include "model/notes/Node.h"
#include "model/notes/NodeID.h"
#include "model/notes/NodeVector.h"
#include "platform/GuiApplication.h"
#include "support/ReadDocument.h"
#include "support/ScopedInstall.h"
#include "support/ScriptedDialogs.h"

namespace {

// A set (with an alias inside) and a prototype to copy; a note that stays.
const char* const kSource = R"(<?xml version="1.0" encoding="UTF-8" ?>
<lorrimond version="2" revision="9" >
<item ID="1" Creator="test" ><attribute name="Name" >root</attribute>
<item ID="2" Creator="test" ><attribute name="Name" >Set</attribute>
<item ID="3" Creator="test" ><attribute name="Name" >A</attribute></item>
<item ID="4" Creator="test" ><attribute name="Name" >B</attribute></item>
<item ID="5" Creator="test" ><attribute name="Alias" >3</attribute></item>
</item>
<item ID="6" Creator="test" ><attribute name="Name" >P</attribute><attribute name="IsPrototype" >true</attribute></item>
<item ID="7" Creator="test" ><attribute name="Name" >Out</attribute></item>
</item>
<links >
<link name="inside" sourceid="3" sourcecreator="test" sstart="-1" slen="0" style="0" destid="4" destcreator="test" />
<link name="leaving" sourceid="3" sourcecreator="test" sstart="-1" slen="0" style="0" destid="7" destcreator="test" />
<link name="prototype" sourceid="6" sourcecreator="test" sstart="-1" slen="0" style="0" destid="3" destcreator="test" />
</links>
</lorrimond>
)";

const char* const kOther = R"(<?xml version="1.0" encoding="UTF-8" ?>
<lorrimond version="2" revision="9" >
<item ID="100" Creator="other" ><attribute name="Name" >root</attribute>
<item ID="101" Creator="other" ><attribute name="Name" >Here</attribute></item>
</item>
</lorrimond>
)";

class ClipTest : public testing::Test {
 protected:
  ClipTest() { EnsureGuiApplication(); }

  // Copies the notes through the model's Copy and answers the clip on the clipboard.
  static std::string CopyOf(ReadDocument& document, const std::vector<std::string>& names) {
    NodeVector selection;
    for (const std::string& name : names) selection.Add(&document.Note(name));
    document.model.Selection()->SetSelection(selection, false);
    document.model.Copy();
    return SScrap().Item(1).GetFlavorDataAsString("Cxml");
  }

  static std::vector<std::string> ChildNames(const Node& parent) {
    std::vector<std::string> names;
    for (Node* child = parent.Son(); child != nullptr; child = child->Brother()) {
      names.push_back(child->Name());
    }
    return names;
  }

  // The links from the note, by name, to their destinations.
  static std::map<std::string, Node*> LinksFrom(ReadDocument& document, Node* note) {
    std::map<std::string, Node*> links;
    for (Link* link : document.model.Links()->ListLinksFrom(note, false)) {
      links[link->Name()] = link->DestNode();
    }
    return links;
  }

  ScopedInstall<TovraClipWriter, ClipWriter> writer_;
  ScopedInstall<TovraClipReader, ClipReader> reader_;
  ScopedInstall<ScriptedDialogs> dialogs_;
};

TEST_F(ClipTest, PastedNotesGetFreshIdentitiesAndKeepTheirLinksAliasesAndPrototype) {
  ReadDocument source(kSource);
  const std::string clip = CopyOf(source, {"P", "Set"});
  ASSERT_FALSE(clip.empty());
  ReadDocument other(kOther);

  struct Case {
    const char* what;
    ReadDocument* target;
    Node* leavingEnd;
  };
  const Case cases[] = {
      {"the same document", &source, &source.Note("Out")},
      {"another document", &other, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ReadDocument& target = *c.target;
    Node* root = &target.Root();
    const std::vector<std::string> before = ChildNames(*root);
    NodeVector made;
    Node* first = target.model.FromScrap(clip, root, root->YoungestSon(), made);
    ASSERT_EQ(made.size(), 2u);
    std::vector<std::string> expected = before;
    expected.insert(expected.end(), {"Set", "P"});
    EXPECT_EQ(ChildNames(*root), expected);
    Node* set = made.at(0);
    Node* prototype = made.at(1);
    EXPECT_EQ(first, set);
    ASSERT_EQ(ChildNames(*set), (std::vector<std::string>{"A", "B", "A"}));
    Node* a = set->Son();
    Node* b = a->Brother();
    Node* alias = b->Brother();

    for (Node* pasted : {set, a, b, prototype}) {
      const NodeID& id = pasted->GetID();
      EXPECT_FALSE(id.GetCreator() == "test" && id.GetID() <= 7) << id.GetID();
      EXPECT_EQ(target.model.FindNode(pasted->GetID().GetID(), pasted->GetID().GetCreator()),
                pasted);
    }
    EXPECT_TRUE(alias->IsAlias());
    EXPECT_EQ(alias->GetOriginal(), a);
    EXPECT_EQ(a->GetPrototype(), prototype);

    std::map<std::string, Node*> expectedLinks{{"inside", b}};
    if (c.leavingEnd != nullptr) expectedLinks["leaving"] = c.leavingEnd;
    EXPECT_EQ(LinksFrom(target, a), expectedLinks);
  }
  EXPECT_TRUE(dialogs_->Warnings().empty());
  // The originals are untouched.
  EXPECT_EQ(source.Note("A").GetPrototype(), &source.Note("P"));
  EXPECT_EQ(LinksFrom(source, &source.Note("A")).size(), 2u);
}

TEST_F(ClipTest, CopyPutsTheClipAndTheTitlesOnTheClipboardOnlyWithASelection) {
  ReadDocument source(kSource);
  SScrap scrap;
  scrap.Clear();
  scrap.AddFlavor(scrap.Identifier(1), "TEXT", std::string("kept"));
  source.model.Selection()->SetSelection(NodeVector(), false);
  source.model.Copy();
  EXPECT_EQ(SScrap().Item(1).GetFlavorDataAsString("TEXT"), "kept");
  EXPECT_FALSE(SScrap().Item(1).HasFlavor("Cxml"));

  const std::string clip = CopyOf(source, {"Set", "Out"});
  EXPECT_NE(clip.find("<lorrimond"), std::string::npos);
  const std::string titles = SScrap().Item(1).GetFlavorDataAsString("utf8");
  EXPECT_NE(titles.find("Set"), std::string::npos);
  EXPECT_NE(titles.find("Out"), std::string::npos);
}

// A clip from elsewhere is untrusted: one cut short anywhere, or one whose
// entities would expand without bound, pastes nothing and says why.
TEST_F(ClipTest, AClipThatDoesNotParsePastesNothingAndSaysSo) {
  ReadDocument source(kSource);
  const std::string clip = CopyOf(source, {"P", "Set"});
  const std::string laughs = R"(<?xml version="1.0"?>
<!DOCTYPE lorrimond [
<!ENTITY a "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa">
<!ENTITY b "&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;">
<!ENTITY c "&b;&b;&b;&b;&b;&b;&b;&b;&b;&b;&b;&b;&b;&b;&b;&b;&b;&b;&b;&b;">
<!ENTITY d "&c;&c;&c;&c;&c;&c;&c;&c;&c;&c;&c;&c;&c;&c;&c;&c;&c;&c;&c;&c;">
<!ENTITY e "&d;&d;&d;&d;&d;&d;&d;&d;&d;&d;&d;&d;&d;&d;&d;&d;&d;&d;&d;&d;">
<!ENTITY f "&e;&e;&e;&e;&e;&e;&e;&e;&e;&e;&e;&e;&e;&e;&e;&e;&e;&e;&e;&e;">
<!ENTITY g "&f;&f;&f;&f;&f;&f;&f;&f;&f;&f;&f;&f;&f;&f;&f;&f;&f;&f;&f;&f;">
]>
<lorrimond version="2" revision="9" >
<item ID="9" Creator="x" ><attribute name="Name" >&g;</attribute></item>
</lorrimond>
)";
  std::vector<std::string> clips{laughs};
  // Cut before the final end tag closes: every shorter clip is unfinished.
  const std::size_t whole = clip.rfind('>');
  for (std::size_t length = 0; length < whole; ++length) clips.push_back(clip.substr(0, length));

  Node* root = &source.Root();
  const std::size_t notes = source.model.CellCount();
  const std::size_t links = source.model.LinkCount();
  std::size_t said = 0;
  for (const std::string& cut : clips) {
    NodeVector made;
    EXPECT_EQ(source.model.FromScrap(cut, root, nullptr, made), nullptr) << cut.size();
    EXPECT_TRUE(made.empty());
    EXPECT_EQ(source.model.CellCount(), notes) << cut.size();
    EXPECT_EQ(source.model.LinkCount(), links) << cut.size();
    const std::size_t warnings = dialogs_->Warnings().size();
    EXPECT_EQ(warnings, said + 1) << cut.size();
    said = warnings;
  }
}

// An alias item that names itself, or another alias item still to come, has no
// note to stand for: it pastes as nothing, saying so, and the rest of the clip
// pastes whole.
TEST_F(ClipTest, AnAliasItemWithoutARealOriginalPastesAsNothing) {
  const std::string clip = R"(<?xml version="1.0" encoding="UTF-8" ?>
<lorrimond version="2" revision="9" >
<item ID="9" Creator="x" ><attribute name="Alias" >9</attribute></item>
<item ID="10" Creator="x" ><attribute name="Name" >Kept</attribute>
<item ID="11" Creator="x" ><attribute name="Alias" >11</attribute></item>
<item ID="12" Creator="x" ><attribute name="Alias" >13</attribute></item>
<item ID="13" Creator="x" ><attribute name="Alias" >12</attribute></item>
<item ID="14" Creator="x" ><attribute name="Name" >Inner</attribute></item>
</item>
<item ID="15" Creator="x" ><attribute name="Alias" >15</attribute></item>
</lorrimond>
)";
  ReadDocument target(kOther);
  Node* root = &target.Root();
  const std::size_t notes = target.model.CellCount();
  NodeVector made;
  Node* first = target.model.FromScrap(clip, root, root->YoungestSon(), made);
  std::vector<std::string> pasted;
  for (Node* note : made) pasted.push_back(note->Name());
  ASSERT_EQ(pasted, (std::vector<std::string>{"Kept"}));
  EXPECT_EQ(first, made.at(0));
  EXPECT_EQ(ChildNames(*root), (std::vector<std::string>{"Here", "Kept"}));
  EXPECT_EQ(ChildNames(*first), (std::vector<std::string>{"Inner"}));
  EXPECT_EQ(target.model.CellCount(), notes + 2);
  ASSERT_FALSE(dialogs_->Warnings().empty());
  EXPECT_EQ(dialogs_->Warnings().back(), TovraReader::kDroppedPastedAliases);
}

}  // namespace
