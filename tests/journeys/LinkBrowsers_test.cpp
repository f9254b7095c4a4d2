// Finding a note with Locate, following and editing its links in the Links
// window and renaming a path in the Paths window, each opened from the Note
// menu and used with keys and the mouse; edits undone and redone by their
// command keys, then the document saved, opened again and checked.
#include <QWidget>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "document/HypertextDoc.h"
#include "framework/windows/LWindow.h"
#include "journeys/Journey.h"
#include "model/document/Hypertext.h"
#include "model/document/SelectionPolicy.h"
#include "model/links/Link.h"
#include "model/links/LinkManager.h"
#include "palettes/browsers/LinkList.h"
#include "palettes/browsers/LinkView.h"
#include "palettes/attributes/PanelList.h"
#include "palettes/browsers/PathView.h"

namespace {

// The links from the note as "name>destination", in the document's order.
std::vector<std::string> LinksFrom(Hypertext& model, const std::string& note) {
  std::vector<std::string> links;
  for (const Link* link : model.Links()->ListLinksFrom(model.FindNodeNamed(note), false)) {
    links.push_back(link->Name() + ">" + link->DestNode()->Name());
  }
  return links;
}

std::string Selected(Hypertext& model) {
  const Node* note = model.Selection()->GetSelectedCell();
  return note != nullptr ? note->Name() : "none";
}

// The middle of the list's row on its widget.
QPoint Row(const LinkList& list, std::uint32_t row) {
  SRect rect;
  list.GetLocalCellRect({row, 1}, rect);
  return Person::OnWidget(list, rect.Left() + 40, rect.Top() + rect.Height() / 2);
}

}  // namespace

using Strings = std::vector<std::string>;

TEST_F(Journey, LocateFindsANoteWhoseLinksAreFollowedAndEditedAndAPathIsRenamed) {
  const std::filesystem::path file =
      WriteSmallDocument("Trip", {{"Harbour", 1, 1}, {"Lighthouse", 10, 1}, {"Market", 1, 10}, {"Station", 10, 10}},
                         {{"agree", 0, 2}, {"agree", 0, 1}, {"see", 1, 3}});
  HypertextDoc* document = StartOnTheDocumentOf(file);
  ASSERT_NE(document, nullptr);
  Hypertext& model = *document->GetHypertext();
  const auto frontEndsWith = [&](const std::string& end) {
    return Person::WaitUntil([&] { return EndsWith(person.FrontWindowTitle(), end); });
  };

  // Locate, from the Note menu: typing the start of a name chooses the note,
  // Return opens its text.
  ASSERT_TRUE(person.ChooseMenuItem("Note", "Locate"));
  ASSERT_TRUE(frontEndsWith("Locate")) << person.FrontWindowTitle();
  person.Type("har");
  ASSERT_TRUE(Person::WaitUntil([&] { return Selected(model) == "Harbour"; })) << Selected(model);
  person.Press(Qt::Key_Return);
  ASSERT_TRUE(frontEndsWith("Harbour")) << person.FrontWindowTitle();
  person.CommandKey('w');
  ASSERT_TRUE(frontEndsWith("Locate")) << person.FrontWindowTitle();

  // The chosen note's links, from the Note menu, sorted by destination.
  ASSERT_TRUE(person.ChooseMenuItem("Note", "Links"));
  ASSERT_TRUE(frontEndsWith("Links: Harbour")) << person.FrontWindowTitle();
  QWidget* linksWindow = person.FrontWindow();
  auto* links = dynamic_cast<CLinkView*>(LWindow::FetchWindowObject(linksWindow));
  ASSERT_NE(links, nullptr);
  LinkList& list = *links->List();
  ASSERT_EQ(list.CountRows(), 2u);
  EXPECT_EQ(list.GetLink({1, 1})->DestNode()->Name(), "Lighthouse");

  // The first row chosen by the keyboard, its type changed in the field and
  // the change button; undone and redone by the keys in the list.
  person.Press(Qt::Key_Down);
  ASSERT_NE(list.SelectedLink(), nullptr);
  ASSERT_TRUE(Person::FillField(*linksWindow, "Type:", "disagree"));
  ASSERT_TRUE(Person::ClickButton(linksWindow, "Change"));
  EXPECT_EQ(LinksFrom(model, "Harbour"), (Strings{"agree>Market", "disagree>Lighthouse"}));
  // Back in the list (in the field the keys would undo its typing).
  Person::Click(list.GetWidget(), Row(list, 1));
  person.CommandKey('z');
  EXPECT_EQ(LinksFrom(model, "Harbour"), (Strings{"agree>Market", "agree>Lighthouse"}));
  person.CommandKey('z', true);
  EXPECT_EQ(LinksFrom(model, "Harbour"), (Strings{"agree>Market", "disagree>Lighthouse"}));

  // The second row clicked and deleted with Backspace, then brought back.
  Person::Click(list.GetWidget(), Row(list, 2));
  ASSERT_NE(list.SelectedLink(), nullptr);
  EXPECT_EQ(list.SelectedLink()->DestNode()->Name(), "Market");
  person.Press(Qt::Key_Backspace);
  EXPECT_EQ(LinksFrom(model, "Harbour"), (Strings{"disagree>Lighthouse"}));
  person.CommandKey('z');
  EXPECT_EQ(LinksFrom(model, "Harbour"), (Strings{"agree>Market", "disagree>Lighthouse"}));

  // A double click on a row opens its destination's text.
  Person::DoubleClick(list.GetWidget(), Row(list, 1));
  ASSERT_TRUE(frontEndsWith("Lighthouse")) << person.FrontWindowTitle();
  person.CommandKey('w');

  // Paths, from the Note menu: the "agree" path renamed.
  ASSERT_TRUE(person.ChooseMenuItem("Note", "Paths"));
  ASSERT_TRUE(frontEndsWith("Paths")) << person.FrontWindowTitle();
  QWidget* pathsWindow = person.FrontWindow();
  auto* paths = dynamic_cast<PathView*>(LWindow::FetchWindowObject(pathsWindow));
  ASSERT_NE(paths, nullptr);
  auto* pathList = paths->Get<PanelList>(PathView::kPathList);
  ASSERT_EQ(pathList->CountRows(), 3u);
  EXPECT_EQ(pathList->GetText(1), "agree");
  SRect first;
  pathList->GetLocalCellRect({1, 1}, first);
  Person::Click(pathList->GetWidget(), Person::OnWidget(*pathList, first.Left() + 20, first.Top() + 5));
  ASSERT_EQ(pathList->GetSelectedRow(), 1u);
  ASSERT_TRUE(Person::FillField(*pathsWindow, "Name:", "concur"));
  ASSERT_TRUE(Person::ClickButton(pathsWindow, "Rename"));
  EXPECT_EQ(LinksFrom(model, "Harbour"), (Strings{"concur>Market", "disagree>Lighthouse"}));
  EXPECT_EQ(pathList->GetText(1), "concur");

  person.Save();
  EXPECT_FALSE(document->IsModified()) << "Ctrl+S did not save";
  HypertextDoc* reopened = person.Reopen(file);
  ASSERT_NE(reopened, nullptr);
  Hypertext& again = *reopened->GetHypertext();
  EXPECT_EQ(LinksFrom(again, "Harbour"), (Strings{"concur>Market", "disagree>Lighthouse"}));
  EXPECT_EQ(LinksFrom(again, "Lighthouse"), (Strings{"see>Station"}));
}
