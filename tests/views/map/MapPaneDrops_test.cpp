// Drops on the map pane as the desktop hands them over: the drag's MIME data
// looked at twice over the same place (a target is taken on the second look)
// and dropped. Each case checks what the document holds after the drop, and
// again after one Undo.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <QApplication>
#include <QDragEnterEvent>
#include <QDragLeaveEvent>
#include <QDragMoveEvent>
#include <QDropEvent>
#include <QImage>
#include <QMimeData>
#include <QPalette>
#include <QWidget>
#include <algorithm>
#include <sstream>
#include <filesystem>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "actions/edits/notes/NodeEditingActions.h"
#include "document/QnsBuilder.h"
#include "document/TovraClipReader.h"
#include "document/TovraClipWriter.h"
#include "foundation/seams/Dialogs.h"
#include "foundation/seams/LiveObjects.h"
#include "framework/commanders/Commands.h"
#include "framework/commanders/EventRecord.h"
#include "language/parser/AgentActionLanguage.h"
#include "map/PartCode.h"
#include "model/document/ClipReader.h"
#include "model/document/ClipWriter.h"
#include "model/agents/Action.h"
#include "support/PictureBytes.h"
#include "support/ScriptedDialogs.h"
#include "support/TemporaryFolder.h"
#include "views/drag/Drag.h"
#include "views/drag/DragReference.h"
#include "views/drag/DragSenders.h"
#include "views/map/MapPaneTest.h"

namespace map_pane_test {
namespace {

using Formats = std::vector<std::pair<std::string, std::string>>;

// Each case builds MIME data, finds a point on the pane by asking the pane's own hit test, drops
// there and compares the document with a text form of its notes. Drop puts the data, the screen
// point, the modifier keys and the sender's attributes into one DragReference, lets the pane look
// at it twice and then hands it over. Tree writes the notes under a note as sorted names with
// brackets, so a whole map is checked with one string. Most cases run from tables whose rows share
// one document, so each row must leave the map as it found it, by Undo where the drop changed
// something. The highlight cases go through Qt's drag events instead and read pixels of the
// painted widget.
constexpr std::uint32_t kOwn = Drag::kInsideSenderApplication;
constexpr std::uint16_t kAlt = EventRecord::kOptionKey;
constexpr std::uint16_t kCtrl = EventRecord::kCommandKey;

// The MIME type of one of the program's own flavors: Private("Sxml") gives
// "application/x-lorrimond-Sxml".
std::string Private(const std::string& flavor) {
  return "application/x-lorrimond-" + flavor;
}

// The size is passed along with the pointer, so bytes with zeros in them, such as a PNG, arrive
// whole. The caller keeps the data alive until the drop is over, since the DragReference in Drop
// holds only a pointer to it.
std::unique_ptr<QMimeData> Data(const Formats& formats) {
  auto data = std::make_unique<QMimeData>();
  for (const auto& [type, bytes] : formats) {
    data->setData(QString::fromStdString(type), QByteArray(bytes.data(), qsizetype(bytes.size())));
  }
  return data;
}

// A file manager's drag of files.
std::unique_ptr<QMimeData> Files(const std::vector<std::filesystem::path>& paths) {
  std::string list;
  // A text/uri-list has one address to a line, each ended by CR LF. The path goes in as it is,
  // with no percent-encoding, so the file names used here are ones that need none.
  for (const auto& path : paths) list += "file://" + path.string() + "\r\n";
  return Data({{"text/uri-list", list}});
}

// The notes of a drag of this program.
class Notes : public NoteDragSender {
 public:
  Node* dragged = nullptr;
  // The case sets the dragged note before the drop; with AlsoDragged empty, a drag is of that one
  // note.
  Node* DraggedNode() const override { return dragged; }
  NodeVector AlsoDragged() const override { return {}; }
};

// Where a case drops.
enum class Spot { kBackground, kBetaTitle, kBetaBody };

class MapPaneDropsTest : public MapPaneTest {
 protected:
  // Beta holds a note, so that it shows a body under its title.
  MapPaneDropsTest() {
    model->MakeNode("Inside", beta, nullptr, 0, 0);
    pane->Layout(false);
  }

  // Finds a point by trying the pane's hit test rather than by computing one, so the cases don't
  // depend on how high a title is drawn. The scan goes row by row from the top left and returns
  // the first hit. The pane must be laid out before, since the scan starts from Beta's recorded
  // frame.
  SPoint PointAt(Spot place) {
    if (place == Spot::kBackground) return Background();
    const int part = place == Spot::kBetaTitle ? PartCode::kTitle : PartCode::kBody;
    SRect frame = Record(beta).frame;
    frame.Inset(4, 4);
    for (std::int32_t v = frame.Top(); v < frame.Bottom(); ++v) {
      for (std::int32_t h = frame.Left(); h < frame.Right(); ++h) {
        const MapPane::DropTarget target = pane->FindDropTarget(SPoint(h, v), nullptr);
        if (target.note == beta && target.part == part) return SPoint(h, v);
      }
    }
    // Only reached when the part was not found: gathers the parts met down one column, 5 in from
    // the left edge, so that the failure message shows what is there instead.
    std::set<int> parts;
    for (std::int32_t v = frame.Top(); v < frame.Bottom(); ++v) {
      parts.insert(pane->FindDropTarget(SPoint(frame.Left() + 5, v), nullptr).part);
    }
    // ADD_FAILURE marks the case as failed and goes on; the ASSERT macros return without a value
    // and can't be used in a function that returns a point.
    ADD_FAILURE() << "no part " << part << " on Beta; parts " << ::testing::PrintToString(parts);
    return frame.Center();
  }
  // A point of the map with no note near it.
  SPoint Background() {
    for (std::int32_t v = 300; v < 900; v += 10) {
      const SPoint point(200, v);
      const MapPane::DropTarget target = pane->FindDropTarget(point, nullptr);
      // Both are asked for, as a hit with no note could still be some part other than the plain
      // map.
      if (target.note == nullptr && target.part == MapPane::kMapBackground) return point;
    }
    ADD_FAILURE() << "no background";
    return SPoint();
  }

  // Looks twice and drops; whether the pane took the drop.
  bool Drop(const QMimeData& data, SPoint local, std::uint16_t modifiers = 0,
            std::uint32_t attributes = kOwn) {
    // The pane is given a screen point, so the local one is moved by the pane's origin on the
    // screen. The attributes default to a drag from inside this program; a case passes 0 for a
    // drag from another one.
    const DragReference drag{&data, local + pane->LocalOriginOnScreen(), modifiers, attributes,
                             nullptr};
    // Cleared first, so that looks holds just the two answers of the latest drop.
    looks.clear();
    looks.push_back(pane->ItemsAreAcceptable(drag));
    looks.push_back(pane->ItemsAreAcceptable(drag));
    return pane->ReceiveDragItems(drag);
  }
  // A failed assertion here leaves only this helper, not the case that called it, so the checks
  // after an Undo still run.
  void Undo() { ASSERT_TRUE(document->ProcessCommand(cmd_Undo)); }

  // The shown notes under the note, with their own notes in brackets (an
  // alias is marked "~"),
  // in name order, whatever their places.
  static std::string Tree(const Node* note) {
    std::vector<std::string> names;
    for (const Node* child = note->Son(); child != nullptr; child = child->Brother()) {
      // Adornments are passed over, which keeps the fixture's Area out of the expected strings.
      if (child->IsHidden() || child->IsAdornment()) continue;
      std::string name = (child->IsAlias() ? "~" : "") + child->GetString("Name");
      // An alias is shown by name only, without the notes under it, and a note with no children
      // gets no brackets, even if hidden ones or adornments would make them empty only later in
      // the recursion.
      if (child->Son() != nullptr && !child->IsAlias()) name += "[" + Tree(child) + "]";
      names.push_back(name);
    }
    // Plain byte order: capitals come before small letters and "~" after both, so a body holding
    // Inside and an alias of Alpha reads "Inside ~Alpha".
    std::sort(names.begin(), names.end());
    std::string text;
    // One space parts the names, and names may hold spaces too: "Alpha Alpha copy Beta[Inside]
    // Gamma" is four notes.
    for (const std::string& name : names) text += (text.empty() ? "" : " ") + name;
    return text;
  }
  // What the selected note (the one a drop made) holds.
  std::string MadeTree() const {
    const Node* made = pane->GetSelectedCell();
    // The tree, a bar, then the text: a note without children whose text is "Hello there. More"
    // gives "|Hello there. More".
    return made == nullptr ? "none" : Tree(made) + "|" + made->GetText();
  }
  Node* Child(const std::string& name) const { return root->FindChildNamed(name); }

  // Members are built before the constructor's body runs, so these four are already in place when
  // it makes the note Inside.
  ScopedInstall<NodeEditingActions, EditingActions> editing;
  ScopedInstall<TovraClipReader, ClipReader> clipReader;
  ScopedInstall<TovraClipWriter, ClipWriter> clipWriter;
  ScopedInstall<ScriptedDialogs, Dialogs> dialogs;
  // The pane's answers to the two looks of the latest Drop, in order.
  std::vector<bool> looks;
};

// The keys choose among move, copy and alias, and the drag's attributes decide whether it is taken
// at all. A move on the map changes only a place, which Tree doesn't show, so its expected string
// equals the one before.
TEST_F(MapPaneDropsTest, NotesMoveCopyOrAliasByModifiersAndUndoPutsThemBack) {
  struct Case {
    const char* name;
    Spot place;
    std::uint16_t modifiers;
    std::uint32_t attributes;
    std::string after;
  };
  const std::string before = "Alpha Beta[Inside] Gamma";
  for (const Case& c : {
           Case{"a move into a note", Spot::kBetaBody, 0, kOwn, "Beta[Alpha Inside] Gamma"},
           Case{"Ctrl alone moves", Spot::kBetaBody, kCtrl, kOwn, "Beta[Alpha Inside] Gamma"},
           Case{"Alt copies", Spot::kBetaBody, kAlt, kOwn, "Alpha Beta[Alpha copy Inside] Gamma"},
           Case{"Alt+Ctrl aliases", Spot::kBetaBody, kAlt | kCtrl, kOwn, "Alpha Beta[Inside ~Alpha] Gamma"},
           Case{"a move on the map", Spot::kBackground, 0, kOwn, before},
           Case{"Alt copies onto the map", Spot::kBackground, kAlt, kOwn, "Alpha Alpha copy Beta[Inside] Gamma"},
           Case{"another program's drag", Spot::kBetaBody, 0, 0, before},
       }) {
    SCOPED_TRACE(c.name);
    // An assertion and not an expectation: if the row before was not fully undone, the results of
    // the rows after it would mean nothing.
    ASSERT_EQ(Tree(root), before);
    Notes notes;
    notes.dragged = alpha;
    // The MIME data carries only the token's string, not the notes, so the sender and the token
    // must both live until the drop is done. The cast registers the address of the NoteDragSender
    // part, the type the drag is asked through.
    const StLiveObject token("Sdrg", static_cast<NoteDragSender*>(&notes));
    const auto data = Data({{Private("Sdrg"), token.Token()}});
    const bool taken = Drop(*data, PointAt(c.place), c.modifiers, c.attributes);
    // The attributes alone decide here: the row with 0 must be refused although its data and its
    // place are those of the plain move.
    EXPECT_EQ(taken, c.attributes == kOwn);
    EXPECT_EQ(Tree(root), c.after);
    // A refused drop has nothing of its own to undo, so Undo runs only after a taken one.
    if (taken) {
      // The first look only notes the target and answers no; the second look at the same place
      // answers yes.
      EXPECT_EQ(looks, (std::vector<bool>{false, true}));
      Undo();
    }
    EXPECT_EQ(Tree(root), before);
    // Lays the map out again, so that PointAt in the next row searches the restored notes and not
    // old frames.
    pane->Layout(false);
  }
}

TEST_F(MapPaneDropsTest, NotesFromAnotherDocumentArriveAsCopiesSelectedAndShown) {
  // A second document with its own notes stands in the same process; the clip written from it is
  // the only thing that reaches the map.
  HypertextDoc other(nullptr);
  Node* letters = other.GetHypertext()->MakeNode("Letters", other.GetHypertext()->Root(), nullptr, 1, 1);
  other.GetHypertext()->MakeNode("Ann", letters, nullptr, 0, 0);
  std::ostringstream clip;
  ClipWriter::Installed()->ToClip(clip, letters);
  const auto data = Data({{Private("Sxml"), clip.str()}});

  EXPECT_TRUE(Drop(*data, PointAt(Spot::kBackground)));
  EXPECT_EQ(Tree(root), "Alpha Beta[Inside] Gamma Letters[Ann]");
  Node* copy = Child("Letters");
  ASSERT_NE(copy, nullptr);
  EXPECT_FALSE(copy->IsHidden());
  // Exactly the new note is selected: Letters, and not Ann inside it.
  EXPECT_EQ(Selected(), std::vector<Node*>{copy});
  // The new note needs a frame before the pane can be asked whether it is in view.
  pane->Layout(false);
  EXPECT_TRUE(pane->IsInView(copy));
  Undo();
  EXPECT_EQ(Tree(root), "Alpha Beta[Inside] Gamma");
  ASSERT_TRUE(document->ProcessCommand(cmd_Redo));
  EXPECT_EQ(Tree(root), "Alpha Beta[Inside] Gamma Letters[Ann]");
}

// A dropped clip changes nothing of the notes the map had: its prototype link
// to one of them is left out, and its rule, from a clip this run did not
// write, waits for the person's answer; Undo and Redo find them as they were.
TEST_F(MapPaneDropsTest, ADroppedClipsLinksAndRulesLeaveTheMapsNotesAsUndoFindsThem) {
  // Gives RunRule a language to work with, so that the rule's staying without effect is put to a
  // real trial further down.
  ScopedInstall<AgentActionLanguage, ActionLanguage> language;
  alpha->SetText("Dear reader");
  // Taken as a baseline because the fixture already links Alpha to Beta.
  const std::size_t links = model->LinkCount();
  // A clip written by hand. Its rule would set Alpha's text to "overwritten", and its prototype
  // link runs from item 20 to Alpha by Alpha's real ID and creator, so both point at a note that
  // the map does have.
  const std::string clip =
      "<?xml version=\"1.0\" encoding=\"UTF-8\" ?>\n<lorrimond version=\"2\" revision=\"9\" >\n"
      "<item ID=\"20\" Creator=\"x\" ><attribute name=\"Name\" >Dropped</attribute>"
      "<attribute name=\"IsPrototype\" >true</attribute>"
      "<attribute name=\"Rule\" >$Text(Alpha)=&quot;overwritten&quot;</attribute></item>\n"
      "<links ><link name=\"prototype\" sourceid=\"20\" sourcecreator=\"x\" destid=\"" +
      std::to_string(alpha->GetID().GetID()) + "\" destcreator=\"" + alpha->GetID().GetCreator() +
      "\" /></links>\n</lorrimond>\n";
  const auto data = Data({{Private("Sxml"), clip}});
  ASSERT_TRUE(Drop(*data, PointAt(Spot::kBackground)));
  Node* dropped = Child("Dropped");
  ASSERT_NE(dropped, nullptr);
  EXPECT_EQ(model->LinkCount(), links);
  // Runs the rule outright instead of waiting for it to come due; Alpha's text must still stand.
  dropped->RunRule();
  EXPECT_EQ(alpha->GetText(), "Dear reader");
  Undo();
  EXPECT_EQ(Child("Dropped"), nullptr);
  EXPECT_EQ(alpha->GetText(), "Dear reader");
  // Redo brings the note back by another way than the drop, so Alpha is checked once more.
  ASSERT_TRUE(document->ProcessCommand(cmd_Redo));
  EXPECT_NE(Child("Dropped"), nullptr);
  EXPECT_EQ(alpha->GetText(), "Dear reader");
}

// Each row is a drop with a probe, a function that reads one thing from the document. The probe
// runs before the drop, after it and after the Undo, so the row also proves that the value goes
// back to what it was.
TEST_F(MapPaneDropsTest, TextWebAddressesCardsPicturesAndValuesByPlace) {
  struct Case {
    const char* name;
    Formats formats;
    Spot place;
    std::uint32_t attributes;
    // "*" leaves the tree after the drop unchecked; such rows look at the made note through the
    // probe.
    std::string tree;
    // What the case reads of the document, after the drop.
    std::function<std::string()> probe;
    std::string expected;
  };
  // Returns a probe and not a value: the note is looked up by name at each call, so it may be
  // absent before the drop and after the Undo.
  auto text = [this](const char* name) {
    return [this, name] { return Child(name) != nullptr ? Child(name)->GetText() : "none"; };
  };
  auto value = [this](const char* name, const char* attribute) {
    return [this, name, attribute] {
      return Child(name) != nullptr ? Child(name)->GetString(attribute) : "none";
    };
  };
  // Tabs give the depth: Deep stands under Two, which stands under Plan. The expected string lists
  // One, Three, Two because Tree sorts by name.
  const std::string outline = "Plan\n\tOne\n\tTwo\n\t\tDeep\n\tThree\nAfter\n\tFour\n";
  const std::string card = "BEGIN:VCARD\nVERSION:3.0\nFN:Ann Lee\nEND:VCARD\n";
  // The first line names the attributes, and each line after it becomes a note named by its first
  // cell: Ben gets the Town "York".
  const std::string table = "Name\tTown\r\nAnn\tLeeds\r\nBen\tYork\r\n";
  // Beta is selected before each drop, so a selection still on Beta means that no note was made.
  auto madeFullName = [this] {
    const Node* note = pane->GetSelectedCell();
    return note == nullptr || note == beta ? "none" : note->GetString("FullName");
  };
  // The made note's rows and the town of its row "Ben".
  auto rows = [this] {
    const Node* made = pane->GetSelectedCell();
    const Node* ben = made != nullptr && made != beta ? made->FindChildNamed("Ben") : nullptr;
    // For the table this gives "Ann Ben||York": the two rows, the empty text of the note that
    // holds them, and Ben's town.
    return ben == nullptr ? "none" : Tree(made) + "|" + made->GetText() + "|" + ben->GetString("Town");
  };
  const Bytes pngBytes = picture_bytes::PNG();
  const std::string png(pngBytes.begin(), pngBytes.end());
  auto made = [this] {
    return pane->GetSelectedCell() == beta ? std::string("none") : MadeTree();
  };
  for (const Case& c : {
           Case{"text on the map", {{"text/plain", "Hello there. More"}}, Spot::kBackground, kOwn,
                "*", made, "|Hello there. More"},
           Case{"text on a title", {{"text/plain", "Added"}}, Spot::kBetaTitle, kOwn,
                "Alpha Beta[Inside] Gamma", text("Beta"), "Added"},
           Case{"text on a body", {{"text/plain", "Added"}}, Spot::kBetaBody, kOwn,
                "Alpha Beta[Inside] Gamma", text("Beta"), "Added"},
           Case{"an outline", {{"text/plain", outline}}, Spot::kBackground, kOwn, "*", made,
                "After[Four] Plan[One Three Two[Deep]]|"},
           Case{"a table as text on the map", {{"text/plain", table}}, Spot::kBackground, kOwn, "*", rows,
                "Ann Ben||York"},
           Case{"a table as text on a body", {{"text/plain", table}}, Spot::kBetaBody, kOwn,
                "Alpha Beta[Inside] Gamma", text("Beta"), table},
           Case{"a card as text on the map", {{"text/plain", card}}, Spot::kBackground, kOwn, "*",
                madeFullName,
                "Ann Lee"},
           Case{"a card as text on a title", {{"text/plain", card}}, Spot::kBetaTitle, kOwn,
                "Alpha Beta[Inside] Gamma",
                [this] { return beta->GetString("FullName") + "|" + beta->GetText(); }, "|" + card},
           Case{"a secure web word", {{"text/plain", "https://a.com/x is ok"}}, Spot::kBackground,
                kOwn, "*",
                [this] {
                  const Node* note = pane->GetSelectedCell();
                  // The word "URL " in front tells a made note with an empty URL from no note at
                  // all, which gives "none". This row expects the empty URL.
                  return note == nullptr || note == beta ? "none" : "URL " + note->GetString("URL");
                },
                "URL "},
           Case{"a URL on the map", {{"text/uri-list", "http://example.com/\r\n"}},
                Spot::kBackground, kOwn, "Alpha Beta[Inside] Gamma http://example.com/",
                [this] {
                  // The note made from an address bears the address itself as its name.
                  const Node* note = Child("http://example.com/");
                  return note == nullptr ? "none"
                                         : note->GetString("URL") + " " + note->GetString("Badge") +
                                               " " + note->GetString("ViewInBrowser");
                },
                "http://example.com/ web true"},
           Case{"a URL on a note", {{"text/uri-list", "http://example.com/\r\n"}},
                Spot::kBetaBody, kOwn, "Alpha Beta[Inside] Gamma",
                [this] { return beta->GetString("URL") + " " + beta->GetString("KeyAttributes"); },
                "http://example.com/ URL"},
           Case{"a URL on a note with key attributes",
                {{"text/uri-list", "http://example.com/\r\n"}}, Spot::kBetaTitle, kOwn,
                "Alpha Beta[Inside] Gamma", [this] { return beta->GetString("KeyAttributes"); },
                "Color;URL"},
           Case{"a mail message on a note", {{"text/uri-list", "message:%3Cid@example.com%3E\r\n"}},
                Spot::kBetaBody, kOwn, "Alpha Beta[Inside] Gamma",
                [this] { return beta->GetString("URL") + "|" + beta->GetText(); },
                "|message:%3Cid@example.com%3E"},
           Case{"a card on a note", {{"text/vcard", card}}, Spot::kBetaBody, kOwn,
                "Alpha Beta[Inside] Gamma", value("Beta", "FullName"), "Ann Lee"},
           Case{"a card on the map", {{"text/vcard", card}}, Spot::kBackground, kOwn, "*",
                madeFullName,
                "Ann Lee"},
           Case{"a picture", {{"image/png", png}}, Spot::kBackground, kOwn, "*",
                [this] {
                  const Node* note = pane->GetSelectedCell();
                  // Counts the pictures in the made note; its name and text are left open.
                  return note == nullptr || note == beta ? "none"
                                                         : std::to_string(note->CountPictures());
                },
                "1"},
           Case{"a colour", {{Private("Tclr"), "red"}}, Spot::kBetaBody, kOwn, "Alpha Beta[Inside] Gamma",
                value("Beta", "Color"), "red"},
           Case{"another program's colour", {{Private("Tclr"), "red"}}, Spot::kBetaBody, 0,
                "Alpha Beta[Inside] Gamma", value("Beta", "Color"), "#66cc66"},
           Case{"an attribute", {{Private("Satr"), "-"}, {Private("Satt"), "Badge"}},
                Spot::kBetaBody, kOwn, "Alpha Beta[Inside] Gamma", value("Beta", "KeyAttributes"),
                "Badge"},
       }) {
    SCOPED_TRACE(c.name);
    // The probes take Beta's selection as the sign that nothing was made, so it is set before
    // every row.
    pane->Select(beta, false, false);
    // Starts each row without key attributes, so that a dropped URL gives exactly "URL". The one
    // row named below starts with "Color" and expects "Color;URL", the new one added behind it.
    beta->Remove("KeyAttributes");
    if (std::string(c.name) == "a URL on a note with key attributes") {
      beta->SetSet("KeyAttributes", "Color");
    }
    // Read before the drop, to be compared with after the Undo.
    const std::string unchanged = c.probe();
    const auto data = Data(c.formats);
    Drop(*data, PointAt(c.place), 0, c.attributes);
    if (c.tree != "*") {
      EXPECT_EQ(Tree(root), c.tree);
    }
    EXPECT_EQ(c.probe(), c.expected);
    // Undo only where the row expects a change. Another program's colour expects "#66cc66", which
    // is Beta's colour already, and the same tree, so nothing is undone; a row with "*" is always
    // undone.
    if (c.expected != unchanged || c.tree != "Alpha Beta[Inside] Gamma") Undo();
    EXPECT_EQ(Tree(root), "Alpha Beta[Inside] Gamma");
    // The probes read the selection, so it must be back on Beta before they can give "none" again.
    pane->Select(beta, false, false);
    EXPECT_EQ(c.probe(), unchanged);
    pane->Layout(false);
  }
  // Looked at once after the loop, for all rows together: none of these drops may warn.
  EXPECT_TRUE(dialogs->Warnings().empty());
}

// The rows cover files told by name, by content and by what the path leads to. A file that can't
// be taken leaves the map alone and gives one warning with its name.
TEST_F(MapPaneDropsTest, FilesFromAFileManagerByKind) {
  TemporaryFolder folder;
  folder.Write("notes.txt", "The text of the notes");
  folder.Write("outline.opml",
               "<opml version=\"2.0\"><head/><body><outline text=\"Top\">"
               "<outline text=\"Under\"/></outline></body></opml>");
  folder.Write("mind.mm", "<map version=\"1.0.1\"><node TEXT=\"Hub\"><node TEXT=\"Spoke\"/></node></map>");
  // Ends inside a tag, so it can't be read as whole XML.
  folder.Write("bad.opml", "<opml><body><outline text=\"cut short\"");
  const Bytes pngBytes = picture_bytes::PNG();
  const std::string png(pngBytes.begin(), pngBytes.end());
  folder.Write("picture.png", png);
  // A picture cut short after its signature.
  folder.Write("broken.png", png.substr(0, 16));
  folder.Write("plan.md", "# Plan\n\n* sow the seeds\n");
  // The picture's bytes under a name that doesn't say so: the expected note can only come from
  // looking at the content.
  folder.Write("snapshot.dat", png);
  folder.Write("gone.txt", "soon gone");
  // The expected tree names the note notes.txt, after the file the link leads to and not after the
  // link.
  std::filesystem::create_symlink(folder / "notes.txt", folder / "link.txt");
  std::filesystem::create_symlink(folder / "nowhere.txt", folder / "dangling.txt");
  // Opening a pipe for reading waits until someone writes to it, and nobody does here. The drop
  // must therefore refuse it by its kind before opening it, or the test would hang.
  ASSERT_EQ(mkfifo((folder / "pipe").c_str(), 0600), 0);
  struct Case {
    const char* name;
    std::string file;
    Spot place;
    std::uint16_t modifiers;
    std::string tree;
    // Empty for no warning, "*" for exactly one of whatever words, otherwise the full text.
    std::string warning;
  };
  for (const Case& c : {
           Case{"a text file", "notes.txt", Spot::kBackground, 0, "Alpha Beta[Inside] Gamma notes.txt", ""},
           Case{"a text file on a title", "notes.txt", Spot::kBetaTitle, 0, "Alpha Beta[Inside] Gamma", ""},
           Case{"a link to a text file", "link.txt", Spot::kBackground, 0,
                "Alpha Beta[Inside] Gamma notes.txt", ""},
           Case{"an OPML file", "outline.opml", Spot::kBackground, 0,
                "Alpha Beta[Inside] Gamma outline.opml[Top[Under]]", ""},
           Case{"a mind map", "mind.mm", Spot::kBackground, 0, "Alpha Beta[Inside] Gamma mind.mm[Hub[Spoke]]",
                ""},
           Case{"a picture", "picture.png", Spot::kBackground, 0, "Alpha Beta[Inside] Gamma picture.png", ""},
           Case{"a picture by another name", "snapshot.dat", Spot::kBackground, 0,
                "Alpha Beta[Inside] Gamma snapshot.dat", ""},
           Case{"a Markdown file", "plan.md", Spot::kBackground, 0, "Alpha Beta[Inside] Gamma plan.md", ""},
           Case{"a broken picture", "broken.png", Spot::kBackground, 0, "Alpha Beta[Inside] Gamma",
                "\"broken.png\" could not be dropped: it is not a picture that can be shown."},
           Case{"a broken outline", "bad.opml", Spot::kBackground, 0, "Alpha Beta[Inside] Gamma", "*"},
           Case{"a vanished file", "gone.txt", Spot::kBackground, 0, "Alpha Beta[Inside] Gamma",
                "\"gone.txt\" could not be dropped: it no longer exists."},
           Case{"a link to nothing", "dangling.txt", Spot::kBackground, 0, "Alpha Beta[Inside] Gamma",
                "\"dangling.txt\" could not be dropped: it no longer exists."},
           Case{"a pipe", "pipe", Spot::kBackground, 0, "Alpha Beta[Inside] Gamma",
                "\"pipe\" could not be dropped: it is not a file that can be read."},
       }) {
    SCOPED_TRACE(c.name);
    // The scripted dialogs keep the warnings of all rows, so each row compares with the count it
    // started from.
    const std::size_t warned = dialogs->Warnings().size();
    const std::string betaText = beta->GetText();
    const auto data = Files({folder / c.file});
    // Removed after the drag's data was made, as when a file goes while it is being dragged.
    if (c.file == "gone.txt") std::filesystem::remove(folder / c.file);
    Drop(*data, PointAt(c.place), c.modifiers);
    EXPECT_EQ(Tree(root), c.tree);
    const std::vector<std::string> warnings = dialogs->Warnings();
    if (c.warning.empty()) {
      EXPECT_EQ(warnings.size(), warned);
    } else {
      ASSERT_EQ(warnings.size(), warned + 1);
      if (c.warning != "*") {
        EXPECT_EQ(warnings.back(), c.warning);
      }
    }
    if (c.place == Spot::kBetaTitle) {
      // On a title the file's text is added behind what Beta held, with nothing between them.
      EXPECT_EQ(beta->GetText(), betaText + "The text of the notes");
    }
    // The drop on the title changes Beta's text but not the tree, so it is named apart from the
    // rows that add a note.
    if (c.tree != "Alpha Beta[Inside] Gamma" || c.place == Spot::kBetaTitle) Undo();
    EXPECT_EQ(Tree(root), "Alpha Beta[Inside] Gamma");
    EXPECT_EQ(beta->GetText(), betaText);
    pane->Layout(false);
  }

  // Text from a file goes by its first word, which may be a web address.
  folder.Write("web.txt", "http://a.com/x is ok");
  const auto web = Files({folder / "web.txt"});
  Drop(*web, PointAt(Spot::kBackground));
  const Node* made = Child("web.txt");
  ASSERT_NE(made, nullptr);
  // The address ends at the first space, while the note's text keeps the whole line.
  EXPECT_EQ(made->GetString("URL"), "http://a.com/x");
  EXPECT_EQ(made->GetText(), "http://a.com/x is ok");
}

TEST_F(MapPaneDropsTest, AFolderGivesANoteAFileAndADropAgainReplacesOnlyChangedTexts) {
  TemporaryFolder folder;
  std::string expected = "Alpha Beta[Inside] Gamma";
  // The numbers have three digits so that name order is number order, f002 before f010; the
  // expected string can then be built in the loop and still match the sorted one.
  for (int i = 0; i < 200; ++i) {
    char name[16];
    std::snprintf(name, sizeof name, "f%03d.txt", i);
    folder.Write(std::filesystem::path("Letters") / name, "letter " + std::to_string(i));
    expected += std::string(" ") + name;
  }
  // The picture is in the folder but not in the expected string: dropped as part of a folder, it
  // gives no note. The Markdown file does, and sorts behind the f names.
  const Bytes png = picture_bytes::PNG();
  folder.Write("Letters/picture.png", std::string(png.begin(), png.end()));
  folder.Write("Letters/plan.md", "# Plan");
  expected += " plan.md";
  const auto data = Files({folder / "Letters"});
  // Found once, before any of the folder's notes exist, and used for both drops.
  const SPoint at = PointAt(Spot::kBackground);
  EXPECT_TRUE(Drop(*data, at));
  EXPECT_EQ(Tree(root), expected);
  EXPECT_EQ(Child("f007.txt")->GetText(), "letter 7");
  folder.Write("Letters/f007.txt", "letter 7, again");
  EXPECT_TRUE(Drop(*data, at));
  // The same tree after the second drop: files that already have a note get no second one.
  EXPECT_EQ(Tree(root), expected);
  EXPECT_EQ(Child("f007.txt")->GetText(), "letter 7, again");
  EXPECT_EQ(Child("f008.txt")->GetText(), "letter 8");
  // Takes back the second drop alone: the notes stay and f007 has its first text again. The next
  // Undo removes the notes.
  Undo();
  EXPECT_EQ(Child("f007.txt")->GetText(), "letter 7");
  Undo();
  EXPECT_EQ(Tree(root), "Alpha Beta[Inside] Gamma");
}

TEST_F(MapPaneDropsTest, AnEarlierDocumentGivesItsNotesAndADamagedOneSaysWhy) {
  TemporaryFolder folder;
  QnsBuilder file;
  file.notes = {{1, "dosa", "Old", ""}, {2, "dosa", "Letters", "Dear Ann"}, {3, "dosa", "Ann", ""}};
  // Each pair is the place in the list of the note above and then of the note itself, counted from
  // 0: Ann, at 2, goes under Letters, at 1, which goes under Old, at 0.
  file.tree = {{0, 0}, {0, 1}, {1, 2}};
  const Bytes bytes = file.Build();
  folder.Write("old.qns", std::string(bytes.begin(), bytes.end()));
  // The first 40 bytes of the same file; the built file must be at least that long.
  folder.Write("damaged.qns", std::string(bytes.begin(), bytes.begin() + 40));

  const auto old = Files({folder / "old.qns"});
  EXPECT_TRUE(Drop(*old, PointAt(Spot::kBackground)));
  EXPECT_EQ(Tree(root), "Alpha Beta[Inside] Gamma Old[Letters[Ann]]");
  EXPECT_EQ(Child("Old")->FindChildNamed("Letters")->GetText(), "Dear Ann");
  Undo();
  EXPECT_EQ(Tree(root), "Alpha Beta[Inside] Gamma");

  const auto damaged = Files({folder / "damaged.qns"});
  Drop(*damaged, PointAt(Spot::kBackground));
  EXPECT_EQ(Tree(root), "Alpha Beta[Inside] Gamma");
  ASSERT_EQ(dialogs->Warnings().size(), 1u);
  // rfind with position 0 finds the text only at the very start, so this checks how the warning
  // begins and leaves the reason after it open.
  EXPECT_EQ(dialogs->Warnings().front().rfind("\"damaged.qns\" could not be dropped: ", 0), 0u)
      << dialogs->Warnings().front();
}


// Qt's drag events over the pane's widget, as the desktop sends them while a
// drag passes; the pane's likeness after each.
class DropHiliteTest : public MapPaneDropsTest {
 protected:
  // Goes by way of the screen, as the desktop does: local to global by the pane's origin, then
  // global to the widget's own coordinates, whatever the scroll position.
  QPointF WidgetPoint(SPoint local) const {
    const SPoint global = local + pane->LocalOriginOnScreen();
    return QPointF(pane->GetWidget()->mapFromGlobal(QPoint(global.h, global.v)));
  }
  // sendEvent delivers at once and returns after the handling, so the events can live on the stack
  // and the result can be checked on the next line.
  void Send(QEvent& event) { QCoreApplication::sendEvent(pane->GetWidget(), &event); }
  void Enter(const QMimeData& data, SPoint local) {
    QDragEnterEvent enter(WidgetPoint(local).toPoint(), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    Send(enter);
  }
  void Move(const QMimeData& data, SPoint local) {
    QDragMoveEvent move(WidgetPoint(local).toPoint(), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    Send(move);
  }
  void Leave() {
    QDragLeaveEvent leave;
    Send(leave);
  }
  void DropAt(const QMimeData& data, SPoint local) {
    QDropEvent drop(WidgetPoint(local), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    Send(drop);
  }
  // Whether the pane's pixel at the local point shows the highlight.
  bool Hilited(SPoint local) const {
    // grab paints the widget into a pixmap as it stands now, without waiting for a repaint on the
    // screen. A widget point names the same pixel of the image as long as the device pixel ratio
    // is 1.
    const QImage image = pane->GetWidget()->grab().toImage();
    const QPointF at = WidgetPoint(local);
    const QColor pixel = image.pixelColor(at.toPoint());
    return pixel.rgb() == QApplication::palette().color(QPalette::Highlight).rgb();
  }
  // One pixel inside the top left corner, where the highlight of the whole pane runs.
  SPoint FrameCorner() const {
    SRect frame;
    pane->CalcLocalFrameRect(frame);
    return SPoint(frame.Left() + 1, frame.Top() + 1);
  }
  // Just outside Beta's frame, left of its middle.
  SPoint BesideBeta() const {
    // Three pixels left of the frame, where the highlight around the note runs but the note itself
    // is not drawn.
    const SRect frame = Record(beta).frame;
    return SPoint(frame.Left() - 3, frame.Top() + frame.Height() / 2);
  }
};

TEST_F(DropHiliteTest, TheHighlightShowsWhileThePaneTakesTheDragAndGoesWhenItLeavesOrDrops) {
  const auto text = Data({{"text/plain", "Dropped"}});
  const auto unknown = Data({{"application/x-nothing-known", "?"}});
  const SPoint background = PointAt(Spot::kBackground);
  const SPoint body = PointAt(Spot::kBetaBody);
  // Neither place may have the highlight colour beforehand, or the checks below would pass without
  // any highlight.
  ASSERT_FALSE(Hilited(FrameCorner()));
  ASSERT_FALSE(Hilited(BesideBeta()));

  // Over the map: just inside the frame.
  Enter(*text, background);
  EXPECT_TRUE(pane->IsDropAreaHilited());
  EXPECT_TRUE(Hilited(FrameCorner()));
  EXPECT_FALSE(Hilited(BesideBeta()));

  // Over a note: around the note, no longer the frame.
  Move(*text, body);
  EXPECT_TRUE(Hilited(BesideBeta()));
  EXPECT_FALSE(Hilited(FrameCorner()));

  Leave();
  EXPECT_FALSE(pane->IsDropAreaHilited());
  EXPECT_FALSE(Hilited(BesideBeta()));

  // A drop takes it away too, and the drop is received.
  Enter(*text, background);
  // Without a highlight here, its absence after the drop would prove nothing.
  ASSERT_TRUE(pane->IsDropAreaHilited());
  DropAt(*text, background);
  EXPECT_FALSE(pane->IsDropAreaHilited());
  EXPECT_FALSE(Hilited(FrameCorner()));
  // The new note takes its name from the dropped text.
  EXPECT_NE(Child("Dropped"), nullptr);

  // What the pane never takes is never highlighted.
  Enter(*unknown, background);
  Move(*unknown, body);
  EXPECT_FALSE(pane->IsDropAreaHilited());
  EXPECT_FALSE(Hilited(FrameCorner()));
  EXPECT_FALSE(Hilited(BesideBeta()));
  // Ends the drag, as no drop follows it.
  Leave();
}

// Qt hands a widget that refused the enter no moves and no drop, and sends
// no move while the mouse rests: a drag that enters over a note and is let
// go there must still be taken.
TEST_F(DropHiliteTest, ADragEnteringOverANoteAndDroppedAtOnceIsTaken) {
  const auto text = Data({{"text/plain", " and more"}});
  const std::string before = beta->GetText();
  // No Move comes between Enter and the drop, so the pane must accept on the enter event alone,
  // though Drop above sees a first look answered with no.
  Enter(*text, PointAt(Spot::kBetaBody));
  EXPECT_TRUE(pane->IsDropAreaHilited());
  DropAt(*text, PointAt(Spot::kBetaBody));
  // Dropped text goes behind the text that Beta has.
  EXPECT_EQ(beta->GetText(), before + " and more");
  EXPECT_FALSE(pane->IsDropAreaHilited());
}

}  // namespace
}  // namespace map_pane_test
