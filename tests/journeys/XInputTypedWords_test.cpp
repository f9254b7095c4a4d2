// Words typed into a note's text window through the X server's keyboard: once
// the window closes they are the note's words everywhere they are counted,
// in its word cloud and in the notes Similar Notes finds for it, without the
// document being read again; typed ahead of a long paragraph's layout, they
// reach the text in order, the caret after them and in view.
#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "document/HypertextDoc.h"
#include "framework/windows/LWindow.h"
#include "journeys/Journey.h"
#include "journeys/XInputJourney.h"
#include "journeys/XServer.h"
#include "model/document/Hypertext.h"
#include "otherviews/CloudPane.h"
#include "otherviews/CloudView.h"
#include "palettes/browsers/LynxView.h"
#include "textwindow/TovraTextSpace.h"
#include "views/map/MapPane.h"
#include "views/map/NodeList.h"
#include "views/text/QnsWTextView.h"

namespace {

// Notes with words of their own, and an empty note to write in.
std::string Notebook() {
  const char* notes[][2] = {{"Orchard", "apple orchard harvest cider pressing"},
                            {"Garage", "engine wheels road garage"},
                            {"Jotting", ""}};
  std::ostringstream out;
  out << "<?xml version=\"1.0\" encoding=\"UTF-8\" ?>\n<lorrimond version=\"2\" revision=\"9\" >\n"
      << "<item ID=\"1\" Creator=\"test\" >\n<attribute name=\"Name\" >Notebook</attribute>\n";
  int id = 2;
  for (const auto& note : notes) {
    out << "<item ID=\"" << id << "\" Creator=\"test\" >\n<attribute name=\"Name\" >" << note[0]
        << "</attribute>\n<attribute name=\"Xpos\" >2</attribute>\n"
        << "<attribute name=\"Ypos\" >" << 2 + 4 * (id - 2) << "</attribute>\n";
    if (*note[1] != '\0') out << "<text >" << note[1] << "</text>\n";
    out << "</item>\n";
    ++id;
  }
  out << "</item>\n</lorrimond>\n";
  return out.str();
}

// A note whose text leads with an unbroken run of `length` characters.
std::string LongRunNote(std::size_t length) {
  return "<?xml version=\"1.0\" encoding=\"UTF-8\" ?>\n<lorrimond version=\"2\" revision=\"9\" >\n"
         "<item ID=\"1\" Creator=\"test\" >\n<attribute name=\"Name\" >Notebook</attribute>\n"
         "<item ID=\"2\" Creator=\"test\" >\n<attribute name=\"Name\" >Run</attribute>\n"
         "<attribute name=\"Xpos\" >2</attribute>\n<attribute name=\"Ypos\" >2</attribute>\n<text >" +
         std::string(length, 'x') + " and some words after it</text>\n</item>\n</item>\n</lorrimond>\n";
}

std::vector<std::string> CloudWords(const CloudPane& cloud) {
  std::vector<std::string> words;
  for (const CloudLine& line : cloud.Cloud().Lines()) {
    for (const CloudWord& word : line.words) words.push_back(word.text);
  }
  return words;
}

bool Holds(const std::vector<std::string>& words, const std::string& word) {
  return std::find(words.begin(), words.end(), word) != words.end();
}

}  // namespace

TEST_F(XInputJourney, WordsTypedIntoANotesWindowShowInItsWordCloudAndSimilarNotes) {
  const std::filesystem::path file = person.Files() / "Notebook.lrd";
  std::ofstream(file) << Notebook();
  HypertextDoc* document = OpenInFront(file);
  ASSERT_NE(document, nullptr);
  MapPane* map = person.SwitchToMap();
  ASSERT_NE(map, nullptr);
  Hypertext& model = *map->GetHypertext();
  Node* jotting = model.FindNodeNamed("Jotting");
  ASSERT_NE(jotting, nullptr);
  ASSERT_TRUE(Person::WaitUntil([&] { return model.ProfilesReady(); }, std::chrono::seconds(20)));

  // The note's window: a click in its text, the words typed, Ctrl+W.
  TovraTextSpace* window = OpenNoteWindow(*map, jotting);
  ASSERT_NE(window, nullptr);
  QWidget* text = window->GetQnsWTextView()->GetWidget();
  XServer::Click(text, text->rect().center());
  XServer::Type("apple orchard harvest cider");
  ASSERT_TRUE(Person::WaitUntil([&] { return window->GetQnsWTextView()->GetText() == "apple orchard harvest cider"; }))
      << window->GetQnsWTextView()->GetText();
  XServer::Key("ctrl+w");
  ASSERT_TRUE(Person::WaitUntil([&] { return jotting->GetText() == "apple orchard harvest cider"; }))
      << "closing the window left the note with \"" << jotting->GetText() << "\"";

  // Note > Word Cloud on the selected note: the typed words are there.
  ASSERT_NE(person.WindowNamed(Person::TitleOf(*map->GetWidget()->window())), nullptr);
  XServer::Click(map->GetWidget(), Person::NoteOnMap(*map, jotting));
  ASSERT_TRUE(person.ChooseMenuItem("Note", "Word Cloud"));
  ASSERT_TRUE(Person::WaitUntil([&] { return person.FrontWindowTitle() == "Word Cloud: Jotting"; }))
      << person.FrontWindowTitle();
  auto* cloudView = dynamic_cast<CloudView*>(LWindow::FetchWindowObject(person.FrontWindow()));
  ASSERT_NE(cloudView, nullptr);
  CloudPane* cloud = cloudView->ShownPane();
  ASSERT_NE(cloud, nullptr);
  EXPECT_TRUE(Person::WaitUntil([&] { return Holds(CloudWords(*cloud), "orchard"); }))
      << "the cloud shows " << testing::PrintToString(CloudWords(*cloud));

  // Note > Similar Notes for it finds the note of the same words first.
  person.WindowNamed(Person::TitleOf(*map->GetWidget()->window()));
  XServer::Click(map->GetWidget(), Person::NoteOnMap(*map, jotting));
  ASSERT_TRUE(person.ChooseMenuItem("Note", "Similar Notes"));
  auto* similar = dynamic_cast<LynxView*>(document->FindView(LynxView::kKind, nullptr));
  ASSERT_NE(similar, nullptr);
  auto* found = dynamic_cast<NodeList*>(similar->FindPaneByID(LynxView::kList));
  ASSERT_NE(found, nullptr);
  // Ranking takes a few idle passes; a busy machine gives them slowly.
  ASSERT_TRUE(Person::WaitUntil([&] { return !similar->Ranking() && found->CountRows() > 0; },
                                std::chrono::seconds(20)))
      << "Similar Notes found nothing for the typed words";
  EXPECT_EQ(found->GetNode({1, 1})->Name(), "Orchard");
}

TEST_F(XInputJourney, WordsTypedAheadOfALongParagraphReachItInOrderWithTheCaretInView) {
  const std::filesystem::path file = person.Files() / "Stretch.lrd";
  const std::string tail = std::string(30'000, 'x') + " and some words after it";
  std::ofstream(file) << LongRunNote(30'000);
  ASSERT_NE(OpenInFront(file), nullptr);
  MapPane* map = person.SwitchToMap();
  ASSERT_NE(map, nullptr);
  Node* run = map->GetHypertext()->FindNodeNamed("Run");
  ASSERT_NE(run, nullptr);
  TovraTextSpace* window = OpenNoteWindow(*map, run);
  ASSERT_NE(window, nullptr);
  QnsWTextView* pane = window->GetQnsWTextView();
  QWidget* text = pane->GetWidget();

  // The words go in while the program is busy: they queue, and are laid
  // out together.
  XServer::Click(text, text->rect().center());
  XServer::Key("ctrl+Home");
  XServer::Type("quick brown fox");
  ASSERT_TRUE(Person::WaitUntil([&] { return pane->GetText() == "quick brown fox" + tail; }))
      << pane->GetText().substr(0, 40);
  std::int32_t start = 0, end = 0;
  pane->GetTextSelection(start, end);
  EXPECT_EQ(start, 15);
  EXPECT_EQ(end, 15);
  SPoint caret;
  std::int16_t height = 0;
  pane->GetPoint(start, 0, caret, height);
  SRect frame;
  pane->CalcLocalFrameRect(frame);
  EXPECT_TRUE(frame.Contains(SRect(caret.h, caret.v, caret.h + 1, caret.v + height)));
  SRect dest;
  pane->GetDestRect(dest);
  EXPECT_GE(pane->GetImageSize().height, dest.Height()) << "the image does not reach the text's end";
  EXPECT_TRUE(XServer::Painted(window->GetMacWindow()));

  // A key that is not typed goes after them: Backspace takes the last.
  XServer::Key("BackSpace");
  ASSERT_TRUE(Person::WaitUntil([&] { return pane->GetText() == "quick brown fo" + tail; }));
  XServer::Key("ctrl+w");
  ASSERT_TRUE(Person::WaitUntil([&] { return run->GetText() == "quick brown fo" + tail; }))
      << "closing the window left the note with \"" << run->GetText().substr(0, 40) << "\"";
}
