// The word cloud under the X server's own pointer: a right click on a word
// asks for a menu the cloud does not have, so it looks nothing up; a click
// with the left button looks the word up in the Find window.
#include <QApplication>
#include <QWidget>
#include <filesystem>
#include <optional>
#include <string>

#include "document/HypertextDoc.h"
#include "document/ViewFactory.h"
#include "framework/windows/LWindow.h"
#include "journeys/XInputJourney.h"
#include "journeys/XServer.h"
#include "model/document/Hypertext.h"
#include "otherviews/CloudLayout.h"
#include "otherviews/CloudPane.h"
#include "otherviews/CloudView.h"
#include "views/map/MapPane.h"

namespace {

using XInputWordCloud = XInputJourney;

}  // namespace

TEST_F(XInputWordCloud, ARightClickOnAWordOpensNoFindAndALeftClickDoes) {
  const std::filesystem::path file = WriteSmallDocument("Farm", {{"Orchard", 1, 1}, {"Meadow", 14, 1}});
  HypertextDoc* document = OpenInFront(file);
  ASSERT_NE(document, nullptr);
  MapPane* map = person.SwitchToMap();
  ASSERT_NE(map, nullptr);
  const Node* orchard = document->GetHypertext()->FindNodeNamed("Orchard");
  ASSERT_NE(orchard, nullptr);

  XServer::Click(map->GetWidget(), Person::NoteOnMap(*map, orchard));
  ASSERT_TRUE(person.ChooseMenuItem("Note", "Word Cloud"));
  ASSERT_TRUE(Person::WaitUntil([&] { return person.FrontWindowTitle() == "Word Cloud: Orchard"; }))
      << person.FrontWindowTitle();
  auto* view = dynamic_cast<CloudView*>(LWindow::FetchWindowObject(person.FrontWindow()));
  ASSERT_NE(view, nullptr);
  CloudPane* words = view->ShownPane();
  ASSERT_NE(words, nullptr);
  ASSERT_TRUE(Person::WaitUntil([&] { return !words->Cloud().Lines().empty(); }));
  std::optional<CloudWord> orchardWord;
  for (const CloudLine& line : words->Cloud().Lines()) {
    for (const CloudWord& word : line.words) {
      if (word.text == "orchard") orchardWord = word;
    }
  }
  ASSERT_TRUE(orchardWord.has_value()) << "the cloud leaves out the note's name";
  const QPoint onTheWord = Person::OnWidget(*words, orchardWord->x + 3, orchardWord->y - 3);
  const auto findIsOpen = [&] { return document->FindView(ViewFactory::kFind, nullptr) != nullptr; };
  ASSERT_FALSE(findIsOpen());

  XServer::RightClick(words->GetWidget(), onTheWord);
  Person::Wait(std::chrono::milliseconds(500));
  EXPECT_FALSE(findIsOpen()) << "a right click on the word looked it up";
  // Whatever showed is put away before the word is clicked.
  XServer::Key("Escape");

  XServer::Click(words->GetWidget(), onTheWord);
  EXPECT_TRUE(Person::WaitUntil(findIsOpen)) << "a click on the word did not look it up";
}
