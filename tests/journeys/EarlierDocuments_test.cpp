// A document of the earlier product shows that product's toolbar: its Create
// mode makes a note where the map is clicked, and its Yes button follows the
// note's link named "yes", in a note window; what was made and read is kept in
// the document saved.
#include <QWidget>

#include <fstream>
#include <string>

#include "document/HypertextDoc.h"
#include "document/QnsFile.h"
#include "framework/windows/LWindow.h"
#include "journeys/Journey.h"
#include "model/content/Bytes.h"
#include "model/document/Hypertext.h"
#include "palettes/toolbar/Toolbar.h"
#include "palettes/toolbar/TovraToolbar.h"

namespace {

int ChildCount(const Node* note) {
  int count = 0;
  for (const Node* child = note->Son(); child != nullptr; child = child->Brother()) ++count;
  return count;
}

}  // namespace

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
