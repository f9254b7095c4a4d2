// The browsing windows from the Note menu over a hand-made document of four
// notes with text: the Explorer (a note chosen in its outline shows its text,
// text typed there kept, the splitter dragged past its end, the chart form
// chosen from its pop-up, Space handing the keyboard to the text), the
// History (a visit opened by a double click, Cut Back, Clear), Similar Notes
// (the ranking filled from idle time, a row opened) and the Study (its
// figures on the clipboard); then the reading history saved with the
// document, which is saved, opened again and read back.
#include <chrono>
#include <QApplication>
#include <QClipboard>
#include <QWidget>
#include <fstream>
#include <sstream>
#include <vector>

#include "document/HypertextDoc.h"
#include "document/ListedView.h"
#include "framework/panes/LPane.h"
#include "journeys/Journey.h"
#include "model/document/Hypertext.h"
#include "model/notes/History.h"
#include "otherviews/Explorer.h"
#include "otherviews/PaneSizer.h"
#include "palettes/browsers/HistoryView.h"
#include "palettes/browsers/LynxView.h"
#include "palettes/browsers/Study.h"
#include "views/map/MapPane.h"
#include "views/map/NodeList.h"
#include "views/text/QnsWTextView.h"

namespace {

using Names = std::vector<std::string>;

// Four notes side by side, each with a few words.
std::string FourNotes() {
  const char* notes[][2] = {{"Apples", "apple orchard harvest cider pressing"},
                            {"Orchard", "apple orchard trees harvest"},
                            {"Cars", "engine wheels road garage"},
                            {"Cider", "apple cider pressing autumn"}};
  std::ostringstream out;
  out << "<?xml version=\"1.0\" encoding=\"UTF-8\" ?>\n<lorrimond version=\"2\" revision=\"9\" >\n"
      << "<item ID=\"1\" Creator=\"test\" >\n<attribute name=\"Name\" >Shelf</attribute>\n";
  int id = 2;
  for (const auto& note : notes) {
    out << "<item ID=\"" << id << "\" Creator=\"test\" >\n<attribute name=\"Name\" >" << note[0]
        << "</attribute>\n<attribute name=\"Xpos\" >" << 2 + 6 * (id - 2) << "</attribute>\n"
        << "<attribute name=\"Ypos\" >2</attribute>\n<text >" << note[1] << "</text>\n</item>\n";
    ++id;
  }
  out << "</item>\n</lorrimond>\n";
  return out.str();
}

template <class View>
View* Open(HypertextDoc* document, int kind) {
  return dynamic_cast<View*>(document->FindView(kind, nullptr));
}

Names Visits(Hypertext& model) {
  Names names;
  for (const HistoryItem& item : model.GetHistory().GetHistoryList()) names.push_back(item.Name());
  return names;
}

// The middle of a list's row, on its widget.
QPoint Row(const NodeList& list, std::uint32_t row) {
  SRect cell;
  list.GetLocalCellRect({row, 1}, cell);
  const SPoint centre = cell.Center();
  return Person::OnWidget(list, centre.h, centre.v);
}

std::vector<std::string> Fields(const std::string& row) {
  std::vector<std::string> fields;
  std::istringstream in(row);
  for (std::string field; std::getline(in, field, '\t');) fields.push_back(field);
  return fields;
}

}  // namespace

TEST_F(Journey, TheExplorerHistorySimilarNotesAndStudyAreUsedFromTheNoteMenu) {
  const std::filesystem::path file = person.Files() / "Shelf.lrd";
  std::ofstream(file) << FourNotes();
  MapPane* map = StartOnTheMapOf(file);
  ASSERT_NE(map, nullptr);
  HypertextDoc* document = person.OnlyDocument();
  Hypertext& model = *map->GetHypertext();
  Node* apples = model.FindNodeNamed("Apples");
  Node* orchard = model.FindNodeNamed("Orchard");
  Node* cars = model.FindNodeNamed("Cars");
  ASSERT_TRUE(apples != nullptr && orchard != nullptr && cars != nullptr) << Outline(model.Root());

  // The Explorer on the note chosen on the map.
  Person::Click(map->GetWidget(), Person::NoteOnMap(*map, apples));
  ASSERT_TRUE(person.ChooseMenuItem("Note", "Explorer"));
  ASSERT_TRUE(Person::WaitUntil([&] { return EndsWith(person.FrontWindowTitle(), "Apples"); }))
      << person.FrontWindowTitle();
  auto* explorer = Open<Explorer>(document, Explorer::kKind);
  ASSERT_NE(explorer, nullptr);
  EXPECT_EQ(explorer->GetQnsWTextView()->GetText(), "apple orchard harvest cider pressing");

  // A note chosen in its outline shows its text; text typed there stays.
  ExplorerPane* outline = explorer->Pane();
  Person::Click(outline->GetWidget(), Person::NoteOnMap(*outline, orchard));
  ASSERT_TRUE(Person::WaitUntil([&] { return EndsWith(person.FrontWindowTitle(), "Orchard"); }))
      << person.FrontWindowTitle();
  QnsWTextView* text = explorer->GetQnsWTextView();
  EXPECT_EQ(text->GetText(), "apple orchard trees harvest");
  Person::Click(text->GetWidget(), text->GetWidget()->rect().bottomRight() - QPoint(8, 8));
  person.Press(Qt::Key_End);
  person.Type(" pressing");
  Person::Click(outline->GetWidget(), Person::NoteOnMap(*outline, cars));
  ASSERT_TRUE(Person::WaitUntil([&] { return EndsWith(person.FrontWindowTitle(), "Cars"); }));
  EXPECT_EQ(orchard->GetText(), "apple orchard trees harvest pressing");

  // Space in the outline hands the keyboard to the text.
  Person::Click(outline->GetWidget(), Person::NoteOnMap(*outline, cars));
  ASSERT_TRUE(explorer->MapIsActive());
  person.Press(Qt::Key_Space);
  EXPECT_FALSE(explorer->MapIsActive());
  EXPECT_EQ(cars->GetText(), "engine wheels road garage");

  // The splitter dragged to the right, then far past its left end.
  PaneSizer* sizer = explorer->Sizer();
  const std::int32_t split = sizer->GetValue();
  const QPoint grip = sizer->GetWidget()->rect().center();
  Person::Drag(sizer->GetWidget(), grip, grip + QPoint(120, 0));
  EXPECT_EQ(explorer->GetSplitPosition(), split + 120);
  Person::Drag(sizer->GetWidget(), grip, grip - QPoint(900, 0));
  EXPECT_EQ(explorer->GetSplitPosition(), Explorer::kLeastLeft);

  // The chart form, from the pop-up, keeps the note.
  ASSERT_TRUE(Person::ChooseFromPopup(*explorer->GetWidget(), "Chart"));
  ASSERT_TRUE(Person::WaitUntil([&] { return explorer->GetForm() == Explorer::kChartForm; }));
  EXPECT_EQ(explorer->Current(), cars);

  // The History: the visits oldest first; a visit opened cuts it back.
  ASSERT_TRUE(person.ChooseMenuItem("Note", "History"));
  ASSERT_TRUE(Person::WaitUntil([&] { return EndsWith(person.FrontWindowTitle(), "History"); }))
      << person.FrontWindowTitle();
  auto* history = Open<HistoryView>(document, HistoryView::kKind);
  ASSERT_NE(history, nullptr);
  const Names visits = Visits(model);
  ASSERT_GE(visits.size(), 3u);
  EXPECT_EQ(Names(visits.end() - 3, visits.end()), (Names{"Apples", "Orchard", "Cars"}));
  auto* rows = dynamic_cast<NodeList*>(history->FindPaneByID(HistoryView::kList));
  ASSERT_EQ(rows->CountRows(), visits.size() + 1);
  const auto orchardRow = std::uint32_t(visits.size() - 1);
  Person::DoubleClick(rows->GetWidget(), Row(*rows, orchardRow));
  ASSERT_TRUE(Person::WaitUntil([&] { return Visits(model).size() == orchardRow; }));
  EXPECT_EQ(Visits(model).back(), "Orchard");

  // Cut Back to the first visit, then Clear.
  ASSERT_TRUE(Person::WaitUntil([&] { return history->GetWindow() != nullptr; }));
  Person::Click(rows->GetWidget(), Row(*rows, 1));
  ASSERT_TRUE(Person::ClickButton(history->GetWidget(), "Cut Back"));
  EXPECT_EQ(Visits(model).size(), 1u);
  ASSERT_TRUE(Person::ClickButton(history->GetWidget(), "Clear"));
  EXPECT_TRUE(Visits(model).empty());
  EXPECT_EQ(rows->CountRows(), 1u);

  // Similar Notes for Apples, chosen on the map.
  Person::Click(map->GetWidget(), Person::NoteOnMap(*map, apples));
  ASSERT_TRUE(person.ChooseMenuItem("Note", "Similar Notes"));
  auto* similar = Open<LynxView>(document, LynxView::kKind);
  ASSERT_NE(similar, nullptr);
  EXPECT_EQ(similar->GetDescriptor(), "Similar to: Apples");
  auto* found = dynamic_cast<NodeList*>(similar->FindPaneByID(LynxView::kList));
  // Ranking takes a few idle passes; a busy machine gives them slowly.
  ASSERT_TRUE(Person::WaitUntil([&] { return !similar->Ranking() && found->CountRows() > 0; },
                                std::chrono::seconds(20)));
  EXPECT_EQ(found->GetNode({1, 1})->Name(), "Orchard");

  // The Study's figures go to the clipboard as one row.
  ASSERT_TRUE(person.ChooseMenuItem("Note", "Study"));
  ASSERT_TRUE(Person::WaitUntil([&] { return EndsWith(person.FrontWindowTitle(), "Study"); }))
      << person.FrontWindowTitle();
  const Names figures = Fields(QApplication::clipboard()->text().toStdString());
  ASSERT_EQ(figures.size(), std::size_t(Study::kFileFields));
  EXPECT_EQ(figures[1], "0");
  EXPECT_EQ((Names(figures.end() - 5, figures.end())), (Names{"0", "4", "0", "0", "0"}));

  // The reading history saved with the document and read back.
  Person::Click(map->GetWidget(), Person::NoteOnMap(*map, cars));
  Person::Click(map->GetWidget(), Person::NoteOnMap(*map, apples));
  const Names kept = Visits(model);
  ASSERT_FALSE(kept.empty());
  ASSERT_TRUE(person.ChooseMenuItem("Note", "Save History"));
  person.Save(file);
  HypertextDoc* reopened = person.Reopen(file);
  ASSERT_NE(reopened, nullptr);
  Hypertext& again = *reopened->GetHypertext();
  EXPECT_EQ(again.FindNodeNamed("Orchard")->GetText(), "apple orchard trees harvest pressing");
  ASSERT_TRUE(Person::WaitUntil([&] { return !person.FrontWindowTitle().empty(); }));
  ASSERT_TRUE(person.ChooseMenuItem("Note", "Read History"));
  EXPECT_EQ(Visits(again), kept);
  // The current note's window opens in front.
  EXPECT_TRUE(Person::WaitUntil([&] { return person.FrontWindowTitle() == kept.back(); }))
      << person.FrontWindowTitle();
}
