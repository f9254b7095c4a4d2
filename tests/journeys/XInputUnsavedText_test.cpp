// A word typed through the X server's keyboard into a note's text window, and
// the document then left before the window closes: Ctrl+Q and File > Close
// File ask whether to save it, Save writing it to the file and Don't Save
// leaving the file as it was; File > Revert drops it, and nothing of it comes
// back when the person quits afterwards.
#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>

#include <QString>
#include <QWidget>

#include "app/TovraApp.h"
#include "document/HypertextDoc.h"
#include "journeys/XInputJourney.h"
#include "journeys/XServer.h"
#include "model/document/Hypertext.h"
#include "textwindow/TovraTextSpace.h"
#include "views/map/MapPane.h"
#include "views/text/QnsWTextView.h"

namespace {

constexpr const char* kSaveQuestion = "Do you want to save the changes";

class XInputUnsavedText : public XInputJourney {
 protected:
  // A document of one note, Idea, whose text is "Plans".
  std::filesystem::path Wrap() {
    std::string document = SmallDocument("Wrap", {{"Idea", 2, 2}});
    document.insert(document.find("</item>"), "<text >Plans</text>\n");
    const std::filesystem::path file = person.Files() / "Wrap.lrd";
    std::ofstream(file) << document;
    return file;
  }

  // Opens the file, the note's window in front, and types the word at the end
  // of its text through the X server; false (and a failure) where a step fails.
  bool TypeIntoTheNote(const std::filesystem::path& file, const QString& word) {
    if (OpenInFront(file) == nullptr) return false;
    MapPane* map = person.SwitchToMap();
    if (map == nullptr) return false;
    Node* idea = map->GetHypertext()->FindNodeNamed("Idea");
    TovraTextSpace* window = idea != nullptr ? OpenNoteWindow(*map, idea) : nullptr;
    if (window == nullptr) return false;
    QnsWTextView* text = window->GetQnsWTextView();
    XServer::Click(text->GetWidget(), text->GetWidget()->rect().center());
    XServer::Key("ctrl+End");
    XServer::Type(word);
    const std::string typed = "Plans" + word.toStdString();
    if (!Person::WaitUntil([&] { return text->GetText() == typed; })) {
      ADD_FAILURE() << "the window shows \"" << text->GetText() << "\"";
      return false;
    }
    return true;
  }

  // How many of the messages shown asked to save changes.
  int SaveQuestions() const {
    int asked = 0;
    for (const std::string& message : person.Messages()) {
      if (message.find(kSaveQuestion) != std::string::npos) ++asked;
    }
    return asked;
  }
};

}  // namespace

TEST_F(XInputUnsavedText, QuitAndCloseFileAskAboutTextTypedIntoAnOpenNoteWindow) {
  const struct {
    const char* leaving;
    const char* answer;
    bool saved;
  } cases[] = {{"Ctrl+Q", "Save", true},
               {"Ctrl+Q", "Don't Save", false},
               {"Close File", "Save", true},
               {"Close File", "Don't Save", false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.leaving) + ", " + c.answer);
    const std::filesystem::path file = Wrap();
    const std::string written = Contents(file);
    const int asked = SaveQuestions();
    ASSERT_TRUE(TypeIntoTheNote(file, " harvest"));

    person.WillClickButton(c.answer);
    if (std::string(c.leaving) == "Ctrl+Q") {
      XServer::Key("ctrl+q");
    } else {
      ASSERT_TRUE(person.ChooseMenuItem("File", "Close File \"Wrap\"")) << person.FrontWindowTitle();
    }
    ASSERT_TRUE(Person::WaitUntil([&] { return person.Documents().empty(); })) << "the document stayed open";
    EXPECT_EQ(SaveQuestions(), asked + 1) << "nothing asked to save the typed word";
    EXPECT_TRUE(person.AnsweredAll());
    person.ForgetAnswers();
    person.Stop();
    if (c.saved) {
      EXPECT_NE(Contents(file).find("Plans harvest"), std::string::npos) << Contents(file);
    } else {
      EXPECT_EQ(Contents(file), written);
    }
  }
}

TEST_F(XInputUnsavedText, CancelKeepsTheDocumentAndTheWordAndRevertDropsTheWord) {
  const std::filesystem::path file = Wrap();
  const std::string written = Contents(file);
  ASSERT_TRUE(TypeIntoTheNote(file, " harvest"));
  HypertextDoc* document = person.OnlyDocument();
  ASSERT_NE(document, nullptr);

  // Cancel: everything stays open, the word in the note.
  person.WillClickButton("Cancel");
  XServer::Key("ctrl+q");
  ASSERT_TRUE(Person::WaitUntil([&] { return person.AnsweredAll(); })) << "nothing asked";
  Person::Wait(std::chrono::milliseconds(300));
  ASSERT_EQ(person.Documents().size(), 1u);
  EXPECT_FALSE(person.App().IsQuitting());
  EXPECT_EQ(SaveQuestions(), 1);
  Node* idea = document->GetHypertext()->FindNodeNamed("Idea");
  ASSERT_NE(idea, nullptr);
  EXPECT_EQ(idea->GetText(), "Plans harvest");

  // Revert: the word goes, and quitting then has nothing to ask about.
  person.WillClickButton("Revert");
  ASSERT_TRUE(person.ChooseMenuItem("File", "Revert")) << person.FrontWindowTitle();
  ASSERT_TRUE(Person::WaitUntil([&] { return person.AnsweredAll(); })) << "Revert asked nothing";
  idea = document->GetHypertext()->FindNodeNamed("Idea");
  ASSERT_NE(idea, nullptr);
  EXPECT_EQ(idea->GetText(), "Plans");
  EXPECT_FALSE(document->IsModified());
  person.WindowTitled([](const std::string& title) { return !title.empty(); }, "of the document");
  XServer::Key("ctrl+q");
  EXPECT_TRUE(Person::WaitUntil([&] { return person.Documents().empty(); })) << "the program did not quit";
  EXPECT_EQ(SaveQuestions(), 1) << "quitting after Revert asked about the dropped word";
  person.ForgetAnswers();
  person.Stop();
  EXPECT_EQ(Contents(file), written);
}
