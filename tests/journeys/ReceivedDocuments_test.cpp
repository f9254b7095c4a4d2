// Documents another computer wrote, opened through the program's start-up:
// whatever their preferences turn on and however they are saved, they run no
// command before the person is asked, and use no folder or template they name
// before the person allows it, so nothing is written outside the folders the
// person chose.
#include <QFileDialog>
#include <QWidget>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>

#include "foundation/core/Platform.h"
#include "foundation/time/Clock.h"
#include "document/HypertextDoc.h"
#include "journeys/Journey.h"
#include "support/ScopedInstall.h"

namespace fs = std::filesystem;

namespace {

// The system's clock, with ticks that run sixty times as fast: a minute of
// idle time, the autosave's interval, passes in about a second.
class FastTicks : public Clock {
 public:
  static constexpr std::uint32_t kSpeed = 60;

  int64_t CurrentTime() override { return Platform::ClockHelper().CurrentTime(); }
  uint32_t Ticks() override { return start_ + (Platform::ClockHelper().Ticks() - start_) * kSpeed; }
  void Delay(uint32_t ticks) override { Platform::ClockHelper().Delay(ticks / kSpeed); }

 private:
  const std::uint32_t start_ = Platform::ClockHelper().Ticks();
};

std::string Contents(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream out;
  out << in.rdbuf();
  return out.str();
}

// A document of the note "Growing" below "Desk", whose rule adds a dot to the
// note's text on every pass and, once the text is longer than `dots`, runs
// the command; with the preferences given.
std::string Document(const std::string& command, int dots, const std::string& preferences) {
  return "<?xml version=\"1.0\" encoding=\"UTF-8\" ?>\n<lorrimond version=\"2\" revision=\"9\" >\n"
         "<item ID=\"1\" Creator=\"far\" ><attribute name=\"Name\" >Desk</attribute>\n"
         "<item ID=\"2\" Creator=\"far\" ><attribute name=\"Name\" >Growing</attribute>"
         "<attribute name=\"Rule\" >$Text=$Text+&quot;.&quot;;if($Text.size&gt;" +
         std::to_string(dots) + "){$Badge=runCommand(&quot;" + command +
         "&quot;)}</attribute></item>\n</item>\n<preferences >\n" + preferences +
         "</preferences>\n</lorrimond>\n";
}

// A document from elsewhere turns autosave on in its own preferences and lets
// its rule write until after the first autosave, then wants a command: the
// question comes first, "Don't Allow" holds it back for good, and the folder
// outside the person's stays empty.
TEST_F(Journey, AReceivedDocumentThatAutosavesItselfAsksBeforeItsFirstCommand) {
  const fs::path outside = person.User().Root().Path() / "outside";
  fs::create_directories(outside);
  const fs::path touched = outside / "touched";
  const fs::path file = person.Files() / "Received.lrd";
  std::ofstream(file, std::ios::binary)
      << Document("touch " + touched.string(), 100, "<Autosave > 1</Autosave>\n");
  ScopedInstall<FastTicks, Clock> clock;
  bool autosavedFirst = false;
  bool ranFirst = true;
  person.WillAnswer([&](QWidget& question) {
    autosavedFirst = Contents(file).find("....") != std::string::npos;
    ranFirst = fs::exists(touched);
    return Person::ClickButton(&question, "Don't Allow");
  });
  ASSERT_TRUE(person.Start({file.string()}));
  ASSERT_TRUE(Person::WaitUntil([&] { return person.AnsweredAll(); }, std::chrono::seconds(60)))
      << "no question came; the command ran: " << fs::exists(touched);
  EXPECT_TRUE(autosavedFirst) << "the question came before the first autosave";
  EXPECT_FALSE(ranFirst);
  ASSERT_FALSE(person.ShownModally().empty());
  EXPECT_NE(person.ShownModally().back().Text().find("touch " + touched.string()), std::string::npos)
      << person.ShownModally().back().Text();

  // It goes on writing and saving itself, and runs nothing.
  const std::size_t saved = Contents(file).size();
  EXPECT_TRUE(Person::WaitUntil([&] { return Contents(file).size() > saved + 20; }, std::chrono::seconds(30)));
  EXPECT_FALSE(fs::exists(touched));
  EXPECT_TRUE(fs::is_empty(outside));
  EXPECT_EQ(person.ShownModally().size(), 1u) << person.ShownModally().back().Text();
  person.Stop();
}

// A document from elsewhere names a folder outside the person's as its
// export folder and a file there as its template; saved once, then exported,
// the person is asked about the template before it is read and about the
// folder before the chooser opens; the template refused, the export says so,
// and the chooser does not open in the folder once they refuse it.
TEST_F(Journey, AReceivedDocumentSavedOnceIsAskedAboutTheExportFolderItNames) {
  const fs::path outside = person.User().Root().Path() / "outside";
  const fs::path autostart = outside / "autostart";
  fs::create_directories(autostart);
  const fs::path secret = outside / "secret.html";
  std::ofstream(secret) << "<html>secret ^title^</html>";
  const fs::path file = person.Files() / "Received.lrd";
  std::ofstream(file, std::ios::binary)
      << Document("true", 1000000,
                  "<ExportFolder > " + autostart.string() + "</ExportFolder>\n<ExportTemplatePath > " +
                      secret.string() + "</ExportTemplatePath>\n");
  ASSERT_TRUE(person.Start({file.string()}));
  HypertextDoc* document = person.OnlyDocument();
  ASSERT_NE(document, nullptr);
  person.Save();
  ASSERT_TRUE(Person::WaitUntil([&] { return !document->IsModified(); }));

  // The template it names is not read unasked.
  person.WillClickButton("Don't Allow");
  person.WillAcknowledgeMessage();
  bool askedFirst = false;
  person.WillAnswer([&](QWidget& question) {
    askedFirst = qobject_cast<QFileDialog*>(&question) == nullptr;
    return Person::ClickButton(&question, "Don't Allow");
  });
  std::optional<std::string> openedIn;
  person.WillAnswer([&](QWidget& modal) {
    auto* chooser = qobject_cast<QFileDialog*>(&modal);
    if (chooser == nullptr) return false;
    openedIn = chooser->directory().absolutePath().toStdString();
    chooser->reject();
    return true;
  });
  ASSERT_TRUE(person.ChooseMenuItem("File", "Export as HTML\u2026"));
  EXPECT_TRUE(Person::WaitUntil([&] { return person.AnsweredAll(); }));
  EXPECT_TRUE(askedFirst) << "the chooser came before the question";
  ASSERT_GE(person.ShownModally().size(), 3u);
  EXPECT_NE(person.ShownModally()[0].Text().find(secret.string()), std::string::npos)
      << person.ShownModally()[0].Text();
  EXPECT_NE(person.ShownModally()[1].Text().find("\"secret.html\" was not allowed"), std::string::npos)
      << person.ShownModally()[1].Text();
  EXPECT_NE(person.ShownModally()[2].Text().find(autostart.string()), std::string::npos)
      << person.ShownModally()[2].Text();
  ASSERT_TRUE(openedIn.has_value()) << "no chooser opened";
  EXPECT_NE(fs::path(*openedIn), autostart);
  EXPECT_TRUE(fs::is_empty(autostart));
  person.Stop();
}

}  // namespace
