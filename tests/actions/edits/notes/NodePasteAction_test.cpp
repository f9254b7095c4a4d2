// Pasting: notes copied in the program's clipboard form come back with fresh
// identities, their links, aliases and prototype following them inside the
// pasted set, in the same document or another; text becomes one note named
// after its first sentence. Undo takes out exactly what was pasted, and a
// clip that does not parse pastes nothing and says so.
#include "actions/edits/notes/NodePasteAction.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "actions/EditedDocument.h"
#include "document/TovraClipReader.h"
#include "document/TovraClipWriter.h"
#include "foundation/seams/SScrap.h"
#include "foundation/seams/ScrapFlavors.h"
#include "model/document/SelectionPolicy.h"
#include "model/links/Link.h"
#include "model/links/LinkManager.h"
#include "model/links/LinkRecord.h"
#include "model/seams/EditingActions.h"
#include "model/seams/PastedTextImporter.h"

namespace {

using edited_document::Difference;
using edited_document::EditedDocument;
using edited_document::Masked;

class PasteTest : public EditedDocument {
 protected:
  // The clip of the named notes, put on the clipboard by the model's Copy.
  std::string Copy(const std::vector<Node*>& notes) {
    // Replaces the selection and the clipboard and leaves both changed. Some tests ignore the
    // returned text and call this only to fill the clipboard for the DoPaste that follows.
    NodeVector selection;
    for (Node* note : notes) selection.Add(note);
    Model().Selection()->SetSelection(selection, false);
    Model().Copy();
    return SScrap().Item(1).GetFlavorDataAsString("Cxml");
  }
  static void PutOnClipboard(const std::string& flavor, const std::string& data) {
    SScrap scrap;
    // Cleared first, so that no flavor of an earlier clip remains; notes left over from a Copy
    // would win over the text put here.
    scrap.Clear();
    scrap.AddFlavor(scrap.Identifier(1), flavor, data);
  }
  // Gives the notes themselves and not their names, so that a test can tell whether redo shows the
  // same objects or new ones of the same name.
  static std::vector<Node*> Children(const Node& parent) {
    std::vector<Node*> children;
    for (Node* child = parent.Son(); child != nullptr; child = child->Brother()) {
      children.push_back(child);
    }
    return children;
  }
  // Keyed by link name, so the order of the links does not matter, but two links of one name would
  // count as one, the later replacing the earlier.
  static std::map<std::string, Node*> LinksFrom(Hypertext& model, Node* note) {
    std::map<std::string, Node*> links;
    for (Link* link : model.Links()->ListLinksFrom(note, false)) links[link->Name()] = link->DestNode();
    return links;
  }
  // Goes straight to the link manager and posts no action here, so the links are part of the
  // starting document and not edits to be undone.
  void AddLink(Node& from, Node& to, const std::string& name) {
    LinkRecord record;
    record.source = &from;
    record.dest = &to;
    record.name = name;
    Model().Links()->Add(Model().CreateLink(record));
  }

  // Members of the fixture, so they stay installed for the whole test and are destroyed before its
  // EditedDocument base.
  ScopedInstall<TovraClipWriter, ClipWriter> writer_;
  ScopedInstall<TovraClipReader, ClipReader> reader_;
};

TEST_F(PasteTest, ChoosesTheFirstSentenceOrAWordBreakForTheName) {
  const std::string longWord(300, 'y');
  // The limit is 256 bytes, but a word break decides where there is one: 260 x's before a space
  // are kept whole, while 300 y's with no space are cut to 256. With 255 z's the two-byte letter
  // would straddle the limit, so the name ends at 255. A sentence keeps its closing mark, and
  // surrounding blanks are trimmed.
  const struct {
    std::string text;
    std::string name;
  } cases[] = {
      {"First sentence. Second one.", "First sentence."},
      {"Why? Because!", "Why?"},
      {"  no terminator at all \n", "no terminator at all"},
      {"", ""},
      {std::string(260, 'x') + " tail. end", std::string(260, 'x')},
      {longWord + ".", std::string(256, 'y')},
      // A cut inside a two-byte letter keeps the letter out, never half of it.
      {std::string(255, 'z') + "\xC3\xA9" + longWord + ".", std::string(255, 'z')},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(NodePasteAction::ChooseName(c.text), c.name) << c.text.substr(0, 40);
  }
}

TEST_F(PasteTest, PastedNotesAreFreshAndKeepTheirLinksAliasesAndPrototypeInEitherDocument) {
  // Proto becomes Alpha's prototype through a link of its own.
  for (Link* link : Model().Links()->All()) {
    // The document's own prototype links go first, so that the link added below is the one that
    // decides Alpha's prototype.
    if (link->Name() == "prototype") Model().Links()->Delete(link);
  }
  // The link runs from the prototype to the note that takes it: source Proto, destination Alpha.
  AddLink(Note("Proto"), Note("Alpha"), "prototype");
  ASSERT_EQ(Note("Alpha").GetPrototype(), &Note("Proto"));
  // Archive is not among the copied notes, so this link tests what happens to one that leaves the
  // pasted set.
  AddLink(Note("Alpha"), Note("Archive"), "away");
  // Alpha is copied as a child of Letters, so the clip holds the original of the alias and both
  // ends of the prototype link.
  const std::string clip = Copy({&Note("Proto"), &Note("Letters"), &DeskAlias()});
  ASSERT_FALSE(clip.empty());

  TovraDoc* other = new TovraDoc(nullptr);
  other->Testing(true);
  struct Case {
    const char* what;
    TovraDoc* target;
    Node* parent;
    // Where the pasted Alpha's "away" link must end. Null means that the link must be missing,
    // since the other document has no such note.
    Node* farEnd;
  };
  const Case cases[] = {
      {"the same document", document, &Note("Archive"), &Note("Archive")},
      {"another document", other, other->GetHypertext()->Root(), nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Hypertext& model = *c.target->GetHypertext();
    // Written() gives the text of the fixture's document, so the text is compared only for that
    // target; the other one is checked by its counts.
    const std::string before = Masked(c.target == document ? Written() : "");
    const std::size_t notes = model.CellCount();
    const std::size_t links = model.LinkCount();
    // The clipboard is not filled again between the cases, so the second paste reads the same clip
    // as the first.
    model.DoPaste(c.parent, nullptr);

    const std::vector<Node*> pasted = Children(*c.parent);
    ASSERT_EQ(pasted.size(), 3u);
    Node* proto = pasted[0];
    Node* letters = pasted[1];
    Node* alias = pasted[2];
    ASSERT_EQ(Children(*letters).size(), 3u);
    Node* alpha = Children(*letters)[0];
    Node* gamma = Children(*letters)[2];
    for (Node* note : {proto, letters, alpha, gamma}) {
      // Looked up by name in the fixture's document for both targets. In the first case a copy of
      // the same name stands there too, and the lookup must still give the original.
      const Node& original = Note(note->Name());
      EXPECT_NE(note, &original) << "an original moved: " << note->Name();
      // An identity is the number and the creator together, so a difference in either one is
      // enough.
      EXPECT_FALSE(note->GetID().GetID() == original.GetID().GetID() &&
                   note->GetID().GetCreator() == original.GetID().GetCreator())
          << note->Name() << " kept its identity";
      // The model must also find the note under its new identity, not only hold it in the outline.
      EXPECT_EQ(model.FindNode(note->GetID().GetID(), note->GetID().GetCreator()), note);
    }
    EXPECT_TRUE(alias->IsAlias());
    // The pasted alias follows the pasted Alpha, not the Alpha it was copied from.
    EXPECT_EQ(alias->GetOriginal(), alpha);
    EXPECT_EQ(alpha->GetPrototype(), proto);
    // The whole map is compared, so a surplus link fails as well as a missing one. The prototype
    // link does not appear, because it arrives at Alpha and does not start there.
    std::map<std::string, Node*> expected{{"see", gamma}};
    if (c.farEnd != nullptr) expected["away"] = c.farEnd;
    EXPECT_EQ(LinksFrom(model, alpha), expected);
    // The three notes at the top of the paste are selected; the children inside Letters are not
    // counted.
    EXPECT_EQ(model.Selection()->SelectionCount(), 3u);

    c.target->GetUndoer()->UndoAction();
    EXPECT_EQ(model.CellCount(), notes);
    // Undo hides the pasted links and keeps them for redo, so they still count in LinkCount and
    // are subtracted here. Once the action is dropped below, LinkCount alone must match.
    EXPECT_EQ(model.LinkCount() - model.HiddenLinkCount(), links);
    EXPECT_TRUE(Children(*c.parent).empty());
    if (c.target == document) {
      EXPECT_EQ(Difference(Masked(Written()), before), "");
    }

    c.target->GetUndoer()->RedoAction();
    EXPECT_EQ(Children(*c.parent), pasted) << "redo shows the same notes";
    EXPECT_EQ(alpha->GetPrototype(), proto);
    // Dropped while undone, the pasted notes go for good.
    c.target->GetUndoer()->UndoAction();
    // Posting null drops the undone paste and destroys its notes. The pointers taken above must
    // not be used after this; only the counts are read.
    c.target->PostAction(nullptr);
    EXPECT_EQ(model.CellCount(), notes);
    EXPECT_EQ(model.LinkCount(), links);
  }
  EXPECT_EQ(Note("Alpha").GetPrototype(), &Note("Proto")) << "the originals are untouched";
  EXPECT_TRUE(dialogs_->Warnings().empty());
  delete other;
}

TEST_F(PasteTest, PastedNotesStandLeftToRightAfterThePlaceOfThePaste) {
  Copy({&Note("Alpha"), &Note("Beta"), &Note("Gamma")});
  Node& archive = Note("Archive");
  ASSERT_EQ(archive.Son(), nullptr);
  EditingActions::Installed()->CreateNode("Existing", &archive, nullptr);
  Node* existing = archive.Son();
  ASSERT_NE(existing, nullptr);
  Model().DoPaste(&archive, existing);
  const std::vector<Node*> children = Children(archive);
  ASSERT_EQ(children.size(), 4u);
  EXPECT_EQ(children[0], existing);
  // Compares the pasted notes pairwise, 1 with 2 and 2 with 3. Index 0 is the note that was there
  // before, and its distance to the first pasted one is not checked.
  for (int i = 1; i < 3; ++i) {
    SCOPED_TRACE(i);
    const Node& left = *children[i];
    const Node& right = *children[i + 1];
    EXPECT_EQ(right.GetDouble("Ypos"), left.GetDouble("Ypos"));
    // Each note starts half a unit past the right edge of the one before, put on the grid: a left
    // note at 2 that is 3 wide puts the next at Grid(5.5).
    EXPECT_DOUBLE_EQ(right.GetDouble("Xpos"),
                     left.Grid(left.GetDouble("Xpos") + left.GetWidth() + 0.5));
  }
  EXPECT_EQ(children[1]->Name(), "Alpha");
  EXPECT_EQ(children[3]->Name(), "Gamma");
  Undoer().UndoAction();
  EXPECT_EQ(Children(archive), std::vector<Node*>{existing});
  EXPECT_TRUE(existing->IsSelected()) << "undo selects the note the paste followed";
  Undoer().RedoAction();
  EXPECT_EQ(Children(archive), children);
}

// Records the texts it was handed, and marks the note it worked on.
class RecordingImporter : public PastedTextImporter {
 public:
  void ImportText(Node* note, const std::string& text) override {
    texts.push_back(text);
    // Set on the note directly, so the change belongs to the paste and needs no undo of its own.
    note->Set("Mood", std::string("imported"));
  }
  // One entry for each call, so comparing with a list of one text also shows that the importer was
  // called once.
  std::vector<std::string> texts;
};

TEST_F(PasteTest, PastedTextBecomesOneNoteWithoutItsControlCharacters) {
  ScopedInstall<RecordingImporter, PastedTextImporter> importer;
  PutOnClipboard(ScrapFlavors::kUTF8PlainText, std::string("Dear\x01 Sir. Yours,\n\tme\x1b", 21));
  Node& archive = Note("Archive");
  const std::string before = Masked(Written());
  Model().DoPaste(&archive, nullptr);
  ASSERT_NE(archive.Son(), nullptr);
  Node* note = archive.Son();
  // The name comes from the cleaned text: the control character after "Dear" is gone, and the
  // first full stop ends it.
  EXPECT_EQ(note->Name(), "Dear Sir.");
  // Newline and tab are control characters too, but they shape the text and are kept.
  EXPECT_EQ(note->GetText(), "Dear Sir. Yours,\n\tme");
  EXPECT_EQ(importer->texts, std::vector<std::string>{note->GetText()});
  EXPECT_EQ(note->GetString("Mood"), "imported");
  EXPECT_EQ(note->Brother(), nullptr);
  EXPECT_EQ(Undoer().Count(), 1u);

  Undoer().UndoAction();
  EXPECT_EQ(archive.Son(), nullptr);
  EXPECT_EQ(Difference(Masked(Written()), before), "");
  Undoer().RedoAction();
  EXPECT_EQ(archive.Son(), note);
}

// A news item a feed reader put on the clipboard is pasted as every paste is:
// placed clear of its neighbours, and undone on its own.
TEST_F(PasteTest, AFeedReadersItemIsOnePasteAtAFreePlaceThatUndoTakesAlone) {
  Node& archive = Note("Archive");
  EditingActions::Installed()->CreateNode("Existing", &archive, nullptr);
  Node* existing = archive.Son();
  ASSERT_NE(existing, nullptr);
  double x = 0;
  double y = 0;
  // Asked before the paste, while the place is still free; the pasted note must land on exactly
  // these coordinates.
  archive.FindAPlaceNear(existing, nullptr, x, y);
  ASSERT_TRUE(x != 0 || y != 0) << "a free place the note would miss at the map's corner";
  PutOnClipboard("RSSi",
                 "<?xml version=\"1.0\" encoding=\"UTF-8\"?><plist version=\"1.0\"><array><dict>"
                 "<key>rssItemTitle</key><string>Rain</string><key>rssItemLink</key>"
                 "<string>https://example.org/rain</string><key>rssItemDescription</key>"
                 "<string>Wet.</string></dict></array></plist>");
  // Creating "Existing" may already stand on the undo stack, so the paste is measured against the
  // count at this point.
  const std::size_t edits = Undoer().Count();
  Model().DoPaste(&archive, existing);
  // Redo below must show the note already made, with no clip left to read it from again.
  SScrap().Clear();
  const std::vector<Node*> children = Children(archive);
  ASSERT_EQ(children.size(), 2u);
  Node* pasted = children[1];
  EXPECT_EQ(pasted->Name(), "Rain");
  EXPECT_EQ(pasted->GetText(), "Wet.");
  EXPECT_EQ(pasted->GetString("URL"), "https://example.org/rain");
  EXPECT_EQ(pasted->GetDouble("Xpos"), x);
  EXPECT_EQ(pasted->GetDouble("Ypos"), y);
  EXPECT_EQ(Undoer().Count(), edits + 1);
  EXPECT_EQ(UndoText(), "Undo Paste");

  Undoer().UndoAction();
  EXPECT_EQ(Children(archive), std::vector<Node*>{existing}) << "the edit before stays";
  Undoer().RedoAction();
  EXPECT_EQ(Children(archive), children);
}

TEST_F(PasteTest, NotesOnTheClipboardWinOverItsText) {
  Copy({&Note("Beta")});
  // Makes sure that the clip really offers both forms; without the text flavor there would be no
  // choice to test.
  EXPECT_TRUE(SScrap().Item(1).HasFlavor("TEXT"));
  Node& archive = Note("Archive");
  Model().DoPaste(&archive, nullptr);
  ASSERT_NE(archive.Son(), nullptr);
  EXPECT_EQ(archive.Son()->Name(), "Beta");
  EXPECT_NE(archive.Son(), &Note("Beta"));
  // A paste of the clipboard's text would have made a note holding that text.
  EXPECT_FALSE(archive.Son()->HasText());
}

// A clip from another program is outside input: cut anywhere, or with
// entities that would expand without bound, it pastes nothing and says so;
// the edit posted for it does nothing either way.
TEST_F(PasteTest, AClipThatDoesNotParsePastesNothingAndSaysSo) {
  const std::string clip = Copy({&Note("Beta")});
  std::string laughs = R"(<?xml version="1.0"?>
<!DOCTYPE lorrimond [
<!ENTITY a "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa">)";
  // Each level names the one before it 20 times, from b up to h. That is seven levels, so a single
  // &h; stands for 20 to the 7th, or 1.28 billion, copies of the first string.
  for (char level = 'b'; level <= 'h'; ++level) {
    laughs += std::string("\n<!ENTITY ") + level + " \"";
    // level - 1 is an int, so it is cast back to char to be added as a letter.
    for (int i = 0; i < 20; ++i) laughs += std::string("&") + char(level - 1) + ";";
    laughs += "\">";
  }
  laughs += "\n]>\n<lorrimond version=\"2\" >\n<item ID=\"9\" Creator=\"x\" >"
            "<attribute name=\"Name\" >&h;</attribute></item>\n</lorrimond>\n";
  std::vector<std::string> clips{laughs};
  const std::size_t whole = clip.rfind('>');
  // Each cut ends before the last '>', so the root element is never closed. A cut that lost only
  // what follows that '>' would still be a whole clip.
  for (std::size_t length = 1; length < whole; ++length) clips.push_back(clip.substr(0, length));

  Node& archive = Note("Archive");
  const std::string before = Masked(Written());
  std::size_t said = dialogs_->Warnings().size();
  for (const std::string& cut : clips) {
    PutOnClipboard("Cxml", cut);
    Model().DoPaste(&archive, nullptr);
    ASSERT_EQ(archive.Son(), nullptr) << cut.size();
    const std::size_t warnings = dialogs_->Warnings().size();
    // Exactly one warning for each clip: none would leave the failure unsaid, and two would report
    // it twice.
    ASSERT_EQ(warnings, said + 1) << cut.size();
    said = warnings;
  }
  // Undo and redo of the last failed paste must neither fail nor bring a note in.
  Undoer().UndoAction();
  Undoer().RedoAction();
  EXPECT_EQ(Difference(Masked(Written()), before), "");
}

}  // namespace
