// Files named as documents that are none: an empty file, a binary file and a
// damaged document. Each is refused with a message naming it, the file is
// left as it was, and the start screen offers a way on; the new document
// made there is saved and opened again. Documents whose aliases have no
// original (the first note an alias of itself) open repaired, saying so; one
// whose notes all lie in a part not understood opens untitled, saying so. A
// document whose every rule would count for minutes opens at once, its rules
// running on from idle time, and the note's own window says what stopped its
// rule. A tip of the day in front never takes the place of the document's
// window.
#include <QApplication>
#include <QEvent>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>

#include "foundation/core/Platform.h"
#include "foundation/files/SFile.h"
#include "foundation/time/Clock.h"
#include "app/TovraApp.h"
#include "document/HypertextDoc.h"
#include "document/ListedView.h"
#include "document/RuleManager.h"
#include "framework/windows/Window.h"
#include "journeys/Journey.h"
#include "model/document/Hypertext.h"
#include "model/notes/Node.h"
#include "support/ScopedInstall.h"
#include "textwindow/TovraTextSpace.h"
#include "views/text/QnsWTextView.h"

namespace fs = std::filesystem;

namespace {

// The system's clock, but each look at it costs a third of a second until the
// document's window shows: the rules the opening runs within its second are
// then a few on any machine, however fast.
class LookingTakesTime : public Clock {
 public:
  static constexpr std::uint32_t kTicksPerLook = 20;

  int64_t CurrentTime() override { return Platform::ClockHelper().CurrentTime(); }
  uint32_t Ticks() override {
    const std::uint32_t extra = costly_ ? extra_ += kTicksPerLook : extra_.load();
    return Platform::ClockHelper().Ticks() + extra;
  }
  void Delay(uint32_t ticks) override { Platform::ClockHelper().Delay(ticks); }
  void Free() { costly_ = false; }

 private:
  std::atomic<bool> costly_{true};
  std::atomic<std::uint32_t> extra_{0};
};

// The notes of the document whose rule has run: each writes the note's text.
int RulesRun(const Hypertext& model) {
  int ran = 0;
  for (Node* each = model.Root()->Son(); each != nullptr; each = each->Brother()) {
    if (each->HasText()) ++ran;
  }
  return ran;
}

// Hears the first window of a document's views show, and how many rules had
// run then.
class FirstDocumentWindow : public QObject {
 public:
  FirstDocumentWindow(Person& person, LookingTakesTime& clock) : person_(person), clock_(clock) {
    qApp->installEventFilter(this);
  }
  ~FirstDocumentWindow() override { qApp->removeEventFilter(this); }

  // The rules run when it showed; none while it has not.
  std::optional<int> RulesRunThen() const { return ran_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() != QEvent::Show || ran_) return false;
    for (HypertextDoc* document : person_.Documents()) {
      if (document->GetHypertext() != nullptr && ShowsIn(*document, watched)) {
        ran_ = RulesRun(*document->GetHypertext());
        clock_.Free();
      }
    }
    return false;
  }

 private:
  static bool ShowsIn(const HypertextDoc& document, const QObject* watched) {
    for (int i = 0; i < document.CountViews(); ++i) {
      const Window* window = document.GetView(i)->GetWindow();
      if (window != nullptr && window->GetMacWindow() == watched) return true;
    }
    return false;
  }

  Person& person_;
  LookingTakesTime& clock_;
  std::optional<int> ran_;
};

}  // namespace

TEST_F(Journey, AFileThatIsNoDocumentIsRefusedWithAMessageAndTheStartScreenOffersAWayOn) {
  struct Case {
    const char* name;
    std::string contents;
  };
  const std::string binary("\x89PNG\r\n\x1a\n\0\0\0\rIHDR\0\0\0\x10\xff\xfe\x01\x02", 24);
  const std::vector<Case> cases = {
      {"Empty.lrd", ""},
      {"Binary.lrd", binary},
      {"Damaged.lrd",
       "<?xml version=\"1.0\" encoding=\"UTF-8\" ?>\n<lorrimond version=\"2\" revision=\"9\" >\n"
       "<item ID=\"1\" Creator=\"me\" >\n<attribute name=\"Name\" >Cut off"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const fs::path file = person.Files() / c.name;
    std::ofstream(file, std::ios::binary) << c.contents;
    const std::size_t shownBefore = person.ShownModally().size();
    person.WillAcknowledgeMessage();
    person.WillClickOnStartScreen("Start Lorrimond");
    ASSERT_TRUE(person.Start({file.string()}));

    std::vector<Person::Shown> shown(person.ShownModally().begin() + std::ptrdiff_t(shownBefore),
                                     person.ShownModally().end());
    ASSERT_FALSE(shown.empty()) << "nothing was said";
    EXPECT_NE(shown.front().Text().find(c.name), std::string::npos)
        << "the message does not name the file: " << shown.front().Text();
    // What the reader said reads apart from the words before it.
    const std::string text = shown.front().Text();
    const std::size_t said = text.find("said:");
    EXPECT_TRUE(said == std::string::npos || text.compare(said, 6, "said: ") == 0) << text;
    EXPECT_TRUE(person.AnsweredAll()) << "no start screen followed the message";
    EXPECT_FALSE(person.App().IsQuitting());
    EXPECT_EQ(Contents(file), c.contents) << "the file was changed";

    // The way on: a new document, which saves and opens again.
    HypertextDoc* document = person.OnlyDocument();
    ASSERT_NE(document, nullptr);
    EXPECT_FALSE(document->SameFile(SFile::At(file))) << "the refused file opened as a document";
    const fs::path saved = person.Files() / ("After " + std::string(c.name));
    person.Save(saved);
    ASSERT_TRUE(fs::exists(saved));
    HypertextDoc* reopened = person.Reopen(saved);
    ASSERT_NE(reopened, nullptr);
    EXPECT_TRUE(reopened->SameFile(SFile::At(saved)));
    person.Stop();
  }
}

TEST_F(Journey, ADocumentWhoseFirstNoteIsAnAliasOfItselfOpensRepairedAndSaysSo) {
  const fs::path file = person.Files() / "Self.lrd";
  std::ofstream(file, std::ios::binary)
      << "<?xml version=\"1.0\" encoding=\"UTF-8\" ?>\n<lorrimond version=\"2\" revision=\"9\" >\n"
         "<item ID=\"1\" Creator=\"me\" ><attribute name=\"Alias\" >1</attribute></item>\n</lorrimond>\n";
  person.WillAcknowledgeMessage();
  ASSERT_TRUE(person.Start({file.string()}));
  ASSERT_TRUE(Person::WaitUntil([&] { return person.AnsweredAll(); }));
  const std::vector<std::string> messages = person.Messages();
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_NE(messages.front().find("had no original"), std::string::npos) << messages.front();
  HypertextDoc* document = person.OnlyDocument();
  ASSERT_NE(document, nullptr);
  EXPECT_TRUE(document->SameFile(SFile::At(file)));
  EXPECT_FALSE(document->GetHypertext()->Root()->IsAlias());
}

// A document whose notes all lie inside an element the program does not know
// opens untitled and says that none of its notes could be read: Ctrl+S asks
// where to save, and the file stays as it was.
TEST_F(Journey, ADocumentWhoseNotesAllLieInAPartNotUnderstoodOpensUntitledAndSaysSo) {
  const fs::path file = person.Files() / "Wrapped.lrd";
  const std::string contents =
      "<?xml version=\"1.0\" encoding=\"UTF-8\" ?>\n<lorrimond version=\"2\" revision=\"9\" >\n"
      "<notes >\n<item ID=\"1\" Creator=\"me\" ><attribute name=\"Name\" >Desk</attribute>\n"
      "<item ID=\"2\" Creator=\"me\" ><attribute name=\"Name\" >Plans</attribute></item>\n"
      "</item>\n</notes>\n</lorrimond>\n";
  std::ofstream(file, std::ios::binary) << contents;
  person.WillAcknowledgeMessage();
  ASSERT_TRUE(person.Start({file.string()}));
  ASSERT_TRUE(Person::WaitUntil([&] { return person.AnsweredAll(); }));
  const std::vector<std::string> messages = person.Messages();
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_NE(messages.front().find("none of its notes could be read"), std::string::npos)
      << messages.front();
  EXPECT_NE(messages.front().find("2 notes"), std::string::npos) << messages.front();
  HypertextDoc* document = person.OnlyDocument();
  ASSERT_NE(document, nullptr);
  EXPECT_FALSE(document->SameFile(SFile::At(file))) << "the file opened as the document";

  const fs::path saved = person.Files() / "Unwrapped.lrd";
  person.Save(saved);
  ASSERT_TRUE(fs::exists(saved)) << "saving did not ask where";
  EXPECT_EQ(Contents(file), contents) << "the file was replaced";
}

TEST_F(Journey, ADocumentWhoseRulesRunAwayOpensAtOnceAndTheNoteSaysWhatStoppedItsRule) {
  const fs::path file = person.Files() / "Counting.lrd";
  {
    std::ofstream out(file, std::ios::binary);
    out << "<?xml version=\"1.0\" encoding=\"UTF-8\" ?>\n<lorrimond version=\"2\" revision=\"9\" >\n"
           "<item ID=\"1\" Creator=\"me\" ><attribute name=\"Name\" >Desk</attribute>\n";
    for (int i = 0; i < 120; ++i) {
      out << "<item ID=\"" << 2 + i << "\" Creator=\"me\" ><attribute name=\"Name\" >n" << i
          << "</attribute><attribute name=\"Xpos\" >" << i % 10 * 6 << "</attribute>"
          << "<attribute name=\"Ypos\" >" << i / 10 * 3 << "</attribute><attribute name=\"Rule\" >"
          << "$Text=count(collect(all,count(collect(all,count(collect(all,$Name))))))"
          << "</attribute></item>\n";
    }
    out << "</item>\n</lorrimond>\n";
  }
  ScopedInstall<LookingTakesTime, Clock> clock;
  FirstDocumentWindow shown(person, *clock);
  person.WillClickOnStartScreen("Open a Document\u2026");
  person.WillChooseFile(file);
  MapPane* map = StartOnTheMap();
  ASSERT_NE(map, nullptr);
  ASSERT_TRUE(shown.RulesRunThen().has_value()) << "no window of the document showed";
  // Opening runs the rules for RuleManager::kOpeningTicks, which this clock
  // makes three rules; each stops the count's work far short of its end.
  EXPECT_LE(*shown.RulesRunThen(), int(RuleManager::kOpeningTicks / LookingTakesTime::kTicksPerLook))
      << "the window waited for the rules to run";
  Hypertext& model = *person.OnlyDocument()->GetHypertext();
  EXPECT_TRUE(Person::WaitUntil([&] { return RulesRun(model) == 120; }, std::chrono::seconds(120)))
      << "idle time ran " << RulesRun(model) << " of the 120 rules";

  Node* note = model.FindNodeNamed("n0");
  ASSERT_NE(note, nullptr);
  TovraTextSpace* window = OpenNoteWindow(*map, note);
  ASSERT_NE(window, nullptr);
  ASSERT_NE(window->GetQnsWTextView(), nullptr);
  EXPECT_EQ(window->GetQnsWTextView()->GetText(), "collect: too much work");
  // The program goes before the clock it reads.
  person.Stop();
}

// The tip of the day coming in front late, as on a busy machine: the person
// still finds their document's windows by name, and View > Map opens the
// document's map, not the tip's.
TEST_F(Journey, TheDocumentsMapIsFoundByNameWhileTheTipOfTheDayIsInFront) {
  const fs::path file = WriteSmallDocument("Shelf", {{"Apples", 1, 1}, {"Bread", 10, 1}});
  ASSERT_NE(StartOnTheDocumentOf(file), nullptr);
  QWidget* tip = nullptr;
  for (HypertextDoc* document : person.App().Documents()) {
    if (!document->IsTips()) continue;
    for (int i = 0; i < document->CountViews() && tip == nullptr; ++i) {
      const Window* window = document->GetView(i)->GetWindow();
      if (window != nullptr && window->GetMacWindow()->isVisible()) tip = window->GetMacWindow();
    }
  }
  ASSERT_NE(tip, nullptr) << "no tip of the day showed";
  ASSERT_NE(person.WindowNamed(Person::TitleOf(*tip)), nullptr);

  MapPane* map = person.SwitchToMap();
  ASSERT_NE(map, nullptr);
  EXPECT_EQ(map->GetHypertext(), person.OnlyDocument()->GetHypertext());
  EXPECT_NE(map->GetHypertext()->FindNodeNamed("Bread"), nullptr);
}
