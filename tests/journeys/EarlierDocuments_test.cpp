// A document of the earlier product shows that product's toolbar: its Create
// mode makes a note where the map is clicked, and its Yes button follows the
// note's link named "yes", in a note window; what was made and read is kept in
// the document saved. Its links keep their guards, which decide whether a link
// is followed and are edited in the link's dialog, and its links anchored in
// pictures, followed by a click in the picture.
#include <QTest>
#include <QWidget>

#include <fstream>
#include <string>

#include "document/HypertextDoc.h"
#include "document/QnsBuilder.h"
#include "document/QnsFile.h"
#include "framework/text/TextEngine.h"
#include "framework/windows/LWindow.h"
#include "journeys/Journey.h"
#include "map/DrawingPolicy.h"
#include "map/LayoutInfo.h"
#include "model/content/Bytes.h"
#include "model/content/Content.h"
#include "model/document/Hypertext.h"
#include "model/links/Link.h"
#include "model/notes/History.h"
#include "palettes/toolbar/Toolbar.h"
#include "palettes/toolbar/TovraToolbar.h"
#include "support/PictureBytes.h"
#include "textwindow/TextSpace.h"
#include "views/text/QnsWTextView.h"

namespace {

int ChildCount(const Node* note) {
  int count = 0;
  for (const Node* child = note->Son(); child != nullptr; child = child->Brother()) ++count;
  return count;
}

// The earlier product's castle: the Gate's link onward to the Courtyard is
// followed with Yes once the Key has been read, and the picture that starts
// the Gate's text leads up the Tower. The picture's frame is where that
// product drew it, past the text's left margin (2, 18 pixels); the link's
// frame is the picture's own.
Bytes Castle() {
  QnsBuilder castle;
  castle.notes = {{1, "dosa", "Castle", ""},
                  {2, "dosa", "Gate", "The gate. Above it the tower."},
                  {3, "dosa", "Key", "An iron key."},
                  {4, "dosa", "Courtyard", "Inside."},
                  {5, "dosa", "Tower", "Up high."}};
  for (std::size_t i = 1; i < castle.notes.size(); ++i) {
    // Two by two, all in the map window's view.
    castle.notes[i].x = i % 2 == 1 ? 1 : 8;
    castle.notes[i].y = i < 3 ? 1 : 6;
    castle.tree.push_back({0, i});
  }
  castle.notes[1].pictures = {{0, 0, 18, 60, 98, picture_bytes::PNG()}};
  QnsBuilder::Link climb(1, 4, "climb", "", 0, 1);
  climb.top = 0;
  climb.left = 0;
  climb.bottom = 60;
  climb.right = 80;
  castle.links = {{1, 3, "onward", "yes & \"Key\""}, climb};
  return castle.Build();
}

class EarlierDocumentJourney : public Journey {
 protected:
  // Selects the note on the map and opens its window from the Note menu; the
  // window, or null (and a failure).
  TextSpace* OpenFromMap(MapPane& map, const Node* note) {
    Person::Click(map.GetWidget(), Person::NoteOnMap(map, note));
    if (!person.ChooseMenuItem("Note", "Open Selected") || !Showing(note->Name())) {
      ADD_FAILURE() << note->Name() << "'s window did not open: " << person.FrontWindowTitle();
      return nullptr;
    }
    return dynamic_cast<TextSpace*>(LWindow::FetchWindowObject(person.FrontWindow()));
  }
  bool Showing(const std::string& name) {
    return Person::WaitUntil([&] { return EndsWith(person.FrontWindowTitle(), name); });
  }
  // Clicks the toolbar's button, then gives the program the time a link
  // followed takes to show its note.
  void ClickOnToolbar(const std::string& button) {
    QWidget* toolbar = Toolbar::Get()->GetWindow()->GetWidget()->window();
    EXPECT_TRUE(Person::ClickButton(toolbar, button)) << button;
    Person::Wait(std::chrono::milliseconds(300));
  }
};

}  // namespace

TEST_F(EarlierDocumentJourney, AGuardDecidesWhetherALinkIsFollowedAndAPictureAnchorsALink) {
  const std::filesystem::path earlier = person.Files() / "Castle.qns";
  const Bytes bytes = Castle();
  std::ofstream(earlier, std::ios::binary)
      .write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
  ASSERT_TRUE(person.Start({earlier.string()}));
  HypertextDoc* document = person.OnlyDocument();
  ASSERT_NE(document, nullptr);
  Hypertext& model = *document->GetHypertext();
  MapPane* map = person.SwitchToMap();
  ASSERT_NE(map, nullptr);
  Node* gate = model.FindNodeNamed("Gate");
  Node* key = model.FindNodeNamed("Key");
  Node* courtyard = model.FindNodeNamed("Courtyard");
  ASSERT_TRUE(gate != nullptr && key != nullptr && courtyard != nullptr) << Outline(model.Root());

  // Yes is refused while the Key is unread, and leads on once it is read.
  ASSERT_NE(OpenFromMap(*map, gate), nullptr);
  ClickOnToolbar("Yes");
  EXPECT_TRUE(EndsWith(person.FrontWindowTitle(), "Gate")) << "followed although the Key is unread";
  EXPECT_FALSE(model.GetHistory().HasRead(courtyard));
  ASSERT_NE(OpenFromMap(*map, key), nullptr);
  ASSERT_NE(OpenFromMap(*map, gate), nullptr);
  ClickOnToolbar("Yes");
  EXPECT_TRUE(Showing("Courtyard")) << "not followed once the Key was read: " << person.FrontWindowTitle();

  // With Ctrl and Alt held the Gate's window frames its links; a click in
  // the picture's right half follows the link anchored there.
  TextSpace* window = OpenFromMap(*map, gate);
  ASSERT_NE(window, nullptr);
  QnsWTextView* text = window->GetQnsWTextView();
  ASSERT_EQ(text->GetWEHandle()->FindNextObject(0), 0) << "the Gate's text shows no picture";
  const SRect picture = text->GetWEHandle()->GetObjectFrame(0);
  const Qt::KeyboardModifiers held = Qt::ControlModifier | Qt::AltModifier;
  QTest::keyPress(text->GetWidget(), Qt::Key_Control, Qt::ControlModifier);
  QTest::keyPress(text->GetWidget(), Qt::Key_Alt, held);
  EXPECT_TRUE(Person::WaitUntil([&] { return text->FramesShown(); })) << "no link frames show";
  const SPoint right(picture.Right() - picture.Width() / 4, picture.Center().v);
  Person::Click(text->GetWidget(), Person::OnWidget(*text, right.h, right.v), held);
  QTest::keyRelease(text->GetWidget(), Qt::Key_Alt, Qt::ControlModifier);
  QTest::keyRelease(text->GetWidget(), Qt::Key_Control, Qt::NoModifier);
  EXPECT_TRUE(Showing("Tower")) << "the picture's link was not followed: " << person.FrontWindowTitle();

  // The link's dialog, from the menu of the Gate's link handle on the map,
  // makes No the answer that leads on.
  Person::Click(map->GetWidget(), Person::NoteOnMap(*map, gate));
  const LayoutInfo* info = map->FindInfoFor(gate);
  ASSERT_NE(info, nullptr);
  const SPoint handle = map->GetDrawingPolicy()->GetLinkWidgetRect(info, info->frame).Center();
  person.WillAnswer([](QWidget& dialog) {
    return Person::FillField(dialog, "Guard:", "no") && Person::ClickButton(&dialog, "OK");
  });
  ASSERT_TRUE(Person::ChooseFromContextMenu(map->GetWidget(), Person::OnWidget(*map, handle.h, handle.v),
                                            "onward -> Courtyard"));
  ASSERT_TRUE(Person::WaitUntil([&] { return person.AnsweredAll(); }));
  ASSERT_NE(OpenFromMap(*map, gate), nullptr);
  ClickOnToolbar("Yes");
  EXPECT_TRUE(EndsWith(person.FrontWindowTitle(), "Gate")) << "Yes still leads on";
  ClickOnToolbar("No");
  EXPECT_TRUE(Showing("Courtyard")) << "No does not lead on: " << person.FrontWindowTitle();

  // Saved in the program's own format, whose links keep no guards: the
  // notes read, the picture and both links come back.
  const std::filesystem::path saved = person.Files() / "Castle.lrd";
  person.Save(saved);
  HypertextDoc* reopened = person.Reopen(saved);
  ASSERT_NE(reopened, nullptr);
  Hypertext& again = *reopened->GetHypertext();
  const Node* gateAgain = again.FindNodeNamed("Gate");
  ASSERT_NE(gateAgain, nullptr);
  EXPECT_EQ(gateAgain->GetContent().CountPictures(), 1);
  std::vector<std::string> links;
  for (const Link* link : gateAgain->OutboundLinks()) links.push_back(link->Name() + ">" + link->DestNode()->Name());
  EXPECT_EQ(links, (std::vector<std::string>{"onward>Courtyard", "climb>Tower"}));
  for (const char* name : {"Key", "Courtyard", "Tower"}) {
    const Node* note = again.FindNodeNamed(name);
    ASSERT_NE(note, nullptr) << name;
    EXPECT_GE(note->GetLong("ReadCount"), 1) << name;
  }
}

TEST_F(Journey, AnEarlierProductsDocumentShowsItsToolbarWhoseCreateModeMakesNotesAndWhoseYesFollowsALink) {
  // The earlier product's file, written from a document of the program's.
  const std::filesystem::path xml = person.Files() / "Trip.lrd";
  std::ofstream(xml) << HarbourToMarket("yes");
  ASSERT_NE(StartOnTheDocumentOf(xml), nullptr);
  const std::filesystem::path earlier = person.Files() / "Trip.qns";
  const Bytes bytes = QnsFile::Write(person.OnlyDocument()->GetHypertext());
  std::ofstream(earlier, std::ios::binary)
      .write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));

  HypertextDoc* document = person.Reopen(earlier);
  ASSERT_NE(document, nullptr);
  ASSERT_TRUE(Person::WaitUntil([] { return Toolbar::ToolbarIsVisible(); })) << "no toolbar shows";
  EXPECT_EQ(dynamic_cast<TovraToolbar*>(Toolbar::Get()), nullptr) << "the program's own toolbar shows";
  QWidget* toolbar = Toolbar::Get()->GetWindow()->GetWidget()->window();
  Hypertext& model = *document->GetHypertext();
  MapPane* map = person.SwitchToMap();
  ASSERT_NE(map, nullptr);
  Node* harbour = model.FindNodeNamed("Harbour");
  ASSERT_NE(harbour, nullptr);

  // Create mode: a click on the empty map makes a note there, named in place.
  const int before = ChildCount(harbour->Father());
  ASSERT_TRUE(Person::ClickButton(toolbar, "Create"));
  ASSERT_TRUE(Toolbar::Get()->isCreating());
  const QPoint beside = Person::NoteOnMap(*map, harbour) + QPoint(260, 0);
  Person::Click(map->GetWidget(), beside);
  person.Type("Ferry");
  person.Press(Qt::Key_Return);
  EXPECT_NE(model.FindNodeNamed("Ferry"), nullptr) << "Create mode made no note";
  ASSERT_TRUE(Person::ClickButton(toolbar, "Arrow"));
  EXPECT_FALSE(Toolbar::Get()->isCreating());

  // Yes, in Harbour's own window: the link named "yes" leads to the Market.
  Person::Click(map->GetWidget(), Person::NoteOnMap(*map, harbour));
  ASSERT_TRUE(person.ChooseMenuItem("Note", "Open Selected"));
  ASSERT_TRUE(Person::WaitUntil([&] { return EndsWith(person.FrontWindowTitle(), "Harbour"); }))
      << person.FrontWindowTitle();
  ASSERT_TRUE(Person::ClickButton(toolbar, "Yes"));
  ASSERT_TRUE(Person::WaitUntil([&] { return EndsWith(person.FrontWindowTitle(), "Market"); }))
      << person.FrontWindowTitle();

  const std::filesystem::path saved = person.Files() / "Trip again.lrd";
  person.Save(saved);
  HypertextDoc* reopened = person.Reopen(saved);
  ASSERT_NE(reopened, nullptr);
  const Node* market = reopened->GetHypertext()->FindNodeNamed("Market");
  ASSERT_NE(market, nullptr);
  EXPECT_GE(market->GetLong("ReadCount"), 1);
  EXPECT_NE(reopened->GetHypertext()->FindNodeNamed("Ferry"), nullptr);
  EXPECT_EQ(ChildCount(market->Father()), before + 1);
}
