// Copying notes to the clipboard and pasting them back, into the same document
// and into another: the program's model over the real clip writer and reader.
#include "document/TovraClipReader.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "actions/edits/undo/ActionTexts.h"
#include "actions/edits/undo/CMultipleUndoer.h"
#include "document/DocumentFormat.h"
#include "document/SettledRules.h"
#include "document/NoteKinds.h"
#include "document/TovraClipWriter.h"
#include "document/TovraDoc.h"
#include "document/TovraFormat.h"
#include "document/TovraWriter.h"
#include "framework/FrameworkTest.h"
#include "framework/TestCommander.h"
#include "framework/commanders/Commands.h"
#include "language/parser/AgentActionLanguage.h"
#include "prefs/preferences/Prefs.h"
#include "support/IsolatedUser.h"
#include "foundation/seams/SScrap.h"
#include "model/document/SelectionPolicy.h"
#include "model/attributes/Attribute.h"
#include "model/links/Link.h"
#include "model/links/LinkBundle.h"
#include "model/links/LinkManager.h"
#include "model/links/LinkRecord.h"
#include "model/notes/Node.h"
#include "model/notes/NodeID.h"
#include "model/notes/NodeVector.h"
#include "model/values/DoubleValue.h"
#include "model/values/Value.h"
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

// A clip refused for its nesting, or from a newer version, is spoken of as
// the notes pasted, never as a file.
TEST_F(ClipTest, ARefusedClipIsSpokenOfAsTheClip) {
  std::string nested = "<?xml version=\"1.0\" ?>\n<lorrimond version=\"2\" revision=\"9\" >\n";
  for (int depth = 0; depth < 10000; ++depth) nested += "<item >";
  const std::string newer = "<?xml version=\"1.0\" ?>\n<lorrimond version=\"3\" >\n"
                            "<item ><attribute name=\"Name\" >New</attribute></item>\n</lorrimond>\n";
  const struct {
    const char* what;
    std::string clip;
    std::string said;
  } cases[] = {
      {"nested 10,000 deep", nested, TovraReader::kClipParseFailure},
      {"from a newer version", newer, TovraReader::kNewerClip},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    ReadDocument target(kOther);
    NodeVector made;
    EXPECT_EQ(target.model.FromScrap(c.clip, &target.Root(), nullptr, made), nullptr);
    EXPECT_TRUE(made.empty());
    ASSERT_FALSE(dialogs_->Warnings().empty());
    const std::string said = dialogs_->Warnings().back();
    EXPECT_EQ(said.rfind(c.said, 0), 0u) << said;
    EXPECT_EQ(said.find("file"), std::string::npos) << said;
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


// A document with a user attribute, a macro, colours and link types of its own,
// which a clip from elsewhere might try to replace.
const char* const kKept = R"(<?xml version="1.0" encoding="UTF-8" ?>
<lorrimond version="2" revision="9" >
<attrib Name="Price" parent="User" editable="1" type="2" default="5" />
<item ID="1" Creator="test" ><attribute name="Name" >root</attribute>
<item ID="2" Creator="test" ><attribute name="Name" >One</attribute><attribute name="Price" >3</attribute></item>
<item ID="3" Creator="test" ><attribute name="Name" >Two</attribute></item>
<item ID="4" Creator="test" ><attribute name="Name" >Three</attribute></item>
</item>
<colors ><color name="warm" color="#ff8000" /></colors>
<linkTypes ><linkType name="cites" visible="true" showLabel="true" color="#0000ff" colorString="blue" style="0" /></linkTypes>
<macros ><macro name="greet" >hello</macro></macros>
</lorrimond>
)";

// What a hostile clip carries besides its note: new defaults, a type and flags
// for definitions the document has, a macro, colours, link types, stamps,
// preferences, a window and a link between two of the document's notes.
const char* const kTakeOver = R"(<attrib Name="Rule" parent="User" editable="1" default="$Text=&quot;overwritten&quot;" />
<attrib Name="Price" parent="System" editable="0" visibleInEditor="0" type="0" default="overwritten" canInherit="0" />
<colors ><color name="warm" color="#000000" /><color name="new" color="#00ff00" /></colors>
<linkTypes ><linkType name="cites" visible="false" color="#ff0000" colorString="red" style="1" /></linkTypes>
<menu name="Value" kind="stamps" ><stamp name="wipe" attribute="Text" action="$Text=&quot;&quot;" /></menu>
<macros ><macro name="greet" >overwritten</macro></macros>
<preferences ><pref name="ExportFolder" >/tmp</pref></preferences>
<windows ><window type="outline" bounds="Rect[ 0 0 10 10]" /></windows>
<links ><link name="planted" sourceid="2" sourcecreator="test" sstart="-1" slen="0" style="0" destid="3" destcreator="test" /></links>
)";

std::string ClipOf(const std::string& top, const std::string& inNote, const std::string& after) {
  return std::string("<?xml version=\"1.0\" encoding=\"UTF-8\" ?>\n<lorrimond version=\"2\" revision=\"9\" >\n") +
         top + "<item ID=\"9\" Creator=\"x\" ><attribute name=\"Name\" >Pasted</attribute>\n" + inNote +
         "</item>\n" + after + "</lorrimond>\n";
}

// A paste adds its notes and nothing else: wherever the clip puts its
// sections, the document written after the pasted note goes again is the one
// written before the paste.
TEST_F(ClipTest, APastedClipChangesNoDefinitionMacroTableOrLinkOfTheDocument) {
  const struct {
    const char* what;
    std::string clip;
  } cases[] = {
      {"before the note", ClipOf(kTakeOver, "", "")},
      {"inside the note", ClipOf("", kTakeOver, "")},
      {"after the note", ClipOf("", "", kTakeOver)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    ReadDocument target(kKept);
    const std::string before = target.Written();
    NodeVector made;
    Node* root = &target.Root();
    ASSERT_NE(target.model.FromScrap(c.clip, root, root->YoungestSon(), made), nullptr);
    ASSERT_EQ(made.size(), 1u);
    EXPECT_EQ(target.model.GetAttribute("Rule")->GetDefaultValueAsXML(&target.model), "");
    EXPECT_EQ(target.Note("One").GetString("Price"), "3");
    EXPECT_EQ(target.model.GetMacro("greet"), "hello");
    Node* pasted = made.at(0);
    pasted->Hide(true);
    delete pasted;
    EXPECT_EQ(target.Written(), before);
  }
}


// An attribute the document lacks is declared, wherever the clip declares it,
// so that the pasted values keep their type, in the document and its file.
TEST_F(ClipTest, AnAttributeTheDocumentLacksIsDeclaredSoPastedValuesKeepTheirType) {
  const std::string weight =
      "<attrib Name=\"Weight\" parent=\"User\" editable=\"1\" type=\"2\" default=\"\" />\n";
  const std::string value = "<attribute name=\"Weight\" >7.5</attribute>\n";
  const struct {
    const char* what;
    std::string clip;
  } cases[] = {
      {"before the note", ClipOf(weight, value, "")},
      {"inside the note", ClipOf("", value + weight, "")},
      {"after the note", ClipOf("", value, weight)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    ReadDocument target(kKept);
    NodeVector made;
    Node* root = &target.Root();
    ASSERT_NE(target.model.FromScrap(c.clip, root, root->YoungestSon(), made), nullptr);
    ReadDocument saved(target.Written());
    for (ReadDocument* document : {&target, &saved}) {
      const Attribute* declared = document->model.GetAttribute("Weight");
      EXPECT_EQ(declared->GetType(), Value::kNumber);
      const Value* pasted = document->Note("Pasted").DoGetImmediate(declared);
      ASSERT_NE(pasted, nullptr);
      EXPECT_NE(dynamic_cast<const DoubleValue*>(pasted), nullptr) << "not a number";
      EXPECT_EQ(document->Note("Pasted").GetString("Weight"), "7.5");
    }
  }
}


// A document whose notes a clip names by identity: "Letter" with text, a
// colour and a prototype of its own, "Plain" with none.
const char* const kLetters = R"(<?xml version="1.0" encoding="UTF-8" ?>
<lorrimond version="2" revision="9" >
<item ID="1" Creator="test" ><attribute name="Name" >root</attribute>
<item ID="2" Creator="test" ><attribute name="Name" >Form</attribute><attribute name="IsPrototype" >true</attribute><attribute name="Color" >blue</attribute></item>
<item ID="3" Creator="test" ><attribute name="Name" >Letter</attribute><text >Dear reader</text></item>
<item ID="4" Creator="test" ><attribute name="Name" >Plain</attribute></item>
</item>
<links >
<link name="prototype" sourceid="2" sourcecreator="test" sstart="-1" slen="0" style="0" destid="3" destcreator="test" />
</links>
</lorrimond>
)";

// What a note of the document holds and inherits, as one text.
std::string StateOf(const Node& note) {
  std::string state = "text=" + note.GetText() + " prototype=" +
                      (note.GetPrototype() != nullptr ? note.GetPrototype()->Name() : "");
  for (const char* name : {"Color", "Rule", "IsPrototype", "Width"}) {
    state += std::string(" ") + name + "=" + note.GetString(name);
  }
  for (const auto& [attribute, value] : note.Properties()) {
    state += " own:" + attribute->Name() + "=" + value->AsXML();
  }
  return state;
}

// A pasted link leaves a note the clip did not bring as it was: a prototype
// link from a pasted note to one of the document's, or through an alias of
// one, is left out; a link of any other kind is kept, and so is a prototype
// link between two pasted notes.
TEST_F(ClipTest, APastedLinkIsKeptOnlyWhereItChangesNothingOfANoteTheClipDidNotBring) {
  // A prototype with a rule and a colour, a note, and an alias of "Letter".
  const std::string notes = R"(<item ID="20" Creator="x" ><attribute name="Name" >Stamp</attribute><attribute name="IsPrototype" >true</attribute><attribute name="Color" >red</attribute><attribute name="Rule" >$Text="overwritten"</attribute><attribute name="Width" >9</attribute><text >from the clip</text></item>
<item ID="21" Creator="x" ><attribute name="Name" >Brought</attribute></item>
<item ID="22" Creator="x" ><attribute name="Alias" >3</attribute></item>
)";
  const auto link = [](const std::string& type, int source, const std::string& dest,
                       const std::string& more) {
    return "<links ><link name=\"" + type + "\" sourceid=\"" + std::to_string(source) +
           "\" sourcecreator=\"x\" sstart=\"-1\" slen=\"0\" style=\"0\" " + dest + more +
           " /></links>\n";
  };
  const std::string letter = "destid=\"3\" destcreator=\"test\"";
  const std::string plain = "destid=\"4\" destcreator=\"test\"";
  const std::string brought = "destid=\"21\" destcreator=\"x\"";
  const std::string alias = "destid=\"22\" destcreator=\"x\"";
  const struct {
    const char* what;
    std::string links;
    // The pasted note the link starts at, and the name of the note it ends
    // at, when kept.
    const char* from;
    const char* to;
  } cases[] = {
      {"prototype to a note with a prototype", link("prototype", 20, letter, ""), "Stamp", nullptr},
      {"prototype to a note without one", link("prototype", 20, plain, ""), "Stamp", nullptr},
      {"prototype to an alias of the document's note", link("prototype", 20, alias, ""), "Stamp", nullptr},
      {"prototype from an alias of the document's note", link("prototype", 22, brought, ""), "", nullptr},
      {"prototype between pasted notes", link("prototype", 20, brought, ""), "Stamp", "Brought"},
      {"a named link", link("cites", 20, letter, ""), "Stamp", "Letter"},
      {"a type that is not quite prototype", link("Prototype", 20, plain, ""), "Stamp", "Plain"},
      {"an unnamed link", link("", 20, letter, ""), "Stamp", "Letter"},
      {"a text link anchored in the destination", link("cites", 20, letter, " dstart=\"0\" dlen=\"4\""), "Stamp", "Letter"},
      {"a web link", link("web", 20, letter, " URL=\"https://example.org/\""), "Stamp", "root"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    ReadDocument target(kLetters);
    const auto note = [&target](const std::string& name) {
      return name == "root" ? &target.Root() : &target.Note(name);
    };
    std::map<std::string, std::string> before;
    for (const char* name : {"root", "Form", "Letter", "Plain"}) before[name] = StateOf(*note(name));
    const std::size_t links = target.model.LinkCount();
    NodeVector made;
    Node* root = &target.Root();
    ASSERT_NE(target.model.FromScrap(ClipOf("", "", notes + c.links), root, root->YoungestSon(), made), nullptr);
    for (const auto& [name, state] : before) EXPECT_EQ(StateOf(*note(name)), state) << name;
    EXPECT_EQ(target.model.LinkCount(), links + (c.to != nullptr ? 1 : 0));
    if (c.to != nullptr) {
      Node* source = &target.Note(c.from);
      ASSERT_EQ(LinksFrom(target, source).size(), 1u);
      EXPECT_EQ(LinksFrom(target, source).begin()->second, note(c.to));
    }
  }
}


// Pasting into the program's own documents: through the paste command, with
// the document's undo stack, its rules and agents and its trust.
class PasteIntoDocumentTest : public FrameworkTest {
 protected:
  PasteIntoDocumentTest() {
    Prefs::SetGlobalPrefs(nullptr);
    ActionTexts::Register();
    TovraFormat::Install();
  }
  ~PasteIntoDocumentTest() override {
    for (LCommander* document : std::vector<LCommander*>(application.GetSubCommanders())) {
      delete document;
    }
    DocumentFormat::Install(nullptr);
    NoteKinds::Install(nullptr);
    Prefs::SetGlobalPrefs(nullptr);
  }

  // A document made here of the notes "Here" and "Other" below "Desk", saved
  // under the name.
  TovraDoc* Saved(const std::string& name) {
    auto* document = new TovraDoc(&application);
    Hypertext& model = *document->GetHypertext();
    model.Root()->SetName("Desk");
    Node* here = model.MakeNode("Here", model.Root(), nullptr, 0, 0);
    model.MakeNode("Other", model.Root(), here, 4, 0);
    EXPECT_TRUE(document->SaveInto(user_.Home() / name));
    return document;
  }
  static Node& Note(TovraDoc& document, const std::string& name) {
    Node* note = document.GetHypertext()->FindNodeNamed(name);
    if (note == nullptr) throw std::runtime_error("no note named " + name);
    return *note;
  }
  // The document as written, but for the selection count notes keep, which
  // the selection of the paste and its undo moves.
  static std::string Written(TovraDoc& document) {
    std::ostringstream out;
    TovraWriter(*document.GetHypertext()).Write(out);
    std::istringstream lines(out.str());
    std::string written;
    for (std::string line; std::getline(lines, line);) {
      if (line.find("name=\"SelectionCount\"") == std::string::npos) written += line + "\n";
    }
    return written;
  }
  // Puts the clip on the clipboard, as another program can, and pastes it
  // after the note "Here".
  static void Paste(TovraDoc& document, const std::string& clip) {
    SScrap scrap;
    scrap.Clear();
    scrap.AddFlavor(scrap.Identifier(1), "Cxml", clip);
    PasteAfterHere(document);
  }
  static void PasteAfterHere(TovraDoc& document) {
    LCommander::SwitchTarget(&document);
    Note(document, "Here").Select();
    EXPECT_TRUE(document.ProcessCommand(cmd_Paste));
  }

  IsolatedUser user_;
  std::vector<std::string> log;
  TestCommander application{nullptr, "application", log};
  ScopedInstall<TovraClipWriter, ClipWriter> writer_;
  ScopedInstall<TovraClipReader, ClipReader> reader_;
};

// One Undo takes the pasted notes away with the attribute their clip declared;
// Redo brings both back, the pasted value still of its type.
TEST_F(PasteIntoDocumentTest, OneUndoTakesBackAllThePasteDidAndRedoBringsItBack) {
  TovraDoc* document = Saved("Mine.lrd");
  const std::string before = Written(*document);
  const std::string weight =
      "<attrib Name=\"Weight\" parent=\"User\" editable=\"1\" type=\"2\" default=\"1\" />\n";
  const NodeID& here = Note(*document, "Here").GetID();
  const std::string link = "<links ><link name=\"out\" sourceid=\"9\" sourcecreator=\"x\" destid=\"" +
                           std::to_string(here.GetID()) + "\" destcreator=\"" + here.GetCreator() +
                           "\" /></links>\n";
  Paste(*document,
        ClipOf(weight + kTakeOver, "<attribute name=\"Weight\" >7.5</attribute>\n", link));
  Hypertext& model = *document->GetHypertext();
  ASSERT_NE(model.FindNodeNamed("Pasted"), nullptr);
  ASSERT_EQ(model.LinkCount(), 1u);
  ASSERT_TRUE(model.GetAttribute("Weight")->IsValid());

  document->GetUndoer()->UndoAction();
  EXPECT_EQ(model.FindNodeNamed("Pasted"), nullptr);
  EXPECT_FALSE(model.GetAttribute("Weight")->IsValid());
  EXPECT_EQ(Written(*document), before);

  document->GetUndoer()->RedoAction();
  const Attribute* declared = model.GetAttribute("Weight");
  ASSERT_TRUE(declared->IsValid());
  const Value* pasted = Note(*document, "Pasted").DoGetImmediate(declared);
  ASSERT_NE(pasted, nullptr);
  EXPECT_NE(dynamic_cast<const DoubleValue*>(pasted), nullptr) << "not a number";
  EXPECT_EQ(Note(*document, "Here").GetString("Weight"), "1");
  EXPECT_EQ(model.LinkCount(), 1u);
}

// A clip another program wrote is received content, even in a document saved
// here: its rules and agents run nothing before the question about pasted
// notes, and nothing once it is refused, which leaves the document itself as
// it was. Notes this program copied paste as its own.
TEST_F(PasteIntoDocumentTest, AClipFromElsewhereRunsNoCommandBeforeTheQuestion) {
  ScopedInstall<AgentActionLanguage, ActionLanguage> language;
  const std::filesystem::path touched = user_.Root().Path() / "touched";
  const std::string command = "runCommand(\"touch " + touched.string() + "\")";
  const std::string escaped = "runCommand(&quot;touch " + touched.string() + "&quot;)";
  const std::string rule = "<attribute name=\"Rule\" >$Text=" + escaped + "</attribute>\n";
  const std::string agent =
      "<agent ID=\"10\" Creator=\"x\" ><attribute name=\"Name\" >Gatherer</attribute>"
      "<attribute name=\"AgentQuery\" >$Name==&quot;Here&quot;</attribute>"
      "<attribute name=\"AgentAction\" >$Text=" + escaped + "</attribute></agent>\n";
  const std::string foreign = ClipOf(
      "<attrib Name=\"OnAdd\" parent=\"User\" default=\"$Text=" + escaped + "\" />\n", rule,
      agent);
  const struct {
    const char* what;
    bool foreign;
    std::optional<bool> answer;
    bool runs;
  } cases[] = {
      {"from elsewhere, refused", true, false, false},
      {"from elsewhere, allowed", true, true, true},
      {"copied here", false, std::nullopt, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    std::filesystem::remove(touched);
    const std::size_t asked = questions_->AskedQuestions().size();
    TovraDoc* document = Saved(std::string(c.what) + ".lrd");
    EXPECT_TRUE(document->IsTrustedToRun(command));
    if (c.answer) questions_->AnswerRun(*c.answer);
    if (c.foreign) {
      Paste(*document, foreign);
    } else {
      TovraDoc* source = Saved(std::string(c.what) + " source.lrd");
      Node& ruled = Note(*source, "Other");
      ruled.SetName("Pasted");
      ruled.Set("Rule", "$Text=" + command);
      LCommander::SwitchTarget(source);
      ruled.Select();
      EXPECT_TRUE(source->ProcessCommand(cmd_Copy));
      PasteAfterHere(*document);
    }
    ASSERT_NE(document->GetHypertext()->FindNodeNamed("Pasted"), nullptr);
    SettleRules(clock_, *document);
    EXPECT_EQ(std::filesystem::exists(touched), c.runs);
    EXPECT_TRUE(questions_->AllAnswered());
    EXPECT_EQ(questions_->AskedQuestions().size() - asked, c.answer ? 1u : 0u);
    if (c.answer) {
      EXPECT_EQ(questions_->AskedQuestions().back().kind, "AskToRunPasted");
    }
    EXPECT_TRUE(document->IsTrustedToRun(command));
  }
}

// Whatever a paste changes of the notes the document had, as the notes arrive
// or as their rules and agents run, its one Undo gives back: after Ctrl+Z the
// document is written as it was before the paste. Each attack comes from
// elsewhere, and copied from a document made here (whose notes run unasked).
TEST_F(PasteIntoDocumentTest, CtrlZAfterAPasteGivesTheDocumentsNotesBackTheirTextAndValues) {
  ScopedInstall<AgentActionLanguage, ActionLanguage> language;
  const auto quoted = [](std::string text) {
    for (std::size_t at = 0; (at = text.find('"', at)) != std::string::npos; at += 6) {
      text.replace(at, 1, "&quot;");
    }
    return text;
  };
  const std::string overwrite = "$Text=\"overwritten\"";
  const std::string reachOut = "$Text(Here)=\"overwritten\";$Color(Other)=\"red\"";
  const std::string everyNote = "$Color=\"red\"";
  struct Case {
    const char* what;
    // The values of the pasted note "Pasted"; an agent when it has a query.
    std::map<std::string, std::string> values;
    // Prototype links from "Pasted" to "Here" and "Other" (from elsewhere only).
    bool prototypeLinks = false;
    // "Pasted" goes with an alias of "Here", and the container's OnAdd runs on it.
    bool withAlias = false;
  };
  const Case attacks[] = {
      {"a prototype with a rule, linked to the document's notes",
       {{"IsPrototype", "true"}, {"Rule", overwrite}, {"Color", "red"}}, true},
      {"a rule that names the document's notes", {{"Rule", reachOut}}},
      {"an agent whose action sets every note's colour",
       {{"AgentQuery", "$Name!=\"\""}, {"AgentAction", everyNote}}},
      {"a rule that moves a note of the document into it, where it unlinks and links it",
       {{"Rule", "$Container(/Other)=\"/Pasted\""},
        {"OnAdd", "unlinkFrom(\"/Here\");linkTo(\"/Here\",\"made\")"}}},
      {"a rule that moves a note of the document into notes it makes",
       {{"Rule", "$Container(/Other)=\"/Made/Deeper\""}}},
      {"the container's OnAdd reaching a note through a pasted alias", {}, false, true},
  };
  for (const bool foreign : {true, false}) {
    for (const Case& c : attacks) {
      if (!foreign && c.prototypeLinks) continue;
      SCOPED_TRACE(std::string(c.what) + (foreign ? ", from elsewhere" : ", copied here"));
      TovraDoc* document = Saved(std::string(c.what) + (foreign ? " 1" : " 2") + ".lrd");
      Hypertext& model = *document->GetHypertext();
      Note(*document, "Here").SetText("Dear reader");
      LinkRecord kept;
      kept.source = &Note(*document, "Here");
      kept.dest = &Note(*document, "Other");
      kept.name = "kept";
      model.Links()->Add(model.CreateLink(kept));
      const bool agent = c.values.count("AgentQuery") != 0;
      std::string before;
      if (foreign) {
        if (c.withAlias) model.Root()->Set("OnAdd", everyNote);
        before = Written(*document);
        const auto end = [&](const std::string& name) {
          const NodeID& id = Note(*document, name).GetID();
          return "destid=\"" + std::to_string(id.GetID()) + "\" destcreator=\"" + id.GetCreator() + "\"";
        };
        std::string values;
        for (const auto& [name, value] : c.values) {
          values += "<attribute name=\"" + name + "\" >" + quoted(value) + "</attribute>";
        }
        std::string links;
        for (const char* name : {"Here", "Other"}) {
          if (c.prototypeLinks) {
            links += "<link name=\"prototype\" sourceid=\"20\" sourcecreator=\"x\" " + end(name) + " />";
          }
        }
        const std::string kind = agent ? "agent" : "item";
        std::string clip = "<" + kind + " ID=\"20\" Creator=\"x\" ><attribute name=\"Name\" >Pasted</attribute>" +
                           values + "</" + kind + ">\n";
        if (c.withAlias) {
          clip += "<item ID=\"21\" Creator=\"x\" ><attribute name=\"Alias\" >" +
                  std::to_string(Note(*document, "Here").GetID().GetID()) + "</attribute></item>\n";
        }
        Paste(*document, "<?xml version=\"1.0\" encoding=\"UTF-8\" ?>\n<lorrimond version=\"2\" revision=\"9\" >\n" +
                             clip + "<links >" + links + "</links>\n</lorrimond>\n");
      } else {
        // The person copies the notes from this document, and they go before the paste.
        Node* pasted = agent ? NoteKinds::Current().MakeAgent(model.Root(), nullptr)
                             : model.MakeNode("Pasted", model.Root(), nullptr, 8, 0);
        ASSERT_NE(pasted, nullptr);
        pasted->SetName("Pasted");
        for (const auto& [name, value] : c.values) pasted->Set(name, value);
        NodeVector copied;
        copied.Add(pasted);
        if (c.withAlias) copied.Add(NoteKinds::Current().MakeAlias(&Note(*document, "Here")));
        model.Selection()->SetSelection(copied, false);
        LCommander::SwitchTarget(document);
        EXPECT_TRUE(document->ProcessCommand(cmd_Copy));
        // An alias goes before its original.
        for (int at = int(copied.size()) - 1; at >= 0; --at) {
          copied.at(at)->Hide(true);
          delete copied.at(at);
        }
        if (c.withAlias) model.Root()->Set("OnAdd", everyNote);
        before = Written(*document);
        PasteAfterHere(*document);
      }
      ASSERT_NE(model.FindNodeNamed("Pasted"), nullptr);
      SettleRules(clock_, *document);
      document->GetUndoer()->UndoAction();
      EXPECT_EQ(model.FindNodeNamed("Pasted"), nullptr);
      EXPECT_EQ(Note(*document, "Here").GetText(), "Dear reader");
      EXPECT_EQ(Written(*document), before);
    }
  }
}

// Saving what came in from elsewhere does not vouch for it: the document,
// opened again, asks before it runs anything.
TEST_F(PasteIntoDocumentTest, AClipFromElsewhereSavedBeforeTheQuestionIsAskedAboutWhenOpenedAgain) {
  const std::filesystem::path path = user_.Home() / "Pasted into.lrd";
  TovraDoc* document = Saved(path.filename().string());
  EXPECT_TRUE(document->IsTrustedToRun("a command"));
  Paste(*document, ClipOf("", "", ""));
  ASSERT_TRUE(document->SaveInto(path));
  EXPECT_TRUE(document->AttemptClose(false));

  SFile file = SFile::At(path);
  TovraDoc* reopened = TovraDoc::Create(&application, file, false);
  ASSERT_NE(reopened, nullptr);
  const std::size_t asked = questions_->AskedQuestions().size();
  questions_->AnswerRun(false);
  EXPECT_FALSE(reopened->IsTrustedToRun("a command"));
  EXPECT_EQ(questions_->AskedQuestions().size() - asked, 1u);
  EXPECT_TRUE(questions_->AllAnswered());
}

}  // namespace
